// Text form of a position, in both editions: a refused line gives its reason and leaves the game as it
// was; an accepted one writes a text that reads back to the same text and the same saved game, and
// the game it gives can be played on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"
#include "fuzz/fuzz_outils.h"

namespace {

using commun::fuzz::verifier;
using namespace htwoc;

void essayer(const Edition& edition, std::string_view ligne) {
  essai::DialoguesEssai dialogues;
  dialogues.garder = false;
  commun::AleatoireDefaut alea(11);
  commun::HorlogeFixe horloge;
  essai::SelFixe sel;
  Partie partie(edition, dialogues, alea, horloge, sel);
  // Something other than a fresh game, so that a partial read would show.
  partie.NouvellePartie(4);
  for (int j = 0; j < 4; ++j) partie.definirAutomate(j, true);
  partie.demarrerBoucle();
  for (int i = 0; i < 12 && partie.pasDeBoucle() == EtatBoucle::Continue; ++i) {
  }
  const std::string avant = partie.octetsPartie();
  if (auto r = partie.chargerTexte(ligne); !r) {
    verifier(!r.erreur().empty(), "un refus donne sa raison");
    verifier(partie.octetsPartie() == avant, "un refus laisse la partie comme elle était");
    return;
  }
  const std::string texte = partie.texte();
  const std::string octets = partie.octetsPartie();
  Partie autre(edition, dialogues, alea, horloge, sel);
  verifier(static_cast<bool>(autre.chargerTexte(texte)), "le texte écrit se relit");
  verifier(autre.texte() == texte, "le texte relu s'écrit de même");
  verifier(static_cast<bool>(partie.chargerTexte(texte)), "le texte écrit se relit sur la même partie");
  verifier(partie.octetsPartie() == octets, "le texte relu donne la même partie");
  // The position must be playable: a few turns between computers keep it readable.
  for (int j = 0; j < partie.etat().nbJoueurs; ++j) partie.definirAutomate(j, true);
  partie.demarrerBoucle();
  for (int i = 0; i < 10 && partie.pasDeBoucle() == EtatBoucle::Continue; ++i) {
  }
  verifier(static_cast<bool>(partie.chargerOctets(partie.octetsPartie())), "la partie jouée se relit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  essayer(Edition::occitane(), ligne);
  essayer(Edition::francaise(), ligne);
  return 0;
}
