// What both Elmir fuzz targets ask of a game they accepted: every cell stands every step of a turn.
#pragma once

#include "engine/partie.h"

namespace elmir::fuzz {

// Plays, on a copy of the game for each cell, a move there and the turn's following steps; `apres`
// then sees the state each copy reached.
template <class Apres>
void jouerChaqueCase(const Partie& partie, Apres apres) {
  for (int c = 0; c < NB_COLONNES; ++c)
    for (int r = 0; r < NB_LIGNES; ++r) {
      Partie essai = partie;
      (void)essai.jouer(c, r);
      (void)essai.passerAction();
      (void)essai.tic();
      (void)essai.passerTour();
      apres(essai);
    }
}

}  // namespace elmir::fuzz
