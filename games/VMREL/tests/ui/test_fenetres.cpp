// Window tests: a three-player game played through the real dialogs (throws, a bet bought then
// paid, a report sorted), and each dialog's own behaviour.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>

#include "core/chemins.h"
#include "test/messages_interceptes.h"
#include "test/ouvertures_interceptees.h"
#include "test/raccourcis_essai.h"
#include "ui/affinf_f.h"
#include "ui/aide_contexte.h"
#include "ui/apropos_f.h"
#include "ui/bilan_f.h"
#include "ui/bilsolde_f.h"
#include "ui/casedes_f.h"
#include "ui/chxdir_f.h"
#include "ui/chxpar_f.h"
#include "ui/chxplc_f.h"
#include "ui/defjo_f.h"
#include "ui/des_f.h"
#include "ui/evol_f.h"
#include "ui/grille_plateau.h"
#include "ui/images.h"
#include "ui/plt_f.h"
#include "ui/scores_f.h"

using namespace vmrel;

namespace {

// Dice and draws the test decides; once the queue is empty, a fixed walk through 0..9.
class AleatoireTest : public commun::Aleatoire {
 public:
  // A queued value is reduced modulo n, so a queued 12 asked for with n = 10 gives 2. A range of
  // zero or less returns 0 and leaves the queue and the walk where they were.
  int Random(int n) override {
    if (n <= 0) return 0;
    if (!suite_.empty()) {
      const int v = suite_.front();
      suite_.pop_front();
      return v % n;
    }
    // Since 7 and 97 share no factor, the walk passes through all 97 positions before repeating.
    // From a fresh object, calls with n = 10 give 7, 4, 1, 8, 5.
    pas_ = (pas_ + 7) % 97;
    return pas_ % n;
  }
  // Only counts the calls: the queue and the walk go on unchanged, so seeding cannot make a test
  // vary.
  void Randomize() override { ++graines_; }
  // Adds behind whatever is still queued, so draws left over from an earlier step are served
  // first.
  void ajouter(std::initializer_list<int> valeurs) { suite_.insert(suite_.end(), valeurs); }
  int graines() const { return graines_; }

 private:
  std::deque<int> suite_;
  int pas_ = 0;
  int graines_ = 0;
};

// Answers the modal dialogs of a throw as they open, by their names; what each gets is recorded.
class Pilote : public QObject {
 public:
  // Keyed by the dialog's objectName. An action replaces the default answer entirely and has to
  // close the dialog itself, because the same opening is not answered twice.
  std::map<QString, std::function<void(QWidget*)>> actions;
  QStringList vus;

  // A modal dialog runs its own event loop inside the call that opened it, so the answer has to
  // come from a timer firing in that loop. A Pilote must therefore exist before the click that
  // opens the dialog, and it stops answering when it goes out of scope.
  Pilote() {
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, &Pilote::agir);
    timer_.start();
  }

 private:
  void agir() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    const QString nom = w->objectName();
    // The dice window needs two clicks on one button, first to stop the dice, then on "&OK" to
    // close. It is handled on every tick, ahead of the dernier_ test, and is recorded in vus at
    // the closing click only.
    if (nom == QLatin1String("frmDes")) {
      auto* b = w->findChild<QPushButton*>(QStringLiteral("ButtonArreter"));
      if (!b->isEnabled()) return;
      if (b->text() == QLatin1String("&OK")) vus << nom;
      b->click();
      return;
    }
    // One answer per opening. Setting dernier_ before the action runs also matters: an action that
    // lets events through would otherwise be entered again on the next tick.
    if (w == dernier_) return;
    dernier_ = w;
    vus << nom;
    // Forget the dialog once it is closed so that a long-lived one is answered again next time.
    if (auto* d = qobject_cast<QDialog*>(w); d && !suivis_.contains(d)) {
      // A dialog object that is shown several times gets its connections once; without this set
      // each opening would add another pair.
      suivis_.insert(d);
      connect(d, &QDialog::finished, this, [this] { dernier_ = nullptr; });
      // A dialog created later can be given the same address, so a destroyed one must leave both
      // the set and dernier_. The captured pointer serves as a key here and is not dereferenced.
      connect(d, &QObject::destroyed, this, [this, d] {
        suivis_.remove(d);
        dernier_ = nullptr;
      });
    }
    if (auto it = actions.find(nom); it != actions.end()) {
      it->second(w);
      return;
    }
    // Default answers follow. The direction dialog enables its confirm button only when both dice
    // have a direction on different axes, hence one choice for each die before the final click.
    if (nom == QLatin1String("frmChoixDirection")) {
      w->findChild<QToolButton*>(QStringLiteral("SpeedButton1H"))->click();
      w->findChild<QToolButton*>(QStringLiteral("SpeedButton2D"))->click();
      w->findChild<QPushButton*>(QStringLiteral("ButtonChx"))->click();
    } else if (nom == QLatin1String("frmChoixPlacement")) {
      // A square has to be chosen first, as the confirm button is disabled until then.
      w->findChild<QRadioButton*>(QStringLiteral("RadioChx3"))->click();
      w->findChild<QPushButton*>(QStringLiteral("ButtonChx"))->click();
    } else if (nom == QLatin1String("frmChoixParis")) {
      w->findChild<QPushButton*>(QStringLiteral("ButtonRien"))->click();
    } else if (auto* vu = w->findChild<QPushButton*>(QStringLiteral("ButtonVu"))) {
      vu->click();
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
      // Last resort for a dialog that has neither an action nor a "ButtonVu": accepting it keeps
      // the modal loop from blocking the test.
      d->accept();
    }
  }

  QTimer timer_;
  QWidget* dernier_ = nullptr;
  QSet<QDialog*> suivis_;
};

