// Saved games: a refused file leaves the game in memory exactly as it was; an accepted one is written
// back in the current format, and that file reads back to the same bytes.
#include "fuzz/partie_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return korventil::fuzz::essayerPartie(korventil::Edition::francaise(), 9, "AIDE", data, size);
}
