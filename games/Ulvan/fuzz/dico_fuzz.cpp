// The word list reader: any bytes are read without harm; a refused file leaves the loaded list, an
// accepted one packs back into the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/dico/dictionnaire.h"

namespace {
// A small table: 3 two-letter and 2 three-letter words (12 letters, 3 groups with padding).
constexpr ulvan::TableLongueurs TABLE = {0, 0, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  ulvan::Dictionnaire dico;
  const std::string base("\x00\x00\x00\x01\x00\x00\x02\x00\x00", 9);
  if (!dico.chargerOctets(base, TABLE)) std::abort();
  const bool avant = dico.mot_existe("AA");
  if (!dico.chargerOctets(octets, TABLE)) {
    if (dico.octetsPaquet() != base || dico.mot_existe("AA") != avant) std::abort();
    return 0;
  }
  if (dico.octetsPaquet() != octets) std::abort();
  (void)dico.mot_existe("AB");
  (void)dico.mot_existe("ABC");
  return 0;
}
