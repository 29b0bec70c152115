// Settings file "HTW.INI": any bytes read without a crash, every value within its range, and what
// is written reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/fichier_ini.h"
#include "engine/reglages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htwoc;
  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const Reglages lus = LitOptions(ini);
  const Options& o = lus.options;
  if (o.delaiInfo < 0 || o.delaiInfo > 3000 || o.achatsSiToutVendu < 0 || o.achatsSiToutVendu > 3 ||
      o.dmdAchAuto < 0 || o.dmdAchAuto > 11 || o.creditPG < 0 || o.creditPG > 31)
    std::abort();
  for (const auto& nom : lus.noms)
    if (nom.size() > 4 * LONGUEUR_NOM_REGLABLE) std::abort();
  EcritOptions(ini, lus);
  commun::FichierIni relu;
  relu.depuisOctets(ini.versOctets());
  if (!(LitOptions(relu) == lus)) std::abort();
  return 0;
}