// A table cell without an item reads as an empty string, so callers can test for it without a null
// check.
QString cellule(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }

// The click goes to the header's viewport, which is the widget that receives its mouse events, in
// that viewport's coordinates: 4 pixels into the section, at half height.
void cliquerEntete(QTableWidget* t, int colonne) {
  QHeaderView* h = t->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(colonne) + 4, h->height() / 2));
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. Most tests
// open the main window on the scripted generator, start a game through nouvellePartie and then
// either let a Pilote answer the modal dialogs or build one dialog directly and read its widgets.
// Windows are locals of the tests, so they are gone before the members they use.
class TestVmrel : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void aucunConflitDeTouches();
  void plateauAvantLaPremierePartie();
  void partieATroisJoueursJoueeParLesDialogues();
  void desArretesEtIndicateurs();
  void directionsSurDeuxAxes();
  void placementEncadreLaCible();
  void resultatDeCase();
  void choixDesParis();
  void definitionDesJoueurs();
  void optionsDesBilans();
  void aProposMelangeUneSeuleFois();
  void chiffresDesScores();
  void ordonneeEtCourbeDuGraphe();
  void aideOuverteALaBonneAncre();
  void definitionAvantLaPremierePartie();
  void nomsAvecMarqueursDansLesTitres();
  void menuDesParisEtSesTouches();

 private:
  std::unique_ptr<TfrmPlateau> ouvrir();
  // A new game of Alice, Bruno and Chloé through the definition dialog.
  void nouvellePartie(TfrmPlateau& f);

  // The windows made by ouvrir draw from this object, so a test can queue values here while a
  // window is open and they are used by its next throw.
  AleatoireTest alea_;
  std::optional<commun::test::MessagesInterceptes> messages_;
  std::optional<commun::test::OuverturesInterceptees> ouvertures_;
};

void TestVmrel::init() {
  // A fresh generator drops draws left by the previous test and restarts the walk, so the result
  // of a test does not depend on the order in which tests run.
  alea_ = AleatoireTest();
  // Message boxes are answered with Oui instead of waiting for a user.
  messages_.emplace(commun::Reponse::Oui);
  ouvertures_.emplace();
}

void TestVmrel::cleanup() {
  // The interceptors are removed in the reverse order of their creation.
  ouvertures_.reset();
  messages_.reset();
}

std::unique_ptr<TfrmPlateau> TestVmrel::ouvrir() {
  auto f = std::make_unique<TfrmPlateau>(alea_, false);
  f->show();
  return f;
}

// Returns once the definition dialog has closed and the game is set up. The local Pilote is
// destroyed on return, so a test that goes on to throw needs one of its own.
void TestVmrel::nouvellePartie(TfrmPlateau& f) {
  Pilote pilote;
  pilote.actions[QStringLiteral("frmDefinitionJoueurs")] = [](QWidget* w) {
    auto* d = static_cast<TfrmDefinitionJoueurs*>(w);
    const char* noms[3] = {"Alice", "Bruno", "Chloé"};
    for (int j = 0; j < 3; ++j) {
      // Clicking a pawn brings its player into the game; the OK button needs at least two of them.
      d->pion(j)->click();
      d->nom(j)->setText(QString::fromUtf8(noms[j]));
    }
    d->boutonOk()->click();
  };
  alea_.ajouter({0, 1, 2});  // the board's direction, row and column
  // The draws are queued before this call because the board is laid during it.
  f.RubriqueNouvelleClick();
}

void TestVmrel::plateauAvantLaPremierePartie() {
  auto f = ouvrir();
  QVERIFY(!f->actionContinuer()->isEnabled());
  QVERIFY(!f->timerJoCrt()->isActive());
  QCOMPARE(f->grille()->fondCase(5, 5), grisPlateau());
  QCOMPARE(f->textePanneau(1), QStringLiteral("Tour"));
  QCOMPARE(f->textePanneau(2), QStringLiteral("Joueur"));
  QVERIFY(f->frmScores()->isHidden());
  // No throw is possible before a game.
  f->RubriqueContinuerClick();
  // The direct call goes round the disabled action, which shows that the game itself refuses the
  // throw.
  QCOMPARE(f->partie().etat(), EtatPartie::AucunePartie);
}

