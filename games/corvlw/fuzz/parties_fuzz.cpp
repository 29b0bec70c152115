// Fuzz target of the saved games read from the key store: every listed game loads or is refused
// under the key it was listed with, deletes under that key and nothing else, and a loaded game saved
// again reads back the same. Taken up in games already played, a listed game gives what it gives in a
// fresh one; "$D" in the input stands for a folder holding the small series "s" (s.000 to s.002.cvn).
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/registre.h"
#include "engine/parties.h"
#include "fuzz/fuzz_outils.h"
#include "fuzz/reprise_neuve.h"

using namespace corvlw;
using commun::fuzz::verifier;

namespace {

bool memeDate(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool memePartie(const PartieSauvee& a, const PartieSauvee& b) {
  return a.serie == b.serie && a.niveau == b.niveau && a.score == b.score && a.chemin == b.chemin &&
         memeDate(a.date, b.date) && a.numero == b.numero;
}

// The series' folder, written once per process under TMPDIR and removed when the process ends.
struct DossierSerie {
  std::filesystem::path chemin;
  DossierSerie() {
    const char* tmp = std::getenv("TMPDIR");
    chemin = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
             ("corvlw_fuzz_parties_" + std::to_string(::getpid()));
    std::filesystem::create_directories(chemin);
    verifier(corvlw::fuzz::ecrireSerie(chemin), "la série d'essai s'écrit");
  }
  ~DossierSerie() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
};

const std::filesystem::path& dossierSerie() {
  static const DossierSerie dossier;
  return dossier.chemin;
}

std::string avecDossier(std::string_view entree) {
  std::string r;
  for (size_t i = 0; i < entree.size(); ++i) {
    if (entree.substr(i, 2) == "$D") {
      r += dossierSerie().string();
      ++i;
    } else {
      r += entree[i];
    }
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string octets = avecDossier(std::string_view(reinterpret_cast<const char*>(data), size));
  commun::Registre reg = commun::Registre::depuisOctets(octets);
  Parties parties(reg);
  const std::vector<std::string> joueurs = parties.joueurs();
  // Taking up a game reads levels from disk: the first few listed games are enough.
  int reprises = 0;
  for (const std::string& joueur : joueurs)
    for (const PartieSauvee& p : parties.lister(joueur))
      if (reprises++ < 3) {
        const std::string ecart = corvlw::fuzz::ecartReprise(dossierSerie(), octets, joueur, p.cle);
        verifier(ecart.empty(), ecart.c_str());
      }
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
