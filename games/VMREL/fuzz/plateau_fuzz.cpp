// Feeds any bytes to the board's one-line reader: a refused line leaves the board as it was, an
// accepted one writes back the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/plateau.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  vmrel::PlateauJeu plateau;
  vmrel::GenererPlateau(plateau, 4, 2, 3);
  plateau.at(1, 1).proprietaire = 2;
  const std::string avant = plateau.texte();
  if (plateau.chargerTexte(ligne)) {
    if (plateau.texte() != ligne) std::abort();
  } else if (plateau.texte() != avant) {
    std::abort();
  }
  return 0;
}