// Follows one bet from purchase to payment: Alice enters the board and bets, the others throw
// until her turn returns, then her own dice decide the gain. Draws are scripted where a result
// depends on them; elsewhere the fixed walk supplies them.
void TestVmrel::partieATroisJoueursJoueeParLesDialogues() {
  auto f = ouvrir();
  nouvellePartie(*f);
  Partie& partie = f->partie();
  QCOMPARE(partie.nbJoueurs(), 3);
  QCOMPARE(QString::fromStdString(partie.joueur(2).nom), QStringLiteral("Chloé"));
  QVERIFY(f->actionContinuer()->isEnabled());
  QVERIFY(f->timerJoCrt()->isActive());
  QVERIFY(f->frmScores()->isVisible());
  QVERIFY(f->frmEvolution()->isVisible());
  QVERIFY(f->findChild<QAction*>(QStringLiteral("RubriqueScores"))->isChecked());
  QCOMPARE(f->frmScores()->nomLigne(1), QStringLiteral("Bruno"));

  // Alice enters the board on (4, 7) and bets on the sum of her own dice.
  Pilote pilote;
  QString coutAffiche;
  pilote.actions[QStringLiteral("frmChoixParis")] = [&](QWidget* w) {
    auto* d = static_cast<TfrmChoixParis*>(w);
    d->boutonEvenement(10)->click();
    d->boutonJoueur(0)->click();
    coutAffiche = d->texteCout();
    d->findChild<QPushButton*>(QStringLiteral("ButtonParier"))->click();
  };
  alea_.ajouter({4, 7});
  f->RubriqueContinuerClick();
  QCOMPARE(partie.joueurCourant(), 0);
  QCOMPARE(partie.joueur(0).colonne, 4);
  QCOMPARE(partie.joueur(0).ligne, 7);
  QVERIFY(pilote.vus.contains(QStringLiteral("frmDes")));
  // One event on one player costs one unit price, 139459,32; the total is the number of events
  // times the number of players times that price.
  QCOMPARE(coutAffiche, QStringLiteral("139459,32"));
  QVERIFY(partie.pari(10, 0, 0).actif);
  QCOMPARE(partie.joueur(0).cellulesTour[CelluleBilan[AchatParis]], PrixUnitairePari);
  QCOMPARE(f->textePanneau(2), QStringLiteral("Tour de Alice"));
  // Back to the default answer, which buys nothing. Otherwise each later bet dialog would click
  // the same choices again.
  pilote.actions.erase(QStringLiteral("frmChoixParis"));

  // The others play until Alice's turn comes back; the pot report is sorted on "Total" once it
  // lists two pots or more.
  bool triVerifie = false;
  pilote.actions[QStringLiteral("frmBilanCagnottes")] = [&](QWidget* w) {
    auto* b = static_cast<TfrmBilan*>(w);
    QTableWidget* t = b->grille();
    // Sorting needs two filled rows to prove anything, and one check is enough; later reports are
    // just closed.
    if (!triVerifie && t->rowCount() >= 2 && !cellule(t, 1, 3).isEmpty()) {
      cliquerEntete(t, 3);
      // Amounts are padded to 12 characters so that comparing text orders them as numbers:
      // unpadded, "999,00" would come out larger than "1000,00". The order expected is largest
      // first, equal amounts allowed.
      for (int r = 1; r < t->rowCount(); ++r)
        QVERIFY(cellule(t, r - 1, 3).rightJustified(12).compare(cellule(t, r, 3).rightJustified(12)) >= 0);
      cliquerEntete(t, 1);
      triVerifie = true;
    }
    b->findChild<QPushButton*>(QStringLiteral("ButtonVu"))->click();
  };
  // Predicts who throws next from the square the current player stands on: Relance and BisRepetita
  // give the same player another throw, anything else passes the turn, with 2 going back to 0.
  const auto suivant = [&] {
    const FicheJoueur& j = partie.joueur(partie.joueurCourant());
    const Case* c = j.surPlateau() ? &partie.plateau().at(j.colonne, j.ligne) : nullptr;
    if (c && (c->genre() == GenreCase::Relance || c->genre() == GenreCase::BisRepetita))
      return partie.joueurCourant();
    return (partie.joueurCourant() + 1) % 3;
  };
  int lancers = 0;
  // The limit of 20 keeps a run of repeated throws from looping for ever; the check after the loop
  // tells whether Alice's turn really came.
  while (suivant() != 0 && lancers < 20) {
    // Varies the draws from throw to throw: 1 and 2, then 4 and 9, then 7 and 6. A player not yet
    // on the board uses draws for the entry square first, as Alice did with 4 and 7.
    alea_.ajouter({(lancers * 3 + 1) % 10, (lancers * 7 + 2) % 10});
    f->RubriqueContinuerClick();
    ++lancers;
  }
  // Bruno and Chloé must each throw at least once before the turn returns to Alice.
  QVERIFY(lancers >= 2);
  QCOMPARE(suivant(), 0);

  // Alice's next throw pays her bet: the report lists it and she is credited on closing it.
  QStringList lignesParis;
  pilote.actions[QStringLiteral("frmBilanParis")] = [&](QWidget* w) {
    auto* b = static_cast<TfrmBilan*>(w);
    lignesParis << b->texteLabel("LabelNombre") << b->texteLabel("LabelTotal");
    b->findChild<QPushButton*>(QStringLiteral("ButtonVu"))->click();
  };
  int tourAvant = partie.tour();
  alea_.ajouter({3, 6});
  f->RubriqueContinuerClick();
  QCOMPARE(partie.joueurCourant(), 0);
  // Read back from the board rather than assumed from the queued values, so the expected gain
  // follows the dice really thrown. A zero sum would leave the bet off the report, hence the next
  // check.
  const int somme = partie.plateau().d1 + partie.plateau().d2;
  QVERIFY(somme > 0);
  // The bet on the sum pays its event's price once per point, so dice of 3 and 6 pay nine times
  // the price.
  score gain = Evenements()[10].prix();
  MultiplierMontant(gain, somme);
  QCOMPARE(lignesParis, (QStringList{QStringLiteral("1"), QString::fromStdString(texteMontantCourt(gain))}));
  QCOMPARE(partie.joueur(0).cellulesTour[CelluleBilan[GainsParis]], gain);
  QVERIFY(partie.tour() >= tourAvant);
  QVERIFY(pilote.vus.contains(QStringLiteral("frmBilanTour")));
  QVERIFY(pilote.vus.contains(QStringLiteral("frmBilanJoueur")));
  QCOMPARE(f->textePanneau(1), QStringLiteral("Tour %1").arg(partie.tour()));

  // Play goes on for as long as the player likes.
  for (int i = 0; i < 12; ++i) f->RubriqueContinuerClick();
  QVERIFY(f->actionContinuer()->isEnabled());
  // The sort check sits inside a dialog action, so this makes sure that it was reached.
  QVERIFY(triVerifie);
  QVERIFY(pilote.vus.contains(QStringLiteral("frmBilanLancers")) ||
          pilote.vus.contains(QStringLiteral("frmBilanCagnottes")));

  // The blink: the current player's square is black every other tick.
  f->timerJoCrt()->stop();
  // With the timer stopped, each direct call is exactly one tick. Three samples whose neighbours
  // differ prove the alternation whichever colour comes first.
  const FicheJoueur& courant = partie.joueur(partie.joueurCourant());
  bool noire[3];
  for (bool& n : noire) {
    f->TimerJoCrtTimer();
    n = f->grille()->fondCase(courant.colonne, courant.ligne) == QColor(Qt::black);
  }
  QVERIFY(noire[0] != noire[1]);
  QVERIFY(noire[1] != noire[2]);
}

