// The word tools from the main window: the word search (draw, filter, refusals, new words, the countdown
// held while it is open), the costly-letter list dialog, the challenge page and the detailed sheet.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "core/dateheure.h"
#include "core/ecriture_atomique.h"
#include "engine/dico/dico.h"
#include "engine/outils/defi15.h"
#include "engine/outils/lettres_cheres.h"
#include "engine/partie/partie.h"
#include "test/dossier_temporaire.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "ui/feuille_f.h"
#include "ui/listemots_f.h"
#include "ui/main_f.h"
#include "ui/rechdico_f.h"

using namespace korventil;

namespace {

// Word list shared by the tests, and chosen for their expected results: EMIR, MIRE and RIME are
// anagrams, DIME and RIME differ by one letter, ZOOM, AZURE and BAZAR hold one Z, and two words
// have 15 letters. Adding a word here can change the result lists and counts checked below.
std::vector<std::string> mots() {
  return {"AIMER",          "MARIE", "RAMIE", "RIME", "MIRE",
          "EMIR",           "DIME",  "QUIZ",  "ZOOM", "AZURE",
          "BAZAR",          "KIWI",  "AS",    "AI",   "ZZZZZZZZZZZZZZZ",
          "EXTRAORDINAIRES"};
}

// Does nothing unless KORVENTIL_CAPTURES is set, so a normal run writes no picture. The folder
// must already exist, since saving a pixmap does not create it.
void capturer(QWidget* w, const char* nom) {
  const QString dossier = qEnvironmentVariable("KORVENTIL_CAPTURES");
  if (!dossier.isEmpty())
    w->grab().save(dossier + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".png"));
}

// A radio button pressed on its round mark (a stretched button is wider than what answers a click).
void cliquerRadio(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Runs `pendant` on the modal window once it is open, then closes it.
void pendantModale(const std::function<void(QWidget*)>& pendant) {
  // The zero timer fires once an event loop runs, which here is the modal window's own loop. The
  // call must therefore come before the action that opens the window, because that action blocks
  // until the window closes. `pendant` is captured by copy, as this function has returned by then.
  QTimer::singleShot(0, [pendant] {
    QWidget* w = QApplication::activeModalWidget();
    // A failed check here leaves the lambda, not the test that armed it. Callers also test a flag
    // set by `pendant`, which stays false if no modal window was found.
    QVERIFY(w);
    pendant(w);
    w->close();
  });
}

}  // namespace

// QTest runs the private slots one after the other. They share no members: each builds its own
// dictionary and windows, so a failed check ends its own slot without disturbing the next.
class TestOutils : public QObject {
  Q_OBJECT

