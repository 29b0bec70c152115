// Feeds any bytes to the board's one-line reader: a refused line leaves the board as it was, an
// accepted one writes back the same bytes and gives the same board whatever board it is read into.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/plateau.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/plateaux_joues.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  const std::string rompue = vmrel::essai::promesseRompue(ligne);
  verifier(rompue.empty(), rompue.c_str());

  vmrel::PlateauJeu plateau;
  vmrel::GenererPlateau(plateau, 4, 2, 3);
  plateau.at(1, 1).proprietaire = 2;
  const std::string avant = plateau.texte();
  if (plateau.chargerTexte(ligne))
    verifier(plateau.texte() == ligne, "une ligne acceptée se réécrit à l'identique");
  else
    verifier(plateau.texte() == avant, "une ligne refusée laisse le plateau tel quel");
  return 0;
}