void TestVmrel::desArretesEtIndicateurs() {
  TfrmDes d;
  // An hour between ticks keeps the dice from rolling by themselves; the single tick below is the
  // test's own.
  d.findChild<QTimer*>(QStringLiteral("TimerDes"))->setInterval(3600 * 1000);
  d.show();
  auto* arreter = d.findChild<QPushButton*>(QStringLiteral("ButtonArreter"));
  QVERIFY(!arreter->isEnabled());
  // Fixes the values the dice will stop on, which the rolling shown before the stop does not
  // change.
  d.preparer(3, 6);
  d.TimerDesTimer();
  QVERIFY(arreter->isEnabled());
  arreter->click();
  QCOMPARE(arreter->text(), QStringLiteral("&OK"));
  QCOMPARE(d.valeurDe1(), 3);
  QCOMPARE(d.valeurDe2(), 6);
  QStringList allumes;
  for (QToolButton* b : d.findChildren<QToolButton*>())
    if (b->isEnabled()) allumes << b->objectName();
  allumes.sort();
  // For 3 and 6 the lit indicators are the sum 9, the product 18, the quotient 2 and the larger
  // die being twice the smaller. The names are sorted because the order of the children is not
  // what is tested.
  QCOMPARE(allumes, (QStringList{"ToolButtonMaxDivMin", "ToolButtonProduit18", "ToolButtonQuotient2",
                                 "ToolButtonSomme9"}));
  d.findChild<QToolButton*>(QStringLiteral("ToolButtonMaxDivMin"))->click();
  QCOMPARE(d.texteStatut(), QStringLiteral("216216,00"));
  // The same button, now reading "&OK", closes the window.
  arreter->click();
  QVERIFY(!d.isVisible());
}

void TestVmrel::directionsSurDeuxAxes() {
  TfrmChoixDirection d;
  d.show();
  auto* deplacer = d.findChild<QPushButton*>(QStringLiteral("ButtonChx"));
  QVERIFY(!deplacer->isEnabled());
  d.bouton(0, VersLeHaut)->click();
  d.bouton(1, VersLeBas)->click();  // same axis: the first die loses its direction
  QCOMPARE(d.direction(0), -1);
  QVERIFY(!d.bouton(0, VersLeHaut)->isChecked());
  QVERIFY(!deplacer->isEnabled());
  d.bouton(0, VersLaDroite)->click();
  QVERIFY(deplacer->isEnabled());
  QCOMPARE(d.code(), codeDeplacement(VersLaDroite, VersLeBas));
  d.bouton(0, VersLaDroite)->click();  // a second click releases it
  QCOMPARE(d.direction(0), -1);
  QVERIFY(!deplacer->isEnabled());
  // The keys act as the buttons: F1 first die up, F6 second die right.
  d.hide();
  d.show();
  // Key presses need a window that is really shown and active, unlike the direct clicks above.
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  QTest::keyClick(&d, Qt::Key_F1);
  QTest::keyClick(&d, Qt::Key_F6);
  QCOMPARE(d.code(), 1);
  // F1 left the first die on up, so putting the second on up releases the first. Left then
  // completes the pair, whose code is 7.
  d.bouton(1, VersLeHaut)->click();
  d.bouton(0, VersLaGauche)->click();
  QCOMPARE(d.code(), 7);
}

