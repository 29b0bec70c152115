// Criteria of a candidate move, read from the board without changing it (apart from scratch marks).
#include "engine/heuristique.h"

#include <cstdlib>

#include "core/format.h"

namespace trivane {

namespace {

// Measures a candidate move by walking the six directions from the pawn's present cell and from
// its destination, then turns the measures into one score. calculerCriteres runs
// CapturesEngendrees first, because it resets and fills the Marque flags and PrisesSimulees counts
// that later criteria read. The pawn is not moved on the board; the walks treat its present cell
// as empty instead. DirectionCoup must already hold the move's direction, since the departure
// captures depend on it.
struct Cellule {
  int l = 0;
  int c = 0;
  bool valide() const { return CaseValide(l, c); }
};

// A cell a walk may cross: on the hexagon and empty, or holding the pawn being evaluated.
bool estLibre(const TPartie& partie, const TPion& pion, int l, int c) {
  if (!CaseValide(l, c)) return false;
  const TCase& k = partie.caseEn(l, c);
  return k.estVide() || (k.Equipe == pion.Equipe && k.NumeroPion == pion.NumeroPion);
}

// First cell in a direction that is not free (off the hexagon, or a pawn other than `pion`); `pas`
// receives its distance.
Cellule marcherLibre(const TPartie& partie, const TPion& pion, int l, int c, int direction,
                     int* pas = nullptr) {
  int n = 0;
  // The first step is taken before any test, so the starting cell itself may be occupied. A pawn
  // on the next cell gives distance 1, one behind two free cells gives 3.
  do {
    l += pasLigne(direction);
    c += pasColonne(direction);
    ++n;
  } while (estLibre(partie, pion, l, c));
  if (pas) *pas = n;
  return {l, c};
}

std::string enTete(int equipe, int l, int c, const std::string& texte) {
  return commun::formater("J%d(%d,%d): %s", {equipe, l, c, texte});
}

void compter(TPartie& partie, TPion& pion, const Cellule& victime) {
  const int e = partie.caseEn(victime.l, victime.c).Equipe;
  ++pion.PrisesSimulees[static_cast<size_t>(e)];
  ++pion.PrisesSimulees[0];
  partie.caseEn(victime.l, victime.c).Marque = true;
}

// First two occupied cells from the pawn's cell in a direction, to the edge of the hexagon.
int occupees(const TPartie& partie, int l, int c, int direction, Cellule (&trouvees)[2]) {
  int n = 0;
  for (l += pasLigne(direction), c += pasColonne(direction); CaseValide(l, c) && n < 2;
       l += pasLigne(direction), c += pasColonne(direction))
    if (!partie.caseEn(l, c).estVide()) trouvees[n++] = {l, c};
  return n;
}

void RazComptages(TPartie& partie, TPion& pion) {
  for (int l = 1; l <= NB_LIGNES; ++l)
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) partie.caseEn(l, c).Marque = false;
  pion.PrisesSimulees = {};
}

// Pawns left alone between two others of one team on an axis once the pawn has left its cell.
std::string CapturesApresDepart(TPartie& partie, TPion& pion) {
  std::string texte;
  const int axeCoup = axeDirection(partie.plateau().DirectionCoup);
  auto equipe = [&](const Cellule& k) { return partie.caseEn(k.l, k.c).Equipe; };
  for (int axe = 1; axe <= 3; ++axe) {
    // In the real capture pass the emptied origin still blocks the scan along the move's own axis,
    // so leaving exposes nothing there.
    if (axe == axeCoup) continue;
    Cellule a[2], b[2];
    const int na = occupees(partie, pion.Ligne, pion.Colonne, axe, a);
    const int nb = occupees(partie, pion.Ligne, pion.Colonne, directionOpposee(axe), b);
    if (na == 0) continue;
    // Along the axis the pawns lie b[1], b[0], origin, a[0], a[1]. If b[0] and a[1] are of team 1
    // and a[0] of team 2, a[0] becomes flanked; cand2 is the mirror case, with b[0] caught between
    // b[1] and a[0].
    const bool cand1 = nb >= 1 && na >= 2 && equipe(b[0]) == equipe(a[1]) && equipe(a[0]) != equipe(a[1]);
    const bool cand2 = nb >= 2 && na >= 1 && equipe(b[1]) == equipe(a[0]) && equipe(b[0]) != equipe(a[0]);
    if (!cand1 && !cand2) continue;
    bool premier = cand1;
    // Both hold for teams 2, 1, origin, 2, 1, yet removing one victim takes away an end of the
    // other pair, so a single victim is counted.
    if (cand1 && cand2) {
      // The real capture pass meets the earlier cell in reading order first.
      premier = a[0].l < b[0].l || (a[0].l == b[0].l && a[0].c < b[0].c);
    }
    const Cellule victime = premier ? a[0] : b[0];
    const Cellule f1 = premier ? b[0] : b[1];
    const Cellule f2 = premier ? a[1] : a[0];
    compter(partie, pion, victime);
    texte += commun::formater("J%d(%d,%d)avec(%d,%d)+(%d,%d)",
                              {equipe(victime), victime.l, victime.c, f1.l, f1.c, f2.l, f2.c});
  }
  return texte;
}

}  // namespace

