// Fuzz target of the program's options and played-games list in "Korventil.ini": any bytes read
// without a crash, every value within its table, and what is written reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/fichier_ini.h"
#include "engine/flux/parties_jouees.h"
#include "engine/flux/reglages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korventil;
  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const Reglages lus = lireReglages(ini);
  if (lus.typePartie < 1 || lus.typePartie > 2 || lus.minutes < 1 || lus.minutes > 3 ||
      lus.modeRapports > 1 || lus.qualite.TypeQualite() > 2 || lus.qualite.PourcentageQualite() > 100 ||
      lus.sourceDefinition < 0)
    std::abort();

  // Written over the same file (its other lines kept) and read again: the same options.
  ecrireReglages(ini, lus);
  commun::FichierIni relu;
  relu.depuisOctets(ini.versOctets());
  if (!(lireReglages(relu) == lus)) std::abort();

  // The played-games page is built from whatever the list holds.
  const auto parties = lireParties(relu);
  if (parties.size() <= 200) (void)partiesHtml(parties, lus.modeRapports);
  return 0;
}
