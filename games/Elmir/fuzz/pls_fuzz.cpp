// Fuzz target of the ".pls" reader: a refused file leaves the game as it was, an accepted one is
// written back byte for byte; read into games already played, a file gives what it gives in a fresh game.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/partie.h"
#include "fuzz/chaque_case.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_neuve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const std::string ecart =
      elmir::fuzz::ecartAvecPartieNeuve([&](elmir::Partie& p) { return p.charger(octets); });
  commun::fuzz::verifier(ecart.empty(), ecart.c_str());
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
