// Text form of a position, in both editions: a refused line gives its reason and leaves the game as it
// was; an accepted one writes a text that reads back to the same text and the same saved game, and
// the game it gives can be played on; read into a played, a finished or a loaded game it gives what
// it gives in a fresh one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_partout.h"

namespace {

using commun::fuzz::verifier;
using namespace htwoc;

void essayer(const Edition& edition, std::string_view ligne) {
  essai::Banc banc(edition);
  Partie& partie = banc.partie;
  // Something other than a fresh game, so that a partial read would show.
  partie.NouvellePartie(4);
  for (int j = 0; j < 4; ++j) partie.definirAutomate(j, true);
  essai::jouerTours(partie, 12);
  const std::string avant = partie.octetsPartie();
  if (auto r = partie.chargerTexte(ligne); !r) {
    verifier(!r.erreur().empty(), "un refus donne sa raison");
    verifier(partie.octetsPartie() == avant, "un refus laisse la partie comme elle était");
  } else {
    const std::string texte = partie.texte();
    const std::string octets = partie.octetsPartie();
    essai::Banc autre(edition);
    verifier(static_cast<bool>(autre.partie.chargerTexte(texte)), "le texte écrit se relit");
    verifier(autre.partie.texte() == texte, "le texte relu s'écrit de même");
    verifier(static_cast<bool>(partie.chargerTexte(texte)), "le texte écrit se relit sur la même partie");
    verifier(partie.octetsPartie() == octets, "le texte relu donne la même partie");
    // The position must be playable: a few turns between computers keep it readable.
    for (int j = 0; j < partie.etat().nbJoueurs; ++j) partie.definirAutomate(j, true);
    essai::jouerTours(partie, 10);
    verifier(static_cast<bool>(partie.chargerOctets(partie.octetsPartie())), "la partie jouée se relit");
  }
  const std::string ecart = essai::lectureIdentiquePartout(
      edition, ligne, [](Partie& p, std::string_view t) { return p.chargerTexte(t); });
  verifier(ecart.empty(), ecart.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view ligne(reinterpret_cast<const char*>(data), size);
  essayer(Edition::occitane(), ligne);
  essayer(Edition::francaise(), ligne);
  return 0;
}
