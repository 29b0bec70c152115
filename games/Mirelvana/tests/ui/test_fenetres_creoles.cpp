// Korventil's windows over the Creole edition: the edition's own texts and language commands, the
// two-letter tiles drawn and typed (proposal and joker windows), and a short game played through the
// main window until the bag runs out.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/fichier_ini.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "test/dossier_temporaire.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "tests/ui/fenetre_essai.h"
#include "ui/apropos_f.h"
#include "ui/feuille_f.h"
#include "ui/joker_f.h"
#include "ui/main_f.h"
#include "ui/proposition_f.h"
#include "ui/solutions_f.h"
#include "ui/tirage_f.h"
#include "ui/zone_plateau.h"

using namespace korventil;
using essai_fenetre::envoyerTexte;
using essai_fenetre::Modales;

namespace {

const Edition& creole() { return Edition::creole(); }

// Tile numbers of the Creole set used below.
constexpr uint8_t JOKER = 1, A = 3, AN = 12, CH = 16, E = 21, NG = 65, OU = 73, T = 86;

// Every word of two tiles, and those followed by A or E: almost any rack can be played until the bag
// runs out.
std::vector<std::string> motsCourts() {
  std::vector<std::string> mots;
  for (int a = 2; a <= creole().nombreLettres; ++a)
    for (int b = 2; b <= creole().nombreLettres; ++b) {
      const std::string deux{creole().caractere[static_cast<size_t>(a)],
                             creole().caractere[static_cast<size_t>(b)]};
      mots.push_back(deux);
      mots.push_back(deux + 'A');
      mots.push_back(deux + 'E');
    }
  return mots;
}

// A Mirelvana window over those words, in a temporary folder, with a mixed bag.
struct Programme : essai_fenetre::Fenetre {
  explicit Programme(const char* nom, const std::vector<int>& premiers = {})
      : Fenetre(nom, TDico::depuisMots(motsCourts(), creole()), creole(), 4321, premiers) {}
};

void capturer(QWidget* w, const char* nom) { essai_fenetre::capturer(w, "MIRELVANA_CAPTURES", nom); }

std::array<uint8_t, 11> chevalet(std::initializer_list<uint8_t> jetons) {
  std::array<uint8_t, 11> r{};
  size_t k = 1;
  for (const uint8_t j : jetons) r[k++] = j;
  return r;
}

}  // namespace

class TestFenetresCreoles : public QObject {
  Q_OBJECT

