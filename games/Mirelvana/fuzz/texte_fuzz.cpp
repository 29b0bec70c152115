// One-line position texts of the Creole edition (two-letter tiles as one code byte): refused without
// touching the game, or read back to the same position and text.
#include "fuzz/texte_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return korventil::fuzz::essayerTexte(korventil::Edition::creole(),
                                       "15/15/15/15/15/15/15/7L\xC2\xF1"
                                       "5/15/15/15/15/15/15/15 \xC7\xCE?AB 2",
                                       data, size);
}
