// The one-line position: any text is read without harm; an accepted one writes back a text that
// reads to the same position, and installed into a new, a played, a finished or a loaded game it
// gives the same game, down to the turn played after it.
#include <cstdint>
#include <string_view>

#include "engine/partie/texte_position.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;
using namespace ulvan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const auto etat = lirePosition(texte);
  if (!etat) {
    verifier(!etat.erreur().empty(), "un refus donne sa raison");
    return 0;
  }
  verifier(verifierPartie(*etat).ok(), "une position lue est une position de partie");
  const auto ecrit = textePosition(*etat);
  const auto relue = lirePosition(ecrit);
  verifier(relue && textePosition(*relue) == ecrit && ecrirePartie(*relue) == ecrirePartie(*etat),
           "le texte réécrit se relit à la même position");

  static const Dictionnaire dico;
  auto bancs = fuzz::partiesJouees(dico);
  const auto ecart = fuzz::ecartEntreParties(bancs, [&](Partie& p) { return p.remplacer(*etat); });
  verifier(ecart.empty(), ecart.c_str());
  return 0;
}
