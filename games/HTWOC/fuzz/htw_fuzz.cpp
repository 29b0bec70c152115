// Saved games ".htw": any bytes are refused with their reason and the game unchanged, or taken and
// written back so that reading the written file gives the same bytes again; read into a played, a
// finished or a loaded game they give what they give in a fresh one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/lecture_partout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htwoc;
  using commun::fuzz::verifier;
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  essai::Banc banc(Edition::occitane());
  Partie& partie = banc.partie;
  partie.NouvellePartie(3);
  const std::string avant = partie.octetsPartie();
  if (auto r = partie.chargerOctets(entree); !r) {
    verifier(!r.erreur().empty(), "un refus donne sa raison");
    verifier(partie.octetsPartie() == avant, "un refus laisse la partie comme elle était");
  } else {
    // An old plain-text password is hashed when the game is saved, slowly on purpose: such files
    // are read, and the tests cover the rest of their way.
    for (int j = 0; j < partie.etat().nbJoueurs; ++j)
      if (partie.joueur(j).motDePasse.ancienFormat()) return 0;
    const std::string ecrit = partie.octetsPartie();
    verifier(static_cast<bool>(partie.chargerOctets(ecrit)), "ce qui est écrit se relit");
    verifier(partie.octetsPartie() == ecrit, "ce qui est relu s'écrit de même");
    // The game read must be playable: a few turns between computers keep it sound.
    for (int j = 0; j < partie.etat().nbJoueurs; ++j) partie.definirAutomate(j, true);
    essai::jouerTours(partie, 20);
    verifier(static_cast<bool>(partie.chargerOctets(partie.octetsPartie())), "la partie jouée se relit");
  }
  const std::string ecart = essai::lectureIdentiquePartout(
      Edition::occitane(), entree, [](Partie& p, std::string_view o) { return p.chargerOctets(o); });
  verifier(ecart.empty(), ecart.c_str());
  return 0;
}
