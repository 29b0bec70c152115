// The pool of tiles and the ranking of the displayed tiles.
#include "engine/plaques.h"

namespace tallivan {

// Holds the tile pool, tests single values, and builds two inverse permutations that link
// displayed tiles to their sorted positions.
const std::array<int, TAILLE_RESERVE> RESERVE{1, 1, 2, 2, 3, 3, 4,  4,  5,  5,  6,  6,
                                              7, 7, 8, 8, 9, 9, 10, 10, 25, 50, 75, 100};

bool plaqueValide(int64_t valeur) {
  return (valeur >= 1 && valeur <= 10) || valeur == 25 || valeur == 50 || valeur == 75 || valeur == 100;
}

void ClassementPlaques::classer_plaques(const std::array<int64_t, NB_PLAQUES>& plaques, bool ranger) {
  for (int i = 0; i < NB_PLAQUES; ++i) {
    int r = i;
    if (ranger) {
      r = 0;
      // Counting smaller tiles plus earlier equal ones keeps ranks distinct: 5, 3, 5, 10, 25, 50
      // rank as 1, 0, 2, 3, 4, 5.
      for (int j = 0; j < NB_PLAQUES; ++j)
        if (plaques[j] < plaques[i] || (plaques[j] == plaques[i] && j < i)) ++r;
    }
    rang[i] = r;
    ordre[r] = i;
  }
}

}  // namespace tallivan
