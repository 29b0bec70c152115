// One-line position texts of the French edition: refused without touching the game, or read back to the
// same position and text.
#include "fuzz/texte_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return korventil::fuzz::essayerTexte(korventil::Edition::francaise(),
                                       "15/15/15/15/15/15/15/3ARBrE7/15/15/15/15/15/15/15 E?Z 4", data, size);
}
