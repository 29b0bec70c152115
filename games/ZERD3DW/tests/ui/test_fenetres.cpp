// Windows of the duel: the start, the parameters dialog, keys that steer either rider, a point and its
// replay, a whole match against the computer to its end, the about box and the skeleton window.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/aleatoire.h"
#include "test/messages_interceptes.h"
#include "test/raccourcis_essai.h"
#include "tests/ui/essais.h"
#include "ui/dessin.h"
#include "ui/main_f.h"
#include "ui/parametres_f.h"
#include "ui/petites_f.h"

using namespace zerd3dw;

namespace {

// Runs `reglage` on the parameters dialog as soon as it is open, then presses one of its buttons.
void repondreAuDialogue(std::function<void(TFormParametres*)> reglage, const char* bouton) {
  QTimer::singleShot(0, [reglage, bouton] {
    auto* d = qobject_cast<TFormParametres*>(QApplication::activeModalWidget());
    QVERIFY(d);
    reglage(d);
    d->findChild<QPushButton*>(QString::fromLatin1(bouton))->click();
  });
}

void taper(QWidget* w, const QString& texte) {
  for (const QChar c : texte) {
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &appui);
  }
}

// Finishes the flash and the replay that follow a crash.
void finirResume(TFormMain& f) {
  for (int i = 0; i < 64 && f.timerEclat()->isActive(); ++i) f.TimerEclatTimer();
  for (int i = 0; i < 20000 && f.timerResume()->isActive(); ++i) f.TimerResumeTimer();
}

}  // namespace

class TestFenetres : public QObject {
  Q_OBJECT

