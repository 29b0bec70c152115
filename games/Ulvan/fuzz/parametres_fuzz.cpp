// The settings reader: any file gives settings within their ranges, and what is written back reads
// back to the same settings.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/fichiers/parametres.h"
#include "engine/plateau/joueur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::FichierIni ini;
  ini.depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto lus = ulvan::lire_parametres(ini);
  if (lus.pause < 0 || lus.pause > ulvan::PAUSE_MAX || lus.taille_max_defaut < ulvan::TAILLE_MAX_MIN ||
      lus.taille_max_defaut > ulvan::TAILLE_MAX_MAX)
    std::abort();
  ulvan::ecrireParametresAutomates(ini, lus);
  ulvan::ecrireEnregistrerMessages(ini, lus.enregistrer_messages);
  commun::FichierIni relu;
  relu.depuisOctets(ini.versOctets());
  if (!(ulvan::lire_parametres(relu) == lus)) std::abort();
  return 0;
}
