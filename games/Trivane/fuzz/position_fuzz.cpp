// The one-line text of a position: a malformed text is refused with its reason and leaves the game as it
// was; an accepted one gives the same game whatever game it is read into, and its text reads back to the
// same text.
#include <string>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;
using namespace trivane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const std::string rompue = essai::promesseRompue(texte);
  verifier(rompue.empty(), rompue.c_str());

  commun::AleatoireDefaut alea(1);
  TPartie partie(alea);
  partie.NbJoueurs = 3;
  partie.DemarrerPartie();
  const std::string avant = partie.textePosition();

  const commun::Resultat lu = partie.chargerPosition(texte);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(partie.textePosition() == avant, "un refus laisse la partie telle quelle");
    return 0;
  }
  const std::string ecrit = partie.textePosition();
  TPartie relue(alea);
  verifier(relue.chargerPosition(ecrit).ok(), "le texte d'une position se relit");
  verifier(relue.textePosition() == ecrit, "le texte relu est le même");
  return 0;
}
