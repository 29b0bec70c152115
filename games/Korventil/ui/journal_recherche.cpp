// Opening of reports and of the search journal.
#include "ui/journal_recherche.h"

#include <QString>

#include "qt/shell.h"

namespace korventil {

void OuvrirDocument(const std::filesystem::path& chemin) {
  (void)commun::ouvrirDocument(QString::fromStdString(chemin.string()));
}

BasculeJournal BasculerJournal(TJournal& journal, bool actif, const std::filesystem::path& dossier) {
  if (actif) return journal.Demarrer(dossier / NomFichierJournal) ? BasculeJournal::Demarre : BasculeJournal::Echec;
  const std::filesystem::path chemin = journal.CheminJournal();
  if (!journal.Arreter()) return BasculeJournal::RienAFaire;
  OuvrirDocument(chemin);
  return BasculeJournal::Arrete;
}

void FermerJournal(TJournal& journal) {
  const std::filesystem::path chemin = journal.CheminJournal();
  if (journal.JournalActif() && journal.Arreter()) OuvrirDocument(chemin);
}

}  // namespace korventil
