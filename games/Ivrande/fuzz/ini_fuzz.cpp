// "Ivrande.ini": any bytes give usable options; written back with them, the file reads back the same.
#include <string>

#include "engine/options.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace ivrande;

// Parses the input, then writes options over those same bytes twice, first unchanged and then with
// another font and colour, and parses each result back to compare it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const Options lues = Options::depuisOctets(octets);
  verifier(!lues.police.empty() && lues.fond >= 0 && lues.fond <= 0xFFFFFF, "des options utilisables");
  const std::string ecrit = Options::versOctets(lues, octets);
  verifier(Options::depuisOctets(ecrit) == lues, "les options réécrites se relisent à l'identique");
  // Fixed new values show that versOctets replaces settings already present in the input, not just
  // preserves them.
  Options autres = lues;
  autres.police = "Arial";
  autres.fond = 0x00FF00;
  verifier(Options::depuisOctets(Options::versOctets(autres, octets)) == autres,
           "de nouvelles options s'écrivent");
  return 0;
}
