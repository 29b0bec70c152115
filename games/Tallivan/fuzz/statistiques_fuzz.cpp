// The section "Statistiques" of tallivan.ini: any file reads into counters; written back, they read the
// same; the window's texts are made for any counters.
#include <string>

#include "core/fichier_ini.h"
#include "engine/statistiques.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace tallivan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const Statistiques lues = Statistiques::lire(ini);
  commun::FichierIni ecrit = ini;
  lues.ecrire(ecrit);
  verifier(Statistiques::lire(ecrit).valeurs == lues.valeurs, "les compteurs écrits se relisent");
  for (const auto& [nom, texte] : textesStatistiques(lues))
    verifier(!nom.empty(), "chaque texte a son libellé");
  return 0;
}
