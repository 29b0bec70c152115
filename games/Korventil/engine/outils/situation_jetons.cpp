// The tile situation, counted from the board, the rack and the undrawn part of the bag.
#include "engine/outils/situation_jetons.h"

#include <algorithm>

#include "engine/partie/partie.h"

namespace korventil {

namespace {

// Works out where each tile of the set stands, reading the game without changing it.
// calculerSituation first copies the text of the whole bag order, then walks the board, the rack
// and the undrawn bag. Each walk adds to the counts per letter and marks the bag positions it
// accounts for. A later walk overwrites the place and colour left by an earlier one, so the order
// of the walks decides the result.
int positionDansLeSac(const TPartie& partie, uint8_t jeton) {
  for (int pos = 1; pos <= partie.edition().nombreJetons; ++pos)
    if (partie.Sac[static_cast<size_t>(pos)] == jeton) return pos;
  return 0;
}

}  // namespace

std::string texteJetonSituation(const TPartie& partie, int jeton) {
  if (partie.estJoker(jeton)) return "_";
  return partie.AffichageJeton(jeton);
}

int nombreDansLeJeu(const Edition& edition, uint8_t code) {
  int n = 0;
  for (int jeton = 1; jeton <= edition.nombreJetons; ++jeton)
    if (edition.lettreJeton[static_cast<size_t>(jeton)] == code) ++n;
  return n;
}

SituationJetons calculerSituation(const TPartie& partie) {
  SituationJetons s;
  const int n = partie.edition().nombreJetons;
  for (int pos = 1; pos <= n; ++pos) {
    s.textePosition[static_cast<size_t>(pos)] =
        texteJetonSituation(partie, partie.Sac[static_cast<size_t>(pos)]);
    s.ordreTirage += s.textePosition[static_cast<size_t>(pos)];
  }

  // Gives null for a tile without a usable letter code, which keeps parCode within the edition's
  // letters. A joker counts under its own code even when it stands for a letter.
  const auto compter = [&](uint8_t jeton) -> ComptesLettre* {
    const uint8_t code = partie.codeJeton(jeton);
    if (code == CODE_AUCUN || code > partie.edition().nombreLettres) return nullptr;
    return &s.parCode[code];
  };
  for (const auto& colonne : partie.Plateau)
    for (uint8_t jeton : colonne) {
      if (jeton == 0) continue;
      if (ComptesLettre* c = compter(jeton)) {
        ++c->plateau;
        c->couleur = LieuJeton::Plateau;
      }
      // Position 0 means the tile is not in the bag order, so no place is marked.
      if (const int pos = positionDansLeSac(partie, jeton))
        s.lieuPosition[static_cast<size_t>(pos)] = LieuJeton::Plateau;
    }
  for (int k = 1; k <= TAILLE_CHEVALET; ++k) {
    const uint8_t jeton = partie.Chevalet[static_cast<size_t>(k)];
    if (jeton == 0) continue;
    ++s.chevalet;
    if (const int pos = positionDansLeSac(partie, jeton))
      s.lieuPosition[static_cast<size_t>(pos)] = LieuJeton::Chevalet;
    if (ComptesLettre* c = compter(jeton)) {
      ++c->chevalet;
      c->couleur = LieuJeton::Chevalet;
    }
  }
  // Drawn tiles keep their positions before ProchainJeton. With 100 tiles and ProchainJeton at 8,
  // positions 8 to 100 are counted, 93 tiles. The lower bound of 1 skips the unused entry 0.
  for (int pos = std::max(partie.ProchainJeton, 1); pos <= n; ++pos) {
    ++s.sac;
    s.lieuPosition[static_cast<size_t>(pos)] = LieuJeton::Sac;
    if (ComptesLettre* c = compter(partie.Sac[static_cast<size_t>(pos)])) {
      ++c->sac;
      c->couleur = LieuJeton::Sac;
    }
  }
  // Between two games the last board is still shown while the whole bag is ready again: the board then
  // counts for nothing rather than below zero.
  s.plateau = std::max(0, n - s.chevalet - s.sac);
  return s;
}

}  // namespace korventil
