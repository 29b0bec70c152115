// Window tests: human moves by clicks, the computer's timed turn, a whole computer race, the
// new-game and heuristics dialogs, display options, the about box and the legend.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "engine/heuristiques_fichier.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "test/dossier_temporaire.h"
#include "test/fichiers_interceptes.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "ui/dessin.h"
#include "ui/heurauto_f.h"
#include "ui/legende_f.h"
#include "ui/main_f.h"
#include "ui/param_f.h"
#include "ui/propos_f.h"

using namespace trivane;

namespace {

// The anchor plus (9, 16) falls inside the cell's clickable area: optionsDAffichage checks that
// caseSousPoint turns this point back into the same cell at (1,1), (11,11), (6,1) and (8,5).
// Clicks, hovers and pixel samples all go through it, so a change to the cell geometry must keep
// that round trip.
QPoint centre(int l, int c) { return ancreCase(l, c) + QPoint(9, 16); }

// The whole text of a panel is drawn inside it: wrapped to its width, no taller than it.
bool texteTientDans(const QLabel* l) {
  const QRect r = l->contentsRect();
  // The 10000-pixel height leaves the wrapped text room to grow, so the returned rectangle gives
  // its real needs. A word too long to wrap shows up as excess width, too many lines as excess
  // height.
  const QRect besoin = l->fontMetrics().boundingRect(QRect(0, 0, r.width(), 10000),
                                                     Qt::TextWordWrap | l->alignment(), l->text());
  return besoin.width() <= r.width() && besoin.height() <= r.height();
}

}  // namespace

// Qt Test runs the private slots as tests, calling init() before and cleanup() after each one, so
// no test depends on what another left behind. Helpers sit in the plain private section; as slots
// they would be run as tests. The timer handlers are called directly rather than waited for, which
// keeps the tests quick and their steps exact.
class TestTrivane : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void aucunConflitDeTouches();
  void avantLaPremierePartie();
  void partieHumaineALaSouris();
  void survolEtCriteres();
  void equipeBloqueePasseAvecUnMessage();
  void tourDeLAutomateEnDeuxTemps();
  void barreDEtatLueEntiere();
  void courseEntreAutomatesJusquALaFin();
  void nouvellePartieAnnuleLeCoupEnAttente();
  void dialogueNouvellePartie();
  void heuristiquesSaisieDesCoefficients();
  void heuristiquesFichiersRecopieEtRemiseAZero();
  void dialogueHeuristiquesDansLeDossierEcriture();
  void heuristiquesApprouveesOuAnnulees();
  void heuristiquesTiennentSurUnPetitEcran();
  void optionsDAffichage();
  void aProposEtLegende();

 private:
  // Returns a shown window that draws from alea_. The caller owns it and lets it go before
  // cleanup() removes the interceptors and the folder.
  std::unique_ptr<TfrmPlateau> ouvrir();
  // A new game set up as the dialog would: `nb` teams, the computer flags, Bleus to start.
  void commencer(TfrmPlateau& f, int nb, std::array<bool, 4> automates, int premiere = 1);
  void cliquer(TfrmPlateau& f, int l, int c);

  // A file under the test's folder, as the windows see it.
  QString fichier(const char* nom) const { return QString::fromStdString((*dossier_ / nom).string()); }

  // Rebuilt by init() for each test. Settings, saved heuristics and the help page are looked for
  // under this folder, never in the player's own.
  std::unique_ptr<commun::test::DossierTemporaire> dossier_;
  commun::AleatoireScripte alea_;
  // May be null in the middle of a test: heuristiquesTiennentSurUnPetitEcran drops it to get a
  // real message box. cleanup() copes, since resetting an empty unique_ptr does nothing.
  std::unique_ptr<commun::test::MessagesInterceptes> messages_;
  std::unique_ptr<commun::test::OuverturesInterceptees> ouvertures_;
};

void TestTrivane::init() {
  dossier_ = std::make_unique<commun::test::DossierTemporaire>("trivane");
  // User and program folders are the same here, so fichier() finds what the dialogs save as well
  // as what a test places beside the program. dialogueHeuristiquesDansLeDossierEcriture separates
  // the two for itself.
  commun::definirDossierUtilisateur(dossier_->chemin());
  commun::definirDossierProgramme(dossier_->chemin());
  // A fresh script, so draws used up or left over by one test cannot change the next.
  alea_ = commun::AleatoireScripte();
  // Questions are answered Yes unless a test arranges otherwise; the confirmation before a reset
  // of the heuristics therefore goes through.
  messages_ = std::make_unique<commun::test::MessagesInterceptes>(commun::Reponse::Oui);
  ouvertures_ = std::make_unique<commun::test::OuverturesInterceptees>();
}

void TestTrivane::cleanup() {
  // Released in the reverse order of init(), the folder last.
  ouvertures_.reset();
  messages_.reset();
  dossier_.reset();
}

std::unique_ptr<TfrmPlateau> TestTrivane::ouvrir() {
  auto f = std::make_unique<TfrmPlateau>(alea_);
  f->show();
  f->activateWindow();
  // Only a warning: QVERIFY returns without a value, which a function returning a pointer does not
  // allow. Tests that depend on the keyboard focus check activation themselves.
  if (!QTest::qWaitForWindowActive(f.get())) qWarning("fenêtre non active");
  // Puts the about box out of the way so that the board window starts alone; aProposEtLegende
  // opens it again when needed.
  f->frmAPropos()->hide();
  return f;
}

