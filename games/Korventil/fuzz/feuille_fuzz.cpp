// Fuzz target of the match sheet's RTF copy: a refused copy leaves the sheet as it was, an accepted
// one writes back a copy that reads back to the same rows and marks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/aleatoire.h"
#include "engine/flux/feuille_match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korventil;
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea);
  for (const int32_t format : {358, 356}) {
    for (const uint8_t tour : {uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
      partie.NumeroFormat = format;
      partie.Tour = tour;
      TFeuilleMatch feuille;
      feuille.Reinitialiser(partie);
      const TFeuilleMatch avant = feuille;
      if (!feuille.depuisRtf(octets, partie)) {
        if (feuille.texte() != avant.texte() || feuille.styles() != avant.styles()) std::abort();
        continue;
      }
      TFeuilleMatch relue;
      if (!relue.depuisRtf(feuille.versRtf(), partie)) std::abort();
      if (relue.texte() != feuille.texte() || relue.styles() != feuille.styles()) std::abort();
    }
  }
  return 0;
}
