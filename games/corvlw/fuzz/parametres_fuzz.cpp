// Fuzz target of the program settings reader: any file gives usable settings (a known key scheme),
// and settings written back read back the same, the file's other lines untouched.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fichier_ini.h"
#include "engine/commandes.h"
#include "fuzz/fuzz_outils.h"

using namespace corvlw;
using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const Parametres p = lireParametresProgramme(ini);
  verifier(schemaValide(p.commandes) == p.commandes, "un schéma de touches lu est connu");
  verifier(lireParametresProgramme(ini).commandes == p.commandes, "relire donne les mêmes réglages");

  ecrireCommandes(ini, p.commandes);
  ecrireCouleurCurseur(ini, p.couleurCurseur);
  commun::FichierIni relu;
  relu.depuisOctets(ini.versOctets());
  const Parametres q = lireParametresProgramme(relu);
  verifier(q.commandes == p.commandes && q.couleurCurseur == p.couleurCurseur,
           "les réglages écrits se relisent à l'identique");
  verifier(relu.versOctets() == ini.versOctets(), "le fichier écrit se relit aux mêmes octets");
  return 0;
}
