// The game log read back from its RTF file: a refused file leaves the log as it was; an accepted one
// saves, and the saved file reads back to the same log and saves to the same bytes.
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include "core/ecriture_atomique.h"
#include "engine/journal.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace ivrande;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* tmp = std::getenv("TMPDIR");
  static const std::filesystem::path chemin = std::filesystem::path(tmp && *tmp ? tmp : "/tmp") /
                                              ("ivrande_fuzz_journal_" + std::to_string(getpid()) + ".rtf");
  verifier(
      commun::ecrireFichierAtomique(chemin, std::string_view(reinterpret_cast<const char*>(data), size)).ok(),
      "le fichier d'essai s'écrit");

  Journal journal;
  journal.ajouter("Tour 1\n", {0xFF0000, true, false, false});
  journal.ajouterSeparateur();
  const commun::TexteStyle avant = journal.texte();
  const commun::Resultat lu = journal.charger(chemin);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne sa raison");
    verifier(journal.texte() == avant, "un journal refusé laisse le journal en cours");
    return 0;
  }
  verifier(journal.enregistrer(chemin).ok(), "un journal lu s'enregistre");
  const auto ecrit = commun::lireFichier(chemin);
  verifier(ecrit.ok(), "le journal enregistré se lit");
  Journal relu;
  verifier(relu.charger(chemin).ok() && relu.texte() == journal.texte(),
           "le journal enregistré se relit tel quel");
  verifier(relu.enregistrer(chemin).ok(), "le journal relu s'enregistre");
  const auto reecrit = commun::lireFichier(chemin);
  verifier(reecrit.ok() && *reecrit == *ecrit, "le journal relu s'enregistre avec les mêmes octets");
  return 0;
}