 private slots:
  void rechercheParTirageEtFiltre() {
    commun::test::DossierTemporaire dossier("kv_recherche");
    const auto delta = dossier / "delta7.txt";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the window is given its path. The word is in lower case with a CRLF ending, yet must
    // still mark MIRE in the results.
    std::ofstream(delta) << "mire\r\n";
    const TDico dico = TDico::depuisMots(mots());
    TFormRechercheMots fenetre(dico, delta);
    fenetre.show();
    QCOMPARE(fenetre.width(), 426);
    QCOMPARE(fenetre.statut(), QStringLiteral("(*) Nouveauté VLM7."));
    QVERIFY(fenetre.modeTirage()->isChecked());

    // Only letters and "?" go in, in capitals.
    QTest::keyClicks(fenetre.critere(), QStringLiteral("ri3?-?"));
    QCOMPARE(fenetre.critere()->text(), QStringLiteral("RI??"));
    QTest::mouseClick(fenetre.boutonRechercher(), Qt::LeftButton);
    QCOMPARE(fenetre.resultats()->toPlainText(), QStringLiteral("EMIR\n*MIRE\nRIME"));
    QCOMPARE(fenetre.statut(), QStringLiteral("3 mots trouvé(s). (*) Nouveauté VLM7."));
    capturer(&fenetre, "recherche_mots");

    cliquerRadio(fenetre.modeFiltre());
    fenetre.critere()->setText(QStringLiteral("?IME"));
    QTest::keyClick(fenetre.critere(), Qt::Key_Return);  // the default button
    // In filter mode the letters keep their places and "?" stands for one letter: ?IME takes DIME
    // and RIME but not MIRE, which the draw search accepted.
    QCOMPARE(fenetre.resultats()->toPlainText(), QStringLiteral("DIME\nRIME"));

    // Refused criteria: the box, nothing searched.
    commun::test::MessagesInterceptes messages;
    fenetre.critere()->setText(QStringLiteral("A"));
    fenetre.rechercher();
    QCOMPARE(messages.dernier().titre, QStringLiteral("Critère non autorisé"));
    QCOMPARE(messages.dernier().texte,
             QStringLiteral("Vous devez préciser un tirage ou un filtre de mots d'au moins 2 caractères."));
    cliquerRadio(fenetre.modeTirage());
    // Eight jokers, one over the limit, which applies in draw mode; the mode is therefore switched
    // back first.
    fenetre.critere()->setText(QStringLiteral("????????"));
    fenetre.rechercher();
    QCOMPARE(
        messages.dernier().texte,
        QStringLiteral("Pour des soucis de durée de recherche, le nombre de jokers est limité à 7 en mode "
                       "tirage."));
    // The results of the last accepted search are still there after both refusals.
    QCOMPARE(fenetre.resultats()->toPlainText(), QStringLiteral("DIME\nRIME"));
  }

  void nouveautesAbsentes() {
    commun::test::MessagesInterceptes messages;
    const TDico dico = TDico::depuisMots(mots());
    // The interceptor above must exist before the window does, so that the warning is counted
    // instead of waiting for an answer.
    TFormRechercheMots fenetre(dico, "/nexiste/pas/delta7.txt");
    fenetre.show();
    QCOMPARE(messages.nombre(), 1);
    QVERIFY(messages.dernier().texte.contains(QStringLiteral("« delta7.txt »")));
    fenetre.hide();
    fenetre.show();  // said once
    QCOMPARE(messages.nombre(), 1);
  }