void TestVmrel::placementEncadreLaCible() {
  AleatoireTest alea;
  TfrmPlateau f(alea, false);
  // The pawn stands on column 5, row 5, with dice 2 and 5. The callback lets the dialog frame the
  // target square on the board as the choice changes.
  TfrmChoixPlacement d(5, 5, 2, 5, [&f](int c, int l) { f.grille()->definirCadre(c, l); });
  QCOMPARE(d.item(0)->text(), QStringLiteral("2 case(s) en haut et 5 case(s) à gauche"));
  auto* deplacer = d.findChild<QPushButton*>(QStringLiteral("ButtonChx"));
  QVERIFY(!deplacer->isEnabled());
  d.item(3)->click();
  QVERIFY(deplacer->isEnabled());
  // Column 5 + 2 = 7, row 5 + 5 = 10, which wraps to 0.
  QCOMPARE(f.grille()->cadre(), QPoint(7, 0));  // 2 right, 5 down
  d.item(0)->click();
  QCOMPARE(f.grille()->cadre(), QPoint(0, 3));  // 2 up, 5 left
  // Queued before choisir, whose modal loop then delivers the click; clicking directly would come
  // before that loop exists.
  QTimer::singleShot(0, &d, [deplacer] { deplacer->click(); });
  QCOMPARE(d.choisir(), 0);
  // Once the choice is made the frame is removed, which reads as (-1, -1).
  QCOMPARE(f.grille()->cadre(), QPoint(-1, -1));
}

void TestVmrel::resultatDeCase() {
  TfrmCaseDes d;
  const TypeCase* cagnotte = nullptr;
  const TypeCase* chute = nullptr;
  // Takes the first type of each kind from the table, so the test does not depend on their
  // numbers.
  for (const TypeCase& t : TypesCases()) {
    if (!cagnotte && t.genre() == GenreCase::Cagnotte) cagnotte = &t;
    if (!chute && t.genre() == GenreCase::Chute) chute = &t;
  }
  // The fields are value, quantity, divisor and total: 1000,00 x 9 / 18 = 500,00. A pot is
  // credited and shows its quantity as a fraction.
  ResultatCase r{0, 0, cagnotte, {montant(1000, 0), 9, 18, montant(500, 0)}};
  d.remplir(r, 4, 5);
  QCOMPARE(d.texte("LabelTitreValeur"), QStringLiteral("Cagnotte :"));
  QCOMPARE(d.texte("LabelQuantite"), QStringLiteral("9/18"));
  QCOMPARE(d.texte("LabelTitreTotal"), QStringLiteral("Total crédité :"));
  QCOMPARE(d.texte("LabelTotal"), QStringLiteral("500,00"));
  // With a divisor of 1 the quantity stands alone, "3" and not "3/1", and a Chute is labelled as a
  // debit.
  ResultatCase c{0, 0, chute, {chute->prix(), 3, 1, chute->prix()}};
  d.remplir(c, 1, 2);
  QCOMPARE(d.texte("LabelTitreValeur"), QStringLiteral("Valeur :"));
  QCOMPARE(d.texte("LabelQuantite"), QStringLiteral("3"));
  QCOMPARE(d.texte("LabelTitreTotal"), QStringLiteral("Total débité :"));
  QCOMPARE(d.texte("LabelType"), QStringLiteral("Chute"));
}

void TestVmrel::choixDesParis() {
  auto f = ouvrir();
  nouvellePartie(*f);
  Partie& partie = f->partie();
  partie.definirCourant(0);
  // Running bets on "Somme" and "Produit" against players 2 and 3 show chosen.
  for (int e : {10, 12})
    for (int t : {1, 2}) partie.pariModifiable(e, 0, t).actif = true;
  // The bets are set active before the dialog is built, since it takes its initial choices from
  // them.
  TfrmChoixParis d(partie, partie.ouvrirChoixParis());
  d.show();
  QCOMPARE(d.nombreEvenements(), 2);
  QCOMPARE(d.nombreJoueurs(), 2);
  // 2 events x 2 players x 139459,32.
  QCOMPARE(d.texteCout(), QStringLiteral("557837,28"));
  auto* parier = d.findChild<QPushButton*>(QStringLiteral("ButtonParier"));
  QVERIFY(parier->isEnabled());
  // Index 3 is a fourth player, whom this game of three does not have.
  QVERIFY(!d.boutonJoueur(3)->isEnabled());
  // The digits' box takes every digit, and clearing it releases them all.
  d.boutonEvenement(3)->click();
  auto* chiffres = d.findChild<QCheckBox*>(QStringLiteral("CheckBoxChiffres"));
  chiffres->click();
  // Ten digits plus events 10 and 12. Digit 3, already chosen, counts once, and clearing the box
  // releases it with the others.
  QCOMPARE(d.nombreEvenements(), 12);
  chiffres->click();
  QCOMPARE(d.nombreEvenements(), 2);
  d.boutonEvenement(10)->click();
  d.boutonEvenement(12)->click();
  // The players are still chosen, but with no event left the product is zero and there is nothing
  // to buy.
  QCOMPARE(d.texteCout(), QStringLiteral("0,00"));
  QVERIFY(!parier->isEnabled());
  // Three events on two players; then a cost equal to the player's money is refused.
  for (int e : {0, 1, 2}) d.boutonEvenement(e)->click();
  QCOMPARE(d.texteCout(), QStringLiteral("836755,92"));
  QVERIFY(parier->isEnabled());
  // Exactly the cost of the choice, 836755,92: the player must own strictly more than that to be
  // allowed to bet.
  partie.joueurModifiable(0).argent = Partie::coutParis(3, 2);
  // The money was changed without the dialog knowing, so the cost and the button have to be
  // recomputed by hand.
  d.CalculerCoutParis();
  QVERIFY(!parier->isEnabled());
  d.findChild<QCheckBox*>(QStringLiteral("CheckBoxTous"))->click();
  QCOMPARE(d.nombreJoueurs(), 3);
}