int64_t Puissance(int64_t x, int d) {
  switch (d) {
    case 1:
      return x;
    case 2:
      return x * x;
    case 3:
      return x * x * x;
    // Exponent 0 gives 1 even for a value of 0, so such a criterion adds its bare coefficient to
    // the score.
    default:
      return 1;
  }
}

int NbCasesDeplacement(int dl, int dc, int vl, int vc) {
  const int a = std::abs(dl - vl);
  const int c = std::abs(dc - vc);
  // Equals the larger of the two differences: from (6,6) to (8,8) it is 2 + 0 = 2, to (6,9) it is
  // 0 + 3 = 3.
  return std::min(a, c) + std::abs(a - c);
}

int DistanceLigneDepart(int nbJoueurs, int l, int c, int equipe) {
  if (nbJoueurs == 3) {
    switch (equipe) {
      case 1:
        return c - 1;
      case 2:
        return 11 - l;
      case 3:
        return l + 5 - c;
      default:
        return 0;
    }
  }
  // With two teams, team 1 starts where l - c is 5: (6,1) gives 1 + 5 - 6 = 0 and (1,6) gives 10.
  // Team 2 runs the other way.
  return equipe == 1 ? c + 5 - l : l + 5 - c;
}

int LignesDeMire(const TPartie& partie, const TPion& pion, int l, int c) {
  int n = 0;
  for (int d = 1; d <= 6; ++d) {
    const Cellule k = marcherLibre(partie, pion, l, c, d);
    if (k.valide() && partie.caseEn(k.l, k.c).Equipe != pion.Equipe) ++n;
  }
  return n;
}

int SegmentsDepuis(const TPartie& partie, const TPion& pion, int l, int c, int& nbCases) {
  int segments = 0;
  nbCases = 0;
  for (int d = 1; d <= 6; ++d) {
    int pas = 0;
    const Cellule k = marcherLibre(partie, pion, l, c, d, &pas);
    // A friend at distance 1 encloses no cell and forms no segment; one at distance 3 adds one
    // segment and 2 cells.
    if (k.valide() && partie.caseEn(k.l, k.c).Equipe == pion.Equipe && pas > 1) {
      ++segments;
      nbCases += pas - 1;
    }
  }
  return segments;
}

void CapturesEngendrees(TPartie& partie, TPion& pion, int l, int c, TCriteres* textes) {
  RazComptages(partie, pion);
  // Departure captures are marked before the arrival scan, which then skips those pawns both as
  // victims and as flanking partners.
  const std::string depart = CapturesApresDepart(partie, pion);
  std::string arrivee;
  for (int d = 1; d <= 6; ++d) {
    const Cellule x = marcherLibre(partie, pion, l, c, d);
    if (!x.valide()) continue;
    const TCase& kx = partie.caseEn(x.l, x.c);
    if (kx.Equipe == pion.Equipe || kx.Marque) continue;
    const Cellule y = marcherLibre(partie, pion, x.l, x.c, d);
    if (!y.valide()) continue;
    const TCase& ky = partie.caseEn(y.l, y.c);
    if (ky.Equipe != pion.Equipe || ky.NumeroPion == pion.NumeroPion || ky.Marque) continue;
    const int equipeX = kx.Equipe;
    compter(partie, pion, x);
    arrivee += commun::formater("J%d(%d,%d)avec(%d,%d) ", {equipeX, x.l, x.c, y.l, y.c});
  }
  if (textes) {
    textes->texteDepart = depart.empty() ? "" : enTete(pion.Equipe, pion.Ligne, pion.Colonne, depart);
    textes->texteArrivee = arrivee.empty() ? "" : enTete(pion.Equipe, l, c, arrivee);
  }
}