 private slots:
  // Every command's key works: no shortcut answers to two things, none hides a title of the menu bar; the
  // rack and the match sheet are windows of their own.
  void aucunConflitDeTouches() {
    Programme p("mv_touches");
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.fenetre.get(), p.fenetre->tirage(), p.fenetre->feuilleMatch()})
      QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*w).isEmpty(),
               qPrintable(commun::test::conflitsRaccourcisDesFenetres(*w).join(QLatin1Char('\n'))));
  }

  // The same menus as Korventil's but for the display language and the edition's texts, as the copy kept
  // beside the test.
  void menusCommeLaCopie() {
    Programme p("mv_menus");
    QString ecart;
    QVERIFY2(essai_fenetre::egalACopie(essai_fenetre::arbreMenus(*p.fenetre), "tests/ui/menus_mirelvana.txt",
                                       ecart),
             qPrintable(ecart));
    essai_fenetre::capturerMenus(*p.fenetre, "MIRELVANA_CAPTURES", "menus_mirelvana");
  }

  void textesDeLEdition() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    commun::test::OuverturesInterceptees ouvertures;
    Programme p("mv_textes");
    QCOMPARE(p.fenetre->windowTitle().toLower(), QStringLiteral("mirelvana"));
    QCOMPARE(p.action("ActionPartieQuitter")->statusTip(), QStringLiteral("Quitte Mirelvana"));
    QCOMPARE(p.action("ActionInfosAide")->statusTip(),
             QStringLiteral("Aide HTML sur l'utilisation de Mirelvana"));
    QCOMPARE(p.action("ActionAffichageListeDefisReleves1M15L")->text(),
             QStringLiteral("Défi n°&1 : Formation d'un mot de 15 jetons avec le moins de jetons possible"));

    // The display menu starts with the two languages, then a separator.
    QMenu* affichage = nullptr;
    for (QAction* a : p.fenetre->menuBar()->actions())
      if (a->text() == QStringLiteral("A&ffichage")) affichage = a->menu();
    QVERIFY(affichage);
    const QList<QAction*> entrees = affichage->actions();
    QCOMPARE(entrees.at(0)->text(), QStringLiteral("Français"));
    QCOMPARE(entrees.at(1)->text(), QStringLiteral("Kreyòl Ayisyen"));
    QVERIFY(entrees.at(2)->isSeparator());
    QVERIFY(!entrees.at(0)->icon().isNull() && !entrees.at(1)->icon().isNull());
    QVERIFY(!entrees.at(0)->isCheckable() && entrees.at(0)->shortcut().isEmpty());

    // The choice is written with the settings, as L, in the edition's settings file.
    p.action("ActionAffichageKreyolAyisyen")->trigger();
    p.action("ActionOptionsEnregistrer")->trigger();
    {
      const commun::FichierIni ini(p.dossier / "Mirelvana.ini");
      QCOMPARE(ini.lireEntier("Affichage", "L", -1), 1);
    }
    p.action("ActionAffichageFrancais")->trigger();
    QCOMPARE(p.fenetre->controleur().reglages.langueAffichage, 0);
    // Restoring the defaults leaves the language alone.
    p.action("ActionAffichageKreyolAyisyen")->trigger();
    p.action("ActionOptionsReinitialiser")->trigger();
    QCOMPARE(p.fenetre->controleur().reglages.langueAffichage, 1);

    // The about box names the edition and its list with its count of words.
    QTimer::singleShot(0, [] {
      auto* boite = qobject_cast<TFormAPropos*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      QCOMPARE(boite->windowTitle(), QStringLiteral("À propos de Mirelvana..."));
      QVERIFY(boite->Notes->text().endsWith(QStringLiteral("Selvarin (%1 entrées)").arg(3 * 29 * 29)));
      QCOMPARE(boite->palette().color(QPalette::Window), QColor(Qt::black));
      QVERIFY(boite->ImageFR->isVisibleTo(boite) && boite->ImageKA->isVisibleTo(boite));
      // Its link lines name the edition, and no address.
      QCOMPARE(boite->LabelWeb->text(), QStringLiteral("Page d'aide de Mirelvana"));
      QCOMPARE(boite->LabelEMail->text(), QStringLiteral("Écrire un courriel à propos de Mirelvana"));
      capturer(boite, "apropos");
      boite->accept();
    });
    p.fenetre->afficherAPropos();
  }

  void tuilesADeuxLettres() {
    Programme p("mv_tuiles");
    // With small squares the two-letter size stays under the one-letter size.
    p.fenetre->resize(300, 330);
    p.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.fenetre.get()));
    const ZonePlateau* plateau = p.fenetre->plateau();
    QVERIFY(plateau->taillePoliceDigramme() > 2);
    QVERIFY(plateau->taillePoliceDigramme() < plateau->taillePolice());
    // A square holding Ou shows its two letters.
    QCOMPARE(QString::fromLatin1(p.fenetre->partie().AffichageJeton(OU)), QStringLiteral("Ou"));
    QVERIFY(p.fenetre->tirage()->TailleDigramme < p.fenetre->tirage()->TailleLettre);
  }

  void propositionAvecDeuxLettres() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Oui);
    commun::AleatoireDefaut alea(1);
    TPartie partie(creole(), alea);
    const auto rack = chevalet({AN, A, T, CH, OU, JOKER, NG});
    {
      TFormPropositionPose f(partie, rack, 0, 0);
      QVERIFY(f.saisie());
      QCOMPARE(f.reliquat(), QStringLiteral("AnATChOu?Ng"));
      // A typed A takes the A, never the An.
      QTest::keyClick(&f, 'a');
      QCOMPARE(f.pose(), QStringLiteral("A"));
      QCOMPARE(f.reliquat(), QStringLiteral("AnTChOu?Ng"));
      // Symbol keys and the capital that starts only Ch, matched on the text typed.
      envoyerTexte(&f, QStringLiteral("\u00F9c@$?"));
      QCOMPARE(f.pose(), QStringLiteral("AOuChAnNg?"));
      QTest::keyClick(&f, Qt::Key_Backspace);
      QTest::keyClick(&f, Qt::Key_Backspace);
      QCOMPARE(f.pose(), QStringLiteral("AOuChAn"));
      QCOMPARE(f.reliquat(), QStringLiteral("Ng?T"));
      capturer(&f, "proposition");
    }
    {
      // The field: display text checked, then turned into tiles.
      TFormPropositionPose f(partie, rack, 0, 0);
      messages.oublier();
      QVERIFY(!f.taperAffichage(QStringLiteral("Cn")));
      QCOMPARE(messages.dernier().texte, QStringLiteral("Tout caractère \"C\" doit précéder un \"h\" (Ch)."));
      QVERIFY(!f.taperAffichage(QStringLiteral("AQ")));
      QCOMPARE(messages.dernier().texte, QStringLiteral("Le caractère \"Q\" est interdit !"));
      // A tile not on the rack: nothing typed.
      QVERIFY(!f.taperAffichage(QStringLiteral("ChE")));
      QCOMPARE(f.pose(), QString());
      QCOMPARE(f.reliquat(), QStringLiteral("AnATChOu?Ng"));
      // Typed in the field, Enter composes and ends.
      QTest::mouseClick(f.saisie(), Qt::LeftButton);
      f.show();
      f.saisie()->setFocus();
      QTest::keyClicks(f.saisie(), QStringLiteral("ChAT?"));
      QTest::keyClick(f.saisie(), Qt::Key_Return);
      QCOMPARE(f.pose(), QStringLiteral("ChAT?"));
      QVERIFY(f.compositionFinie());
      QCOMPARE(f.Jetons[1], CH);
      QCOMPARE(f.Jetons[2], A);
      QCOMPARE(f.Jetons[3], T);
    }
  }

  void jokerADeuxLettres() {
    TFormJoker joker(creole(), nullptr);
    QCOMPARE(joker.windowTitle(), QStringLiteral("Attribuer un jeton au joker '?'"));
    QVERIFY(joker.findChild<QPushButton*>(QStringLiteral("Button29")));
    QCOMPARE(joker.findChild<QPushButton*>(QStringLiteral("Button20"))->text(), QStringLiteral("Ou"));
    QCOMPARE(joker.findChild<QPushButton*>(QStringLiteral("Button20"))->toolTip(), QStringLiteral("\u00F9"));
    QTimer::singleShot(0, &joker, [&] { envoyerTexte(&joker, QStringLiteral("\u00F9")); });
    QCOMPARE(joker.demander(QStringLiteral("M?")), '\xDB');
    QTimer::singleShot(0, &joker, [&] { QTest::keyClick(&joker, 'u'); });
    QCOMPARE(joker.demander(QStringLiteral("M?")), '\xCE');
    // Q is no tile of the edition: nothing chosen, Escape then cancels.
    QTimer::singleShot(0, &joker, [&] {
      QTest::keyClick(&joker, 'q');
      QTest::keyClick(&joker, Qt::Key_Escape);
    });
    QCOMPARE(joker.demander(QStringLiteral("M?")), '\0');
    QTimer::singleShot(0, &joker,
                       [&] { joker.findChild<QPushButton*>(QStringLiteral("Button17"))->click(); });
    QCOMPARE(joker.demander(QStringLiteral("M?")), '\xD1');
    capturer(&joker, "joker");
  }

  void partieCourteDansLaFenetre() {
    commun::test::MessagesInterceptes messages(commun::Reponse::Oui);
    commun::test::OuverturesInterceptees ouvertures;
    Modales modales;
    Programme p("mv_partie", {CH, A, T, E, OU, 42, 54});
    modales.repondre = [&](QWidget* w) {
      if (auto* s = qobject_cast<TFormSolutions*>(w)) {
        s->liste()->setCurrentRow(0);
        QTest::keyClick(s, Qt::Key_Return);
      } else if (auto* j = qobject_cast<TFormJoker*>(w)) {
        QTest::keyClick(j, 'e');
      } else if (auto* f = qobject_cast<QFileDialog*>(w)) {
        // A name typed without extension.
        f->selectFile(QString::fromStdString((p.dossier / "essai").string()));
        QMetaObject::invokeMethod(f, "accept");
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      }
    };
    p.fenetre->controleur().reglages.enregistrementAuto = false;
    p.fenetre->resize(600, 650);
    // Started before the bag is mixed: the rack holds the tiles put first.
    p.action("ActionPartieNouvelle")->trigger();
    p.fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.fenetre.get()));
    p.fenetre->executerMenu = [&](QMenu* menu, const QPoint&) -> QAction* { return menu->actions().first(); };
    QVERIFY(p.fenetre->controleur().reflexionEnCours());

    // Turn 1: Ch and the tile after it on H8, every pair of tiles being a word, laid in place of the top.
    p.fenetre->controleur().reglages.placerProposition = true;
    const auto& chevaletTour = p.fenetre->controleur().selection;
    int rangCh = 0;
    for (int n = 1; n <= 7; ++n)
      if (chevaletTour[static_cast<size_t>(slotNiemeJeton(chevaletTour, n))] == CH) rangCh = n;
    QVERIFY(rangCh > 0);
    const int premier = rangCh == 7 ? 6 : rangCh;
    QTest::keyClicks(p.fenetre->tirage(), QStringLiteral("*%1%2").arg(premier).arg(premier + 1));
    QTest::keyClicks(p.fenetre.get(), QStringLiteral("+8H"));
    QCOMPARE(p.fenetre->partie().Tour, 2);
    QVERIFY(p.fenetre->partie().ScorePropose[1] > 0);
    p.fenetre->controleur().reglages.placerProposition = false;
    QCOMPARE(QString::fromLatin1(p.fenetre->partie().AffichageCase(7, 7)), QStringLiteral("Ch"));
    capturer(p.fenetre.get(), "tour1");
    // The record of the longest word spells its two-letter tile out.
    {
      QFile reglages(QString::fromStdString((p.dossier / "Mirelvana.ini").string()));
      QVERIFY(reglages.open(QIODevice::ReadOnly));
      QVERIFY(reglages.readAll().contains("avec le mot Ch"));
    }

    // Saved under a name without extension: the edition's is added.
    p.action("ActionPartieEnregistrerSous")->trigger();
    QVERIFY(QFile::exists(QString::fromStdString((p.dossier / "essai.mrv").string())));

    // Then passes lay the top each time until the bag is spent.
    for (int i = 0; i < 90 && !p.fenetre->controleur().melangeEnCours(); ++i)
      p.action("ActionActionsPasserSonTour")->trigger();
    QVERIFY(p.fenetre->controleur().melangeEnCours());
    QVERIFY(p.fenetre->partie().Tour > 10);
    QVERIFY(p.fenetre->feuilleMatch()->statut().startsWith(QStringLiteral("Cumuls")));

    // Some two-letter tile lies on the board.
    bool digramme = false;
    for (int x = 0; x < 15; ++x)
      for (int y = 0; y < 15; ++y) digramme = digramme || p.fenetre->partie().AffichageCase(x, y).size() == 2;
    if (!digramme) qWarning() << QString::fromLatin1(p.fenetre->partie().texte());
    QVERIFY(digramme);
    // The played-games page is the edition's.
    QFile page(QString::fromStdString((p.dossier / "Parties.html").string()));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(page.readAll().contains("- Mirelvana</H1>"));

    const QImage image = p.vueEnsemble();
    const QString dossier = qEnvironmentVariable("MIRELVANA_CAPTURES");
    if (!dossier.isEmpty()) image.save(dossier + QStringLiteral("/partie.png"));
  }
};

int executerTestFenetresCreoles(int argc, char** argv) {
  TestFenetresCreoles t;
  return QTest::qExec(&t, argc, argv);
}

#include "test_fenetres_creoles.moc"
