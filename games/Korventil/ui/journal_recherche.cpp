// Opening of reports and of the search journal.
#include "ui/journal_recherche.h"

#include <QString>

#include "qt/shell.h"

namespace korventil {

void OuvrirDocument(const std::filesystem::path& chemin) {
  (void)commun::ouvrirDocument(QString::fromStdString(chemin.string()));
}

BasculeJournal basculerJournal(TJournal& journal, bool actif, const std::filesystem::path& dossier,
                               const Edition& edition) {
  if (actif)
    return journal.demarrer(dossier / edition.fichierJournal) ? BasculeJournal::Demarre
                                                              : BasculeJournal::Echec;
  // The path is read before the stop and used only after it succeeds, so the document handed to
  // the desktop is that of the journal just closed. When arreter() returns false, nothing is
  // opened.
  const std::filesystem::path chemin = journal.CheminJournal();
  if (!journal.arreter()) return BasculeJournal::RienAFaire;
  OuvrirDocument(chemin);
  return BasculeJournal::Arrete;
}

void fermerJournal(TJournal& journal) {
  const std::filesystem::path chemin = journal.CheminJournal();
  // An inactive journal is not even asked to stop, as the second test runs only after the first
  // holds.
  if (journal.JournalActif() && journal.arreter()) OuvrirDocument(chemin);
}

}  // namespace korventil