void TestTrivane::commencer(TfrmPlateau& f, int nb, std::array<bool, 4> automates, int premiere) {
  // The scripted draw picks the starting team, counted from 0: premiere = 1 gives a draw of 0 and
  // Bleus start, premiere = 2 gives 1 and Rouges start.
  commun::AleatoireScripte depart{premiere - 1};
  TPartie nouvelle(depart);
  nouvelle.NbJoueurs = nb;
  nouvelle.DemarrerPartie();
  // Must follow DemarrerPartie, which clears the computer flags. Teams count from 1, so entry 0 of
  // the array is ignored: {false, true, false, false} hands Bleus to the computer.
  for (int t = 1; t <= nb; ++t) nouvelle.joueur(t).EstAutomate = automates[static_cast<size_t>(t)];
  f.commencerPartie(nouvelle);
}

void TestTrivane::cliquer(TfrmPlateau& f, int l, int c) {
  // The move comes first because the hover, not the click, is what a player's mouse would produce
  // on the way; the coordinates panel is then up to date when the click lands.
  QTest::mouseMove(f.zonePlateau(), centre(l, c));
  QTest::mouseClick(f.zonePlateau(), Qt::LeftButton, {}, centre(l, c));
}

void TestTrivane::avantLaPremierePartie() {
  auto f = ouvrir();
  QCOMPARE(
      f->panneau(0),
      QStringLiteral(
          "Pour jouer, choisissez la rubrique \"Nouvelle\" du menu \"Partie\" ou appuyez sur la touche F4."));
  QVERIFY(f->panneau(1).isEmpty());
  // The display options are bits of one number: 127 is 1+2+4+8+16+32+64, the seven lowest ones on.
  QCOMPARE(f->affichageCourant(), 127);
  // A size below the minimum is asked for on purpose; the window must hold at 640 by 497 or more.
  f->resize(300, 200);
  QVERIFY(f->width() >= 640 && f->height() >= 497);
  // With no game running the click is neither played nor refused, yet the hover still reports the
  // cell.
  cliquer(*f, 6, 1);
  QVERIFY(f->refus().isEmpty());
  QCOMPARE(f->panneau(3), QStringLiteral("(6, 1)"));
  QTest::mouseMove(f->zonePlateau(), QPoint(20, 20));
  QCOMPARE(f->panneau(3), QStringLiteral("Hors Jeu"));
  QVERIFY(!f->grab().isNull());
}

void TestTrivane::partieHumaineALaSouris() {
  auto f = ouvrir();
  commencer(*f, 2, {false, false, false, false});
  QCOMPARE(f->panneau(0),
           QStringLiteral("C'est au tour des BLEUS de jouer. Cliquez sur le pion à déplacer."));
  QCOMPARE(f->panneau(1), QStringLiteral("Bleus"));
  QCOMPARE(f->panneau(2), QStringLiteral("Tour 1"));
  // The refusals are met in turn: an empty cell, then a pawn of Rouges, and once a pawn is chosen,
  // an occupied cell and a cell too far away.
  cliquer(*f, 6, 6);
  QCOMPARE(f->refus(), QStringLiteral("Vous devez choisir un pion."));
  cliquer(*f, 6, 11);
  QCOMPARE(f->refus(), QStringLiteral("Ce pion n'appartient pas aux Bleus."));
  cliquer(*f, 8, 3);
  QVERIFY(f->refus().isEmpty());
  QCOMPARE(f->panneau(0), QStringLiteral("C'est au tour des BLEUS de jouer. Cliquez sur la case destination "
                                         "ou sur le pion pour annuler le déplacement."));
  cliquer(*f, 9, 4);
  QCOMPARE(f->refus(), QStringLiteral("La case doit être vide."));
  // From (8,3) to (4,3) is four rows, one beyond the limit of three. The move to (5,3) below uses
  // exactly three and is accepted.
  cliquer(*f, 4, 3);
  QCOMPARE(f->refus(), QStringLiteral("3 cases maximum dans une des 6 directions."));
  cliquer(*f, 8, 3);  // cancels
  QCOMPARE(f->partie().plateau().Etat, static_cast<int>(ChoisirPion));
  // The cancel put the game back to choosing a pawn, so the same pawn must be picked again before
  // it can move.
  cliquer(*f, 8, 3);
  cliquer(*f, 5, 3);
  QCOMPARE(f->partie().caseEn(5, 3).Equipe, 1);
  QCOMPARE(f->panneau(0),
           QStringLiteral("C'est au tour des ROUGES de jouer. Cliquez sur le pion à déplacer."));
  QCOMPARE(f->panneau(2), QStringLiteral("Tour 2"));
  QVERIFY(!f->timerAutomate()->isActive());
}

void TestTrivane::survolEtCriteres() {
  auto f = ouvrir();
  // Turns on all ten display bits, so the criteria labels are on show before the hover is tested.
  f->RubriquesAffichageClick(1023);
  commencer(*f, 2, {false, false, false, false});
  cliquer(*f, 6, 1);
  // Hovering is enough, no click is made: from (6,1), the cell (3,1) is three cells away in a
  // straight line, a legal destination whose criteria are computed on the spot.
  QTest::mouseMove(f->zonePlateau(), centre(3, 1));
  // Finds a label by its object name. findChild gives null for an unknown name, so renaming one of
  // these labels in the window means renaming it here.
  auto texte = [&](const char* nom) { return f->findChild<QLabel*>(nom)->text(); };
  QCOMPARE(texte("LabelA"), QStringLiteral("3"));
  QCOMPARE(texte("LabelB"), QStringLiteral("3"));
  QCOMPARE(texte("LabelNbCapturesPionsBleus"), QStringLiteral("0"));
  // An illegal destination clears the counts.
  QTest::mouseMove(f->zonePlateau(), centre(6, 6));
  // A second illegal cell: (2,1) is four rows from the chosen pawn at (6,1), one too many. The
  // counts must stay empty instead of returning with the next mouse move.
  QTest::mouseMove(f->zonePlateau(), centre(2, 1));
  QVERIFY(texte("LabelNbCapturesPionsBleus").isEmpty());
}

