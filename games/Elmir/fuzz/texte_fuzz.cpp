// The one-line position: a refused line leaves the game as it was; an accepted one writes back the
// same line, reads again into a fresh game, saves and opens again, and stands the rules on every cell.
// Read into games already played, the line gives what it gives in a fresh game.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/partie.h"
#include "fuzz/chaque_case.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_neuve.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  elmir::Partie partie;
  (void)partie.jouer(3, 2);  // a game in progress, not a fresh one
  const std::string avant = partie.octets();
  const std::string ecart =
      elmir::fuzz::ecartAvecPartieNeuve([&](elmir::Partie& p) { return p.chargerTexte(ligne); });
  verifier(ecart.empty(), ecart.c_str());
  const commun::Resultat lu = partie.chargerTexte(ligne);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(partie.octets() == avant, "une position refusée laisse la partie en cours");
    return 0;
  }
  verifier(partie.texte() == ligne, "une position acceptée se réécrit à l'identique");
  elmir::Partie neuve;
  verifier(neuve.chargerTexte(ligne).ok() && neuve.texte() == ligne,
           "la position se lit dans une partie neuve");
  elmir::Partie relue;
  verifier(relue.charger(partie.octets()).ok() && relue.texte() == ligne,
           "la position s'enregistre dans une partie qui se rouvre");
  elmir::fuzz::jouerChaqueCase(partie, [](const elmir::Partie& essai) {
    elmir::Partie suite;
    verifier(suite.chargerTexte(essai.texte()).ok(), "chaque état atteint s'écrit en un texte qui se relit");
  });
  return 0;
}
