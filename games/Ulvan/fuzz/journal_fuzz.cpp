// The game log beside a saved game: any bytes load as lines without harm, and the lines written back
// read back the same. A log that cannot be read leaves the log empty (the game just loaded must not
// show the previous game's lines), never part of the file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "engine/dico/dictionnaire.h"
#include "engine/fichiers/sauvegarde.h"
#include "engine/partie/partie.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace ulvan;
namespace fs = std::filesystem;

namespace {

const fs::path& fichier() {
  static const fs::path f = [] {
    const char* tmp = std::getenv("TMPDIR");
    return fs::path(tmp && *tmp ? tmp : "/tmp") / ("ulvan_fuzz_journal." + std::to_string(getpid()) + ".txt");
  }();
  return f;
}

void ecrire(std::string_view octets) {
  std::ofstream sortie(fichier(), std::ios::binary | std::ios::trunc);
  sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

struct Banc {
  Banc() : records(registre), partie(dico, alea, horloge, records) {}
  Dictionnaire dico;
  commun::AleatoireDefaut alea{1};
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  Records records;
  Partie partie;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  static Banc banc;
  auto& partie = banc.partie;
  // Something loaded first, so that a partial load would show.
  partie.remplacerJournal({"Tour n°1", "ligne d'avant"});

  ecrire(octets);
  const commun::Resultat lu = charger_journal(partie, fichier());
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(partie.journal().empty(), "un journal refusé laisse le journal vide");
    return 0;
  }
  const auto lignes = partie.journal();
  for (const auto& ligne : lignes) verifier(ligne.find('\n') == std::string::npos, "une ligne sans saut");

  // Written back and read again: the same lines, and the same bytes once written a second time.
  verifier(static_cast<bool>(enregistrer_journal(partie, fichier())), "le journal lu se réécrit");
  const auto ecrit = partie.texteJournal();
  partie.remplacerJournal({"autre"});
  verifier(static_cast<bool>(charger_journal(partie, fichier())), "le journal réécrit se relit");
  verifier(partie.journal() == lignes, "le journal réécrit se relit à l'identique");
  verifier(partie.texteJournal() == ecrit, "la relecture se réécrit aux mêmes octets");
  return 0;
}