void TestTrivane::equipeBloqueePasseAvecUnMessage() {
  auto f = ouvrir();
  // Rouges' last pawn is walled in the corner (1,1) by three Bleus.
  TPartie position(alea_);
  // Rows run from top to bottom between slashes, a dot for an empty cell, a letter and a digit for
  // a pawn. Below the middle row the first column shifts by one per row: row 8 starts at column 3,
  // row 9 at column 4. B4, seventh cell of row 9, is thus at column 4+6 = 10, the cell clicked
  // below.
  QVERIFY(
      position.chargerPosition("2:1:1:R1B1..../B3B2...../......../........./........../"
                               ".........../........../........./......B4./......./......"));
  f->commencerPartie(position);
  cliquer(*f, 9, 10);
  cliquer(*f, 9, 11);
  // Bleus' move leaves Rouges without a legal one, so the pass is announced once and the turn
  // comes straight back to Bleus.
  QCOMPARE(messages_->nombre(), 1);
  QCOMPARE(messages_->recus()[0].texte,
           QStringLiteral("Les ROUGES ne peuvent déplacer aucun pion et passent leur tour."));
  QCOMPARE(f->panneau(1), QStringLiteral("Bleus"));
  QCOMPARE(f->panneau(0),
           QStringLiteral("C'est au tour des BLEUS de jouer. Cliquez sur le pion à déplacer."));
}

void TestTrivane::tourDeLAutomateEnDeuxTemps() {
  auto f = ouvrir();
  commencer(*f, 2, {false, true, false, false});
  TJoueur& bleus = f->partie().joueur(1);
  bleus.ChoixPion = bleus.ChoixDirection = bleus.ChoixNbCases = 2;
  commun::AleatoireScripte depart{0};
  TPartie nouvelle(depart);
  nouvelle.DemarrerPartie();
  nouvelle.joueur(1).EstAutomate = true;
  // Set after DemarrerPartie, which puts the choices back to 0. With all three at 2 the test
  // expects a known move: pawn 1, one cell, from (6,1) to (5,1).
  nouvelle.joueur(1).ChoixPion = nouvelle.joueur(1).ChoixDirection = nouvelle.joueur(1).ChoixNbCases = 2;
  f->commencerPartie(nouvelle);
  QCOMPARE(f->panneau(0), QStringLiteral("Les BLEUS jouent..."));
  QVERIFY(f->timerAutomate()->isActive());
  QCOMPARE(f->timerAutomate()->interval(), 2000);
  // A click while the computer is to play does nothing.
  cliquer(*f, 6, 1);
  QCOMPARE(f->partie().plateau().PionSelectionne, 0);
  // The first tick only announces: the pawn is selected and the panel names the move, but the
  // board has not changed. The second tick plays it and, as Rouges are human, stops the timer.
  f->TimerAutomateTimer();
  QCOMPARE(f->panneau(0),
           QStringLiteral("Les BLEUS jouent le pion n°1 (6,1) en (5, 1) : 1 case(s), Nord-Est (2h)."));
  QCOMPARE(f->partie().plateau().PionSelectionne, 1);
  f->TimerAutomateTimer();
  QCOMPARE(f->partie().caseEn(5, 1).Equipe, 1);
  QVERIFY(!f->timerAutomate()->isActive());
  QCOMPARE(f->panneau(0),
           QStringLiteral("C'est au tour des ROUGES de jouer. Cliquez sur le pion à déplacer."));
}

void TestTrivane::barreDEtatLueEntiere() {
  auto f = ouvrir();
  QVERIFY(f->statusBar()->isVisible());
  // Each panel must lie within the bar and clear of those after it. Starting j at i + 1 compares
  // each pair once, six pairs for four panels.
  auto panneauxSepares = [&] {
    for (int i = 0; i < 4; ++i) {
      const QRect g = f->panneauEtat(i)->geometry();
      if (!f->statusBar()->rect().contains(g)) return false;
      for (int j = i + 1; j < 4; ++j)
        if (g.intersects(f->panneauEtat(j)->geometry())) return false;
    }
    return true;
  };
  // A failed QVERIFY2 returns from the lambda only. The failure is recorded, but the lines after
  // the call still run, so the label passed in tells which stage went wrong.
  auto verifier = [&](const char* quand) {
    for (int i = 0; i < 4; ++i)
      QVERIFY2(texteTientDans(f->panneauEtat(i)),
               qPrintable(QStringLiteral("%1 : « %2 » coupé").arg(quand, f->panneau(i))));
    QVERIFY2(panneauxSepares(), quand);
  };
  verifier("accueil");

  // A computer move as announced, at the window's default size.
  commun::AleatoireScripte depart{1};
  TPartie nouvelle(depart);
  nouvelle.DemarrerPartie();
  nouvelle.joueur(2).EstAutomate = true;
  f->commencerPartie(nouvelle);
  f->TimerAutomateTimer();
  QVERIFY(f->panneau(0).startsWith(QStringLiteral("Les ROUGES jouent le pion n°")));
  verifier("coup annoncé");
  // The longest a move can read: two-digit rows and columns, the longest direction.
  f->panneauEtat(0)->setText(
      QStringLiteral("Les ROUGES jouent le pion n°6 (10,11) en (11, 11) : 3 case(s), Nord-Ouest (10h)."));
  verifier("coup le plus long");

  // A human team's longest instruction, and the other panels' longest texts.
  commencer(*f, 2, {false, false, false, false});
  cliquer(*f, 8, 3);
  QVERIFY(f->panneau(0).endsWith(QStringLiteral("pour annuler le déplacement.")));
  verifier("pion choisi");
  // ROUGES is one letter longer than BLEUS, so the same instruction is measured with the wider
  // team name without playing up to their turn.
  f->panneauEtat(0)->setText(f->panneau(0).replace(QStringLiteral("BLEUS"), QStringLiteral("ROUGES")));
  QTest::mouseMove(f->zonePlateau(), QPoint(20, 20));
  QCOMPARE(f->panneau(3), QStringLiteral("Hors Jeu"));
  f->panneauEtat(2)->setText(QStringLiteral("Tour 188"));
  verifier("joueur humain");
}

