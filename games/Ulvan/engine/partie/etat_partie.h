// Everything a saved game holds: players, board, whose turn it is.
#pragma once

#include <array>
#include <cstdint>

#include "engine/plateau/grille.h"
#include "engine/plateau/joueur.h"

namespace ulvan {

// Keeps the board, the players and the turn counters together by value, so that copying one object
// copies a whole position.
struct EtatPartie {
  EtatPartie() {
    for (int i = 0; i < NB_JOUEURS_MAX; ++i) joueurs[static_cast<size_t>(i)] = Joueur(i);
  }
  // The index is not checked, so it must lie between 0 and NB_JOUEURS_MAX - 1.
  Joueur& joueur(int i) { return joueurs[static_cast<size_t>(i)]; }
  const Joueur& joueur(int i) const { return joueurs[static_cast<size_t>(i)]; }
  Joueur& courant() { return joueur(joueur_courant); }
  const Joueur& courant() const { return joueur(joueur_courant); }

  Grille grille;
  std::array<Joueur, NB_JOUEURS_MAX> joueurs;
  int32_t nb_joueurs = 6;
  int32_t joueur_courant = 0;
  int32_t tour = 0;
};

}  // namespace ulvan
