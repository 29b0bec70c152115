// Settings files: any bytes load; the text written back reads back to itself; every key listed is
// found, and every number read is one the writer gives back unchanged.
#include <cmath>
#include <string>

#include "core/fichier_ini.h"
#include "fuzz_outils.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string ecrit = ini.versOctets();
  commun::FichierIni relu;
  relu.depuisOctets(ecrit);
  verifier(relu.versOctets() == ecrit, "le fichier réécrit se relit à l'identique");

  int cles = 0;
  for (const auto& section : ini.lireSections()) {
    verifier(ini.sectionExiste(section), "chaque section listée existe");
    for (const auto& cle : ini.lireCles(section)) {
      if (++cles > 200) return 0;  // enough for one input; keeps each run fast
      verifier(ini.valeurExiste(section, cle), "chaque clé listée existe");
      (void)ini.lireChaine(section, cle);
      const int entier = ini.lireEntier(section, cle, 12345);
      const double reel = ini.lireReel(section, cle, 0.5);
      verifier(std::isfinite(reel), "un réel lu est fini");
      // The writer turns line breaks and NULs into spaces: such a name is read, never written.
      if ((section + cle).find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) continue;
      commun::FichierIni copie = relu;
      copie.ecrireEntier(section, cle, entier);
      verifier(copie.lireEntier(section, cle, 54321) == entier, "un entier écrit se relit");
      copie.ecrireReel(section, cle, reel);
      verifier(copie.lireReel(section, cle, NAN) == reel, "un réel écrit se relit");
    }
  }
  return 0;
}