void TestTrivane::courseEntreAutomatesJusquALaFin() {
  auto f = ouvrir();
  commun::AleatoireScripte depart{1};
  TPartie nouvelle(depart);
  nouvelle.NbJoueurs = 3;
  // Resets flags and coefficients, so the heuristics below have to be filled in after it.
  nouvelle.DemarrerPartie();
  for (int t = 1; t <= 3; ++t) {
    nouvelle.joueur(t).EstAutomate = true;
    // Forward first, and take what can be taken.
    for (int p = 1; p <= 6; ++p) {
      nouvelle.joueur(t).pion(p).Coefficients[2] = 10;
      nouvelle.joueur(t).pion(p).Coefficients[9] = 50;
      nouvelle.joueur(t).pion(p).Coefficients[10] = -50;
    }
  }
  f->commencerPartie(nouvelle);
  int ticks = 0;
  // A move takes two ticks, one to announce and one to play, so 4000 ticks allow about 2000 moves.
  // The limit turns a race that never ends into a failed check instead of a hung test.
  while (!f->partie().terminee() && ticks < 4000) {
    QVERIFY(f->timerAutomate()->isActive());
    f->TimerAutomateTimer();
    ++ticks;
  }
  QVERIFY(f->partie().terminee());
  QVERIFY(f->panneau(0).endsWith(QStringLiteral("Fin de jeu.")));
  // The counter may stop on a team that still has pawns; the text then names that team before the
  // closing words. The bare text is expected exactly when the team it stopped on has finished.
  QCOMPARE(f->panneau(0) == QStringLiteral("Fin de jeu."),
           f->partie().joueur(f->partie().plateau().EquipeCourante).aFini());
  QCOMPARE(f->refus(), QStringLiteral("Partie terminée."));
  QVERIFY(!f->timerAutomate()->isActive());
  int finies = 0;
  for (int t = 1; t <= 3; ++t) finies += f->partie().joueur(t).aFini() ? 1 : 0;
  QVERIFY(finies >= 1);
  // A race ends on a completed round, so that the teams have had the same number of turns: with
  // three teams the counter stops on a multiple of 3.
  QCOMPARE(f->partie().plateau().NumeroCoup % 3, 0);
  // The one message allowed during a race without a human is the notice that a team passes.
  for (const commun::test::MessageRecu& m : messages_->recus())
    QVERIFY2(m.texte.contains(QStringLiteral("passent leur tour")), qPrintable(m.texte));
}

void TestTrivane::nouvellePartieAnnuleLeCoupEnAttente() {
  auto f = ouvrir();
  commencer(*f, 2, {false, true, true, false});
  // One tick out of two: a move is now pending, with its pawn selected.
  f->TimerAutomateTimer();  // announced, not played
  const std::string avant = f->partie().textePosition();
  commencer(*f, 2, {false, false, false, false});
  QVERIFY(!f->timerAutomate()->isActive());
  QCOMPARE(f->partie().plateau().PionSelectionne, 0);
  QCOMPARE(f->partie().plateau().Etat, static_cast<int>(ChoisirPion));
  QVERIFY(avant != f->partie().textePosition() || f->partie().plateau().NumeroCoup == 1);
  // A late tick after the change must not play the move announced in the old game: both teams are
  // human now and the counter stays at 1.
  f->TimerAutomateTimer();
  QCOMPARE(f->partie().plateau().NumeroCoup, 1);
}

