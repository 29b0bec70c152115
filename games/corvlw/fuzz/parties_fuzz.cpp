// Fuzz target of the saved games read from the key store: every listed game loads or is refused
// under the key it was listed with, deletes under that key and nothing else, and a loaded game saved
// again reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/registre.h"
#include "engine/parties.h"
#include "fuzz/fuzz_outils.h"

using namespace corvlw;
using commun::fuzz::verifier;

namespace {

bool memeDate(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool memePartie(const PartieSauvee& a, const PartieSauvee& b) {
  return a.serie == b.serie && a.niveau == b.niveau && a.score == b.score && a.chemin == b.chemin &&
         memeDate(a.date, b.date) && a.numero == b.numero;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::Registre reg =
      commun::Registre::depuisOctets(std::string_view(reinterpret_cast<const char*>(data), size));
  Parties parties(reg);
  const std::vector<std::string> joueurs = parties.joueurs();
  for (const std::string& joueur : joueurs) {
    const std::vector<PartieSauvee> liste = parties.lister(joueur);
    for (size_t i = 0; i < liste.size(); ++i) {
      const std::string& cle = liste[i].cle;
      if (const auto p = parties.charger(joueur, cle)) {
        verifier(p->cle == cle, "une partie chargée garde sa clé");
        verifier(memePartie(*p, liste[i]), "la partie chargée est celle listée");
        commun::Registre neuf;
        Parties copie(neuf);
        int32_t numero = 0;
        const auto nouvelle = copie.sauver(joueur.empty() ? "j" : joueur, numero, *p);
        verifier(static_cast<bool>(nouvelle), "une partie chargée se sauvegarde");
        PartieSauvee attendue = *p;
        attendue.numero = numero;  // a fresh store numbers it again
        const auto relue = copie.charger(joueur.empty() ? "j" : joueur, *nouvelle);
        verifier(relue && memePartie(*relue, attendue), "une partie sauvegardée se relit à l'identique");
      }
    }
    // Deleting each listed game removes exactly that one.
    for (size_t i = 0; i < liste.size(); ++i) {
      verifier(static_cast<bool>(parties.supprimerChoisie(joueur, liste[i].cle)),
               "une partie listée se supprime");
      verifier(parties.lister(joueur).size() == liste.size() - i - 1,
               "la suppression retire une seule partie");
      verifier(!parties.supprimerChoisie(joueur, liste[i].cle), "supprimer ce qui n'est plus là échoue");
    }
  }
  verifier(parties.joueurs().size() <= joueurs.size(), "supprimer des parties n'ajoute aucun joueur");
  return 0;
}
