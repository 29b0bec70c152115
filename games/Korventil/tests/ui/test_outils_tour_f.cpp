// The tools around the turn: the score graph (actions, thickness, what it paints), the draw entry
// (buttons, keys, Backspace, closing only through OK), the tile situation (counts and colours), the
// definition lookup with its sources dialog (addresses opened or refused, validation messages), and
// the main window's commands with the countdown hold.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/dico/dico.h"
#include "engine/outils/saisie_tirage.h"
#include "engine/partie/partie.h"
#include "test/dossier_temporaire.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "ui/definition_f.h"
#include "ui/main_f.h"
#include "ui/prmsrcdef_f.h"
#include "ui/saisietirage_f.h"
#include "ui/situationjetons_f.h"
#include "ui/solutions_f.h"
#include "ui/statspartie_f.h"

using namespace korventil;

namespace {

uint8_t code(char lettre) { return static_cast<uint8_t>(lettre - 'A' + 2); }

// Saves a window's picture in the folder KORVENTIL_CAPTURES names, to look at it.
void capturer(QWidget* w, const char* nom) {
  const QString dossier = qEnvironmentVariable("KORVENTIL_CAPTURES");
  if (!dossier.isEmpty())
    w->grab().save(dossier + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".png"));
}

// A game without a word list.
struct Partie {
  Partie() : partie(Edition::francaise(), alea) {
    partie.TypeTirage = 1;
    for (int i = 1; i <= 102; ++i) partie.Sac[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  }
  // Turn 2: Z Y X W played, K J Q kept, B E S T just drawn.
  void tourDeux() {
    const int premiers[] = {102, 101, 100, 99, 49, 48, 72, 12, 19, 79, 85};
    std::array<bool, 103> pris{};
    int pos = 1;
    for (int t : premiers) {
      partie.Sac[static_cast<size_t>(pos++)] = static_cast<uint8_t>(t);
      pris[static_cast<size_t>(t)] = true;
    }
    for (int t = 1; t <= 102; ++t)
      if (!pris[static_cast<size_t>(t)]) partie.Sac[static_cast<size_t>(pos++)] = static_cast<uint8_t>(t);
    partie.Tirer();
    SelectionJetons joues{0, 102, 101, 100, 99};
    partie.RetirerJetons(joues, 1, 4);
    partie.Tour = 2;
    partie.Tirer();
  }
  commun::AleatoireScripte alea;
  TPartie partie;
};

// Answers the next modal window once it is up; the watch ends with the answer (or when deleted).
QTimer* quandModale(std::function<void(QWidget*)> reponse) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, reponse] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      reponse(w);
    }
  });
  timer->start();
  return timer;
}

int pixelsDeCouleur(const QImage& image, const QColor& couleur) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == couleur) ++n;
  return n;
}

QColor couleurCaractere(QTextEdit* zone, int position) {
  QTextCursor curseur(zone->document());
  curseur.setPosition(position + 1);
  return curseur.charFormat().foreground().color();
}

}  // namespace

class TestOutilsTour : public QObject {
  Q_OBJECT

