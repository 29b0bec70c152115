/*
 * Builds the main window and links the player, the game engine and the other windows. Menu actions
 * start games, throws and settings on the Partie, which receives this window at construction; the
 * methods from informer onwards show messages, dice, choices and reports and pass the answers
 * back. Most of these refresh the views first, so that the board agrees with what the player is
 * being asked or told. A timer started by the first new game drives the blink of the current
 * player's square, using phase_ and the cell it last adopted.
 */
#include "ui/plt_f.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/messages.h"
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
#include "ui/scores_f.h"
#include "ui/textes.h"

namespace vmrel {

namespace {

const QString TITRE = QStringLiteral("Vimarel");

}  // namespace

TfrmPlateau::TfrmPlateau(commun::Aleatoire& alea, bool aProposAuDemarrage, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      alea_(alea),
      partie_(std::make_unique<Partie>(alea, *this)),
      aProposAuDemarrage_(aProposAuDemarrage) {
  setObjectName(QStringLiteral("frmPlateau"));
  setWindowTitle(TITRE);
  setWindowIcon(iconeProgramme());

  auto* centre = new QWidget(this);
  auto* pile = new QVBoxLayout(centre);
  pile->setContentsMargins(1, 1, 1, 1);
  // The board keeps a reference to this Partie, as does the graph, so a new game must restart the
  // same object and not replace it.
  grille_ = new GrillePlateau(*partie_, centre);
  connect(grille_, &GrillePlateau::caseCliquee, this, &TfrmPlateau::AfficherCase);
  pile->addWidget(grille_);
  setCentralWidget(centre);

  // The description of a square and "Tour de <name>" both need the window's width: the square
  // takes the first line of the status bar, the turn and the player the second.
  statusBar()->setSizeGripEnabled(false);
  auto* barre = new QWidget(this);
  auto* lignes = new QGridLayout(barre);
  lignes->setContentsMargins(0, 0, 0, 0);
  lignes->setSpacing(2);
  const char* initiaux[3] = {"", "Tour", "Joueur"};
  for (int i = 0; i < 3; ++i) {
    panneaux_[i] = new QLabel(QString::fromUtf8(initiaux[i]), barre);
    panneaux_[i]->setObjectName(QStringLiteral("Panneau%1").arg(i));
    panneaux_[i]->setFrameShape(QFrame::StyledPanel);
    panneaux_[i]->setFrameShadow(QFrame::Sunken);
  }
  // Panel 0 spans both columns of the first line; below it the turn has a fixed minimum and the
  // player's name takes the remaining width.
  lignes->addWidget(panneaux_[0], 0, 0, 1, 2);
  lignes->addWidget(panneaux_[1], 1, 0);
  lignes->addWidget(panneaux_[2], 1, 1);
  lignes->setColumnStretch(1, 1);
  panneaux_[1]->setMinimumWidth(80);
  statusBar()->addWidget(barre, 1);

  // Must come before the connections to rubriqueScores_ and rubriqueEvolution_ below, which it
  // creates.
  creerMenus();

  timerJoCrt_ = new QTimer(this);
  timerJoCrt_->setObjectName(QStringLiteral("TimerJoCrt"));
  // Half a second per phase, so a full blink lasts one second. The timer stays stopped until a
  // game is started.
  timerJoCrt_->setInterval(500);
  connect(timerJoCrt_, &QTimer::timeout, this, &TfrmPlateau::TimerJoCrtTimer);

  scores_ = new TfrmScores(*partie_, this);
  evolution_ = new TfrmEvolution(*partie_, this);
  // Keeps the check mark right when the window is closed by its own button. setChecked does not
  // emit triggered, so this cannot loop back into the menu handler.
  connect(scores_, &TfrmScores::visibiliteChangee, rubriqueScores_, &QAction::setChecked);
  connect(evolution_, &TfrmEvolution::visibiliteChangee, rubriqueEvolution_, &QAction::setChecked);
  // These windows are created once and reused for the whole session, with this window as their
  // parent; the bet and placement dialogs are built anew for each choice.
  des_ = new TfrmDes(this);
  direction_ = new TfrmChoixDirection(this);
  caseDes_ = new TfrmCaseDes(this);
  bilanLancers_ = new TfrmBilan(SorteBilan::Lancers, this);
  bilanCagnottes_ = new TfrmBilan(SorteBilan::Cagnottes, this);
  bilanTour_ = new TfrmBilanSolde(PorteeSolde::Tour, this);
  bilanJoueur_ = new TfrmBilanSolde(PorteeSolde::Joueur, this);
  bilanParis_ = new TfrmBilan(SorteBilan::Paris, this);
  adjustSize();
  // The size is frozen last, once the menus, the board and the panels can all count in the size
  // hint.
  setFixedSize(sizeHint());
  // The top left corner leaves the space on the right to the windows that placerADroite puts
  // there.
  move(0, 0);
}

TfrmPlateau::~TfrmPlateau() = default;

void TfrmPlateau::creerMenus() {
  QMenu* partie = menuBar()->addMenu(QStringLiteral("&Partie"));
  QAction* nouvelle = partie->addAction(QStringLiteral("&Nouvelle"));
  nouvelle->setObjectName(QStringLiteral("RubriqueNouvelle"));
  nouvelle->setShortcut(QKeySequence(Qt::Key_F4));
  connect(nouvelle, &QAction::triggered, this, &TfrmPlateau::RubriqueNouvelleClick);
  // Saved games are not part of this game: the items stay disabled.
  const struct {
    const char* texte;
    QKeyCombination touche;
  } inactifs[3] = {{"&Ouvrir", QKeyCombination(Qt::Key_F3)},
                   {"&Enregistrer", QKeyCombination(Qt::Key_F2)},
                   {"&Enregistrer sous...", Qt::SHIFT | Qt::Key_F2}};
  for (const auto& i : inactifs) {
    QAction* a = partie->addAction(QString::fromUtf8(i.texte));
    a->setShortcut(QKeySequence(i.touche));
    a->setEnabled(false);
  }
  partie->addSeparator();
  QAction* quitter = partie->addAction(QStringLiteral("&Quitter"));
  connect(quitter, &QAction::triggered, this, &QWidget::close);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  QAction* joueurs = options->addAction(QStringLiteral("Définition des &Joueurs..."));
  joueurs->setObjectName(QStringLiteral("RubriqueDefinitionJoueurs"));
  joueurs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  connect(joueurs, &QAction::triggered, this, &TfrmPlateau::RubriqueDefinitionJoueursClick);

  // An action placed directly on the menu bar, so that a single click throws the dice. It stays
  // disabled until a new game succeeds.
  continuer_ = menuBar()->addAction(QStringLiteral("&Continuer la partie !"));
  continuer_->setObjectName(QStringLiteral("RubriqueContinuer"));
  continuer_->setEnabled(false);
  connect(continuer_, &QAction::triggered, this, &TfrmPlateau::RubriqueContinuerClick);

  QMenu* affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
  rubriqueScores_ = affichage->addAction(QStringLiteral("&Scores"));
  rubriqueScores_->setObjectName(QStringLiteral("RubriqueScores"));
  rubriqueScores_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  rubriqueScores_->setCheckable(true);
  connect(rubriqueScores_, &QAction::triggered, this, &TfrmPlateau::RubriqueScoresClick);
  rubriqueEvolution_ = affichage->addAction(QStringLiteral("&Evolution"));
  rubriqueEvolution_->setObjectName(QStringLiteral("RubriqueEvolution"));
  rubriqueEvolution_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  rubriqueEvolution_->setCheckable(true);
  connect(rubriqueEvolution_, &QAction::triggered, this, &TfrmPlateau::RubriqueEvolutionClick);
  affichage->addSeparator();
  QAction* infos = affichage->addAction(QStringLiteral("&Fenêtres d'informations..."));
  infos->setObjectName(QStringLiteral("RubriqueFenetresInformations"));
  infos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  connect(infos, &QAction::triggered, this, &TfrmPlateau::RubriqueFenetresInformationsClick);

  QMenu* aide = menuBar()->addMenu(QStringLiteral("&?"));
  // One action for the menu and the board's right click: two on Shift+F1 would leave the key dead.
  aide->addAction(installerAideContextuelle(this, AidePlateau));
  QAction* index = aide->addAction(QStringLiteral("&Index"));
  index->setShortcut(QKeySequence(Qt::Key_F1));
  connect(index, &QAction::triggered, this, [this] { ouvrirAideContexte(this, 0); });
  aide->addSeparator();
  QAction* propos = aide->addAction(QStringLiteral("À &propos"));
  propos->setObjectName(QStringLiteral("RubriqueAPropos"));
  connect(propos, &QAction::triggered, this, &TfrmPlateau::RubriqueAProposClick);
}

TfrmBilan* TfrmPlateau::frmBilan(SorteBilan sorte) const {
  switch (sorte) {
    case SorteBilan::Lancers:
      return bilanLancers_;
    case SorteBilan::Cagnottes:
      return bilanCagnottes_;
    // Kinds other than Lancers and Cagnottes share the bets window; a new SorteBilan value would
    // land there too unless it gets its own case.
    default:
      return bilanParis_;
  }
}

// `panneau` must be 0 to 2, as it is not checked.
QString TfrmPlateau::textePanneau(int panneau) const { return panneaux_[panneau]->text(); }

void TfrmPlateau::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Show events also come when the window is hidden and shown again; the start-up step must run
  // once.
  if (dejaMontre_) return;
  dejaMontre_ = true;
  // The about box opens once the board is on screen, as its first showing shuffles the order.
  if (aProposAuDemarrage_) QTimer::singleShot(0, this, &TfrmPlateau::RubriqueAProposClick);
}

// Puts a window beside the board's right edge, `decalage` pixels below its top. QRect::right() is
// the last column inside the frame: with a frame from 0 to 419, the window starts at 425 and five
// pixels stay free.
void TfrmPlateau::placerADroite(QWidget* fenetre, int decalage) {
  const QRect cadre = frameGeometry();
  fenetre->move(cadre.right() + 6, cadre.top() + decalage);
}

// Brings the views in line with the game. Panel 0 is left alone, so the description of a square
// survives. The board's repaint is only queued, and is carried out by whichever event loop runs
// next, including that of a dialog opened straight afterwards.
void TfrmPlateau::rafraichir() {
  grille_->update();
  if (partie_->etat() != EtatPartie::AucunePartie) {
    panneaux_[1]->setText(QStringLiteral("Tour %1").arg(partie_->tour()));
    // A negative index means that no player's turn is under way, so no name is shown.
    panneaux_[2]->setText(partie_->indexOrdre() >= 0 ? QStringLiteral("Tour de %1")
                                                           .arg(QString::fromStdString(
                                                               partie_->joueur(partie_->joueurCourant()).nom))
                                                     : QStringLiteral("Joueur"));
  }
  scores_->rafraichir();
  evolution_->rafraichir();
}

void TfrmPlateau::RubriqueNouvelleClick() {
  TfrmDefinitionJoueurs definition(partie_->definition(), true, this);
  // Cancelling leaves the current game as it is, since the Partie has not been touched yet.
  if (definition.exec() != QDialog::Accepted) return;
  if (const commun::Resultat r = partie_->nouvellePartie(definition.definition()); !r) {
    commun::avertir(this, QString::fromStdString(r.erreur()), TITRE);
    return;
  }
  // Windows already open stay where the player has put them.
  if (scores_->isHidden()) {
    placerADroite(scores_);
    scores_->show();
  }
  if (evolution_->isHidden()) {
    // The graph goes under the scores, so the scores must be shown first: the height of a window's
    // frame is not known before it is on screen.
    placerADroite(evolution_, scores_->frameGeometry().height() + 6);
    evolution_->show();
  }
  // Showing the other windows may take the focus; the board takes it back so that its shortcuts
  // answer.
  activateWindow();
  // An even phase makes the next tick adopt the new current player's square instead of going on
  // with the old one.
  phase_ = 0;
  continuer_->setEnabled(true);
  timerJoCrt_->start();
  panneaux_[0]->clear();
  rafraichir();
}

void TfrmPlateau::RubriqueContinuerClick() {
  // Also covers direct calls, which a disabled menu item does not stop.
  if (!continuer_->isEnabled()) return;
  // A throw runs through modal dialogs; the menu stays out of reach until it ends.
  continuer_->setEnabled(false);
  partie_->lancer();
  // If the throw ended the game, the item stays disabled until a new one starts.
  continuer_->setEnabled(partie_->etat() == EtatPartie::EnCours);
  rafraichir();
}

void TfrmPlateau::RubriqueDefinitionJoueursClick() {
  // Who plays is chosen by a new game only: here the pawns stay fixed, before the first game too.
  TfrmDefinitionJoueurs definition(partie_->definition(), false, this);
  if (definition.exec() != QDialog::Accepted) return;
  if (const commun::Resultat r = partie_->redefinirJoueurs(definition.definition()); !r) {
    commun::avertir(this, QString::fromStdString(r.erreur()), TITRE);
    return;
  }
  rafraichir();
}

// Shows or hides the scores, putting them back beside the board at each showing.
void TfrmPlateau::RubriqueScoresClick() {
  if (scores_->isVisible()) {
    scores_->hide();
  } else {
    placerADroite(scores_);
    scores_->show();
  }
  // A checkable action has already flipped its mark when triggered arrives, so the mark is set
  // again from what is really visible.
  rubriqueScores_->setChecked(scores_->isVisible());
}

void TfrmPlateau::RubriqueEvolutionClick() {
  if (evolution_->isVisible()) {
    evolution_->hide();
  } else {
    placerADroite(evolution_, scores_->frameGeometry().height() + 6);
    evolution_->show();
  }
  rubriqueEvolution_->setChecked(evolution_->isVisible());
}

void TfrmPlateau::RubriqueFenetresInformationsClick() {
  // The dialog starts from the present options, and its own are applied only if accepted.
  TfrmPrmAffInfo options(partie_->options(), this);
  if (options.exec() == QDialog::Accepted) partie_->definirOptions(options.options());
}

void TfrmPlateau::RubriqueAProposClick() {
  TfrmAPropos propos(*partie_, this);
  propos.exec();
  // Seeding after the box closes makes the seed depend on how long the player left it open.
  // Without the start-up box, this window leaves the generator it was given unseeded until the
  // menu opens one.
  alea_.Randomize();
}

// Moves the blink on by one phase. From phase 0 it adopts the player's square and goes to 1, drawn
// black with the pawn; the next tick goes to 2, normal colour with the pawn hidden; the third
// looks up the position again.
void TfrmPlateau::TimerJoCrtTimer() {
  if (partie_->etat() == EtatPartie::AucunePartie) return;
  const FicheJoueur& j = partie_->joueur(partie_->joueurCourant());
  // With the pawn off the board there is no square to blink, and the phase waits too.
  if (!j.surPlateau()) return;
  if (phase_ % 2 == 0) {
    // The square being left must be redrawn, or a pawn hidden in its last phase would stay missing
    // there.
    grille_->repeindreCase(colonneClignotement_, ligneClignotement_);
    colonneClignotement_ = j.colonne;
    ligneClignotement_ = j.ligne;
  }
  ++phase_;
  grille_->definirClignotement(true, phase_, colonneClignotement_, ligneClignotement_);
  grille_->repeindreCase(colonneClignotement_, ligneClignotement_);
}

void TfrmPlateau::AfficherCase(int colonne, int ligne) {
  // Cells arrive from caseAtteinte as well as from clicks, so the bounds are checked here again.
  if (colonne < 0 || colonne >= COTE || ligne < 0 || ligne >= COTE) return;
  // A square with no description leaves the previous text in place.
  if (const auto texte = descriptionCase(partie_->plateau().at(colonne, ligne)))
    panneaux_[0]->setText(QString::fromStdString(*texte));
}

void TfrmPlateau::informer(const std::string& message) {
  rafraichir();
  commun::informer(this, QString::fromStdString(message), TITRE);
}

bool TfrmPlateau::demanderAchat(const std::string& question) {
  rafraichir();
  return commun::demanderOuiNon(this, QString::fromStdString(question), TITRE);
}

// The argument is not used: the same window asks, whatever value is passed.
int TfrmPlateau::choisirDirection(int) {
  placerADroite(direction_);
  return direction_->choisir();
}

void TfrmPlateau::montrerDes(int d1, int d2) {
  placerADroite(des_);
  des_->lancer(d1, d2);
}

int TfrmPlateau::choisirPlacement(int joueur, int d1, int d2) {
  const FicheJoueur& j = partie_->joueur(joueur);
  TfrmChoixPlacement placement(
      j.colonne, j.ligne, d1, d2, [this](int c, int l) { grille_->definirCadre(c, l); }, this);
  placerADroite(&placement);
  return placement.choisir();
}

void TfrmPlateau::caseAtteinte(int colonne, int ligne) {
  AfficherCase(colonne, ligne);
  rafraichir();
}

void TfrmPlateau::montrerResultatCase(const ResultatCase& resultat) {
  placerADroite(caseDes_);
  // The dice are read from the board's state, not from the result.
  caseDes_->montrer(resultat, partie_->plateau().d1, partie_->plateau().d2);
}

void TfrmPlateau::montrerBilan(Bilan& bilan) {
  rafraichir();
  TfrmBilan* fenetre = frmBilan(bilan.sorte);
  placerADroite(fenetre);
  fenetre->montrer(bilan);
}

bool TfrmPlateau::choisirParis(const ChoixParis& propose, ChoixParis& choix) {
  rafraichir();
  // Built for this one choice, since it starts from the bets proposed now. The caller's `choix`
  // receives the answer, and the return value tells whether one was made.
  TfrmChoixParis paris(*partie_, propose, this);
  placerADroite(&paris);
  return paris.choisir(choix);
}

void TfrmPlateau::montrerBilanTour(int joueur) {
  rafraichir();
  placerADroite(bilanTour_);
  // Reads the turn number when shown, so the report must be opened before the game moves on to the
  // next turn.
  bilanTour_->montrer(partie_->joueur(joueur), partie_->tour());
}

void TfrmPlateau::montrerBilanJoueur(int joueur) {
  rafraichir();
  placerADroite(bilanJoueur_);
  bilanJoueur_->montrer(partie_->joueur(joueur), partie_->tour());
}

}  // namespace vmrel
