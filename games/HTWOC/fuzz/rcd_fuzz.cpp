// Records file "HTW.RCD": any bytes are refused with the records unchanged, or taken; what is then
// written reads back to the same rankings and the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htwoc;
  Records records;
  records.classement(SOMME).Insere(0, "Anna", 1000);
  const Records avant = records;
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  if (!records.lireOctets(entree, Edition::occitane())) {
    if (!(records == avant)) std::abort();
    return 0;
  }
  const std::string ecrit = records.octets();
  Records relu;
  if (!relu.lireOctets(ecrit, Edition::occitane()) || !(relu == records) || relu.octets() != ecrit)
    std::abort();
  return 0;
}