 private slots:
  void graphe() {
    Partie p;
    TPartie& partie = p.partie;
    TFormStatsPartie f(partie);
    QCOMPARE(f.windowTitle(), QStringLiteral("Graphe d'évolution"));
    QCOMPARE(f.size(), QSize(432, 422));
    const char* coches[] = {"ActionQuadrillage", "ActionAffichageRelatif", "ActionScorePropositions",
                            "ActionScorePartie", "ActionRangPropositions", "ActionRangMoyen"};
    for (const char* nom : coches) {
      QVERIFY2(f.action(nom) && f.action(nom)->isChecked(), nom);
    }
    QCOMPARE(f.action("ActionScorePartie")->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(f.action("ActionQuadrillage")->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+Q")));
    f.action("ActionRangMoyen")->hover();
    QVERIFY(f.barreEtat()->currentMessage().startsWith(QStringLiteral("Affiche le rang moyen")));

    // The thickness stays within 1..4.
    QCOMPARE(f.largeurTrait(), 2);
    for (int i = 0; i < 3; ++i) f.action("ActionDiminuerTrait")->trigger();
    QCOMPARE(f.largeurTrait(), 1);
    for (int i = 0; i < 5; ++i) f.action("ActionAugmenterTrait")->trigger();
    QCOMPARE(f.largeurTrait(), 4);

    QImage image(200, 100, QImage::Format_RGB32);
    const auto peindre = [&] {
      image.fill(Qt::gray);
      QPainter peintre(&image);
      f.dessiner(peintre, image.width(), image.height());
    };
    // One completed turn: nothing but the black background.
    partie.Tour = 2;
    peindre();
    QCOMPARE(pixelsDeCouleur(image, Qt::black), 200 * 100);

    // Three turns, the top every time: the red curve lies along the top edge.
    partie.Tour = 4;
    for (size_t t = 1; t <= 3; ++t) {
      partie.ScoreTop[t] = partie.ScorePropose[t] = 20;
      partie.CumulTop[t] = partie.CumulPropose[t] = static_cast<int32_t>(20 * t);
      partie.Rang[t] = partie.RangMoyen[t] = 1;
      partie.NbSolutions[t] = 10;
      partie.CumulSolutions[t] = static_cast<int32_t>(10 * t);
    }
    partie.TopMax = 20;
    partie.SolutionsMax = 10;
    for (const char* nom : {"ActionScorePartie", "ActionRangPropositions", "ActionRangMoyen"})
      f.action(nom)->setChecked(false);
    peindre();
    QVERIFY(pixelsDeCouleur(image, QColor(255, 0, 0)) > 150);
    QCOMPARE(image.pixelColor(150, 50), QColor(Qt::black));  // nothing away from the curve and the grid

    // Every curve off: only the grid's points, white on the middle line.
    f.action("ActionScorePropositions")->setChecked(false);
    peindre();
    QCOMPARE(pixelsDeCouleur(image, QColor(255, 0, 0)), 0);
    // The third turn falls on the right edge and 0 % on the bottom edge, just outside the area.
    QCOMPARE(pixelsDeCouleur(image, QColor(255, 255, 255)), 2);
    QCOMPARE(pixelsDeCouleur(image, QColor(192, 192, 192)), 18);
    QCOMPARE(image.pixelColor(100, 50), QColor(255, 255, 255));

    // The absolute mode adds the dark reference curves.
    f.action("ActionScorePropositions")->setChecked(true);
    f.action("ActionAffichageRelatif")->setChecked(false);
    peindre();
    QVERIFY(pixelsDeCouleur(image, QColor(255, 0, 0)) > 0);
    // A game of ten turns with every curve, for the picture.
    partie.Tour = 11;
    for (size_t t = 1; t <= 10; ++t) {
      partie.ScoreTop[t] = static_cast<int32_t>(20 + 7 * (t % 4));
      partie.ScorePropose[t] = partie.ScoreTop[t] - static_cast<int32_t>(3 * (t % 3));
      partie.CumulTop[t] = partie.ScoreTop[t] + (t > 1 ? partie.CumulTop[t - 1] : 0);
      partie.CumulPropose[t] = partie.ScorePropose[t] + (t > 1 ? partie.CumulPropose[t - 1] : 0);
      partie.NbSolutions[t] = static_cast<int32_t>(100 + 40 * (t % 5));
      partie.Rang[t] = static_cast<int32_t>(1 + 9 * (t % 3));
      partie.CumulSolutions[t] = partie.NbSolutions[t] + (t > 1 ? partie.CumulSolutions[t - 1] : 0);
      partie.RangMoyen[t] = partie.Rang[t] + (t > 1 ? partie.RangMoyen[t - 1] : 0);
    }
    partie.TopMax = 41;
    partie.SolutionsMax = 260;
    for (const char* nom : coches) f.action(nom)->setChecked(true);
    f.action("ActionAffichageRelatif")->setChecked(false);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    capturer(&f, "graphe");
    // A turn played while the window stays open shows without anything else asking for it.
    QTRY_COMPARE(f.tourDessine(), 11);
    partie.Tour = 6;
    QTRY_COMPARE(f.tourDessine(), 6);
  }

  void saisieTirage() {
    Partie p;
    p.tourDeux();
    TSaisieTirage saisie(p.partie);
    TFormSaisieTirage f(saisie, p.partie.edition());
    QCOMPARE(f.windowTitle(), QStringLiteral("Proposition de tirage"));
    QCOMPARE(f.size(), QSize(250, 217));
    QCOMPARE(f.reliquat()->text(), QStringLiteral("KJQ"));
    QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("BEST"));
    QVERIFY(f.boutonOK()->isEnabled());
    for (uint8_t c = 1; c <= 27; ++c) QVERIFY(!f.bouton(c)->isEnabled());
    QCOMPARE(f.bouton(code('A'))->text(), QStringLiteral("&A"));
    QCOMPARE(f.bouton(1)->text(), QStringLiteral("&?"));
    QCOMPARE(f.bouton(code('H'))->geometry(), QRect(16, 80, 25, 25));

    bool fermeeParEchap = true;
    quandModale([&](QWidget* w) {
      QTest::keyClick(w, Qt::Key_Backspace);
      QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("BES"));
      QVERIFY(!f.boutonOK()->isEnabled());
      QVERIFY(f.bouton(code('T'))->isEnabled());
      QVERIFY(f.bouton(1)->isEnabled());
      QVERIFY(!f.bouton(code('Z'))->isEnabled());
      capturer(&f, "saisie_tirage");
      // Neither Escape, nor Enter on an incomplete draw, nor the system close ends it.
      QTest::keyClick(w, Qt::Key_Escape);
      QTest::keyClick(w, Qt::Key_Return);
      w->close();
      fermeeParEchap = !w->isVisible();
      QTest::keyClick(w, Qt::Key_Z);  // no Z left: nothing happens
      QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("BES"));
      QTest::keyClick(w, Qt::Key_Question, Qt::ShiftModifier);
      QCOMPARE(f.nouveauTirage()->text(), QStringLiteral("BES?"));
      QVERIFY(f.boutonOK()->isEnabled());
      QTest::mouseClick(f.boutonOK(), Qt::LeftButton);
    });
    QCOMPARE(f.exec(), int(QDialog::Accepted));
    QVERIFY(!fermeeParEchap);
    QVERIFY(saisie.valider());
    QCOMPARE(QString::fromStdString(p.partie.TexteTirage[2]), QStringLiteral("KJQBES "));
    QCOMPARE(p.partie.TirageSaisi[2], uint8_t{1});
  }

  void situation() {
    Partie p;
    p.partie.Tirer();
    TFormSituationJetons f(calculerSituation(p.partie), p.partie.edition());
    QCOMPARE(f.windowTitle(), QStringLiteral("Situation des jetons"));
    QCOMPARE(f.width(), 399);
    QCOMPARE(f.etiquette(QStringLiteral("LabelLegende1"))->text(), QStringLiteral("Jetons du sac 95"));
    QCOMPARE(f.etiquette(QStringLiteral("LabelLegende2"))->text(), QStringLiteral("Jetons du chevalet 7"));
    QCOMPARE(f.etiquette(QStringLiteral("LabelLegende3"))->text(),
             QStringLiteral("Jetons du plateau de jeu 0"));
    QCOMPARE(f.etiquette(QStringLiteral("LabelChv_"))->text(), QStringLiteral("2"));
    QCOMPARE(f.etiquette(QStringLiteral("LabelSacE"))->text(), QStringLiteral("15"));
    QCOMPARE(f.etiquette(QStringLiteral("LabelPltK"))->text(), QStringLiteral("0"));
    // The joker's tiles are all on the rack: its label is orange.
    QVERIFY(f.etiquette(QStringLiteral("Label_"))->styleSheet().contains(QStringLiteral("#ff8000")));
    QVERIFY(f.etiquette(QStringLiteral("LabelA"))->styleSheet().contains(QStringLiteral("#008000")));
    const QString ordre = f.ordreTirage()->toPlainText();
    QCOMPARE(ordre.size(), 102);
    QVERIFY(ordre.startsWith(QStringLiteral("__AAAAAAAAAB")));
    for (int i = 0; i < 7; ++i) QCOMPARE(couleurCaractere(f.ordreTirage(), i), QColor(255, 128, 0));
    QCOMPARE(couleurCaractere(f.ordreTirage(), 7), QColor(0, 128, 0));
    QCOMPARE(couleurCaractere(f.ordreTirage(), 101), QColor(0, 128, 0));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    capturer(&f, "situation_jetons");
    QTest::keyClick(&f, Qt::Key_Escape);
    QCOMPARE(f.result(), int(QDialog::Accepted));
  }

  void definition() {
    commun::test::DossierTemporaire dossier("definition");
    const auto ini = dossier / "Korventil.ini";
    commun::test::OuverturesInterceptees ouvertures;
    commun::test::MessagesInterceptes messages;
    {
      TFormDefinitionMot f(ini, 9, nullptr);  // an index past the list selects the first
      QCOMPARE(f.windowTitle(), QStringLiteral("Recherche de la définition d'un mot"));
      QCOMPARE(f.sources()->count(), 4);
      QCOMPARE(f.sources()->currentIndex(), 0);
      QCOMPARE(f.champMot()->maxLength(), 15);
      QTest::keyClicks(f.champMot(), QStringLiteral("ChAt"));
      QCOMPARE(f.mot(), QStringLiteral("chat"));
      f.definirMot(QStringLiteral("ÉTÉ"));
      QCOMPARE(f.mot(), QStringLiteral("été"));
      QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("ButtonRechercher")), Qt::LeftButton);
      QCOMPARE(ouvertures.urls().size(), 1);
      QCOMPARE(ouvertures.urls()[0].toString(QUrl::FullyEncoded),
               QStringLiteral("https://fr.wiktionary.org/wiki/%C3%A9t%C3%A9"));
      f.sources()->setCurrentIndex(3);
      f.definirMot(QStringLiteral("a/../b?x#y"));
      f.rechercher();
      QCOMPARE(ouvertures.urls().last().toString(QUrl::FullyEncoded),
               QStringLiteral("https://dictionnaire.reverso.net/francais-definition/a%2F..%2Fb%3Fx%23y"));
      f.show();
      QVERIFY(QTest::qWaitForWindowExposed(&f));
      capturer(&f, "definition");
    }
    // A template of the settings that is no web address is refused, and said.
    {
      commun::FichierIni fichier(ini);
      fichier.ecrireEntier("SrcDef", "N", 2);
      fichier.ecrireChaine("SrcDef", "N1", "Local");
      fichier.ecrireChaine("SrcDef", "A1", "file:///etc/%s");
      fichier.ecrireChaine("SrcDef", "N2", "Autre");
      fichier.ecrireChaine("SrcDef", "A2", "https://exemple.fr/?q=%s");
      QVERIFY(fichier.enregistrer());
    }
    TFormDefinitionMot f(ini, 1, nullptr);
    QCOMPARE(f.sources()->count(), 2);
    QCOMPARE(f.sources()->currentText(), QStringLiteral("Autre"));
    f.sources()->setCurrentIndex(0);
    f.definirMot(QStringLiteral("passwd"));
    const auto avant = ouvertures.urls().size();
    messages.oublier();
    f.rechercher();
    QCOMPARE(ouvertures.urls().size(), avant);
    QCOMPARE(messages.nombre(), 1);
    QVERIFY(messages.dernier().texte.contains(QStringLiteral("n'a pas été ouverte")));
  }

  void sourcesDefinition() {
    commun::test::DossierTemporaire dossier("sources");
    const auto ini = dossier / "Korventil.ini";
    commun::test::OuverturesInterceptees ouvertures;
    commun::test::MessagesInterceptes messages;
    TFormParamSrcDef f(ini, QString(), nullptr);
    QCOMPARE(f.windowTitle(), QStringLiteral("Personnalisation des sources de définitions"));
    QCOMPARE(f.size(), QSize(860, 320));
    QCOMPARE(f.motTest()->text(), QStringLiteral("korventil"));
    QCOMPARE(f.nom(2)->text(), QStringLiteral("Centre National de Ressources Textuelles et Lexicales"));
    QVERIFY(!f.nom(4)->isEnabled() && !f.adresse(4)->isEnabled());
    QVERIFY(f.nom(5)->isEnabled() && f.adresse(5)->isEnabled());
    QVERIFY(f.tester(1)->isEnabled());
    QVERIFY(!f.tester(5)->isEnabled());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    capturer(&f, "sources_definition");

    // A fifth row with a name only: refused, naming source 5, and the dialog stays.
    QTest::keyClicks(f.nom(5), QStringLiteral("Mon dico"));
    QVERIFY(!f.tester(5)->isEnabled());
    f.valider();
    QCOMPARE(messages.nombre(), 1);
    QCOMPARE(messages.dernier().titre, QStringLiteral("Définition incomplète de la source n°5"));
    QCOMPARE(messages.dernier().texte, QStringLiteral("Les champs nom et adresses sont obligatoires !"));
    QCOMPARE(messages.dernier().type, commun::TypeMessage::Erreur);
    QVERIFY(f.isVisible());
    QVERIFY(!std::filesystem::exists(ini));

    QTest::keyClicks(f.adresse(5), QStringLiteral("https://exemple.fr/?q=%s"));
    QVERIFY(f.tester(5)->isEnabled());
    QTest::mouseClick(f.tester(5), Qt::LeftButton);
    QCOMPARE(ouvertures.urls().last().toString(QUrl::FullyEncoded),
             QStringLiteral("https://exemple.fr/?q=korventil"));
    // Row 7 filled while row 6 is empty: refused at row 6.
    QTest::keyClicks(f.nom(7), QStringLiteral("Sept"));
    QTest::keyClicks(f.adresse(7), QStringLiteral("https://sept.fr/%s"));
    f.valider();
    QCOMPARE(messages.dernier().titre, QStringLiteral("Définition incomplète de la source n°6"));
    f.nom(7)->clear();
    f.adresse(7)->clear();
    f.valider();
    QVERIFY(!f.isVisible());
    QCOMPARE(f.result(), int(QDialog::Accepted));
    const commun::FichierIni relu(ini);
    QCOMPARE(relu.lireEntier("SrcDef", "N", 0), 5);
    QCOMPARE(relu.lireChaine("SrcDef", "A5"), std::string("https://exemple.fr/?q=%s"));
    QCOMPARE(relu.lireChaine("SrcDef", "N1"), std::string("Wiktionnaire"));
  }

  void commandesDeLaFenetrePrincipale() {
    commun::test::DossierTemporaire dossier("outils_main");
    std::vector<std::string> mots;
    for (char a = 'A'; a <= 'Z'; ++a)
      for (char b = 'A'; b <= 'Z'; ++b) mots.push_back(std::string{a, b});
    TDico dico = TDico::depuisMots(mots);
    commun::AleatoireDefaut alea{5};
    commun::HorlogeFixe horloge;
    commun::test::MessagesInterceptes messages(commun::Reponse::Non);
    TFormMain fenetre(dico, dossier.chemin(), alea, horloge);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    const auto action = [&](const char* nom) {
      return fenetre.findChild<QAction*>(QString::fromLatin1(nom));
    };
    for (const char* nom : {"ActionActionsProposerTirage", "ActionActionsRechercherDefinitionMot",
                            "ActionAffichageGrapheEvolution", "ActionAffichageSituationJetons"})
      QVERIFY2(action(nom), nom);
    QCOMPARE(action("ActionAffichageSituationJetons")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    // The word looked at reaches the definition window in lower case, a joker's letter included.
    fenetre.motPourDefinition("ARbRE");
    QCOMPARE(fenetre.definition()->mot(), QStringLiteral("arbre"));
    // Shift+Ctrl+D opens the lookup from the solutions list; a plain "d" does not.
    {
      // Shown and active, as the modal list is: the main window's own shortcut does not reach it then.
      TFormSolutions solutions;
      int demandes = 0;
      solutions.definition = [&] { ++demandes; };
      solutions.show();
      solutions.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&solutions));
      QTest::keyClick(&solutions, Qt::Key_D);
      QTest::keyClick(&solutions, Qt::Key_D, Qt::ShiftModifier | Qt::ControlModifier);
      QCOMPARE(demandes, 1);
    }
    // In their menus: the graph and the tile situation after the match sheet, the draw entry and the
    // definition among the actions.
    const auto noms = [](QAction* a) {
      QStringList r;
      for (QAction* x : a->menu()->actions()) r << x->objectName();
      return r;
    };
    int menus = 0;
    for (QAction* m : fenetre.menuBar()->actions()) {
      if (m->text() == QStringLiteral("A&ffichage")) {
        ++menus;
        const QStringList n = noms(m);
        QCOMPARE(n.indexOf(QStringLiteral("ActionAffichageGrapheEvolution")),
                 n.indexOf(QStringLiteral("ActionAffichageFeuilleMatch")) + 1);
        QCOMPARE(n.indexOf(QStringLiteral("ActionAffichageSituationJetons")),
                 n.indexOf(QStringLiteral("ActionAffichageFeuilleMatch")) + 2);
      }
      if (m->text() == QStringLiteral("&Actions")) {
        ++menus;
        // Pass, change, draw entry, a separator, then the word tools and the definition.
        QCOMPARE(noms(m), QStringList({"ActionActionsPasserSonTour", "ActionActionsChangerTirage",
                                       "ActionActionsProposerTirage", QString(),
                                       "ActionActionsRechercherMots", "ActionActionsListerMotsLettresCheres",
                                       "ActionActionsRechercherDefinitionMot"}));
      }
    }
    QCOMPARE(menus, 2);

    // No turn running: the draw entry does not open.
    bool ouverte = false;
    QTimer* garde = quandModale([&](QWidget* w) {
      ouverte = true;
      w->close();
    });
    action("ActionActionsProposerTirage")->trigger();
    QVERIFY(!ouverte);
    delete garde;

    fenetre.controleur().nouvellePartie();
    fenetre.actualiser();
    QVERIFY(fenetre.controleur().reflexionEnCours());

    // The graph shows and hides with its command and never holds the countdown.
    action("ActionAffichageGrapheEvolution")->trigger();
    QVERIFY(fenetre.graphe()->isVisible());
    QVERIFY(!fenetre.controleur().delaiSuspendu());
    fenetre.graphe()->close();
    QVERIFY(!action("ActionAffichageGrapheEvolution")->isChecked());

    // The tile situation holds it while open.
    bool tenu = false;
    quandModale([&](QWidget* w) {
      tenu = fenetre.controleur().delaiSuspendu();
      QVERIFY(qobject_cast<TFormSituationJetons*>(w));
      QTest::keyClick(w, Qt::Key_Escape);
    });
    action("ActionAffichageSituationJetons")->trigger();
    QVERIFY(tenu);
    QVERIFY(!fenetre.controleur().delaiSuspendu());

    // The draw entry: one tile given back and another chosen; the turn is then marked as typed.
    tenu = false;
    quandModale([&](QWidget* w) {
      tenu = fenetre.controleur().delaiSuspendu();
      auto* f = qobject_cast<TFormSaisieTirage*>(w);
      QVERIFY(f);
      QTest::keyClick(w, Qt::Key_Backspace);
      for (uint8_t c = 1; c <= 27 && !f->boutonOK()->isEnabled(); ++c)
        if (f->bouton(c)->isEnabled()) f->bouton(c)->click();
      QTest::mouseClick(f->boutonOK(), Qt::LeftButton);
    });
    action("ActionActionsProposerTirage")->trigger();
    QVERIFY(tenu);
    QVERIFY(!fenetre.controleur().delaiSuspendu());
    QCOMPARE(fenetre.partie().TirageSaisi[1], uint8_t{1});

    // The definition window keeps the source chosen for the settings.
    quandModale([&](QWidget* w) {
      tenu = fenetre.controleur().delaiSuspendu();
      auto* f = qobject_cast<TFormDefinitionMot*>(w);
      QVERIFY(f);
      f->sources()->setCurrentIndex(2);
      QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("ButtonAnnuler")), Qt::LeftButton);
    });
    fenetre.rechercherDefinition(QStringLiteral("Chat"));
    QVERIFY(tenu);
    QCOMPARE(fenetre.definition()->mot(), QStringLiteral("chat"));
    QCOMPARE(fenetre.controleur().reglages.sourceDefinition, 2);
  }
};

int executerTestOutilsTour(int argc, char** argv) {
  TestOutilsTour essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_outils_tour_f.moc"