void TestTrivane::dialogueNouvellePartie() {
  auto f = ouvrir();
  // Three teams, Jaunes by the computer: the heuristics dialog follows and is approved.
  QTimer::singleShot(0, this, [&] {
    auto* d = f->frmParametres();
    QVERIFY(!d->checkBox(3)->isVisible());
    d->radioNbJoueurs(3)->click();
    QVERIFY(d->checkBox(3)->isVisible());
    d->checkBox(3)->setChecked(true);
    // Queued before the click on OK for the same reason: that click opens the heuristics dialog
    // and blocks until it is closed.
    QTimer::singleShot(0, this, [&] {
      auto* h = f->frmParametres()->findChild<TfrmHeuristiques*>();
      QVERIFY(h);
      QCOMPARE(h->onglets()->count(), 3);
      // The warning belongs to teams played by a human. It shows on the first tab, Bleus, and goes
      // away on tab index 2, Jaunes, whom the computer plays.
      QVERIFY(h->labelAvertissement()->isVisibleTo(h));
      h->onglets()->setCurrentIndex(2);
      QVERIFY(!h->labelAvertissement()->isVisibleTo(h));
      h->groupeDegre(2)->button(3)->setChecked(true);
      h->ButtonOkClick();
    });
    d->findChild<QPushButton*>("ButtonOk")->click();
  });
  f->RubriqueNouvellePartieClick();
  QCOMPARE(f->partie().NbJoueurs, 3);
  QVERIFY(f->partie().joueur(3).EstAutomate);
  QCOMPARE(f->partie().joueur(3).Degres[2], 3);
  QCOMPARE(f->partie().joueur(1).Degres[2], 1);

  // The dialog comes back on three teams, Jaunes ticked; Cancel keeps the game.
  const std::string position = f->partie().textePosition();
  QTimer::singleShot(0, this, [&] {
    auto* d = f->frmParametres();
    QVERIFY(d->radioNbJoueurs(3)->isChecked());
    QVERIFY(d->checkBox(3)->isVisible());
    QVERIFY(d->checkBox(3)->isChecked());
    d->findChild<QPushButton*>("ButtonAnnuler")->click();
  });
  f->RubriqueNouvellePartieClick();
  QCOMPARE(f->partie().textePosition(), position);

  // Cancel in the heuristics dialog leaves the running game as it was.
  QTimer::singleShot(0, this, [&] {
    // The inner timer is set before the click that opens the second dialog, so it fires inside
    // that dialog and cancels it. Parameters already accepted in the first dialog must not reach
    // the running game either.
    QTimer::singleShot(0, this, [&] { f->frmParametres()->findChild<TfrmHeuristiques*>()->reject(); });
    f->frmParametres()->findChild<QPushButton*>("ButtonOk")->click();
  });
  f->RubriqueNouvellePartieClick();
  QCOMPARE(f->partie().textePosition(), position);
  QCOMPARE(f->partie().joueur(3).Degres[2], 3);

  // All human: no heuristics dialog, the game starts at once.
  QTimer::singleShot(0, this, [&] {
    auto* d = f->frmParametres();
    d->radioNbJoueurs(2)->click();
    QVERIFY(!d->checkBox(3)->isVisible());
    // Box 3 is left as it is: hidden in a two-team game, it must not bring up the heuristics
    // dialog on its own.
    d->checkBox(1)->setChecked(false);
    d->checkBox(2)->setChecked(false);
    d->findChild<QPushButton*>("ButtonOk")->click();
  });
  f->RubriqueNouvellePartieClick();
  QCOMPARE(f->partie().NbJoueurs, 2);
  QVERIFY(f->frmParametres()->findChild<TfrmHeuristiques*>() == nullptr);
}

void TestTrivane::heuristiquesSaisieDesCoefficients() {
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  partie.joueur(2).EstAutomate = true;
  TfrmHeuristiques h(partie);
  h.show();
  QVERIFY(QTest::qWaitForWindowActive(&h));
  // Types over the old value, then moves the focus to the name, as a player leaving the field
  // would; it is on leaving that the entry is checked and spread.
  auto saisir = [&](int numero, const QString& texte) {
    h.edit(numero)->setFocus();
    h.edit(numero)->selectAll();
    QTest::keyClicks(h.edit(numero), texte);
    h.editNom()->setFocus();
  };
  // Fields are numbered by criterion, six pawns to each: number = (criterion - 1) x 6 + pawn.
  // Field 1 is criterion 1, pawn 1, and its value spreads to fields 2 to 6; field 7 is criterion
  // 2, pawn 1, and stays at 0.
  saisir(1, "7");
  for (int i = 1; i <= 6; ++i) QCOMPARE(h.edit(i)->text(), QStringLiteral("7"));
  QCOMPARE(h.edit(7)->text(), QStringLiteral("0"));
  h.caseAppliquer()->setChecked(false);
  saisir(7, "-4");
  QCOMPARE(h.edit(7)->text(), QStringLiteral("-4"));
  QCOMPARE(h.edit(8)->text(), QStringLiteral("0"));
  h.caseAppliquer()->setChecked(true);
  // With the box ticked again, a value typed for pawn 2 still stays with pawn 2: the spreading
  // starts from the first pawn's field.
  saisir(2, "9");
  QCOMPARE(h.edit(3)->text(), QStringLiteral("7"));
  saisir(3, "abc");
  QCOMPARE(messages_->nombre(), 1);
  QCOMPARE(messages_->recus()[0].texte,
           QStringLiteral("Valeur incorrecte. Vous devez entrer un nombre entier."));
  QCOMPARE(messages_->recus()[0].titre, QStringLiteral("Valeur incorrecte"));
  QCOMPARE(h.edit(3)->text(), QStringLiteral("7"));
  // Above 2147483647, the largest 32-bit signed integer: all digits, but refused like text, and
  // the former value 7 comes back.
  saisir(4, "3000000000");
  QCOMPARE(h.edit(4)->text(), QStringLiteral("7"));
  h.editNom()->setFocus();

  // Bleus' edits survive a trip to the other tab and back.
  h.onglets()->setCurrentIndex(1);
  QCOMPARE(h.edit(1)->text(), QStringLiteral("0"));
  QVERIFY(!h.labelAvertissement()->isVisibleTo(&h));
  QCOMPARE(h.boutonAppliquer(1)->toolTip(), QStringLiteral("Reprendre les heuristiques des Bleus"));
  // With two teams there is just one other team to copy from, so the second copy button is hidden.
  QVERIFY(!h.boutonAppliquer(2)->isVisibleTo(&h));
  h.onglets()->setCurrentIndex(0);
  QVERIFY(h.labelAvertissement()->isVisibleTo(&h));
  QCOMPARE(h.edit(1)->text(), QStringLiteral("7"));
  QCOMPARE(h.edit(2)->text(), QStringLiteral("9"));
  QCOMPARE(h.edit(7)->text(), QStringLiteral("-4"));
  h.ButtonOkClick();
  // Field 2 is pawn 2 on criterion 1, field 6 pawn 6 on criterion 1, field 7 pawn 1 on criterion
  // 2. OK is what writes the edits of the dialog into the game.
  QCOMPARE(partie.joueur(1).pion(2).Coefficients[1], 9);
  QCOMPARE(partie.joueur(1).pion(6).Coefficients[1], 7);
  QCOMPARE(partie.joueur(1).pion(1).Coefficients[2], -4);
}