bool CapturePossibleEn(const TPartie& partie, int equipe, int l, int c, const TPion& exclu) {
  for (int d = 1; d <= 6; ++d) {
    for (int i = 1; i <= 3; ++i) {
      const int kl = l + i * pasLigne(d);
      const int kc = c + i * pasColonne(d);
      if (!CaseValide(kl, kc)) break;
      const TCase& k = partie.caseEn(kl, kc);
      if (k.estVide()) continue;
      // The first pawn met decides the direction, because a move cannot jump. `exclu` is set aside
      // since it already stands at the other end of the pair, and a marked pawn counts as
      // captured.
      if (k.Equipe == equipe && !(k.NumeroPion == exclu.NumeroPion && exclu.Equipe == equipe) && !k.Marque)
        return true;
      break;
    }
  }
  return false;
}

int CapturesDuPion(const TPartie& partie, const TPion& pion, int l, int c, std::string* texte) {
  int n = 0;
  std::string t;
  for (int d = 1; d <= 6; ++d) {
    const Cellule x = marcherLibre(partie, pion, l, c, d);
    if (!x.valide()) continue;
    const TCase& kx = partie.caseEn(x.l, x.c);
    if (kx.Equipe == pion.Equipe || kx.Marque) continue;
    const TPion* px = partie.pionSur(x.l, x.c);
    if (!px) continue;
    const int opp = directionOpposee(d);
    // Free cells on the side away from x are tried up to the first obstacle. Each one that a
    // teammate of x can reach adds 1, so two reachable cells give 2.
    for (int kl = l + pasLigne(opp), kc = c + pasColonne(opp); estLibre(partie, pion, kl, kc);
         kl += pasLigne(opp), kc += pasColonne(opp)) {
      if (!CapturePossibleEn(partie, kx.Equipe, kl, kc, *px)) continue;
      ++n;
      t += commun::formater("J%d(%d,%d)+1en(%d,%d) ", {kx.Equipe, x.l, x.c, kl, kc});
    }
  }
  if (texte) *texte = t.empty() ? "" : enTete(pion.Equipe, l, c, t);
  return n;
}

std::optional<TCriteres> criteresDuPionChoisi(TPartie& partie, int ligne, int colonne, bool avecTextes) {
  if (!partie.plateauExiste() || partie.plateau().Etat != ChoisirDestination) return std::nullopt;
  TPion* pion = partie.pionChoisi();
  // DeplacementValide also stores DirectionCoup, which calculerCriteres needs, so this test must
  // come before the computation.
  if (!pion || pion->horsJeu() || !partie.DeplacementValide(pion->Ligne, pion->Colonne, ligne, colonne))
    return std::nullopt;
  return calculerCriteres(partie, *pion, ligne, colonne, avecTextes);
}

TCriteres calculerCriteres(TPartie& partie, TPion& pion, int l, int c, bool avecTextes) {
  TCriteres r;
  if (pion.horsJeu()) return r;
  CapturesEngendrees(partie, pion, l, c, avecTextes ? &r : nullptr);
  const int t = pion.Equipe;
  auto& v = r.valeurs;
  v[9] = pion.PrisesSimulees[0] - pion.PrisesSimulees[static_cast<size_t>(t)];
  v[10] = pion.PrisesSimulees[static_cast<size_t>(t)];
  v[1] = NbCasesDeplacement(pion.Ligne, pion.Colonne, l, c);
  v[2] = DistanceLigneDepart(partie.NbJoueurs, l, c, t);
  v[3] = LignesDeMire(partie, pion, l, c);
  v[4] = LignesDeMire(partie, pion, pion.Ligne, pion.Colonne);
  int cases = 0;
  v[5] = SegmentsDepuis(partie, pion, l, c, cases);
  // `cases` is overwritten by the next SegmentsDepuis call, so it is stored before the departure
  // cell is examined.
  v[7] = cases;
  v[6] = SegmentsDepuis(partie, pion, pion.Ligne, pion.Colonne, cases);
  v[8] = cases;
  v[11] = CapturesDuPion(partie, pion, l, c, avecTextes ? &r.texteCapturable : nullptr);
  for (size_t i = 0; i < 4; ++i) r.prisesSimulees[i] = pion.PrisesSimulees[i];
  return r;
}

int64_t ValeurCoup(TPartie& partie, TPion& pion, int l, int c) {
  if (pion.horsJeu()) return 0;
  const TCriteres r = calculerCriteres(partie, pion, l, c);
  const TJoueur& j = partie.joueur(pion.Equipe);
  int64_t total = 0;
  // A coefficient of 5 with exponent 2 and a value of 3 adds 5 * 9 = 45; a negative coefficient
  // makes a positive value count against the move.
  for (size_t k = 1; k <= NB_CRITERES; ++k)
    total += static_cast<int64_t>(pion.Coefficients[k]) * Puissance(r.valeurs[k], j.Degres[k]);
  return total;
}

}  // namespace trivane
