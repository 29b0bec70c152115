// Fuzz target of the list of new words ("delta7.txt"): any bytes read without a crash, every word read is
// found again, and the list written back reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/outils/recherche_mots.h"
#include "fuzz/fuzz_outils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using commun::fuzz::verifier;
  korventil::TNouveautes nouveautes;
  nouveautes.depuisOctets("MIRE\r\n");
  nouveautes.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));

  const std::string ecrit = nouveautes.versOctets();
  korventil::TNouveautes relu;
  relu.depuisOctets(ecrit);
  verifier(relu.nombre() == nouveautes.nombre(), "la liste relue a autant de mots");
  verifier(relu.versOctets() == ecrit, "la liste réécrite donne les mêmes octets");
  for (size_t debut = 0; debut < ecrit.size();) {
    const size_t fin = ecrit.find("\r\n", debut);
    verifier(fin != std::string::npos, "chaque mot finit sa ligne");
    verifier(nouveautes.contient(std::string_view(ecrit).substr(debut, fin - debut)),
             "chaque mot lu est retrouvé");
    debut = fin + 2;
  }
  return 0;
}