void TestVmrel::definitionDesJoueurs() {
  DefinitionJoueurs vide;
  TfrmDefinitionJoueurs d(vide, true);
  QVERIFY(!d.boutonOk()->isEnabled());
  QCOMPARE(d.textePrix(), QStringLiteral("-"));
  d.pion(0)->click();
  QVERIFY(!d.boutonOk()->isEnabled());
  // With fewer than two players there is no price to show and the game cannot start.
  QCOMPARE(d.textePrix(), QStringLiteral("-"));
  d.pion(1)->click();
  QVERIFY(d.boutonOk()->isEnabled());
  QCOMPARE(d.tours()->maximum(), 300);
  QCOMPARE(d.textePrix(), QStringLiteral("697296,60"));
  // A picture to look at, in the folder VMREL_CAPTURES names.
  if (!qEnvironmentVariableIsEmpty("VMREL_CAPTURES"))
    d.grab().save(qEnvironmentVariable("VMREL_CAPTURES") + QStringLiteral("/definition_joueurs.png"));
  for (int j = 2; j < 6; ++j) d.pion(j)->click();
  // More players allow fewer turns: the maximum goes from 300 with two to 60 with six.
  QCOMPARE(d.tours()->maximum(), 60);
  d.tours()->setValue(60);
  QCOMPARE(d.textePrix(), QStringLiteral("20918898,00"));
  d.nom(0)->setText(QStringLiteral("Un nom bien trop long pour tenir"));
  // The name box cuts a longer text at 16 characters.
  QCOMPARE(d.nom(0)->text().size(), 16);
  QCOMPARE(d.definition().nbTours, 60);

  // In game mode the pawns are fixed and a rename leaves the game going.
  auto f = ouvrir();
  nouvellePartie(*f);
  Pilote pilote;
  pilote.actions[QStringLiteral("frmDefinitionJoueurs")] = [](QWidget* w) {
    auto* dj = static_cast<TfrmDefinitionJoueurs*>(w);
    QVERIFY(!dj->pion(0)->isEnabled());
    dj->nom(1)->setText(QStringLiteral("Bertrand"));
    dj->boutonOk()->click();
  };
  f->RubriqueDefinitionJoueursClick();
  // The new name must reach both the game and the score window that is already open.
  QCOMPARE(QString::fromStdString(f->partie().joueur(1).nom), QStringLiteral("Bertrand"));
  QCOMPARE(f->frmScores()->nomLigne(1), QStringLiteral("Bertrand"));
  QCOMPARE(f->partie().etat(), EtatPartie::EnCours);
}

void TestVmrel::optionsDesBilans() {
  auto f = ouvrir();
  Pilote pilote;
  pilote.actions[QStringLiteral("frmPrmAffInfo")] = [](QWidget* w) {
    auto* d = static_cast<TfrmPrmAffInfo*>(w);
    // Everything is cleared first, then one report is switched back on; the other way round would
    // clear that one as well.
    d->AfficherTous(false);
    d->boite("CheckBoxBilanParis")->setChecked(true);
    d->findChild<QRadioButton*>(QStringLiteral("RadioMode2"))->setChecked(true);
    d->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
  };
  f->RubriqueFenetresInformationsClick();
  const OptionsAffichage& o = f->partie().options();
  QVERIFY(!o.bilanCagnottes && !o.bilanLancers && o.bilanParis && !o.bilanTour && !o.bilanJoueur);
  QCOMPARE(o.modeDemandeAchat, static_cast<int>(AchatJamaisDemande));
}

void TestVmrel::aProposMelangeUneSeuleFois() {
  auto f = ouvrir();
  Partie& partie = f->partie();
  int ticks = 0;
  Pilote pilote;
  pilote.actions[QStringLiteral("frmAPropos")] = [&](QWidget* w) {
    auto* d = static_cast<TfrmAPropos*>(w);
    // The timer runs at the first opening and not at the second, so ticks tells whether this
    // opening could shuffle.
    ticks = d->timer()->isActive() ? 1 : 0;
    if (ticks) {
      // The two draws are the positions to exchange: 0 and 5 swap, so ordre[0] becomes 5 and
      // ordre[5] becomes 0. place is the inverse table, hence place[5] is 0.
      alea_.ajouter({0, 5});
      d->TimerTimer();
    }
    d->findChild<QPushButton*>(QStringLiteral("Button"))->click();
  };
  f->RubriqueAProposClick();
  QCOMPARE(ticks, 1);
  QCOMPARE(partie.plateau().ordre[0], 5);
  QCOMPARE(partie.plateau().ordre[5], 0);
  QCOMPARE(partie.plateau().place[5], 0);
  QCOMPARE(alea_.graines(), 1);
  f->RubriqueAProposClick();
  QCOMPARE(ticks, 0);
  QCOMPARE(partie.plateau().ordre[0], 5);
  // The generator is seeded at each opening, even the one that no longer shuffles.
  QCOMPARE(alea_.graines(), 2);
}