 private slots:
  // Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
  void aucunConflitDeTouches() {
    commun::AleatoireDefaut alea(1);
    TFormMain f(alea);
    QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(f).isEmpty(),
             qPrintable(commun::test::conflitsRaccourcisDesFenetres(f).join(QLatin1Char('\n'))));
  }

  void avantLaPremierePartie() {
    commun::AleatoireDefaut alea(1);
    TFormMain f(alea);
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Zerdan 3D"));
    QCOMPARE(f.centralWidget()->size(), QSize(640, 346));
    QVERIFY(!f.rubriqueContinuer()->isEnabled());
    QCOMPARE(f.ecran().pixelColor(pointVue(0, 100, 100)), QColor(Qt::black));
    QCOMPARE(f.ecran().pixelColor(69, 7), QColor(Qt::white));
    QVERIFY(!f.timer()->isActive());
    // The about box shows half a second after start-up.
    QTRY_VERIFY_WITH_TIMEOUT(f.formPropos()->isVisible(), 2000);
    // Its three seconds count from its creation at start-up, not from its showing.
    TFormPropos neuve;
    QVERIFY(neuve.timer()->isActive());
    QCOMPARE(f.formPropos()->windowTitle(), QStringLiteral("À propos de Zerdan 3D"));
  }

  void dialogueDesParametres() {
    commun::AleatoireDefaut alea(2);
    TFormMain f(alea);
    f.show();
    repondreAuDialogue(
        [](TFormParametres* d) {
          QCOMPARE(d->windowTitle(), QStringLiteral("Paramètres"));
          QVERIFY(d->GroupBoxOrdinateur->isEnabled());
          QCOMPARE(d->TrackBarNiveau->value(), 3);
          d->SpinEditX->setValue(10);
          d->SpinEditY->setValue(12);
          QCOMPARE(d->SpinEditNbCubes->maximum(), 12);
          d->SpinEditNbCubes->setValue(30);
          QCOMPARE(d->SpinEditNbCubes->value(), 12);
          d->RadioGauche->setChecked(true);
          d->TrackBarNiveau->setValue(5);
          d->SpinEditVitesse->setValue(120);
        },
        "ButtonOk");
    QTest::keyClick(&f, Qt::Key_F4);
    const Parametres& p = f.partie().parametres();
    QCOMPARE(p.colonnes, 10);
    QCOMPARE(p.lignes, 12);
    QCOMPARE(p.nbCubes, 12);
    QCOMPARE(p.coteOrdinateur, 0);
    QCOMPARE(p.niveau, 100);
    QVERIFY(f.timer()->isActive());
    QCOMPARE(f.timer()->interval(), 120);
    QCOMPARE(f.timer()->timerType(), Qt::PreciseTimer);

    // Cancelled: the game goes on untouched; a human second rider greys the computer's group.
    f.TimerTimer();
    const int pas = f.partie().numeroPas();
    repondreAuDialogue(
        [](TFormParametres* d) {
          d->RadioHumain->setChecked(true);
          d->SpinEditX->setValue(40);
        },
        "ButtonAnnuler");
    QTest::keyClick(&f, Qt::Key_F4);
    QCOMPARE(f.partie().colonnes(), 10);
    QCOMPARE(f.partie().numeroPas(), pas);
    repondreAuDialogue([](TFormParametres* d) { d->RadioHumain->setChecked(true); }, "ButtonOk");
    QTest::keyClick(&f, Qt::Key_F4);
    QVERIFY(f.partie().parametres().deuxiemeHumain);
    repondreAuDialogue([](TFormParametres* d) { QVERIFY(!d->GroupBoxOrdinateur->isEnabled()); },
                       "ButtonAnnuler");
    QTest::keyClick(&f, Qt::Key_F4);
  }

  // Reopened, the dialog shows the stored board and its cube count, with the limit of that board.
  void leDialogueReprendLesCubesDuPlateauEnPlace() {
    commun::AleatoireDefaut alea(6);
    TFormMain f(alea);
    f.show();
    struct Cas {
      int colonnes, lignes, cubes;
    };
    for (const Cas c : {Cas{80, 60, 200}, Cas{10, 12, 7}}) {
      Parametres p;
      p.colonnes = c.colonnes;
      p.lignes = c.lignes;
      p.nbCubes = c.cubes;
      f.LancerPartie(p);
      repondreAuDialogue(
          [c](TFormParametres* d) {
            QCOMPARE(d->SpinEditX->value(), c.colonnes);
            QCOMPARE(d->SpinEditY->value(), c.lignes);
            QCOMPARE(d->SpinEditNbCubes->maximum(), c.colonnes * c.lignes / 10);
            QCOMPARE(d->SpinEditNbCubes->value(), c.cubes);
          },
          "ButtonOk");
      QTest::keyClick(&f, Qt::Key_F4);
      QCOMPARE(f.partie().parametres().nbCubes, c.cubes);
    }
  }

  void lesTouchesPilotentEtUnPointEstMarque() {
    commun::AleatoireDefaut alea(3);
    TFormMain f(alea);
    f.show();
    Parametres p;  // the computer plays the right rider; its keys still steer it
    f.LancerPartie(p);
    f.timer()->stop();  // the test paces the ticks
    QCOMPARE(f.partie().coureur(0).cap, 3);
    taper(&f, QStringLiteral("w"));
    QCOMPARE(f.partie().coureur(0).cap, 0);
    taper(&f, QStringLiteral("Q"));
    taper(&f, QStringLiteral("q"));
    QCOMPARE(f.partie().coureur(0).cap, 2);
    taper(&f, QStringLiteral("x"));
    QCOMPARE(f.partie().coureur(0).etage, 1);
    taper(&f, QStringLiteral("ù"));
    QCOMPARE(f.partie().coureur(1).cap, 2);
    taper(&f, QStringLiteral("!"));
    QCOMPARE(f.partie().coureur(1).cap, 1);
    taper(&f, QStringLiteral(":"));
    QCOMPARE(f.partie().coureur(1).etage, 0);

    // Played to the first crash; this generator's computer wins the point.
    for (int i = 0; i < 200 && f.partie().etat() == Etat::MancheEnCours; ++i) f.TimerTimer();
    QVERIFY(f.timerEclat()->isActive());
    QVERIFY(!f.timer()->isActive());
    QCOMPARE(f.partie().points(1), 1);
    QCOMPARE(f.partie().points(0), 0);
    finirResume(f);
    QVERIFY(!f.timerResume()->isActive());
    // The point in white at its place (upper right segment of a 1), the loser's 0 without it lit.
    QCOMPARE(f.ecran().pixelColor(480 + 14, 240 + 6), QColor(Qt::white));
    QCOMPARE(f.ecran().pixelColor(480 + 2, 240 + 6), QColor(Qt::black));
    QCOMPARE(f.ecran().pixelColor(160 + 2, 240 + 6), QColor(Qt::white));
    QVERIFY(f.rubriqueContinuer()->isEnabled());
    // The replay painted the riders' trails on the map.
    bool traceSurCarte = false;
    for (int x = 250; x < 410 && !traceSurCarte; ++x)
      for (int y = 220; y < 340 && !traceSurCarte; ++y) {
        const QColor c = f.ecran().pixelColor(x, y);
        traceSurCarte = c == couleur(9) || c == couleur(7) || c == couleur(10) || c == couleur(12);
      }
    QVERIFY(traceSurCarte);

    QTest::keyClick(&f, Qt::Key_Space);
    QVERIFY(!f.rubriqueContinuer()->isEnabled());
    QVERIFY(f.timer()->isActive());
    QCOMPARE(f.partie().numeroPas(), 0);
    QCOMPARE(f.partie().coureur(0).x, 3);
  }

  // Keys given by their code alone steer as the typed ones do; Alt+F4 closes the window.
  void lesTouchesParLeurCode() {
    commun::AleatoireDefaut alea(7);
    TFormMain f(alea);
    f.show();
    f.LancerPartie(Parametres{});
    f.timer()->stop();
    struct Cas {
      Qt::Key touche;
      int coureur, cap, etage;
    };
    for (const Cas c :
         {Cas{Qt::Key_W, 0, 0, 0}, Cas{Qt::Key_Q, 0, 3, 0}, Cas{Qt::Key_X, 0, 3, 1},
          Cas{Qt::Key_Ugrave, 1, 2, 1}, Cas{Qt::Key_Exclam, 1, 1, 1}, Cas{Qt::Key_Colon, 1, 1, 0}}) {
      QKeyEvent appui(QEvent::KeyPress, c.touche, Qt::NoModifier, QString());
      QApplication::sendEvent(&f, &appui);
      QCOMPARE(f.partie().coureur(c.coureur).cap, c.cap);
      QCOMPARE(f.partie().coureur(c.coureur).etage, c.etage);
    }
    QCOMPARE(f.partie().historique(1, 0), CHANGE_ETAGE);
    QVERIFY(f.isVisible());
    QTest::keyClick(&f, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!f.isVisible());
  }

  // A repaint during the replay erases the map's cells; the later steps paint theirs again.
  void unRepeintPendantLeResumeEffaceLaCarte() {
    commun::AleatoireDefaut alea(8);
    TFormMain f(alea);
    f.show();
    Parametres p;
    p.deuxiemeHumain = true;
    f.LancerPartie(p);
    f.timer()->stop();
    // Both riders ride straight on: the right one meets its own trail after the wrap-round.
    for (int i = 0; i < 100 && f.partie().etat() == Etat::MancheEnCours; ++i) f.TimerTimer();
    for (int i = 0; i < 64 && f.timerEclat()->isActive(); ++i) f.TimerEclatTimer();
    QVERIFY(f.timerResume()->isActive());
    for (int i = 0; i < 3; ++i) f.TimerResumeTimer();
    // Map cells of 8 x 6 pixels: the left rider's start (3, 10), dark orange on floor 0.
    const auto caseCarte = [&f](int x, int y) {
      return f.ecran().pixelColor(250 + 8 * x + 3, 220 + 6 * y + 3);
    };
    QCOMPARE(caseCarte(3, 10), couleur(9));
    f.FormPaint();
    QCOMPARE(caseCarte(3, 10), QColor(Qt::black));
    QCOMPARE(f.ecran().pixelColor(248, 218), QColor(Qt::white));
    f.TimerResumeTimer();
    QCOMPARE(caseCarte(3, 10), QColor(Qt::black));
    QCOMPARE(caseCarte(1, 10), couleur(10));  // the right rider, on floor 1
    // The about box closing asks the same repaint.
    f.TimerResumeTimer();
    emit f.formPropos()->fermee();
    QCOMPARE(caseCarte(19, 10), QColor(Qt::black));
  }

  void matchContreLOrdinateurJusquAuBout() {
    commun::AleatoireDefaut alea(4);
    commun::test::MessagesInterceptes messages;
    TFormMain f(alea);
    f.show();
    Parametres p;
    p.colonnes = 12;
    p.lignes = 10;
    p.nbCubes = 6;
    p.vitesse = 1000;  // cubes kept only one cell from the starts: short rounds
    f.LancerPartie(p);
    f.timer()->stop();
    // The left rider, by keys only: a right turn every seventh tick, a floor change every eleventh.
    int tic = 0;
    int manches = 0;
    while (messages.nombre() == 0 && manches < 400) {
      if (f.partie().etat() == Etat::MancheEnCours) {
        ++tic;
        if (tic % 7 == 0) taper(&f, QStringLiteral("w"));
        if (tic % 11 == 0) taper(&f, QStringLiteral("x"));
        f.TimerTimer();
      } else if (f.timerEclat()->isActive() || f.timerResume()->isActive()) {
        finirResume(f);
      } else {
        QVERIFY(f.rubriqueContinuer()->isEnabled());
        QTest::keyClick(&f, Qt::Key_Space);
        f.timer()->stop();
        ++manches;
      }
    }
    QCOMPARE(messages.nombre(), 1);
    const int vainqueur = f.partie().vainqueurMatch();
    QVERIFY(vainqueur >= 0);
    QCOMPARE(messages.dernier().titre, QStringLiteral("Fin de jeu"));
    QCOMPARE(messages.dernier().texte, vainqueur == 0
                                           ? QStringLiteral("Le joueur ORANGE (gauche) a GAGNÉ !!!")
                                           : QStringLiteral("Le joueur BLEU (droite) a GAGNÉ !!!"));
    QCOMPARE(messages.dernier().type, commun::TypeMessage::Avertissement);
    QVERIFY(!f.rubriqueContinuer()->isEnabled());
    QTest::keyClick(&f, Qt::Key_Space);
    QVERIFY(!f.timer()->isActive());
    QCOMPARE(messages.nombre(), 1);
    QCOMPARE(f.partie().etat(), Etat::MatchFini);
  }

  void aProposEtSquelette() {
    commun::AleatoireDefaut alea(5);
    TFormMain f(alea);
    f.show();
    QTest::keyClick(&f, Qt::Key_F1);
    QVERIFY(f.formPropos()->isVisible());
    QVERIFY(f.formPropos()->timer()->isActive());
    QCOMPARE(f.formPropos()->timer()->interval(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.formPropos()->isVisible(), 4000);

    f.rubriqueSquelette()->trigger();
    QVERIFY(f.rubriqueSquelette()->isChecked());
    QVERIFY(f.formSquelette()->isVisible());
    QCOMPARE(f.formSquelette()->windowTitle(), QStringLiteral("Squelette"));
    f.formSquelette()->close();
    QVERIFY(!f.rubriqueSquelette()->isChecked());
    QStringList textes;
    for (QAction* a : f.menuSurgissant()->actions())
      if (!a->isSeparator()) textes << a->text();
    QCOMPARE(textes, QStringList({"Droite (joueur gauche)", "Gauche (joueur gauche)", "Etage (joueur gauche)",
                                  "Droite (joueur droite)", "Gauche (joueur droite)", "Etage (joueur droite)",
                                  "&Squelette"}));
  }
};

int executerTestsFenetres(int argc, char** argv) {
  TestFenetres essai;
  return QTest::qExec(&essai, argc, argv);
}

#include "test_fenetres.moc"
