// Saved games ".brd": a refused file leaves the game in memory as it was; an accepted one is written
// back to the same bytes, the padding of the hand records aside (written as zero); and reading into a
// new, a started, a played, a finished or a loaded game gives the same game, down to the turns played
// after it.
#include <string>

#include "engine/fichier_brd.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/partie_depart_fuzz.h"
#include "fuzz/parties_jouees.h"

using commun::fuzz::verifier;
using namespace ivrande;

namespace {

// Whether byte `pos` of a file of version `version` with `n` letter bytes and side `cote` is padding of
// a hand record.
bool rembourrage(size_t pos, int32_t version, size_t n, int cote) {
  const size_t t = static_cast<size_t>(2 * cote - 1);
  const size_t debut = 8 + n + TAILLE_ENTETE_PLATEAU + TAILLE_CELLULE * t * t;
  if (pos < debut) return false;
  const size_t camp = version > Partie::VERSION_SANS_TEMPS ? TAILLE_CAMP : TAILLE_CAMP_SANS_TEMPS;
  const size_t dans = (pos - debut) % camp;
  if (dans < 1 || dans >= 1 + 26 * TAILLE_HEXAGONE) return false;
  const size_t h = (dans - 1) % TAILLE_HEXAGONE;
  return h == 10 || h == 11 || (h >= 17 && h <= 19) || h >= 25;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  fuzz::PartieDeDepart depart;
  Partie& partie = depart.partie;
  const dictionnaire& dico = fuzz::PartieDeDepart::dico();
  commun::HorlogeFixe& horloge = fuzz::PartieDeDepart::horloge();
  const std::string avant = enregistrer_partie(partie);
  const std::string texteAvant = partie.texte();
  commun::HorlogeFixe horlogeJouees;
  auto parties = fuzz::partiesJouees(dico, horlogeJouees);
  const auto ecart = fuzz::ecartEntreParties(
      parties, [&](Partie& p) { return charger_partie(octets, p); }, false);
  verifier(ecart.empty(), ecart.c_str());

  const commun::Resultat lu = charger_partie(octets, partie);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(enregistrer_partie(partie) == avant && partie.texte() == texteAvant,
             "un fichier refusé laisse la partie en cours");
    return 0;
  }
  const std::string ecrit = enregistrer_partie(partie);
  verifier(ecrit.size() == size, "une partie acceptée se réécrit à la même taille");
  const size_t n = partie.lettres().size() + 1;
  // The camp whose turn it is starts its turn afresh on opening: its turn counters are cleared.
  const size_t t = static_cast<size_t>(partie.plat().taille());
  const size_t camp = partie.version() > Partie::VERSION_SANS_TEMPS ? TAILLE_CAMP : TAILLE_CAMP_SANS_TEMPS;
  const size_t bilanTour = 8 + n + TAILLE_ENTETE_PLATEAU + TAILLE_CELLULE * t * t +
                           camp * static_cast<size_t>(partie.plat().camp_courant - 1) + 1 +
                           26 * TAILLE_HEXAGONE;
  for (size_t i = 0; i < size; ++i) {
    if (ecrit[i] == octets[i]) continue;
    const bool remis = partie.plat().camp_courant != 0 && i >= bilanTour && i < bilanTour + 120;
    verifier(remis || rembourrage(i, partie.version(), n, partie.plat().cote),
             "seuls le rembourrage et les compteurs du tour en cours peuvent changer");
  }
  Partie relue(dico, horloge);
  verifier(charger_partie(ecrit, relue).ok() && enregistrer_partie(relue) == ecrit,
           "une partie réécrite se relit à l'identique");

  return 0;
}