  void listeDesLettresCheres() {
    commun::test::DossierTemporaire dossier("kv_listemots");
    commun::test::OuverturesInterceptees ouvertures;
    const TDico dico = TDico::depuisMots(mots());
    TFormListeMots dialogue(dico, dossier.chemin());
    dialogue.show();
    QVERIFY(!dialogue.boutonGenerer()->isEnabled());
    for (int i = 0; i < 9; ++i) QVERIFY(!dialogue.cadre(i)->isEnabled());

    // Minimum 9: the maximum's list starts there; 12 over a maximum of 10 takes 12.
    dialogue.minimum()->setCurrentText(QStringLiteral("9"));
    QCOMPARE(dialogue.maximum()->itemText(0), QStringLiteral("9"));
    // The lengths 9 to 15, both included.
    QCOMPARE(dialogue.maximum()->count(), 7);
    QCOMPARE(dialogue.maximum()->currentText(), QStringLiteral("15"));
    dialogue.maximum()->setCurrentText(QStringLiteral("10"));
    dialogue.minimum()->setCurrentText(QStringLiteral("12"));
    QCOMPARE(dialogue.maximum()->currentText(), QStringLiteral("12"));
    // The minimum goes down first: while it is 12, the maximum's list starts at 12 and has no 5 to
    // select.
    dialogue.minimum()->setCurrentText(QStringLiteral("4"));
    dialogue.maximum()->setCurrentText(QStringLiteral("5"));

    cliquerRadio(dialogue.modeLettres());
    QVERIFY(dialogue.cadre(6)->isEnabled());
    QVERIFY(!dialogue.cadre(7)->isEnabled());
    QVERIFY(!dialogue.boutonGenerer()->isEnabled());  // "Aucun" everywhere
    // The button's number in its group is the count asked for, with 0 for none.
    dialogue.groupe(6)->button(1)->click();           // one Z
    QCOMPARE(dialogue.resume()->text(), QStringLiteral("1 Z."));
    QVERIFY(dialogue.boutonGenerer()->isEnabled());
    capturer(&dialogue, "liste_mots");

    QTest::mouseClick(dialogue.boutonGenerer(), Qt::LeftButton);
    const auto fichier = dossier / FICHIER_LISTE_MOTS;
    const auto lu = commun::lireFichier(fichier);
    QVERIFY(lu);
    // ZOOM must follow the heading directly. QUIZ also has one Z and four letters and would sort
    // before it, but its Q is left at none, so the counts are exact and not minimums.
    QVERIFY(lu->find("Mots de 4 lettres\r\nZOOM \r\n") != std::string::npos);
    QVERIFY(lu->find("AZURE BAZAR \r\n") != std::string::npos);
    QCOMPARE(ouvertures.urls().size(), 1);
    QVERIFY(ouvertures.urls().front().toLocalFile().endsWith(QStringLiteral("listemots.txt")));

    // The other mode puts the letters back to none.
    cliquerRadio(dialogue.modeValeurs());
    QCOMPARE(dialogue.groupe(6)->checkedId(), 0);
    QVERIFY(!dialogue.boutonGenerer()->isEnabled());
    dialogue.groupe(8)->button(2)->click();
    QCOMPARE(dialogue.resume()->text(), QStringLiteral("2 lettres à 10 pts."));
    // Resetting leaves neither mode chosen, so generating is disabled again, as when the dialog
    // opened.
    QTest::mouseClick(dialogue.boutonReinitialiser(), Qt::LeftButton);
    QVERIFY(!dialogue.modeLettres()->isChecked() && !dialogue.modeValeurs()->isChecked());
    QVERIFY(!dialogue.boutonGenerer()->isEnabled());
    QVERIFY(dialogue.resume()->text().isEmpty());
    QCOMPARE(dialogue.minimum()->currentText(), QStringLiteral("4"));
  }

