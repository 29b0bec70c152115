// Saved games ".htw": any bytes are refused with the game unchanged, or taken and written back so
// that reading the written file gives the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace htwoc;
  essai::DialoguesEssai dialogues;
  dialogues.garder = false;
  commun::AleatoireDefaut alea(7);
  commun::HorlogeFixe horloge;
  essai::SelFixe sel;
  Partie partie(Edition::occitane(), dialogues, alea, horloge, sel);
  partie.NouvellePartie(3);
  const std::string avant = partie.octetsPartie();
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  if (!partie.chargerOctets(entree)) {
    if (partie.octetsPartie() != avant) std::abort();
    return 0;
  }
  const std::string ecrit = partie.octetsPartie();
  if (!partie.chargerOctets(ecrit)) std::abort();
  if (partie.octetsPartie() != ecrit) std::abort();
  // The game read must be playable: a few turns between computers keep it sound.
  for (int j = 0; j < partie.etat().nbJoueurs; ++j) partie.definirAutomate(j, true);
  partie.demarrerBoucle();
  for (int i = 0; i < 20 && partie.pasDeBoucle() == EtatBoucle::Continue; ++i) {
  }
  const std::string apres = partie.octetsPartie();
  if (!partie.chargerOctets(apres)) std::abort();
  return 0;
}
