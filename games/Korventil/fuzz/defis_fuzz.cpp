// Fuzz target of the challenge entries of "Korventil.ini" ([DefiM15L]): any bytes read without a crash or
// an endless count, the page built from whatever they hold, and the entries written back read the same.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/fichier_ini.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/outils/defi15.h"
#include "fuzz/fuzz_outils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korventil;
  using commun::fuzz::verifier;
  static const TDico dico = TDico::depuisMots({"ZZZZZZZZZZZZZZZ", "ANTICONSTITUTIO", "EXTRAORDINAIRES"});
  static const TDefi15Lettres defi(dico, Edition::francaise());

  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<EntreeDefi> defis = lireDefis(ini);
  verifier(defis.size() <= ini.lireCles(SECTION_DEFIS).size(), "pas plus d'entrées que de clés");
  (void)defi.pageHtml(defis);
  (void)TDefi15Lettres::MeilleurDefi(defis);

  commun::FichierIni reecrit;
  for (const EntreeDefi& e : defis) ecrireDefi(reecrit, e);
  reecrit.ecrireEntier(SECTION_DEFIS, "ND", static_cast<int>(defis.size()));
  commun::FichierIni relu;
  relu.depuisOctets(reecrit.versOctets());
  verifier(lireDefis(relu) == defis, "les entrées réécrites se relisent à l'identique");
  return 0;
}