  void depuisLaFenetrePrincipale() {
    commun::test::DossierTemporaire dossier("kv_outils");
    commun::test::OuverturesInterceptees ouvertures;
    // An empty list is enough: the file exists, so the search has no missing-file message to show,
    // which nothing would intercept at that point.
    std::ofstream(dossier / "delta7.txt") << "";
    const TDico dico = TDico::depuisMots(mots());
    commun::AleatoireDefaut alea{77};
    commun::HorlogeFixe horloge;
    TFormMain fenetre(dico, dossier.chemin(), alea, horloge);
    fenetre.show();
    // The two 15-letter words of the list.
    QCOMPARE(fenetre.defi().nombreMots(), 2);

    // The entries in their menus, to look at.
    for (const char* nom : {"ActionActionsRechercherMots", "ActionAffichageListeDefisReleves1M15L"})
      for (QObject* o : fenetre.findChild<QAction*>(QString::fromLatin1(nom))->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(o)) {
          // popup() returns at once, unlike exec(), so the menu can be captured and hidden from
          // here.
          menu->popup(QPoint(0, 0));
          capturer(menu, nom);
          menu->hide();
        }

    // The word search is modal and holds the countdown while open.
    bool tenu = false;
    // The hold is read while the window is open, since it is released by the time trigger()
    // returns. `tenu` starts false, so a callback that never ran also fails the test.
    pendantModale([&](QWidget* w) {
      tenu = fenetre.controleur().delaiSuspendu();
      QCOMPARE(w, static_cast<QWidget*>(fenetre.rechercheMots()));
    });
    fenetre.findChild<QAction*>(QStringLiteral("ActionActionsRechercherMots"))->trigger();
    QVERIFY(tenu);
    QVERIFY(!fenetre.controleur().delaiSuspendu());

    tenu = false;
    pendantModale([&](QWidget* w) {
      tenu = fenetre.controleur().delaiSuspendu();
      QVERIFY(qobject_cast<TFormListeMots*>(w));
    });
    fenetre.findChild<QAction*>(QStringLiteral("ActionActionsListerMotsLettresCheres"))->trigger();
    QVERIFY(tenu);
    QVERIFY(!fenetre.controleur().delaiSuspendu());

    // The challenge page: written, opened, and the status says so.
    fenetre.findChild<QAction*>(QStringLiteral("ActionAffichageListeDefisReleves1M15L"))->trigger();
    QVERIFY(std::filesystem::exists(dossier / FICHIER_DEFIS));
    QCOMPARE(ouvertures.urls().size(), 1);
    QCOMPARE(fenetre.texteStatut(), QStringLiteral("La liste des défis n°1 a été MISE À JOUR et AFFICHÉE."));

    // A 15-letter word laid from the player's proposal: the box, the entry and the page rewritten.
    {
      commun::test::MessagesInterceptes messages;
      TPartie partie(Edition::francaise(), alea, &dico);
      // Tiles 40 down to 1 fill the first cells in storage order, and the remaining cells are left
      // as they were.
      int jetons = 40;
      for (auto& colonne : partie.Plateau)
        for (uint8_t& jeton : colonne)
          if (jetons > 0) jeton = static_cast<uint8_t>(jetons--);
      // With the current turn at 9, the word just played is in slot 8 and the total before it in
      // slot 7: 410 points, then 95 for the word.
      partie.Tour = 9;
      partie.MotSolution[8] = "EXTRAORDINAIRES";
      partie.ScoreJoue[8] = 95;
      partie.CumulJoue[7] = 410;
      // The page written by the menu command is removed, so finding it again proves that
      // VerifierDefi wrote it.
      std::filesystem::remove(dossier / FICHIER_DEFIS);
      QVERIFY(fenetre.VerifierDefi(partie));
      QCOMPARE(messages.nombre(), 1);
      QCOMPARE(messages.dernier().titre, QString::fromUtf8(TITRE_DEFI));
      QVERIFY(messages.dernier().texte.startsWith(
          QStringLiteral("Nouveau défi (n°2 avec le mot EXTRAORDINAIRES")));
      QVERIFY(!fenetre.controleur().delaiSuspendu());
      const auto page = commun::lireFichier(dossier / FICHIER_DEFIS);
      QVERIFY(page);
      QVERIFY(page->find("<TT>EXTRAORDINAIRES</TT>") != std::string::npos);
      QVERIFY(!fenetre.VerifierDefi(partie));  // the same performance again: nothing
      QCOMPARE(messages.nombre(), 1);
    }

    // The detailed sheet of a game never saved: "Korventil.html", the sheet window visible again after.
    fenetre.feuilleMatch()->show();
    const commun::Resultat ecrite = fenetre.ecrireFeuilleDetaillee({}, true);
    QVERIFY(ecrite);
    QVERIFY(std::filesystem::exists(dossier / "Korventil.html"));
    QVERIFY(fenetre.feuilleMatch()->isVisible());
    // One opening for the challenge page and one for this sheet: VerifierDefi rewrote its page
    // without opening it.
    QCOMPARE(ouvertures.urls().size(), 2);
    // The automatic sheet after a turn writes nothing for a game never saved.
    std::filesystem::remove(dossier / "Korventil.html");
    fenetre.GenererFeuilleMatchDetaillee(fenetre.partie(), fenetre.controleur().feuille, {});
    QVERIFY(!std::filesystem::exists(dossier / "Korventil.html"));
  }
};

// Returns QTest's result, 0 when everything passed. The tests create widgets, so the caller must
// already have a QApplication.
int executerTestOutils(int argc, char** argv) {
  TestOutils test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_outils_f.moc"
