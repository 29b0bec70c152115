// Window tests: a command-line problem solved and browsed, a proposed draw through the keypad with
// the player's calculation, a random draw, the all-targets window and the side windows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/statistiques.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "test/dossier_temporaire.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "ui/apropos_f.h"
#include "ui/calcul_f.h"
#include "ui/infosol_f.h"
#include "ui/main_f.h"
#include "ui/pavnum_f.h"
#include "ui/sltscpt_f.h"
#include "ui/stats_f.h"

using namespace tallivan;

namespace {

// Runs `action` on the next modal dialog of type T once it is on screen.
template <typename T>
void surDialogue(std::function<void(T*)> action) {
  // A modal dialog holds up the code that opens it until it is closed, so callers must arrange
  // this before triggering the command. The timer then fires inside the dialog's own event loop.
  // The action is copied into the callback because this function returns long before it runs.
  auto* minuterie = new QTimer;
  minuterie->setInterval(10);
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, action] {
    // The cast gives null while no dialog is active or while it is of another type, and the timer
    // then simply tries again 10 ms later.
    if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // The timer stops before the action runs. The action may start an event loop of its own, in
      // which a running timer would call it a second time. deleteLater is needed because the timer
      // is still emitting its signal.
      minuterie->stop();
      minuterie->deleteLater();
      action(d);
    }
  });
  minuterie->start();
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it. The folder and
// the two interceptors are new each time, but the clock and the generator last for the whole run,
// so a test that measures time sets the tick itself.
class TestFenetres : public QObject {
  Q_OBJECT

  std::optional<commun::test::DossierTemporaire> dossier_;
  commun::HorlogeFixe horloge_;
  commun::AleatoireDefaut alea_{42};
  // Boxes are answered Yes (the all-targets warning asks before counting).
  std::optional<commun::test::MessagesInterceptes> messages_;
  std::optional<commun::test::OuverturesInterceptees> ouvertures_;

  std::filesystem::path ini() const { return *dossier_ / "tallivan.ini"; }
  // The window belongs to the calling test and is destroyed when that test returns, before cleanup
  // removes the folder that holds its statistics.
  std::unique_ptr<TfrmMain> fenetre() {
    auto f = std::make_unique<TfrmMain>(alea_, horloge_, ini(), dossier_->chemin());
    f->show();
    return f;
  }

 private slots:
  // The interceptors are in place before a test creates its window, so message boxes and file
  // openings are recorded instead of reaching the screen.
  void init() {
    dossier_.emplace("tallivan");
    messages_.emplace(commun::Reponse::Oui);
    ouvertures_.emplace();
  }

  // Taken down in the reverse order of init, with the folder last.
  void cleanup() {
    ouvertures_.reset();
    messages_.reset();
    dossier_.reset();
  }

  // Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
  void aucunConflitDeTouches() {
    auto f = fenetre();
    QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*f).isEmpty(),
             qPrintable(commun::test::conflitsRaccourcisDesFenetres(*f).join(QLatin1Char('\n'))));
  }

  void ligneDeCommandeResolueEtParcourue() {
    auto f = fenetre();
    QVERIFY(f->lireLigneCommande({"25", "50", "75", "100", "3", "6", "952"}));
    QCOMPARE(f->textePanneau(0), QStringLiteral("2 bon(s) compte(s), 99470 calculs en 0 ms."));
    // The panel counts from 1 while solution_courante counts from 0, so "2/2" goes with index 1.
    QCOMPARE(f->textePanneau(1), QStringLiteral("1/2"));
    QVERIFY(!f->action("BitBtnPrmSol")->isEnabled());
    QVERIFY(f->action("BitBtnSolSvt")->isEnabled());
    f->action("BitBtnSolSvt")->trigger();
    QCOMPARE(f->textePanneau(1), QStringLiteral("2/2"));
    QVERIFY(!f->action("BitBtnDrnSol")->isEnabled());
    f->action("BitBtnSolSvt")->trigger();  // never beyond the end
    QCOMPARE(f->jeu().etat.solution_courante, 1);
    f->action("BitBtnPrmSol")->trigger();
    QCOMPARE(f->textePanneau(1), QStringLiteral("1/2"));

    // Going to the last solution first makes both outcomes visible: no solution uses 4 tiles, so
    // the index stays at 1 and a message appears. Both use 6, so the second command goes back to
    // index 0.
    f->action("BitBtnDrnSol")->trigger();
    f->action("RubriqueUtilisant4Plaques")->trigger();
    QCOMPARE(messages_->nombre(), 1);
    QCOMPARE(messages_->recus()[0].texte, QStringLiteral("Il n'y a pas de solutions utilisant 4 plaques."));
    QCOMPARE(messages_->recus()[0].titre, QStringLiteral("Affichage d'une solution"));
    QCOMPARE(f->jeu().etat.solution_courante, 1);
    f->action("RubriqueUtilisant6Plaques")->trigger();
    QCOMPARE(f->jeu().etat.solution_courante, 0);
    // Not counted: the statistics file is not even created.
    QVERIFY(!std::filesystem::exists(ini()));
  }

  // Qt Test finds the rows by the _data suffix and runs the test once for each. The rows cover
  // three kinds of refusal: too many arguments, one that is not a number, and a target above 999.
  void ligneDeCommandeRefusee_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("huit") << QStringList{"1", "2", "3", "4", "5", "6", "284", "9"}
                          << "Nombre incorrect d'arguments.";
    QTest::newRow("lettre") << QStringList{"1", "2", "a", "4", "5", "6", "284"}
                            << "Argument \"a\" incorrect.";
    QTest::newRow("cible") << QStringList{"1", "2", "3", "4", "5", "6", "1000"}
                           << "Résultat à trouver incorrect (de 101 à 999).";
  }

  void ligneDeCommandeRefusee() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    auto f = fenetre();
    QVERIFY(!f->lireLigneCommande(arguments));
    QCOMPARE(messages_->nombre(), 1);
    // The message joins the precise error and the reminder of the syntax, so a single box is shown
    // for a refused line.
    QCOMPARE(messages_->recus()[0].texte,
             message + "\nSyntaxe : TALLIVAN Plaque1 Plaque2 Plaque3 Plaque4 Plaque5 Plaque6 Resultat");
    QCOMPARE(messages_->recus()[0].titre,
             QStringLiteral("Erreur dans les paramètres de la ligne de commande"));
    QVERIFY(f->jeu().etat.solutions.empty());
    // The window was shown by fenetre(), so it is the refusal that must have taken it off the
    // screen.
    QVERIFY(!f->isVisible());
  }

  void nouveauProblemeEffaceLeResultatPrecedent() {
    auto f = fenetre();
    QVERIFY(f->lireLigneCommande({"25", "50", "75", "100", "3", "6", "952"}));
    QVERIFY(f->textePanneau(0).contains(QStringLiteral("calculs en")));
    // Starts with a text the panel never shows. An empty value afterwards proves both that the
    // keypad opened and that the panel was already cleared at that moment.
    QString pendantLaSaisie = QStringLiteral("non vu");
    surDialogue<TfrmPaveNumerique>([&](TfrmPaveNumerique* pave) {
      pendantLaSaisie = f->textePanneau(0);
      pave->close();
    });
    f->action("RubriqueComptePropose")->trigger();
    QCOMPARE(pendantLaSaisie, QString());
    QCOMPARE(f->textePanneau(0), QString());

    // The panel is filled again first, otherwise the check after the random draw would pass on the
    // text cleared by the keypad.
    QVERIFY(f->lireLigneCommande({"25", "50", "75", "100", "3", "6", "952"}));
    f->action("RubriqueCompteTireAuSort")->trigger();
    QCOMPARE(f->textePanneau(0), QString());
    QCOMPARE(f->textePanneau(1), QString());
    // Stops the draw, which would otherwise go on ticking as long as events are handled.
    f->timerAnimation()->stop();
  }

  void fenetresAnnexesCoteACote() {
    auto f = fenetre();
    QVERIFY(f->lireLigneCommande({"25", "50", "75", "100", "3", "6", "952"}));
    f->action("SpeedButtonStats")->trigger();
    f->action("SpeedButtonInfo")->trigger();
    QVERIFY(f->fenetreStats() && f->fenetreInfo());
    // The position of a window is only reliable once the system has shown it, so the test waits
    // before comparing.
    QVERIFY(QTest::qWaitForWindowExposed(f->fenetreInfo()));
    QVERIFY(f->fenetreInfo()->x() > f->fenetreStats()->x());
    // The same command opens and closes its side window. Both are closed here so that their places
    // are worked out again from the main window's new position.
    f->action("SpeedButtonInfo")->trigger();
    f->action("SpeedButtonStats")->trigger();
    // With no room on the right of the screen, the second one opens left of the main window.
    const QRect ecran = f->screen()->availableGeometry();
    // Leaves only 20 pixels on the right of the main window. The available area is used, not the
    // whole screen, so task bars are left out.
    f->move(ecran.right() - f->frameGeometry().width() - 20, ecran.top());
    f->action("SpeedButtonStats")->trigger();
    f->action("SpeedButtonInfo")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(f->fenetreInfo()));
    QVERIFY(!f->fenetreStats()->frameGeometry().intersects(f->fenetreInfo()->frameGeometry()));
    QVERIFY(!f->frameGeometry().intersects(f->fenetreInfo()->frameGeometry()));
    QVERIFY(ecran.contains(f->fenetreInfo()->frameGeometry()));
    // The columns of the statistics are headed by pictures, not letters.
    for (const char* nom : {"ImageOrdinateur", "ImageHumain"}) {
      const auto* image = f->fenetreStats()->findChild<QLabel*>(QString::fromLatin1(nom));
      QVERIFY(image);
      // A label exists even when its picture was not loaded, so the picture itself is checked.
      QVERIFY(!image->pixmap().isNull());
    }
    f->action("SpeedButtonInfo")->trigger();
    f->action("SpeedButtonStats")->trigger();
  }

  void tirageProposeCalculDuJoueurPuisResolution() {
    auto f = fenetre();
    QVERIFY(!f->menuSolutions()->isEnabled());
    bool paveVu = false, calculVu = false;
    // Two dialogs follow each other during the single trigger below. The reaction to the second is
    // prepared from within the first, before the last digit closes the keypad and leads to the
    // calculation.
    surDialogue<TfrmPaveNumerique>([&](TfrmPaveNumerique* pave) {
      paveVu = true;
      QTest::keyClicks(pave, "55");
      QVERIFY(!pave->bouton(5)->isEnabled());  // two 5s: the pool has no third
      // Backspace removes only the second 5, so one 5 is already in place when "5cv1" is typed,
      // which makes five tiles in all.
      QTest::keyClick(pave, Qt::Key_Backspace);
      QVERIFY(pave->bouton(5)->isEnabled());
      QTest::keyClicks(pave, "5cv1");  // 5 100 25 1
      QTest::keyClicks(pave, "0");     // not a tile key
      QCOMPARE(pave->pave().nb_plaques(), 5);
      QTest::keyClicks(pave, "2");
      QCOMPARE(f->jeu().etat.plaques, (std::array<int64_t, 6>{5, 5, 100, 25, 1, 2}));
      surDialogue<TfrmSaisieCalcul>([&](TfrmSaisieCalcul* calcul) {
        calculVu = true;
        QCOMPARE(calcul->windowTitle(), QStringLiteral("Saisie du calcul"));
        // The time is set before the keys are sent. The command is launched at 500, so the
        // player's time is 2000 - 500 = 1500.
        horloge_.tick = 2000;
        // z and s are the buttons of the second and fourth tiles, 5 and 25. The result 125 is not
        // the target, so the dialog stays open until Ok.
        QTest::keyClicks(calcul, "z*s");  // 5 x 25 = 125
        QCOMPARE(QString::fromStdString(f->jeu().etat.solutions.front().texte), QStringLiteral("5*25=125\n"));
        QVERIFY(calcul->boutonOk()->isEnabled());
        QTest::mouseClick(calcul->boutonOk(), Qt::LeftButton);
      });
      // The target digits come last: the third one ends the keypad's entry by itself.
      QTest::keyClicks(pave, "137");
    });
    horloge_.tick = 500;
    f->action("RubriqueComptePropose")->trigger();
    // The trigger returns only when both dialogs are closed. The flags prove that the two
    // reactions ran, without which the checks inside them would have been silently skipped.
    QVERIFY(paveVu);
    QVERIFY(calculVu);
    QCOMPARE(f->jeu().etat.cible, 137);
    QCOMPARE(f->jeu().etat.temps_joueur, 1500);
    QCOMPARE(f->jeu().etat.resultat_joueur, 125);
    QVERIFY(f->menuSolutions()->isEnabled());
    QVERIFY(f->action("SpeedButtonCalc")->isEnabled());

    f->action("RubriqueDuSimpleAuTordu")->trigger();
    QVERIFY(f->jeu().etat.trouve);
    QVERIFY(f->textePanneau(0).contains(QStringLiteral("bon(s) compte(s)")));
    // 125 is 12 away from 137, so the search must find better calculations than the player's.
    QVERIFY(f->jeu().etat.nb_meilleurs > 0);
    f->action("RubriqueDuTorduAuSimple")->trigger();  // counted once only

    // Read again from the file after two searches in different orders: each counter is 1, so the
    // second search added nothing. The player's result counts as an approach because 125 is not
    // 137.
    const commun::FichierIni relu(ini());
    const Statistiques s = Statistiques::lire(relu);
    QCOMPARE(s.valeur("RecherchesM"), int64_t{1});
    QCOMPARE(s.valeur("RecherchesH"), int64_t{1});
    QCOMPARE(s.valeur("ApprochesH"), int64_t{1});
    QCOMPARE(s.valeur("Proposes"), int64_t{1});
    QCOMPARE(s.valeur("TempsH"), int64_t{1500});

    // The information window opens beside, refuses to close by itself, and closes with its button.
    f->action("SpeedButtonInfo")->trigger();
    QVERIFY(f->fenetreInfo());
    QCOMPARE(f->fenetreInfo()->texteLabel("LabelBut"), QStringLiteral("137"));
    // A dash stands for the rank among the solutions, since the player's calculation is not one of
    // them. The place among all the calculations tried is still given, and ends with their total.
    QCOMPARE(f->fenetreInfo()->texteLabel("LabelPosSolM"), QStringLiteral("-"));
    QVERIFY(
        f->fenetreInfo()->texteLabel("LabelPosPossM").endsWith(QString::number(f->jeu().etat.nb_calculs)));
    QVERIFY(!f->fenetreInfo()->close());
    QVERIFY(f->fenetreInfo()->isVisible());
    f->action("SpeedButtonInfo")->trigger();
    QVERIFY(!f->fenetreInfo());
  }

  void paveAnnuleEtOperationInutile() {
    auto f = fenetre();
    surDialogue<TfrmPaveNumerique>([&](TfrmPaveNumerique* pave) {
      // Two tiles are entered before closing, so there is something to discard: afterwards the
      // first tile is 0 again and a new proposal can be started.
      QTest::keyClicks(pave, "12");
      pave->close();  // the close box cancels the proposal
    });
    f->action("RubriqueComptePropose")->trigger();
    QVERIFY(!f->jeu().problemeComplet());
    QCOMPARE(f->jeu().etat.plaques[0], int64_t{0});
    QVERIFY(!f->menuSolutions()->isEnabled());
    QVERIFY(f->action("RubriqueComptePropose")->isEnabled());

    QVERIFY(f->jeu().definirProbleme({6, 3, 9, 5, 5, 100}, 110));
    // The dialog is built directly and opened with show, which returns at once, so the keys can be
    // sent from here without surDialogue.
    TfrmSaisieCalcul calcul(f->jeu().saisieCalcul(horloge_), {}, f.get());
    calcul.show();
    // The keys select buttons 0 and 1, and 3 is equal to the second number, so the message is
    // shown and the operation is not made.
    QTest::keyClicks(&calcul, "a-z");  // 6 - 3 = 3
    QCOMPARE(messages_->nombre(), 1);
    QCOMPARE(messages_->recus()[0].titre, QStringLiteral("Opération inutile !"));
    QCOMPARE(messages_->recus()[0].texte,
             QStringLiteral("Le résultat de cette opération est égal à l'un des deux nombres "
                            "utilisés !\n\nChoisir un autre nombre."));
    QVERIFY(!calcul.close());  // only Ok or Annuler close it
    QVERIFY(calcul.isVisible());
    QTest::mouseClick(calcul.findChild<QPushButton*>("ButtonAnnuler"), Qt::LeftButton);
    QVERIFY(!calcul.isVisible());
    QVERIFY(!f->jeu().etat.situation_joueur);
  }

  void tirageAuSortAnime() {
    auto f = fenetre();
    bool calculVu = false;
    // The tick that ends the draw opens this dialog and waits for it, so the reaction must be
    // ready before the loop starts.
    surDialogue<TfrmSaisieCalcul>([&](TfrmSaisieCalcul* calcul) {
      calculVu = true;
      QTest::mouseClick(calcul->findChild<QPushButton*>("ButtonAnnuler"), Qt::LeftButton);
    });
    f->action("RubriqueCompteTireAuSort")->trigger();
    QVERIFY(f->timerAnimation()->isActive());
    QVERIFY(!f->action("RubriqueComptePropose")->isEnabled());
    // The timer is stopped and its handler called by hand, so the draw takes no real time. The
    // loop ends when the dialog has been seen, or after 2000 ticks if it never comes.
    f->timerAnimation()->stop();
    for (int i = 0; i < 2000 && !calculVu; ++i) f->TimerAnimationTimer();
    QVERIFY(calculVu);
    QVERIFY(f->jeu().problemeComplet());
    // Cancelling leaves no player's calculation, so the statistics below count the random draw but
    // no search by the player.
    QVERIFY(!f->jeu().etat.joueurACalcule());
    QVERIFY(f->menuSolutions()->isEnabled());
    QVERIFY(f->action("RubriqueComptePropose")->isEnabled());
    f->action("SpeedButtonCalc")->trigger();
    QCOMPARE(f->jeu().ordre_solutions, 1);
    const Statistiques s = Statistiques::lire(commun::FichierIni(ini()));
    QCOMPARE(s.valeur("TiresAuSort"), int64_t{1});
    QCOMPARE(s.valeur("RecherchesH"), int64_t{0});
  }

  void toutesLesCiblesTrieesEtExportees() {
    auto f = fenetre();
    QVERIFY(f->lireLigneCommande({"2", "3", "7", "10", "25", "75", "813"}));
    QVERIFY(f->action("RubriqueSolutionsTousComptes")->isEnabled());
    // Kept to check later that the dialog works on its own state and leaves the solutions of the
    // main window alone.
    const int avant = static_cast<int>(f->jeu().etat.solutions.size());
    bool vu = false;
    surDialogue<TfrmSolutionsTousComptes>([&](TfrmSolutionsTousComptes* d) {
      vu = true;
      QVERIFY(!d->boutonExporter()->isEnabled());
      // The headers are there before the first search.
      QCOMPARE(d->texteEntete(0, 0), QStringLiteral(" C\\P"));
      QCOMPARE(d->texteEntete(1, 0), QStringLiteral(" Tot"));
      QCOMPARE(d->texteEntete(6, 0), QStringLiteral(" 6 p."));
      QCOMPARE(d->texteEntete(0, 1), QStringLiteral(" Tot"));
      // Row 1 holds the totals and row 2 the target 101, so row 900 is the target 999.
      QCOMPARE(d->texteEntete(0, 900), QStringLiteral(" 999"));
      // A click on the grid before any search must leave the status line empty, since there is
      // nothing to describe yet.
      d->StringGridClick(4);
      QCOMPARE(d->texteStatut(), QString());
      // The warning that comes first is answered Yes by the interceptor, so the count starts
      // without another dialog to handle.
      QTest::mouseClick(d->boutonRechercher(), Qt::LeftButton);
      QCOMPARE(messages_->dernier().titre, QStringLiteral("Avertissement"));
      // The count goes on after the click returns, so the test keeps handling events until it is
      // over, for 20 seconds at most.
      QTRY_VERIFY_WITH_TIMEOUT(!d->rechercheEnCours() && d->boutonExporter()->isEnabled(), 20000);
      QCOMPARE(d->grille().cellule(0, 1), std::string(" Tot"));
      QCOMPARE(d->texteEntete(0, 0), QStringLiteral(" C\\P"));
      // The second radio button sorts by number of solutions. Column 2 then gives a ranking, which
      // is why the status text begins with a first place.
      auto* radio = d->findChildren<QRadioButton*>().at(1);
      radio->setChecked(true);
      QVERIFY(d->grille().parNombre());
      d->StringGridClick(2);
      QVERIFY(d->texteStatut().startsWith(QStringLiteral("  1° : compte ")));
      QTest::mouseClick(d->boutonExporter(), Qt::LeftButton);
      // Closing the dialog lets the trigger below return.
      QTest::mouseClick(d->findChild<QPushButton*>("ButtonFermer"), Qt::LeftButton);
    });
    f->action("RubriqueSolutionsTousComptes")->trigger();
    QVERIFY(vu);
    // The main window's solutions are untouched by the count.
    QCOMPARE(static_cast<int>(f->jeu().etat.solutions.size()), avant);
    // The name is made of the tiles in their order, and "sol" goes with the sort by number of
    // solutions. Without that choice the name has "cpt", as in the next test.
    const auto fichier = *dossier_ / "2-3-7-10-25-75.sol.txt";
    QVERIFY(std::filesystem::exists(fichier));
    QCOMPARE(ouvertures_->urls().size(), 1);
    QCOMPARE(ouvertures_->urls()[0].toLocalFile(), QString::fromStdString(fichier.string()));
  }

  void exportImpossible() {
    // No file can be created under /proc, so the export fails whatever the rights of the user who
    // runs the test.
    TfrmSolutionsTousComptes d({2, 3, 7, 10, 25, 75}, horloge_, "/proc/interdit", nullptr);
    d.show();
    d.ButtonRechercherClick();
    QTRY_VERIFY_WITH_TIMEOUT(d.boutonExporter()->isEnabled(), 20000);
    d.ButtonExporterClick();
    QCOMPARE(messages_->dernier().titre, QStringLiteral("Impossible d'exporter les résultats"));
    QCOMPARE(messages_->dernier().texte,
             QStringLiteral("Impossible de créer le fichier \"2-3-7-10-25-75.cpt.txt\""));
    // After the failure the button is disabled again and nothing is opened, although the results
    // themselves are still there.
    QVERIFY(!d.boutonExporter()->isEnabled());
    QVERIFY(ouvertures_->urls().isEmpty());
  }

  void fenetreStatistiquesEtAPropos() {
    auto f = fenetre();
    f->action("SpeedButtonStats")->trigger();
    QVERIFY(f->fenetreStats());
    // With an empty statistics file the counters show 0, but a percentage shows a dash, since
    // there is no total to divide by.
    QCOMPARE(f->fenetreStats()->texteLabel("LabelRecherchesM"), QStringLiteral("0"));
    QCOMPARE(f->fenetreStats()->texteLabel("LabelPourcentsTAH"), QStringLiteral("-"));
    QVERIFY(!f->fenetreStats()->close());
    f->action("SpeedButtonStats")->trigger();
    QVERIFY(!f->fenetreStats());

    TfrmAPropos a;
    a.show();
    QVERIFY(a.texte().startsWith(QStringLiteral("Le Tallivan : six plaques")));
    // Showing the window a second time must give the text from its beginning again.
    a.hide();
    a.show();
    QVERIFY(a.texte().startsWith(QStringLiteral("Le Tallivan : six plaques")));
    // The web line opens the help shipped beside the program; the mail line shows no address.
    QTemporaryDir programme;
    // The folder is created first because QFile::copy does not create the folders on its path.
    QVERIFY(QDir(programme.path()).mkpath(QStringLiteral("html")));
    QVERIFY(QFile::copy(QStringLiteral(DOSSIER_SOURCES_TEST "/data/html/tallivan.html"),
                        programme.filePath(QStringLiteral("html/tallivan.html"))));
    // The program folder is a setting shared by the whole process. It is put back before the
    // checks, because a failed QCOMPARE leaves the test at once and later tests would keep a
    // folder already deleted.
    const auto ancien = commun::dossierProgramme();
    commun::definirDossierProgramme(programme.path().toStdString());
    a.LabelURLClick();
    commun::definirDossierProgramme(ancien);
    QCOMPARE(ouvertures_->urls().size(), 1);
    QCOMPARE(ouvertures_->urls().last().toLocalFile(),
             programme.filePath(QStringLiteral("html/tallivan.html")));
    const QString courriel = a.findChild<QLabel*>(QStringLiteral("LabelEmail"))->text();
    QVERIFY(!courriel.contains(QLatin1Char('@')) && !courriel.contains(QStringLiteral("example")));
  }
};

// Provides main with a QApplication, which the widgets need. The class is declared in a source
// file and uses Q_OBJECT, so the code generated by moc has to be included after it.
QTEST_MAIN(TestFenetres)
#include "test_fenetres.moc"
