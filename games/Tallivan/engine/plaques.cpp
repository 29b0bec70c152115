// The pool of tiles and the ranking of the displayed tiles.
#include "engine/plaques.h"

namespace tallivan {

const std::array<int, TAILLE_RESERVE> reserve{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 25, 50, 75, 100};

bool plaque_valide(int64_t v) { return (v >= 1 && v <= 10) || v == 25 || v == 50 || v == 75 || v == 100; }

void classement_plaques::classer_plaques(const std::array<int64_t, NB_PLAQUES>& plaques, bool ranger) {
  for (int i = 0; i < NB_PLAQUES; ++i) {
    int r = i;
    if (ranger) {
      r = 0;
      for (int j = 0; j < NB_PLAQUES; ++j)
        if (plaques[j] < plaques[i] || (plaques[j] == plaques[i] && j < i)) ++r;
    }
    rang[i] = r;
    ordre[r] = i;
  }
}

}  // namespace tallivan