void TestTrivane::heuristiquesFichiersRecopieEtRemiseAZero() {
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.NbJoueurs = 3;
  partie.DemarrerPartie();
  TfrmHeuristiques h(partie);
  h.show();
  QVERIFY(QTest::qWaitForWindowActive(&h));
  // Saving without a name, then with an unsafe one.
  h.BitBtnEnregistrerClick();
  QCOMPARE(messages_->dernier().texte,
           QStringLiteral("Vous devez spécifier un nom d'équipe avant d'enregistrer."));
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Impossible d'enregistrer les heuristiques"));
  // The name becomes a file name, so one that would climb out of the folder is refused with an
  // error message.
  h.editNom()->setText(QStringLiteral("../Test"));
  h.BitBtnEnregistrerClick();
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Enregistrement impossible"));
  QCOMPARE(messages_->dernier().type, commun::TypeMessage::Erreur);

  h.editNom()->setText(QStringLiteral("Test"));
  h.edit(13)->setText(QStringLiteral("25"));
  // The field keeps the focus while saving, so the entry has not been left yet. The save must
  // still take it in and spread it: criterion 3 reads 25 for pawn 1 and for pawn 6 in the file.
  h.edit(13)->setFocus();
  h.groupeDegre(3)->button(2)->setChecked(true);
  h.groupeChoix(1)->button(4)->setChecked(true);
  h.BitBtnEnregistrerClick();
  const QString chemin = fichier("Test.has");
  QCOMPARE(h.statut(), QStringLiteral("Fichier ") + chemin + QStringLiteral(" correctement enregistré."));
  const auto lues = chargerFichierHeuristiques(chemin.toStdString());
  QVERIFY(lues);
  const THeuristiques& lu = lues->heuristiques;
  QCOMPARE(lu.coefficients[3][1], 25);
  QCOMPARE(lu.coefficients[3][6], 25);
  QCOMPARE(lu.degres[3], 2);
  QCOMPARE(lu.choix[1], 4);

  // Opening it on the Jaunes' tab fills that tab and its name.
  h.onglets()->setCurrentIndex(2);
  QCOMPARE(h.edit(13)->text(), QStringLiteral("0"));
  h.OuvrirFichier(chemin.toStdString());
  QCOMPARE(h.editNom()->text(), QStringLiteral("Test"));
  QCOMPARE(h.edit(18)->text(), QStringLiteral("25"));
  QCOMPARE(h.groupeDegre(3)->checkedId(), 2);
  QCOMPARE(h.statut(), QStringLiteral("Fichier ") + chemin + QStringLiteral(" correctement ouvert."));

  // A damaged file loads what it can and says so; a missing one changes nothing.
  const QString abime = fichier("Abime.has");
  // The bytes E8 and E9 are è and é in Latin-1. The degree 7 is out of range and is brought back
  // to 3; the coefficient x is not a number and reads as 0, which clears the 25 loaded before.
  QVERIFY(commun::ecrireFichierAtomique(abime.toStdString(), "[R\xE8gle01]\r\nDegr\xE9=7\r\nPion1=x\r\n"));
  h.OuvrirFichier(abime.toStdString());
  QCOMPARE(h.groupeDegre(1)->checkedId(), 3);
  QCOMPARE(h.edit(18)->text(), QStringLiteral("0"));
  QVERIFY(messages_->dernier().texte.contains(QStringLiteral("endommagé")));
  h.OuvrirFichier(fichier("absent.has").toStdString());
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Ouverture impossible"));
  // The name still comes from the damaged file, the last one that could be opened.
  QCOMPARE(h.editNom()->text(), QStringLiteral("Abime"));

  // Copy from the Bleus, then reset: exponents go to 0 too.
  h.BitBtnAppliquerClick(1);
  QCOMPARE(h.statut(), QStringLiteral("Recopie des heuristiques des Bleus effectuée."));
  QCOMPARE(h.editNom()->text(), QStringLiteral("Test"));
  QCOMPARE(h.edit(13)->text(), QStringLiteral("25"));
  h.BitBtnRazClick();
  QCOMPARE(messages_->dernier().titre, QStringLiteral("Confirmation"));
  QCOMPARE(h.edit(13)->text(), QStringLiteral("0"));
  QCOMPARE(h.groupeDegre(5)->checkedId(), 0);
  QCOMPARE(h.groupeChoix(1)->checkedId(), 0);
  QCOMPARE(h.editNom()->text(), QStringLiteral("Test"));
  h.ButtonOkClick();
  QCOMPARE(partie.joueur(3).Degres[5], 0);
  // The reset touched the current tab alone: Bleus keep their 25 while Jaunes are back to zero.
  QCOMPARE(partie.joueur(1).pion(1).Coefficients[3], 25);
}

