#!/usr/bin/env python3
"""Writes the hand-made saved games of the tests, one per accepted format, field by field.

Each file holds the same small game: ARBRE on H4..H8 (a preview mark left on H4), turn 2, two turn
records whose RangMoyen fields hold 99 so that a reader has to recompute them."""
import struct
import sys
from pathlib import Path

FORMATS = [320, 336, 339, 342, 352, 355, 357, 358]
# Tile numbers of A, R, B, R, E in the French set.
ARBRE = [3, 73, 12, 74, 19]


def chaine(s):
    b = s.encode("ascii")
    return struct.pack("<i", len(b)) + b


def partie(fmt):
    out = bytearray(struct.pack("<i", fmt))
    plateau = {}
    for k, jeton in enumerate(ARBRE):
        plateau[(3 + k, 7)] = jeton
    for c in range(15):
        for l in range(15):
            jeton = plateau.get((c, l), 0)
            marque = 1 if (c, l) == (3, 7) else 0
            out += bytes([jeton, marque])
    sac = list(range(1, 103))
    out += bytes(sac)
    out += bytes([20, 21, 22, 23, 24, 25, 0])  # rack: six E, one empty slot
    out += bytes([1, 1])  # joker letters: none
    if fmt >= 342:
        out += bytes([0] * 101 + [1])
    tours = {
        1: dict(sp=16, cp=16, st=16, ct=16, sj=16, cj=16, rang=3, nb=10, rm=99, cs=10, dt=4, b50=0, cb50=0,
                pc=3, pl=7, pd=1, sc=3, sl=7, sd=1, p7=0, t7=0, ts=1, tr=0.001, cr=0.001, trc=1.5, crc=1.5,
                mp="ARBRE", ms="ARBRE", tt="ARBREAE"),
        2: dict(sp=0, cp=16, st=20, ct=36, sj=0, cj=16, rang=1, nb=20, rm=99, cs=30, dt=5, b50=2, cb50=2,
                pc=-1, pl=-1, pd=0, sc=-1, sl=-1, sd=0, p7=0, t7=0, ts=0, tr=0.0, cr=0.001, trc=0.25, crc=1.75,
                mp="", ms="", tt="EEEEEE "),
    }
    for t in range(1, 103):
        r = tours.get(t)
        if r is None:
            r = dict(sp=0, cp=0, st=0, ct=0, sj=0, cj=0, rang=0, nb=0, rm=0, cs=0, dt=0, b50=0, cb50=0,
                     pc=-1, pl=-1, pd=0, sc=-1, sl=-1, sd=0, p7=0, t7=0, ts=0, tr=0.0, cr=0.0, trc=0.0, crc=0.0,
                     mp="", ms="", tt="")
        out += struct.pack("<4i", r["sp"], r["cp"], r["st"], r["ct"])
        out += struct.pack("<2i", r["sj"], r["cj"])
        out += struct.pack("<4i", r["rang"], r["nb"], r["rm"], r["cs"])
        if fmt >= 336:
            out += struct.pack("<4i", r["dt"], 7777, r["b50"], r["cb50"])
        out += struct.pack("<iiB", r["pc"], r["pl"], r["pd"])
        out += struct.pack("<iiB", r["sc"], r["sl"], r["sd"])
        out += bytes([r["p7"], r["t7"]])
        if fmt >= 339:
            out += bytes([r["ts"]])
        out += struct.pack("<2d", r["tr"], r["cr"])
        if fmt >= 352:
            out += struct.pack("<2d", r["trc"], r["crc"])
        out += chaine(r["mp"]) + chaine(r["ms"]) + chaine(r["tt"])
    if fmt >= 342:
        out += bytes([2, 1])  # joker game, one minute
    out += struct.pack("<ii", 20, 20)  # TopMax, SolutionsMax
    out += bytes([2])  # Tour
    out += struct.pack("<i", 14)  # ProchainJeton
    out += bytes([1])  # PremierNouveau
    out += struct.pack("<i", 4)  # DernierDecalage
    out += bytes([0, 0, 1])  # PropositionUnJeton, DernierJoker, DerniereLettreJoker
    out += bytes([20, 21, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2])  # rack window slots, first, last
    out += struct.pack("<ii", 7, 7)  # highlighted square
    if fmt >= 336:
        out += struct.pack("<i", 42)
    return bytes(out)


def main():
    dossier = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    for fmt in FORMATS:
        (dossier / f"partie_{fmt}.kvt").write_bytes(partie(fmt))


if __name__ == "__main__":
    main()
