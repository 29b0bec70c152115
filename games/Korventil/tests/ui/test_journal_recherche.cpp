// Switching the search journal: created at once, started anew, shown once when switched off or at the end.
#include <QUrl>
#include <QtTest>

#include <optional>

#include "test/dossier_temporaire.h"
#include "test/ouvertures_interceptees.h"
#include "ui/journal_recherche.h"

using namespace korventil;

// Each slot drives a local TJournal through basculerJournal and fermerJournal in a temporary or
// missing folder, then checks the returned state, the log file and the URLs caught by ouvertures_.
// Qt Test calls init before each slot and cleanup after it, even a failed one, so the URL counts
// start from zero every time.
class TestJournalRecherche : public QObject {
  Q_OBJECT

  std::optional<commun::test::OuverturesInterceptees> ouvertures_;

 private slots:
  void init() { ouvertures_.emplace(); }
  void cleanup() { ouvertures_.reset(); }

  void demarrerPuisArreter() {
    const commun::test::DossierTemporaire dossier;
    const std::filesystem::path& d = dossier.chemin();
    TJournal journal;
    QCOMPARE(basculerJournal(journal, false, d, Edition::francaise()), BasculeJournal::RienAFaire);
    QVERIFY(ouvertures_->urls().isEmpty());
    QCOMPARE(basculerJournal(journal, true, d, Edition::francaise()), BasculeJournal::Demarre);
    QVERIFY(std::filesystem::exists(d / "korventil.log"));
    // Without this entry, the zero size checked after the second start would prove nothing about
    // starting anew.
    journal.Journaliser(true, "ligne");
    // Switched on again: the journal starts anew, empty.
    QCOMPARE(basculerJournal(journal, true, d, Edition::francaise()), BasculeJournal::Demarre);
    QCOMPARE(std::filesystem::file_size(d / "korventil.log"), std::uintmax_t{0});
    QCOMPARE(basculerJournal(journal, false, d, Edition::francaise()), BasculeJournal::Arrete);
    // Two starts and one stop give one URL, so the restart itself must open nothing.
    QCOMPARE(ouvertures_->urls().size(), 1);
    QCOMPARE(ouvertures_->urls().first().toLocalFile(),
             QString::fromStdString((d / "korventil.log").string()));
    fermerJournal(journal);  // already closed: nothing more is opened
    QCOMPARE(ouvertures_->urls().size(), 1);
  }

  void finDuProgramme() {
    const commun::test::DossierTemporaire dossier;
    const std::filesystem::path& d = dossier.chemin();
    TJournal journal;
    // Closing a journal that was never started must not open a file.
    fermerJournal(journal);
    QVERIFY(ouvertures_->urls().isEmpty());
    basculerJournal(journal, true, d, Edition::francaise());
    fermerJournal(journal);
    QCOMPARE(ouvertures_->urls().size(), 1);
    QVERIFY(!journal.JournalOuvert());
  }

  void dossierImpossible() {
    TJournal journal;
    // The parent folder doesn't exist, so the log can't be created and the journal must stay
    // closed.
    QCOMPARE(basculerJournal(journal, true, "/dossier/inexistant", Edition::francaise()),
             BasculeJournal::Echec);
    QVERIFY(!journal.JournalOuvert());
  }
};

// Returns the qExec result, zero when all passes, which main adds to its failure total.
int executerTestJournalRecherche(int argc, char** argv) {
  TestJournalRecherche essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_journal_recherche.moc"
