// The one-line position: a refused line leaves the game as it was; an accepted one writes back the
// same line, gives the same game whatever game it is read into, and the round it starts can be played on.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/partie.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  const std::string rompue = zerd3dw::essai::promesseRompue(ligne);
  verifier(rompue.empty(), rompue.c_str());

  commun::AleatoireDefaut alea(7);
  zerd3dw::Partie partie(alea);
  zerd3dw::Parametres p;
  p.colonnes = 12;
  p.lignes = 11;
  p.nbCubes = 5;
  partie.definirParametres(p);
  partie.nouvellePartie();
  partie.avancer();
  const std::string avant = partie.texte();
  const commun::Resultat lu = partie.chargerTexte(ligne);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(partie.texte() == avant && partie.etat() == zerd3dw::Etat::MancheEnCours,
             "une position refusée laisse la partie en cours");
    return 0;
  }
  verifier(partie.texte() == ligne, "une position acceptée se réécrit à l'identique");
  verifier(partie.etat() == zerd3dw::Etat::MancheEnCours, "une position acceptée est une manche en cours");
  // The round plays on from there: the computer steers, the riders move until a crash.
  for (int pas = 0; pas < 2 * zerd3dw::COLONNES_MAX && partie.etat() == zerd3dw::Etat::MancheEnCours; ++pas) {
    partie.piloterOrdinateur();
    partie.avancer();
    zerd3dw::Partie relue(alea);
    verifier(relue.chargerTexte(partie.texte()).ok() && relue.texte() == partie.texte(),
             "chaque position atteinte s'écrit en un texte qui se relit");
  }
  return 0;
}
