// The one-line position: a refused line leaves the game as it was; an accepted one writes back the
// same line, and the game it gives saves into a file that opens again to the same position; and
// reading it into a new, a started, a played, a finished or a loaded game gives the same game, log
// included, down to the turns played after it.
#include <string>

#include "engine/fichier_brd.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/partie_depart_fuzz.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;
using namespace ivrande;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  fuzz::PartieDeDepart depart;
  Partie& partie = depart.partie;
  const dictionnaire& dico = fuzz::PartieDeDepart::dico();
  commun::HorlogeFixe& horloge = fuzz::PartieDeDepart::horloge();
  const std::string avant = enregistrer_partie(partie);
  const std::string texteAvant = partie.texte();
  commun::HorlogeFixe horlogeJouees;
  auto parties = fuzz::partiesJouees(dico, horlogeJouees);
  const auto ecart = fuzz::ecartEntreParties(
      parties, [&](Partie& p) { return p.chargerTexte(ligne); }, true);
  verifier(ecart.empty(), ecart.c_str());

  const commun::Resultat lu = partie.chargerTexte(ligne);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(partie.texte() == texteAvant && enregistrer_partie(partie) == avant,
             "une position refusée laisse la partie en cours");
    return 0;
  }
  verifier(partie.texte() == ligne, "une position acceptée se réécrit à l'identique");
  Partie relue(dico, horloge);
  const commun::Resultat ouverte = charger_partie(enregistrer_partie(partie), relue);
  verifier(ouverte.ok(), "une position acceptée s'enregistre dans une partie qui se rouvre");
  verifier(relue.texte() == partie.texte(), "la partie rouverte est la même position");

  return 0;
}
