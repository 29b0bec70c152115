// Switching the search journal: created at once, started anew, shown once when switched off or at the end.
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <fstream>

#include "qt/shell.h"
#include "ui/journal_recherche.h"

using namespace korventil;

class TestJournalRecherche : public QObject {
  Q_OBJECT

  QList<QUrl> ouvertes;

 private slots:
  void init() {
    ouvertes.clear();
    commun::intercepterOuvertures([this](const QUrl& url) {
      ouvertes << url;
      return true;
    });
  }
  void cleanup() { commun::intercepterOuvertures({}); }

  void demarrerPuisArreter() {
    QTemporaryDir dossier;
    const std::filesystem::path d = dossier.path().toStdString();
    TJournal journal;
    QCOMPARE(basculerJournal(journal, false, d, Edition::francaise()), BasculeJournal::RienAFaire);
    QVERIFY(ouvertes.isEmpty());
    QCOMPARE(basculerJournal(journal, true, d, Edition::francaise()), BasculeJournal::Demarre);
    QVERIFY(std::filesystem::exists(d / "korventil.log"));
    journal.Journaliser(true, "ligne");
    // Switched on again: the journal starts anew, empty.
    QCOMPARE(basculerJournal(journal, true, d, Edition::francaise()), BasculeJournal::Demarre);
    QCOMPARE(std::filesystem::file_size(d / "korventil.log"), std::uintmax_t{0});
    QCOMPARE(basculerJournal(journal, false, d, Edition::francaise()), BasculeJournal::Arrete);
    QCOMPARE(ouvertes.size(), 1);
    QCOMPARE(ouvertes.first().toLocalFile(), QString::fromStdString((d / "korventil.log").string()));
    fermerJournal(journal);  // already closed: nothing more is opened
    QCOMPARE(ouvertes.size(), 1);
  }

  void finDuProgramme() {
    QTemporaryDir dossier;
    const std::filesystem::path d = dossier.path().toStdString();
    TJournal journal;
    fermerJournal(journal);
    QVERIFY(ouvertes.isEmpty());
    basculerJournal(journal, true, d, Edition::francaise());
    fermerJournal(journal);
    QCOMPARE(ouvertes.size(), 1);
    QVERIFY(!journal.JournalOuvert());
  }

  void dossierImpossible() {
    TJournal journal;
    QCOMPARE(basculerJournal(journal, true, "/dossier/inexistant", Edition::francaise()), BasculeJournal::Echec);
    QVERIFY(!journal.JournalOuvert());
  }
};

int executerTestJournalRecherche(int argc, char** argv) {
  TestJournalRecherche essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_journal_recherche.moc"