void TestVmrel::chiffresDesScores() {
  struct Cas {
    // Seventeen images: up to ten unit digits in groups of three with a blank between groups, then
    // the comma and two hundredths. Leading zeros are blank (-1) except the last unit digit, so
    // zero still reads 0,00.
    uint32_t unites, centimes;
    std::array<int, 17> images;
  };
  const int V = IMAGE_VIRGULE;
  const Cas cas[] = {
      {100000000u, 0, {-1, -1, -1, 1, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, V, 0, 0}},
      {5u, 7, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 5, V, 0, 7}},
      {0u, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, V, 0, 0}},
      {4294967295u, 99, {-1, 4, -1, 2, 9, 4, -1, 9, 6, 7, -1, 2, 9, 5, V, 9, 9}},
  };
  for (const Cas& c : cas) QCOMPARE(chiffresScore(c.unites, c.centimes), c.images);
}

void TestVmrel::ordonneeEtCourbeDuGraphe() {
  struct Cas {
    int64_t milliers;
    int hauteur, attendu;
  };
  // The scale's top, 150000, is at ordinate 0 and zero is at the bottom. The height share is cut
  // to a whole number before being subtracted: 300 x 4294967 / 150000 gives 8589, and 300 - 8589 =
  // -8289.
  const Cas cas[] = {
      {0, 300, 300},         {150000, 300, 0}, {100000, 300, 100},
      {75000, 314, 157},     {149999, 300, 1}, {300000, 300, -300},  // above the scale, never wrapped round
      {4294967, 300, -8289},
  };
  for (const Cas& c : cas) QCOMPARE(ordonneeGraphe(c.milliers, c.hauteur), c.attendu);

  auto f = ouvrir();
  nouvellePartie(*f);
  Partie& partie = f->partie();
  alea_.ajouter({1, 1});
  // Turn 3 with N = 10: the curve spans three tenths of the width.
  partie.definirOptions(OptionsAffichage{false, false, false, false, false, AchatJamaisDemande});
  Pilote pilote;
  while (partie.tour() < 3) f->RubriqueContinuerClick();
  const auto courbe = courbeJoueur(partie, 0, 10, 370, 300);
  QCOMPARE(courbe.front().x(), 0);
  // Turn 3 of a span of 10 ends at 370 x 3 / 10 = 111.
  QCOMPARE(courbe.back().x(), 370 * 3 / 10);
  QCOMPARE(courbe.front().y(), ordonneeGraphe(100000, 300));
  while (partie.tour() < 25) f->RubriqueContinuerClick();
  const auto longue = courbeJoueur(partie, 0, 10, 370, 300);
  QCOMPARE(longue.front().x(), 0);
  QCOMPARE(longue.back().x(), 370);
  // Past 10 turns the curve shows just the last ten, which takes eleven points, and fills the
  // whole width.
  QCOMPARE(static_cast<int>(longue.size()), 11);
}

void TestVmrel::aideOuverteALaBonneAncre() {
  QTemporaryDir dossier;
  // The folder is created first because QFile::copy does not make missing directories.
  QVERIFY(QDir(dossier.path()).mkpath(QStringLiteral("html")));
  QVERIFY(QFile::copy(QStringLiteral(DOSSIER_SOURCES_TEST "/data/html/vmrel.html"),
                      dossier.filePath(QStringLiteral("html/vmrel.html"))));
  // The program folder is shared by the whole process. It is put back before the checks, as a
  // failed QCOMPARE leaves the function at once.
  const auto ancien = commun::dossierProgramme();
  commun::definirDossierProgramme(dossier.path().toStdString());
  TfrmBilan b(SorteBilan::Cagnottes);
  b.findChild<QPushButton*>(QStringLiteral("ButtonAide"))->click();
  // The about box's web line opens the same page; its mail line shows no address.
  auto f = ouvrir();
  TfrmAPropos apropos(f->partie());
  apropos.LabelURLClick();
  commun::definirDossierProgramme(ancien);
  // The interceptor recorded both openings, the help button's and then the web line's, so no
  // browser is started.
  QCOMPARE(ouvertures_->urls().size(), 2);
  QCOMPARE(ouvertures_->urls().front().fragment(), QStringLiteral("contexte-261"));
  QCOMPARE(ouvertures_->urls().last().toLocalFile(), dossier.filePath(QStringLiteral("html/vmrel.html")));
  const QString courriel = apropos.findChild<QLabel*>(QStringLiteral("LabelEMail"))->text();
  QVERIFY(!courriel.contains(QLatin1Char('@')) && !courriel.contains(QStringLiteral("example")));

  // Every help context has its anchor on the page.
  QFile page(QStringLiteral(DOSSIER_SOURCES_TEST "/data/html/vmrel.html"));
  QVERIFY(page.open(QIODevice::ReadOnly));
  const QString texte = QString::fromUtf8(page.readAll());
  // Checks the page in the source tree, so a context listed here without its anchor fails by name.
  for (int c : {11, 12, 21, 22, 23, 24, 27, 28, 261, 262, 263, 264, 265})
    QVERIFY2(texte.contains(QStringLiteral("id=\"%1\"").arg(ancreAide(c))), qPrintable(ancreAide(c)));
}

