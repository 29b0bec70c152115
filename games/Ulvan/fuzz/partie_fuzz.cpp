// Saved games: any bytes are read without harm; a refused file changes nothing, an accepted one
// writes back the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/fichiers/sauvegarde.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const ulvan::EtatPartie base;
  const auto avant = ulvan::ecrirePartie(base);
  auto etat = ulvan::lirePartie(octets, base);
  if (ulvan::ecrirePartie(base) != avant) std::abort();
  if (etat && ulvan::ecrirePartie(*etat) != octets) std::abort();
  return 0;
}
