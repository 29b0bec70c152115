// The main window and its tool windows: board sizes and hit test, a short game played through the
// window's own actions and keys (keyboard coordinates, a refused word, a pass, the joker question, the
// solutions list, save and reopen), the demonstration, the about box and the new-record pop-up, and a
// picture of the end of a game.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/chemins.h"
#include "core/fichier_ini.h"
#include "engine/flux/feuille_match.h"
#include "test/dossier_temporaire.h"
#include "test/fichiers_interceptes.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "tests/engine/flux_essai.h"
#include "tests/ui/fenetre_essai.h"
#include "ui/apropos_f.h"
#include "ui/feuille_f.h"
#include "ui/joker_f.h"
#include "ui/main_f.h"
#include "ui/nvrecord_f.h"
#include "ui/prmpose_f.h"
#include "ui/proposition_f.h"
#include "ui/solutions_f.h"
#include "ui/tirage_f.h"
#include "ui/zone_plateau.h"

using namespace korventil;
using essai_fenetre::Modales;

namespace {

// Every word of two and three letters: almost any rack can be played until the bag runs out.
std::vector<std::string> motsCourts() {
  std::vector<std::string> mots = essai_flux::motsDeDeuxLettres();
  for (const std::string& deux : essai_flux::motsDeDeuxLettres())
    for (char c = 'A'; c <= 'Z'; ++c) mots.push_back(deux + c);
  return mots;
}

// A window over those words, in a temporary folder.
struct Programme : essai_fenetre::Fenetre {
  explicit Programme(const char* nom)
      : Fenetre(nom, TDico::depuisMots(motsCourts()), Edition::francaise(), 1234) {}
  void taper(QWidget* w, const QString& touches) {
    for (const QChar c : touches) QTest::keyClick(w, c.toLatin1());
  }
  // Selects the first two tiles of the rack with the keyboard.
  void choisirDeux() { taper(fenetre->tirage(), QStringLiteral("*12")); }
};

// Saves a window's picture in the folder KORVENTIL_CAPTURES names, to look at it.
void capturer(QWidget* w, const char* nom) { essai_fenetre::capturer(w, "KORVENTIL_CAPTURES", nom); }

int pixelsDeJetons(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(255, 255, 192)) ++n;
  return n;
}

}  // namespace

class TestMainF : public QObject {
  Q_OBJECT

