// The player record and his goods.
#include "engine/joueur.h"

#include <utility>

namespace htwoc {

Joueur::Joueur(int n, const Edition& edition) : numero(n), pion(n + 1) {
  nom = std::string(edition.textes.jugaireDefaut) + static_cast<char>('1' + n);
  historique[0] = CAPITAL_INITIAL;
}

// Rebuilds the player through the constructor, so a field added later is reset unless it is copied
// here. The password is not carried over and comes back empty.
void Joueur::Reinitialise() {
  Joueur neuf(numero);
  neuf.nom = nom;
  neuf.pion = pion;
  neuf.automate = automate;
  *this = std::move(neuf);
}

int32_t nature(const Joueur& j, const Plateau& plateau) {
  // A mask of 1 or 2 counts as one card, and 3 as two.
  int32_t total = 5000 * j.nombreCartesSortie();
  for (int c = 0; c < NB_CASES; ++c) {
    const Parcours& p = plateau[c];
    if (!p.achetable() || p.proprietaire != j.numero + 1) continue;
    total += p.hypotheque ? p.prix / 2 : p.prix;
    // Each building adds 5000 times the side of the board, counted from 1: two on square 23 add
    // 5000 * 3 * 2 = 30000.
    total += 5000 * (c / 10 + 1) * p.constructions;
  }
  return total;
}

int maisons(const Joueur& j, const Plateau& plateau) {
  int n = 0;
  for (int c = 0; c < NB_CASES; ++c)
    if (plateau[c].genre == Genre::Rue && plateau[c].proprietaire == j.numero + 1 &&
        plateau[c].constructions < HOTEL)
      n += plateau[c].constructions;
  return n;
}

int hotels(const Joueur& j, const Plateau& plateau) {
  int n = 0;
  for (int c = 0; c < NB_CASES; ++c)
    if (plateau[c].genre == Genre::Rue && plateau[c].proprietaire == j.numero + 1 &&
        plateau[c].constructions == HOTEL)
      ++n;
  return n;
}

}  // namespace htwoc