// Started from a program folder the player may not write: the open dialog starts in the user's
// folder, where saved heuristics are, then in the folder last chosen (here the shipped files').
void TestTrivane::dialogueHeuristiquesDansLeDossierEcriture() {
  const std::filesystem::path programme = *dossier_ / "programme",
                              utilisateur = *dossier_ / ".local" / "Trivane";
  std::filesystem::create_directories(programme);
  commun::definirDossierProgramme(programme);
  commun::definirDossierUtilisateur(utilisateur);
  const QString courant = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(programme.string()));
  // Restores the current folder even when a failed check leaves the test early; otherwise the
  // following tests would run from a deleted folder.
  const auto retablir = qScopeGuard([&] { QDir::setCurrent(courant); });
  commun::test::FichiersInterceptes fichiers;
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  TfrmHeuristiques h(partie);
  h.show();
  h.editNom()->setText(QStringLiteral("Test"));
  h.BitBtnEnregistrerClick();
  // Only the program folder was created above, so this copy also shows that saving made the user's
  // folder: copy_file throws if its source does not exist.
  std::filesystem::copy_file(utilisateur / "Test.has", programme / "Livre.has");
  fichiers.repondre(QStringLiteral("Test.has"));
  fichiers.repondre(QString::fromStdString((programme / "Livre.has").string()));
  // Two answers for three openings. The first starts in the user's folder and picks Test there,
  // the second starts there again and picks Livre in the program folder, the third therefore
  // starts in the program folder. It has no answer, and the name stays Livre.
  for (int i = 0; i < 3; ++i) h.BitBtnOuvrirClick();
  QCOMPARE(h.editNom()->text(), QStringLiteral("Livre"));
  const QString u = QString::fromStdString(utilisateur.string()),
                p = QString::fromStdString(programme.string());
  QCOMPARE(fichiers.dossiers(), QStringList({u, u, p}));
}

void TestTrivane::heuristiquesApprouveesOuAnnulees() {
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  {
    TfrmHeuristiques h(partie);
    h.edit(7)->setText(QStringLiteral("5"));
    h.edit(7)->setFocus();
    // The field still has the focus: cancelling must drop a pending entry too, so the game keeps
    // its 0.
    h.reject();
  }
  QCOMPARE(partie.joueur(1).pion(1).Coefficients[2], 0);
  // What is approved changes the computer's play: B weighted on pawn 4 only sends it forward.
  TfrmHeuristiques h(partie);
  h.show();
  QVERIFY(QTest::qWaitForWindowActive(&h));
  h.caseAppliquer()->setChecked(false);
  // Field 10 is criterion 2, pawn 4, since 6 + 4 = 10. The spreading box was unticked first, or
  // the other pawns' values could be affected.
  h.edit(10)->setFocus();
  h.edit(10)->selectAll();
  QTest::keyClicks(h.edit(10), QStringLiteral("100"));
  h.ButtonOkClick();
  QCOMPARE(partie.joueur(1).pion(4).Coefficients[2], 100);
  auto f = ouvrir();
  partie.joueur(1).EstAutomate = true;
  f->commencerPartie(partie);
  f->TimerAutomateTimer();
  QCOMPARE(f->partie().plateau().PionSelectionne, 4);
}

void TestTrivane::heuristiquesTiennentSurUnPetitEcran() {
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  // Bleus are played by the computer, so the first tab opens without the warning and the second, a
  // human team, shows it.
  partie.joueur(1).EstAutomate = true;
  TfrmHeuristiques h(partie);
  h.show();
  QVERIFY(QTest::qWaitForWindowExposed(&h));
  // Room on a 1024 x 768 screen for a title bar and borders.
  QVERIFY2(h.width() <= 1024 - 40 && h.height() <= 768 - 60,
           qPrintable(QStringLiteral("%1 x %2").arg(h.width()).arg(h.height())));
  QVERIFY(!h.labelAvertissement()->isVisibleTo(&h));
  const QSize taille = h.size();
  const QSize minimum = h.minimumSizeHint();
  h.onglets()->setCurrentIndex(1);  // a human team: the warning shows
  QVERIFY(h.labelAvertissement()->isVisibleTo(&h));
  // Delivers the layout requests still waiting, so that a resize caused by the warning would have
  // happened before the sizes are compared. The dialog must keep its size whether or not the
  // warning shows.
  QCoreApplication::sendPostedEvents();
  QCOMPARE(h.size(), taille);
  QCOMPARE(h.minimumSizeHint(), minimum);

  // The reset asks with a warning sign (a real box, answered No).
  messages_.reset();
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QTimer::singleShot(0, this, [&] {
    // Runs inside the box's own event loop. If no message box is up, the icon stays at NoIcon and
    // the comparison below fails.
    if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      icone = boite->icon();
      boite->button(QMessageBox::No)->click();
    }
  });
  h.edit(1)->setText(QStringLiteral("5"));
  h.editNom()->setFocus();
  h.BitBtnRazClick();
  QCOMPARE(icone, QMessageBox::Warning);
  QCOMPARE(h.edit(1)->text(), QStringLiteral("5"));
}

