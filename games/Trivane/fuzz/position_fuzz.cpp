// The one-line text of a position: a malformed text is refused with its reason and leaves the game as it
// was; the text of an accepted position reads back to the same text.
#include <string>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace trivane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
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
