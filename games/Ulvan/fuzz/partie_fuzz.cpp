// Saved games: any bytes are read without harm; a refused file changes nothing, an accepted one
// writes back the same bytes; and reading into a new, a played, a finished or a loaded game gives
// the same game, down to the turn played after it.
#include <cstdint>
#include <string_view>

#include "engine/fichiers/sauvegarde.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;
using namespace ulvan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const EtatPartie base;
  const auto avant = ecrirePartie(base);
  auto etat = lirePartie(octets, base);
  verifier(ecrirePartie(base) == avant, "la lecture ne touche pas la partie de départ");
  verifier(!etat == !etat.erreur().empty(), "un refus donne sa raison");
  if (etat) verifier(ecrirePartie(*etat) == octets, "une partie acceptée se réécrit à l'identique");

  static const Dictionnaire dico;
  auto bancs = fuzz::partiesJouees(dico);
  const auto ecart = fuzz::ecartEntreParties(bancs, [&](Partie& p) -> commun::Resultat {
    auto lue = lirePartie(octets, p.etat());
    if (!lue) return lue.resultat();
    return p.remplacer(*lue);
  });
  verifier(ecart.empty(), ecart.c_str());
  return 0;
}