void TestTrivane::optionsDAffichage() {
  auto f = ouvrir();
  commencer(*f, 2, {false, false, false, false});
  // Clears bit 1, 127 - 1 = 126, and the menu entry must follow the button. The entry for 512 then
  // adds its bit, giving 638.
  f->findChild<QToolButton*>("BoutonAffichage1")->click();
  QCOMPARE(f->affichageCourant(), 126);
  QVERIFY(!f->findChild<QAction*>("RubriqueAffichage1")->isChecked());
  f->findChild<QAction*>("RubriqueAffichage512")->trigger();
  QCOMPARE(f->affichageCourant(), 126 + 512);
  QVERIFY(f->findChild<QWidget*>("PanneauHeuristiques")->isVisible());
  // Replaces the whole mask instead of toggling one bit, and the buttons follow it.
  f->RubriquesAffichageClick(1023);
  QVERIFY(f->findChild<QToolButton*>("BoutonAffichage1")->isChecked());
  f->RubriquesAffichageClick(0);
  QCOMPARE(f->affichageCourant(), 0);
  QVERIFY(!f->findChild<QWidget*>("PanneauHeuristiques")->isVisible());
  QVERIFY(!f->grab().isNull());
  f->RubriquesAffichageClick(1023);
  const QImage image = f->zonePlateau()->grab().toImage();
  // Start cells of the Bleus in blue (two-team game), a Rouge pawn in red.
  const QPoint depart = ancreCase(7, 2) + QPoint(-7, 16);
  QCOMPARE(image.pixelColor(depart), couleurDepart(1));
  QCOMPARE(image.pixelColor(centre(6, 11) + QPoint(0, 6)), couleurEquipe(2));
  // Corners and edge cells, where a rounding slip in the conversion from pixels to cells would
  // show first.
  QCOMPARE(caseSousPoint(centre(1, 1)), QPoint(1, 1));
  QCOMPARE(caseSousPoint(centre(11, 11)), QPoint(11, 11));
  QCOMPARE(caseSousPoint(centre(6, 1)), QPoint(6, 1));
  QCOMPARE(caseSousPoint(centre(8, 5)), QPoint(8, 5));
}

void TestTrivane::aProposEtLegende() {
  auto f = ouvrir();
  TfrmAPropos* propos = f->frmAPropos();
  f->RubriqueAProposClick();
  QVERIFY(propos->isVisible());
  QCOMPARE(propos->size(), QSize(398, 161));
  QVERIFY(propos->timer()->isActive());
  QCOMPARE(propos->timer()->interval(), 5000);
  // Its link lines show no address and stay clear of the "Vu" button: the mail line opens a message
  // for the player to address, the web line the help page beside the program.
  auto* vu = propos->findChild<QToolButton*>(QStringLiteral("SpeedButton"));
  for (const char* nom : {"LabelEMail", "LabelSiteWeb"}) {
    const auto* lien = propos->findChild<QLabel*>(QLatin1String(nom));
    QVERIFY(!lien->text().contains(QLatin1Char('@')) && !lien->text().contains(QLatin1Char('.')));
    QVERIFY(!lien->geometry().intersects(vu->geometry()));
  }
  QTest::mouseClick(propos->findChild<QLabel*>(QStringLiteral("LabelEMail")), Qt::LeftButton);
  QCOMPARE(ouvertures_->urls().last(), QUrl(QStringLiteral("mailto:?subject=Trivane")));
  QTest::mouseClick(propos->findChild<QLabel*>(QStringLiteral("LabelSiteWeb")), Qt::LeftButton);
  // The help page does not exist yet in the test's folder, so the line reports the missing file
  // instead of opening it. The page is written further down.
  QVERIFY(messages_->dernier().texte.contains(QStringLiteral("trivane.html")));
  // Stands in for the five-second wait: the tick closes the box.
  propos->TimerTimer();
  QVERIFY(!propos->isVisible());

  // The help page beside the program opens with the desktop's browser.
  f->RubriqueAideClick();
  QVERIFY(messages_->dernier().texte.contains(QStringLiteral("trivane.html")));
  dossier_->ecrire("html/trivane.html", "<html/>");
  f->RubriqueAideClick();
  QVERIFY(ouvertures_->urls().last().toLocalFile().endsWith(QStringLiteral("html/trivane.html")));
  f->RubriqueAProposClick();
  propos->LabelSiteWebClick();
  // Compares the last two addresses opened: the web line must lead to the same page as the Help
  // command.
  QCOMPARE(ouvertures_->urls().last(), ouvertures_->urls().at(ouvertures_->urls().size() - 2));
  propos->TimerTimer();

  TfrmLegende* legende = f->frmLegende();
  f->RubriqueLegendeClick();
  QVERIFY(legende->isVisible());
  QVERIFY(f->rubriqueLegende()->isChecked());
  QVERIFY(legende->width() >= 277 && legende->height() >= 322);
  // Closing by the keyboard must also untick the menu entry, or the next click on it would be out
  // of step with the window.
  QTest::keyClick(legende, Qt::Key_Escape);
  QVERIFY(!legende->isVisible());
  QVERIFY(!f->rubriqueLegende()->isChecked());
  QVERIFY(!legende->grab().isNull());
  // Quitting with the legend and the about box on screen.
  f->RubriqueLegendeClick();
  f->RubriqueAProposClick();
  f->RubriqueQuitterClick();
  QVERIFY(!f->isVisible());
  // Destroys the window inside the test, while the interceptors and the folder still exist, so a
  // fault on the way out is caught here.
  f.reset();
}

// Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
void TestTrivane::aucunConflitDeTouches() {
  auto f = ouvrir();
  // The helper returns the conflicts as a list; joined line by line, they become the failure
  // message.
  QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*f).isEmpty(),
           qPrintable(commun::test::conflitsRaccourcisDesFenetres(*f).join(QLatin1Char('\n'))));
}

// Supplies main() with a QApplication and runs the slots. As the Q_OBJECT class is declared in
// this source and not in a header, the generated .moc has to be included after it.
QTEST_MAIN(TestTrivane)
#include "test_fenetres.moc"
