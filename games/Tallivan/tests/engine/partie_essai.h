// Helper of the game-flow tests: a problem proposed through the keypad, as the player types it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/partie.h"

namespace tallivan::essai {

// Starts a proposed draw and types the six tiles then the target's three digits; false when a key
// was refused.
inline bool proposer(Partie& partie, const std::array<int64_t, NB_PLAQUES>& plaques, int64_t cible) {
  partie.commencerProposition();
  PaveNumerique pave = partie.paveNumerique();
  for (int64_t v : plaques)
    if (!pave.entrer(v <= 10 ? static_cast<int>(v) : 10 + static_cast<int>(v / 25))) return false;
  for (int64_t chiffre : {cible / 100, cible / 10 % 10, cible % 10})
    if (!pave.entrer(static_cast<int>(chiffre))) return false;
  return pave.termine();
}

}  // namespace tallivan::essai
