// The pool of tiles and the ranking of the displayed tiles by value.
#pragma once

#include <array>
#include <cstdint>

#include "engine/situation.h"

namespace tallivan {

constexpr int TAILLE_RESERVE = 24;
// Two of each of 1 to 10, one each of 25, 50, 75 and 100.
extern const std::array<int, TAILLE_RESERVE> RESERVE;

// A value that a tile may have (repeats beyond the pool are not checked here).
bool plaqueValide(int64_t valeur);

// rang[i]: where displayed tile i stands in a situation (increasing value, equal values in
// displayed order); ordre[rang[i]] = i.
struct ClassementPlaques {
  std::array<int, NB_PLAQUES> rang{0, 1, 2, 3, 4, 5};
  std::array<int, NB_PLAQUES> ordre{0, 1, 2, 3, 4, 5};

  // Ranks `plaques` (ranger true) or resets both arrays to the identity.
  void classer_plaques(const std::array<int64_t, NB_PLAQUES>& plaques, bool ranger);
};

}  // namespace tallivan
