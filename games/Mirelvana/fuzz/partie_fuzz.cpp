// Creole saved games (".mrv", 103 tiles): a refused file, Korventil's games among them, leaves the
// game in memory exactly as it was; an accepted one is written back in the current format, and that
// file reads back to the same bytes.
#include "fuzz/partie_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return korventil::fuzz::essayerPartie(korventil::Edition::creole(), 103, "L\xC2G", data, size);
}