void TestVmrel::definitionAvantLaPremierePartie() {
  // Only "Nouvelle" chooses who plays: before any game the pawns are fixed and nothing can start.
  auto f = ouvrir();
  Pilote pilote;
  // The starting values are the opposite of what is expected, so the checks below fail if the
  // dialog was never answered.
  int pionsActifs = -1;
  bool okActif = true, aide = false;
  QString prix;
  pilote.actions[QStringLiteral("frmDefinitionJoueurs")] = [&](QWidget* w) {
    auto* d = static_cast<TfrmDefinitionJoueurs*>(w);
    pionsActifs = 0;
    for (int j = 0; j < NB_JOUEURS; ++j) pionsActifs += d->pion(j)->isEnabled();
    okActif = d->boutonOk()->isEnabled();
    prix = d->textePrix();
    for (QAction* a : d->actions()) aide = aide || a->text() == QStringLiteral("&Aide contexctuelle");
    // A disabled button ignores click(), so this must start nothing; reject() is what then closes
    // the dialog.
    d->boutonOk()->click();
    d->reject();
  };
  f->RubriqueDefinitionJoueursClick();
  QCOMPARE(pionsActifs, 0);
  QVERIFY(!okActif);
  QCOMPARE(prix, QStringLiteral("-"));
  QVERIFY(aide);
  QCOMPARE(f->partie().etat(), EtatPartie::AucunePartie);
  QVERIFY(!f->actionContinuer()->isEnabled());
  QVERIFY(!f->timerJoCrt()->isActive());
}

void TestVmrel::nomsAvecMarqueursDansLesTitres() {
  // A name is shown as typed, whatever it holds.
  FicheJoueur j;
  InitialiserJoueur(j, 0);
  // QString::arg replaces markers in the text it is given, so a name inserted before the turn
  // number would have its own %1 replaced by that number.
  j.nom = "Zoé %1%2";
  TfrmBilanSolde tour(PorteeSolde::Tour);
  tour.remplir(j, 7);
  QCOMPARE(tour.windowTitle(), QStringLiteral("Bilan du tour n°7 pour Zoé %1%2"));
  TfrmBilanSolde global(PorteeSolde::Joueur);
  global.remplir(j, 7);
  QCOMPARE(global.windowTitle(), QStringLiteral("Bilan global de Zoé %1%2 au tour n°7"));

  auto f = ouvrir();
  nouvellePartie(*f);
  Partie& partie = f->partie();
  // The name is changed before the dialog is built, because its hints are read from the game then.
  partie.joueurModifiable(1).nom = "a%1";
  TfrmChoixParis d(partie, partie.ouvrirChoixParis());
  d.show();
  QCOMPARE(d.boutonJoueur(1)->toolTip(), QStringLiteral("a%1 (Alt+2)"));
}

void TestVmrel::menuDesParisEtSesTouches() {
  auto f = ouvrir();
  nouvellePartie(*f);
  Partie& partie = f->partie();
  partie.definirCourant(0);
  TfrmChoixParis d(partie, partie.ouvrirChoixParis());
  d.show();
  QVERIFY(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  // Every item of the popup reads something, down to the submenus.
  std::function<void(const QList<QAction*>&, int&)> parcourir = [&](const QList<QAction*>& actions, int& n) {
    for (QAction* a : actions) {
      if (a->isSeparator()) continue;
      QVERIFY2(!a->text().isEmpty(), "élément de menu sans texte");
      ++n;
      // A submenu's own entry is counted as well as the entries inside it; separators are not.
      if (a->menu()) parcourir(a->menu()->actions(), n);
    }
  };
  int n = 0;
  parcourir(d.actions(), n);
  QCOMPARE(n, 2 + 4 + NB_EVENEMENTS + NB_JOUEURS + 1);
  // The keys named in the hints still press their buttons.
  QTest::keyClick(&d, Qt::Key_S, Qt::ControlModifier);
  QVERIFY(d.boutonEvenement(10)->isChecked());
  // F10 stands for the digit 0, and Alt+2 for the second player, index 1.
  QTest::keyClick(&d, Qt::Key_F10);
  QVERIFY(d.boutonEvenement(0)->isChecked());
  QTest::keyClick(&d, Qt::Key_2, Qt::AltModifier);
  QVERIFY(d.boutonJoueur(1)->isChecked());
  // Two events on one player: 2 x 139459,32. The keys therefore update the cost just as clicks do.
  QCOMPARE(d.texteCout(), QStringLiteral("278918,64"));
}

// Every command's key works: no shortcut answers to two things, none hides a title of the menu bar.
void TestVmrel::aucunConflitDeTouches() {
  // The main window is the starting point from which the helper looks for clashing shortcuts; the
  // message lists each conflict on its own line.
  auto f = ouvrir();
  QVERIFY2(commun::test::conflitsRaccourcisDesFenetres(*f).isEmpty(),
           qPrintable(commun::test::conflitsRaccourcisDesFenetres(*f).join(QLatin1Char('\n'))));
}

// Supplies main with the QApplication that widgets need. The generated .moc file is included
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestVmrel)
#include "test_fenetres.moc"
