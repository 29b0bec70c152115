// Fuzz target of the ".pls" reader: a refused file leaves the game as it was, an accepted one is
// written back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/partie.h"
#include "fuzz/chaque_case.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  elmir::Partie partie;
  (void)partie.jouer(3, 2);  // a game in progress, not a fresh one
  const std::string avant = partie.octets();
  if (!partie.charger(octets)) {
    if (partie.octets() != avant) std::abort();
    return 0;
  }
  if (partie.octets() != octets.substr(0, elmir::TAILLE_FICHIER)) std::abort();
  // The loaded game must stand the rules on every cell.
  elmir::fuzz::jouerChaqueCase(partie, [](const elmir::Partie&) {});
  return 0;
}