 private slots:
  // Every command's key works: no shortcut answers to two things, none hides a title of the menu bar; the
  // rack and the match sheet are windows of their own.
  void aucunConflitDeTouches() {
    Programme p("kv_touches");
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.fenetre.get(), p.fenetre->tirage(), p.fenetre->feuilleMatch()})
      QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*w).isEmpty(),
               qPrintable(commun::test::conflitsRaccourcisDesFenetres(*w).join(QLatin1Char('\n'))));
  }

  // Every menu entry, its key, its tick and its state, as the copy kept beside the test.
  void menusCommeLaCopie() {
    Programme p("kv_menus");
    QString ecart;
    QVERIFY2(essai_fenetre::egalACopie(essai_fenetre::arbreMenus(*p.fenetre), "tests/ui/menus_korventil.txt",
                                       ecart),
             qPrintable(ecart));
    essai_fenetre::capturerMenus(*p.fenetre, "KORVENTIL_CAPTURES", "menus_korventil");
  }

  void taillesDuPlateau_data() {
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("plateau");
    QTest::addColumn<int>("cellule");
    QTest::newRow("300x500") << 300 << 500 << 257 << 17;
    QTest::newRow("minimum") << 244 << 244 << 212 << 14;
    QTest::newRow("sous le minimum") << 100 << 150 << 167 << 11;
    QTest::newRow("grande") << 800 << 600 << 557 << 37;
  }
  void taillesDuPlateau() {
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, plateau);
    QFETCH(int, cellule);
    const TaillesPlateau t = calculerTaillesPlateau(largeur, hauteur);
    QCOMPARE(t.taillePlateau, plateau);
    QCOMPARE(t.tailleCase, cellule);
    QCOMPARE(t.largeurClient, plateau + 32);
  }

  void caseSousLaSouris() {
    QCOMPARE(caseSousPixel(10, 17), 1);
    QCOMPARE(caseSousPixel(18, 17), 1);
    QCOMPARE(caseSousPixel(18 + 17, 17), 2);
    QCOMPARE(caseSousPixel(2000, 17), 15);
    // The rack: slot from a pixel, and the n-th tile from the left.
    QCOMPARE(slotSousPixel(0, 50), 1);
    QCOMPARE(slotSousPixel(999, 50), 10);
    std::array<uint8_t, 11> s{0, 5, 6, 0, 0, 0, 7, 8, 0, 0, 0};
    QCOMPARE(slotNiemeJeton(s, 3), 6);
    std::array<uint8_t, 11> seul{0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    QCOMPARE(slotNiemeJeton(seul, 2), 10);
    QCOMPARE(slotNiemeJeton(seul, 3), 0);
  }

  void clicSurLePlateauOuvreLeMenuDePlacement() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Programme p("kv_clic");
    p.fenetre->resize(600, 650);
    p.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.fenetre.get()));
    QStringList menus;
    p.fenetre->executerMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
      menus << menu->actions().first()->objectName();
      return nullptr;
    };
    // No turn open: a click does nothing.
    ZonePlateau* plateau = p.fenetre->plateau();
    QTest::mouseClick(plateau, Qt::LeftButton, {}, plateau->coinCase(7, 7) + QPoint(3, 3));
    QVERIFY(menus.isEmpty());
    p.action("ActionPartieNouvelle")->trigger();
    QTest::mouseClick(plateau, Qt::LeftButton, {}, plateau->coinCase(7, 7) + QPoint(3, 3));
    QTest::mouseClick(plateau, Qt::RightButton, {}, plateau->coinCase(2, 4) + QPoint(3, 3));
    QCOMPARE(menus, QStringList({"ActionPlacementHorizontal", "ActionTestPlacementHorizontal"}));
    QCOMPARE(plateau->colonneCible(), 2);
    QCOMPARE(plateau->ligneCible(), 4);
    QCOMPARE(p.fenetre->texteCase(), QStringLiteral("E3"));
  }

  // Started from a program folder the player may not write: both dialogs open in the write folder the
  // program hands the window (the user's), where "essai" is saved with the edition's extension.
  void dialoguesDansLeDossierEcriture() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    commun::test::DossierTemporaire programme("kv_programme");
    const commun::test::LanceDepuis lance(QString::fromStdString(programme.chemin().string()));
    commun::test::FichiersInterceptes fichiers;
    Programme p("kv_utilisateur");
    p.fenetre->show();
    p.action("ActionPartieOuvrir")->trigger();
    p.action("ActionPartieNouvelle")->trigger();
    fichiers.repondre(QStringLiteral("essai"));
    p.action("ActionPartieEnregistrerSous")->trigger();
    QVERIFY(std::filesystem::exists(p.dossier / "essai.kvt"));
    // Then where the player last chose a file.
    std::filesystem::create_directory(p.dossier / "parties");
    fichiers.repondre(QString::fromStdString((p.dossier / "parties" / "suite").string()));
    p.action("ActionPartieEnregistrerSous")->trigger();
    QVERIFY(std::filesystem::exists(p.dossier / "parties" / "suite.kvt"));
    messages.repondre(commun::Reponse::Oui);
    p.action("ActionPartieOuvrir")->trigger();
    const QString attendu = QString::fromStdString(p.dossier.chemin().string());
    QCOMPARE(fichiers.dossiers(),
             QStringList({attendu, attendu, attendu, attendu + QStringLiteral("/parties")}));
  }

  void partieCourteJoueeAuClavier() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    commun::test::OuverturesInterceptees ouvertures;
    Modales modales;
    Programme p("kv_partie");
    const QString fichier = QString::fromStdString((p.dossier / "essai.kvt").string());
    modales.repondre = [&](QWidget* w) {
      if (auto* s = qobject_cast<TFormSolutions*>(w)) {
        s->liste()->setCurrentRow(0);
        capturer(s, "solutions");
        capturer(p.fenetre.get(), "apercu");
        QTest::keyClick(s, Qt::Key_Return);
      } else if (auto* j = qobject_cast<TFormJoker*>(w)) {
        QTest::keyClick(j, Qt::Key_E);
      } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
        d->selectFile(fichier);
        QMetaObject::invokeMethod(d, "accept");
      } else if (auto* d2 = qobject_cast<QDialog*>(w)) {
        d2->reject();
      }
    };
    p.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.fenetre.get()));
    QString menuVu;
    p.fenetre->executerMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
      menuVu = menu->actions().first()->objectName();
      return menu->actions().first();  // horizontally
    };
    p.action("ActionPartieNouvelle")->trigger();
    QVERIFY(p.fenetre->controleur().reflexionEnCours());
    QVERIFY(p.fenetre->windowTitle().startsWith(QStringLiteral("korventil")));

    // Turn 1: two tiles on H8 by keyboard coordinates: "+", column 8, row H.
    const std::array<uint8_t, 11> rack = p.fenetre->controleur().selection;
    p.choisirDeux();
    QCOMPARE(p.fenetre->controleur().premier, slotNiemeJeton(rack, 1));
    QCOMPARE(p.fenetre->controleur().dernier, slotNiemeJeton(rack, 2));
    QTest::keyClicks(p.fenetre.get(), QStringLiteral("+8H"));
    QCOMPARE(menuVu, QStringLiteral("ActionPlacementHorizontal"));
    QCOMPARE(p.fenetre->partie().Tour, 2);
    QVERIFY(p.fenetre->partie().ScorePropose[1] > 0);
    QVERIFY(p.fenetre->partie().JetonsSurPlateau() >= 2);

    // Turn 2: three tiles make no two-letter word: refused, and sanctioned with no points.
    messages.oublier();
    p.taper(p.fenetre->tirage(), QStringLiteral("*13"));
    QTest::keyClicks(p.fenetre.get(), QStringLiteral("+1A"));
    QVERIFY(!messages.recus().empty());
    QCOMPARE(messages.recus().front().titre, QStringLiteral("Placement impossible"));
    QCOMPARE(p.fenetre->partie().Tour, 3);
    QCOMPARE(p.fenetre->partie().ScorePropose[2], 0);

    // A row before any column is refused with its own box.
    messages.oublier();
    QTest::keyClicks(p.fenetre.get(), QStringLiteral("+H"));
    QCOMPARE(messages.dernier().titre, QStringLiteral("Choix de la première case du placement"));

    // Turn 3: a pass, confirmed.
    messages.repondre(commun::Reponse::Oui);
    p.action("ActionActionsPasserSonTour")->trigger();
    QCOMPARE(p.fenetre->partie().Tour, 4);
    QVERIFY(modales.vues.contains(QStringLiteral("korventil::TFormSolutions")));

    // The joker question: a letter chooses, Escape cancels.
    {
      TFormJoker joker;
      QTimer::singleShot(0, &joker, [&] { QTest::keyClick(&joker, Qt::Key_K); });
      QCOMPARE(joker.demander(QStringLiteral("MO?")), 'K');
      QTimer::singleShot(0, &joker, [&] { QTest::keyClick(&joker, Qt::Key_Escape); });
      QCOMPARE(joker.demander(QStringLiteral("MO?")), '\0');
    }

    // The sheet shows a row per turn and its totals.
    QVERIFY(p.fenetre->feuilleMatch()->texte().count(QLatin1Char('\n')) >= 4);
    QVERIFY(p.fenetre->feuilleMatch()->statut().startsWith(QStringLiteral("Cumuls")));

    // Save as, then reopen in a second window.
    p.action("ActionPartieEnregistrerSous")->trigger();
    QVERIFY(QFile::exists(fichier));
    QVERIFY(p.fenetre->windowTitle().contains(QStringLiteral("essai.kvt")));
    const QString feuille = p.fenetre->feuilleMatch()->texte();
    const int tour = p.fenetre->partie().Tour;
    TDico autreDico = TDico::depuisMots(motsCourts());
    commun::AleatoireDefaut alea(3);
    TFormMain seconde(autreDico, p.dossier.chemin(), alea, p.horloge);
    seconde.verifierDemarrage(fichier);
    QCOMPARE(seconde.partie().Tour, tour);
    QCOMPARE(seconde.feuilleMatch()->texte(), feuille);

    // A missing file named at start-up is reported and nothing is lost.
    messages.oublier();
    seconde.verifierDemarrage(fichier + QStringLiteral(".absent"));
    QCOMPARE(messages.dernier().texte, QStringLiteral("Le fichier demandée est introuvable !"));
    QCOMPARE(seconde.partie().Tour, tour);
  }

  void finDePartieEnImage() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Oui);
    commun::test::OuverturesInterceptees ouvertures;
    Modales modales;
    // The solutions window stands where the sheet is (at least as wide as its presentation), so the
    // board's preview stays in sight.
    const QWidget* feuilleVue = nullptr;
    int solutionsSurLaFeuille = 0, solutionsAilleurs = 0;
    modales.repondre = [&](QWidget* w) {
      if (auto* s = qobject_cast<TFormSolutions*>(w)) {
        ++(feuilleVue && s->geometry().topLeft() == feuilleVue->geometry().topLeft() ? solutionsSurLaFeuille
                                                                                     : solutionsAilleurs);
        s->liste()->setCurrentRow(0);
        QTest::keyClick(s, Qt::Key_Return);
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      }
    };
    Programme p("kv_fin");
    feuilleVue = p.fenetre->feuilleMatch();
    p.fenetre->controleur().reglages.enregistrementAuto = false;
    p.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.fenetre.get()));
    p.action("ActionPartieNouvelle")->trigger();
    // Passing every turn lays the top each time, until the bag runs out; the end question answers Yes
    // to a save that is then cancelled.
    for (int i = 0; i < 80 && !p.fenetre->controleur().melangeEnCours(); ++i)
      p.action("ActionActionsPasserSonTour")->trigger();
    QVERIFY(p.fenetre->controleur().melangeEnCours());
    QVERIFY(p.fenetre->partie().Tour > 3);
    QVERIFY(solutionsSurLaFeuille > 0);
    QCOMPARE(solutionsAilleurs, 0);
    QCOMPARE(p.fenetre->windowTitle().left(1), QStringLiteral("K"));

    // The three windows side by side, as the player sees them.
    const QImage image = p.vueEnsemble();
    const QString sortie = qEnvironmentVariable("KORVENTIL_CAPTURE");
    if (!sortie.isEmpty()) image.save(sortie);
    // A board painted blank has no tile face at all.
    const QImage plateau = p.fenetre->plateau()->grab().toImage();
    QVERIFY2(pixelsDeJetons(plateau) > 500, "le plateau est vide");
    QVERIFY(p.fenetre->feuilleMatch()->texte().count(QLatin1Char('\n')) > 4);
  }

  void chevaletAuClavierEtALaSouris() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Programme p("kv_chevalet");
    p.action("ActionPartieNouvelle")->trigger();
    TFormTirage* tirage = p.fenetre->tirage();
    tirage->resize(520, 54);
    tirage->show();
    QVERIFY(QTest::qWaitForWindowExposed(tirage));
    TControleur& c = p.fenetre->controleur();
    const auto avant = c.selection;
    const int s1 = slotNiemeJeton(avant, 1), s2 = slotNiemeJeton(avant, 2);
    // Two digits swap two tiles.
    p.taper(tirage, QStringLiteral("12"));
    QCOMPARE(c.selection[s1], avant[s2]);
    QCOMPARE(c.selection[s2], avant[s1]);
    // A picked tile walks with the arrows; Home takes it to slot 1.
    c.selection = avant;
    p.taper(tirage, QStringLiteral("1"));
    QCOMPARE(tirage->CaseActive, s1);
    QTest::keyClick(tirage, Qt::Key_End);
    QCOMPARE(c.selection[10], avant[s1]);
    QCOMPARE(tirage->CaseActive, 10);
    QTest::keyClick(tirage, Qt::Key_Home);
    QCOMPARE(c.selection[1], avant[s1]);
    p.taper(tirage, QStringLiteral("0"));
    QCOMPARE(tirage->CaseActive, 0);
    // The rack's keys typed in the main window or the sheet reach the rack.
    c.selection = avant;
    QTest::keyClicks(p.fenetre.get(), QStringLiteral("1"));
    QCOMPARE(tirage->CaseActive, s1);
    QTest::keyClicks(p.fenetre->feuilleMatch(), QStringLiteral("0"));
    QCOMPARE(tirage->CaseActive, 0);
    // A right drag selects a range; "*" then "0" clears it.
    const int t = tirage->TailleJeton;
    QTest::mousePress(tirage, Qt::RightButton, {}, QPoint(2 * t + 3, 5));
    QTest::mouseRelease(tirage, Qt::RightButton, {}, QPoint(4 * t + 3, 5));
    QCOMPARE(c.premier, 3);
    QCOMPARE(c.dernier, 5);
    p.taper(tirage, QStringLiteral("*0"));
    QCOMPARE(c.premier, 0);
    // A left double-click brings a tile to the front.
    c.selection = avant;
    QTest::mouseDClick(tirage, Qt::LeftButton, {}, QPoint((s2 - 1) * t + 3, 5));
    QCOMPARE(c.selection[1], avant[s2]);
    capturer(tirage, "chevalet");
  }

  void propositionComposeeAuClavier() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Programme p("kv_proposition");
    p.action("ActionPartieNouvelle")->trigger();
    TControleur& c = p.fenetre->controleur();
    TFormPropositionPose fenetre(p.fenetre->partie(), c.selection, 0, 0);
    fenetre.show();
    const QString reliquat = fenetre.reliquat();
    QCOMPARE(reliquat.size(), 7);
    // Letters not on the rack do nothing; the rack's letters compose, Backspace takes the last back.
    QTest::keyClick(&fenetre, reliquat.at(0).toLatin1());
    QTest::keyClick(&fenetre, reliquat.at(1).toLatin1());
    QCOMPARE(fenetre.pose(), reliquat.left(2));
    QTest::keyClick(&fenetre, Qt::Key_Backspace);
    QCOMPARE(fenetre.pose(), reliquat.left(1));
    QTest::keyClick(&fenetre, reliquat.at(1).toLatin1());
    QTest::keyClick(&fenetre, Qt::Key_Return);
    QVERIFY(fenetre.compositionFinie());
    capturer(&fenetre, "proposition");
    int colonne = -1;
    uint8_t dernier = 0;
    fenetre.valider = [&](int col, int, uint8_t, const std::array<uint8_t, 11>&, uint8_t d) {
      colonne = col;
      dernier = d;
      return true;
    };
    fenetre.definirPosition(7, 7, 1);
    QVERIFY(fenetre.placer());
    QCOMPARE(colonne, 7);
    QCOMPARE(dernier, 2);
  }

  void delaiTenuPendantLesBoites() {
    Programme p("kv_delai");
    QList<bool> tenues;
    Modales modales;
    modales.repondre = [&](QWidget* w) {
      tenues << p.fenetre->controleur().delaiSuspendu();
      if (auto* s = qobject_cast<TFormSolutions*>(w)) {
        s->liste()->setCurrentRow(0);
        QTest::keyClick(s, Qt::Key_Return);
      }
    };
    p.action("ActionPartieNouvelle")->trigger();
    commun::intercepterMessages([&](commun::TypeMessage, const QString&, const QString&) {
      tenues << p.fenetre->controleur().delaiSuspendu();
      return commun::Reponse::Oui;
    });
    p.action("ActionActionsPasserSonTour")->trigger();
    commun::intercepterMessages(nullptr);
    QVERIFY(!tenues.isEmpty());
    QVERIFY(!tenues.contains(false));
    QVERIFY(!p.fenetre->controleur().delaiSuspendu());
  }

  void ecranTropPetitRefuse() {
    commun::test::MessagesInterceptes messages;
    Programme p("kv_ecran");
    QVERIFY(p.fenetre->verifierEcran(QSize(800, 600)));
    QCOMPARE(messages.nombre(), 0);
    QVERIFY(!p.fenetre->verifierEcran(QSize(799, 600)));
    QCOMPARE(messages.dernier().texte,
             QStringLiteral("Le mode d'affichage 800x600 est au minimum conseillé."));
    QCOMPARE(messages.dernier().titre, QStringLiteral("Résolution"));
  }

  // The sheet row, its totals and the status are shown when the next draw is, before any question about
  // that draw: the turn is played through the engine alone here, so only that step can refresh them.
  void feuilleAJourQuandLeTirageSuivantParait() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Modales modales;
    Programme p("kv_feuille_tirage");
    modales.repondre = [](QWidget* w) {
      if (auto* s = qobject_cast<TFormSolutions*>(w)) {
        s->liste()->setCurrentRow(0);
        QTest::keyClick(s, Qt::Key_Return);
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      }
    };
    p.fenetre->show();
    p.action("ActionPartieNouvelle")->trigger();
    const QString avant = p.fenetre->feuilleMatch()->texte();
    p.choisirDeux();
    p.fenetre->controleur().placer(7, 7, TagPlacerHorizontal);
    const TPartie& partie = p.fenetre->partie();
    QCOMPARE(partie.Tour, 2);
    QVERIFY(p.fenetre->feuilleMatch()->texte() != avant);
    QCOMPARE(p.fenetre->feuilleMatch()->statut(),
             QString::fromStdString(TFeuilleMatch::texteCumuls(partie.CumulPropose[1], partie.CumulJoue[1],
                                                               partie.CumulTop[1])));
  }

  void demonstrationJoueSeule() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Programme p("kv_demo");
    p.fenetre->show();
    p.action("ActionPartieDemonstration")->trigger();
    QVERIFY(p.fenetre->controleur().demonstrationEnCours());
    QTRY_VERIFY_WITH_TIMEOUT(p.fenetre->partie().Tour >= 4, 10000);
    QVERIFY(p.fenetre->partie().JetonsSurPlateau() > 0);
    p.action("ActionPartieDemonstration")->trigger();
    QVERIFY(!p.fenetre->controleur().demonstrationEnCours());
  }

  void aProposSeFermeSeule() {
    commun::test::OuverturesInterceptees ouvertures;
    TFormAPropos boite(QStringLiteral("1.0.0"), QStringLiteral(".1"));
    boite.Timer->setInterval(50);
    boite.Timer->start();
    QTimer::singleShot(0, &boite, [&] { capturer(&boite, "apropos"); });
    QCOMPARE(boite.exec(), int(QDialog::Accepted));
    // A click on a link line keeps the box open; Space closes it. Neither line shows an address: the
    // web line opens the help page shipped beside the program, the mail line a message to address.
    commun::test::DossierTemporaire programme("kv_apropos");
    programme.ecrire("html/index.html", "<html></html>");
    const auto ancien = commun::dossierProgramme();
    commun::definirDossierProgramme(programme.chemin());
    boite.show();
    boite.Timer->stop();
    QTest::mouseClick(boite.LabelWeb, Qt::LeftButton);
    QTest::mouseClick(boite.LabelEMail, Qt::LeftButton);
    commun::definirDossierProgramme(ancien);
    QVERIFY(boite.isVisible());
    QCOMPARE(ouvertures.urls().size(), 2);
    QCOMPARE(ouvertures.urls().front().toLocalFile(),
             QString::fromStdString((programme / "html/index.html").string()));
    QCOMPARE(ouvertures.urls().back(), QUrl(QStringLiteral("mailto:?subject=Korventil")));
    for (const QLabel* lien : {boite.LabelWeb, boite.LabelEMail})
      QVERIFY2(!lien->text().contains(QLatin1Char('@')) && !lien->text().contains(QLatin1Char('.')),
               qPrintable(lien->text()));
    QTest::keyClick(&boite, Qt::Key_Space);
    QVERIFY(!boite.isVisible());
  }

  void nouveauRecordClignoteEtSeFerme() {
    TFormNvRecord fenetre;
    // Ticks short enough for a quick test, long enough that a slow (sanitized, loaded) run still sees
    // both lines before their 20 ticks run out.
    fenetre.Timer->setInterval(20);
    bool ferme = false;
    fenetre.surFermeture = [&] { ferme = true; };
    fenetre.AjouterLigne(QStringLiteral("Score tour (Proposition) : 80"));
    fenetre.AjouterLigne(QStringLiteral("Taille de mot formé (Top) : 8"));
    QCOMPARE(fenetre.DerniereLigneActive(), 1);
    QVERIFY(!fenetre.isVisible());  // shown on the next tick
    QTRY_VERIFY(fenetre.isVisible());
    const bool titre = fenetre.titreVisible();
    QTRY_VERIFY(fenetre.titreVisible() != titre);
    QTRY_VERIFY(fenetre.height() > 60);
    capturer(&fenetre, "record");
    QTRY_VERIFY(ferme);
    QVERIFY(!fenetre.isVisible());
    QVERIFY(fenetre.Tic > 20);
  }

  // The option menu in its order ("-" a separator), then restoring the saved settings and the defaults.
  void optionsRetablies() {
    commun::test::MessagesInterceptes messages;
    Programme p("kv_options");
    QStringList ordre;
    for (QAction* a : p.fenetre->menuBar()->actions()[1]->menu()->actions())
      ordre << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() : a->objectName());
    QCOMPARE(ordre,
             QStringList({"ActionOptionsJournalRecherche", "ActionOptionsGenererAutoFDM",
                          "ActionOptionsListeToutesSolutions", "ActionOptionsEnregistrerPartieAuto",
                          "ActionOptionsQualitePose", "ActionOptionsPlacerPropositionAuto", "-",
                          "Type de partie", "ActionOptionsTempsLimite", "ActionOptionsSanctions", "-",
                          "ActionOptionsEnregistrer", "ActionOptionsAppliquer", "ActionOptionsReinitialiser",
                          "ActionOptionsEnregistrerEnQuittant", "-", "ActionOptionsViderListePartiesJouees",
                          "ActionOptionsReinitialiserRecords"}));

    // The quality window sets what the turns retain: "Rang" chosen and confirmed.
    {
      Modales modales;
      modales.repondre = [](QWidget* w) {
        if (auto* q = qobject_cast<TFormParamPose*>(w)) {
          q->findChild<QRadioButton*>(QStringLiteral("Type2"))->click();
          q->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
        }
      };
      p.action("ActionOptionsQualitePose")->trigger();
      QCOMPARE(modales.vues, QStringList{QStringLiteral("korventil::TFormParamPose")});
      QCOMPARE(p.fenetre->controleur().reglages.qualite.TypeQualite(), 2);
    }
    p.action("ActionOptionsTempsLimite")->trigger();
    p.action("ActionAffichageRapportsNoteSur20")->trigger();
    QCOMPARE(p.fenetre->texteStatut(), QStringLiteral("Les rapports sont sous forme de NOTES SUR 20."));
    p.action("ActionOptionsTypePartieBlitz")->trigger();
    p.action("ActionOptionsEnregistrer")->trigger();
    p.action("ActionOptionsTempsLimite")->trigger();
    p.action("ActionAffichageRapportsPourcentage")->trigger();
    QVERIFY(!p.action("ActionAffichageRapportsNoteSur20")->isChecked());
    p.action("ActionOptionsTypePartieNormale")->trigger();

    p.action("ActionOptionsAppliquer")->trigger();
    QCOMPARE(p.fenetre->texteStatut(),
             QStringLiteral("Les derniers paramètres enregistrés ont été RÉTABLIS."));
    QVERIFY(!p.action("ActionOptionsTempsLimite")->isChecked());
    QVERIFY(!p.fenetre->controleur().reglages.tempsLimite);
    QVERIFY(p.action("ActionAffichageRapportsNoteSur20")->isChecked());
    QCOMPARE(p.fenetre->controleur().reglages.modeRapports, 1);
    QVERIFY(p.action("ActionOptionsTypePartieBlitz")->isChecked());

    p.action("ActionOptionsReinitialiser")->trigger();
    QCOMPARE(p.fenetre->texteStatut(),
             QStringLiteral("Les paramètres par défaut ont été RÉTABLIS (NON enregistrés)."));
    QVERIFY(p.action("ActionOptionsTempsLimite")->isChecked());
    QVERIFY(p.action("ActionAffichageRapportsPourcentage")->isChecked());
    QVERIFY(p.action("ActionOptionsTypePartieNormale")->isChecked());
    QVERIFY(p.action("ActionOptionsTypePartieStandard")->isChecked());
    // The file keeps what was saved until the next save.
    const commun::FichierIni ini(p.dossier / "Korventil.ini");
    QCOMPARE(ini.lireEntier("Affichage", "FR", 0), 1);
    QCOMPARE(messages.nombre(), 0);
  }

  // One retained solution: OK lays it, or hands over to the proposal window with the automatic
  // placing on; Cancel always hands over.
  void solutionUniqueOkOuAnnuler() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Programme p("kv_unique");
    p.action("ActionPartieNouvelle")->trigger();
    TControleur& c = p.fenetre->controleur();
    const int premier = slotNiemeJeton(c.selection, 1), second = slotNiemeJeton(c.selection, 2);
    TListeSolutions liste;
    liste.ajouter("AB : H8 (10)",
                  std::make_shared<const TSolution>("AB", 7, 7, 1, c.selection, static_cast<uint8_t>(premier),
                                                    static_cast<uint8_t>(second), PaireJokers{},
                                                    p.fenetre->partie().LettresJokers));
    struct Cas {
      commun::Reponse reponse;
      bool placerProposition;
      ChoixSolution attendu;
    } cas[] = {{commun::Reponse::Ok, false, ChoixSolution::Choisie},
               {commun::Reponse::Ok, true, ChoixSolution::Proposition},
               {commun::Reponse::Annuler, true, ChoixSolution::Proposition},
               {commun::Reponse::Annuler, false, ChoixSolution::Proposition}};
    for (const Cas& k : cas) {
      messages.oublier();
      messages.repondre(k.reponse);
      c.reglages.placerProposition = k.placerProposition;
      int indice = -1;
      QCOMPARE(p.fenetre->choisirSolution(liste, "Statut du tour", indice), k.attendu);
      QCOMPARE(indice, 0);
      QCOMPARE(messages.nombre(), 1);
      QCOMPARE(messages.dernier().type, commun::TypeMessage::Question);
      QCOMPARE(messages.dernier().titre, QStringLiteral("Solution unique"));
      QVERIFY(
          messages.dernier().texte.contains(QStringLiteral("avec le mot AB : H8 (10).\n\nStatut du tour")));
      // The preview is gone from the board.
      QCOMPARE(p.fenetre->partie().JetonsSurPlateau(), 0);
    }
  }

  void informationsInternes() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    Programme p("kv_infos");
    p.action("ActionInfosInternes")->trigger();
    QCOMPARE(messages.dernier().titre, QStringLiteral("Informations internes"));
    QString texte = messages.dernier().texte;
    QVERIFY(texte.startsWith(QStringLiteral("Partie\n\n \u00B7 Nom : N/A.\n \u00B7 Numéro : N/A.\n")));
    QVERIFY(texte.contains(QStringLiteral("\n\nKorventil\n\n \u00B7 Version : 1.0.0.1\n")));
    QVERIFY(texte.contains(QStringLiteral(" \u00B7 Prochain n° de partie : 1.\n")));
    QVERIFY(
        texte.contains(QStringLiteral(" \u00B7 Version courante du format de fichier de partie : 166.\n")));
    QVERIFY(texte.endsWith(
        QStringLiteral(" \u00B7 Type de partie : Standard.\n \u00B7 Temps de réflexion : Normal (3').")));

    p.action("ActionOptionsTypePartieJoker")->trigger();
    p.action("ActionPartieNouvelle")->trigger();
    p.fenetre->partie().NumeroFormat = 0x50;  // an old game's number, padded to three places
    p.action("ActionInfosInternes")->trigger();
    texte = messages.dernier().texte;
    QVERIFY(texte.contains(QStringLiteral(" \u00B7 Numéro : 1.\n")));
    QVERIFY(texte.contains(QStringLiteral(" \u00B7 Version du format de fichier de partie :  50.\n")));
    QVERIFY(texte.contains(QStringLiteral(" \u00B7 Type de partie : Joker.\n")));
    QVERIFY(texte.contains(QStringLiteral(" \u00B7 Prochain n° de partie : 2.\n")));
  }

  void feuilleDetaillee() {
    commun::test::MessagesInterceptes messages;
    commun::test::OuverturesInterceptees ouvertures;
    Programme p("kv_detaillee");
    const std::filesystem::path page = p.dossier / "Korventil.html";
    // A game never saved: "Korventil.html" in the program folder, written and opened.
    p.action("ActionAffichageFeuilleMatchDetaillee")->trigger();
    QVERIFY(std::filesystem::exists(page));
    QCOMPARE(ouvertures.urls().size(), 1);
    QCOMPARE(messages.nombre(), 0);
    QCOMPARE(p.fenetre->texteStatut(), QStringLiteral("La feuille de match détaillée a été AFFICHÉE."));
    // After a turn: a saved game only, and nothing opened.
    std::filesystem::remove(page);
    p.fenetre->GenererFeuilleMatchDetaillee(p.fenetre->partie(), p.fenetre->controleur().feuille, {});
    QVERIFY(!std::filesystem::exists(page));
    p.fenetre->GenererFeuilleMatchDetaillee(p.fenetre->partie(), p.fenetre->controleur().feuille,
                                            p.dossier / "essai.kvt");
    QVERIFY(std::filesystem::exists(p.dossier / "essai.html"));
    QCOMPARE(ouvertures.urls().size(), 1);
  }

  void taillesParDefautEtChrono() {
    // 1024 x 768 with an 8-pixel frame each side: 1024 - 475 - 16.
    QCOMPARE(tailleClientParDefaut(QSize(1024, 768), 16, 40), QSize(533, 573));
    QCOMPARE(tailleClientParDefaut(QSize(800, 600), 16, 40), QSize(424, 464));
    QCOMPARE(couleurChrono(QStringLiteral("+2:59")), QColor(0, 128, 0));
    QCOMPARE(couleurChrono(QStringLiteral("-0:03")), QColor(255, 0, 0));
    QCOMPARE(couleurChrono(QString()), QColor(Qt::black));

    Programme p("kv_tailles");
    p.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.fenetre.get()));
    // The window fits itself round the board: 300 x 500 for the board's area gives a 289-pixel square.
    const QSize bords = p.fenetre->size() - p.fenetre->plateau()->size();
    p.fenetre->resize(bords + QSize(300, 500));
    QTRY_COMPARE(p.fenetre->plateau()->size(), QSize(289, 289));
    QCOMPARE(p.fenetre->size(), bords + QSize(289, 289));
    p.fenetre->plateau()->resize(300, 500);
    QCOMPARE(p.fenetre->texteStatut(), QStringLiteral("Taille 257x257"));
    // The rack fits itself round its ten tiles.
    TFormTirage* tirage = p.fenetre->tirage();
    tirage->show();
    QVERIFY(QTest::qWaitForWindowExposed(tirage));
    tirage->resize(500, 40);
    QCOMPARE(tirage->TailleJeton, 38);
    QTRY_COMPARE(tirage->size(), QSize(382, 40));
  }

  // The sheet is never wider than its rows and grows to show them all.
  void feuilleALaTailleDeSesLignes() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Oui);
    Modales modales;
    modales.repondre = [](QWidget* w) {
      if (auto* s = qobject_cast<TFormSolutions*>(w)) {
        s->liste()->setCurrentRow(0);
        QTest::keyClick(s, Qt::Key_Return);
      }
    };
    Programme p("kv_feuille");
    p.fenetre->controleur().reglages.enregistrementAuto = false;
    TFormFeuilleMatch* feuille = p.fenetre->feuilleMatch();
    feuille->show();
    QVERIFY(QTest::qWaitForWindowExposed(feuille));
    feuille->resize(2000, 80);
    p.action("ActionPartieNouvelle")->trigger();
    for (int i = 0; i < 3; ++i) p.action("ActionActionsPasserSonTour")->trigger();
    QCOMPARE(p.fenetre->partie().Tour, 4);
    QTRY_VERIFY(feuille->width() < 2000);
    auto* zone = feuille->findChild<QTextEdit*>();
    const QFontMetrics mesure(zone->font());
    const QString entete =
        QStringLiteral("Tour Tirage  Pos Proposition     Pos Solution        Score/Joué/Top");
    QVERIFY(zone->viewport()->width() >= mesure.horizontalAdvance(entete));
    QVERIFY(zone->viewport()->height() >= 5 * mesure.lineSpacing());
  }
};

int executerTestMainF(int argc, char** argv) {
  TestMainF essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_main_f.moc"
