// The check and score of a placement the player lays from the proposal window.
#pragma once

#include <cstdint>

#include "engine/partie/solution.h"

namespace korventil {

class TPartie;

// Checks the tiles jetons[1..dernier] laid from (colonne, ligne) along `direction`: on the first turn at
// least two tiles, then the placement and every word formed. A single tile counts along the direction
// giving the longer word (the first in order when equal). True with the solution and its score; false
// with the reason in `partie.Erreur`.
bool EvaluerProposition(TPartie& partie, int colonne, int ligne, uint8_t direction,
                        const SelectionJetons& jetons, uint8_t dernier, TSolution& solution, int& score);

}  // namespace korventil
