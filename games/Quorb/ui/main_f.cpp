// Main window of the five-dice game.
#include "ui/main_f.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/messages.h"
#include "ui/dessins.h"
#include "ui/label_score.h"
#include "ui/records_f.h"

namespace quorb {

namespace {

// Builds the game window once, then keeps it in step with the game held by partie_. Player
// commands from the sheet, the dice bar and the menus go to the model first, and Afficher then
// repaints texts, colours, dice, the Suite controls and timers from what the model answers, so the
// widgets keep no game state of their own. One timer makes the dice roll and repaints just the
// dice; the other flips cligne_ and recolours the labels to make beaten records blink. The
// widgets, icons and timers must all exist before the first Afficher.
constexpr int LARGEUR_CLIENT = 240;
constexpr int HAUTEUR_CLIENT = 457;
constexpr int LARGEUR_BOUTON = 39;
constexpr int HAUTEUR_BOUTON = 38;
// Each row is a 32 pixel picture and a 10 pixel gap. The ninth row starts at 10 + 8 * 42 = 346 and
// ends at 378, which the height left for the sheet must cover.
constexpr int PAS_LIGNE = 42;
// The bar's room beside its six buttons: a thin separator before "Suite", the rest after it, so that the
// button's frame stands clear of the window's right edge instead of merging with it.
constexpr int LARGEUR_SEPARATEUR = 2;
// 240 - 6 * 39 - 2 leaves 4 pixels. Widening the buttons by a single pixel would make this
// negative and stop the build at the assertion below.
constexpr int MARGE_DROITE_BARRE = LARGEUR_CLIENT - 6 * LARGEUR_BOUTON - LARGEUR_SEPARATEUR;
static_assert(MARGE_DROITE_BARRE >= 3);

}  // namespace

// records_ is built before partie_ because the game receives a reference to it. This follows the
// declaration order in the class, so swapping the two members there would hand the game a null
// pointer's target.
TFormMain::TFormMain(commun::Aleatoire& alea, const std::filesystem::path& fichierRecords, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      records_(std::make_unique<Records>(fichierRecords)),
      partie_(std::make_unique<Partie>(alea, *records_)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Quorb"));
  setWindowIcon(iconeProgramme());
  setContextMenuPolicy(Qt::NoContextMenu);

  statut_ = new QLabel(this);
  statut_->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(statut_, 1);

  auto* centre = new QWidget(this);
  // Giving centre to the constructor installs this layout on it. creerFeuille and creerBarreDes
  // fetch it through centralWidget()->layout(), so both must run after setCentralWidget, and their
  // order puts the sheet above the bar.
  auto* pile = new QVBoxLayout(centre);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  setCentralWidget(centre);
  creerFeuille();
  creerBarreDes();
  creerMenus();

  timerDes_ = new QTimer(this);
  timerDes_->setObjectName(QStringLiteral("TimerDes"));
  // The two timers are only set up here; Afficher decides when they start.
  timerDes_->setInterval(25);
  connect(timerDes_, &QTimer::timeout, this, &TFormMain::TimerDesTimer);
  timerRecords_ = new QTimer(this);
  timerRecords_->setObjectName(QStringLiteral("TimerRecords"));
  timerRecords_->setInterval(500);
  connect(timerRecords_, &QTimer::timeout, this, &TFormMain::TimerRecordsTimer);

  formRecords_ = new TFormRecords(*records_, this);

  // Pictures are drawn once: the dice change face forty times a second.
  for (int face = 0; face <= 6; ++face)
    for (int garde = 0; garde < 2; ++garde)
      icones_[static_cast<size_t>(face)][static_cast<size_t>(garde)] = iconeDe(face, garde == 1);
  for (int i = 0; i < NB_DES; ++i) iconesRepos_[static_cast<size_t>(i)] = iconeDeRepos(i + 1);

  // Needs everything created above: it writes to the labels, buttons and both Suite actions, picks
  // from the icon arrays and tests both timers.
  Afficher();
  // The sheet and the bar fill the client area; the status line takes its share of it.
  const int hauteurFeuille = HAUTEUR_CLIENT - HAUTEUR_BOUTON - statusBar()->sizeHint().height();
  // The status bar's height is asked for after Afficher because the label's font, chosen there,
  // can change it. With a status bar of 22 pixels the sheet would get 457 - 38 - 22 = 397.
  feuille_->setFixedSize(LARGEUR_CLIENT, hauteurFeuille);
  // Taken last, once the sheet and bar have their fixed sizes, so that the hint covers them
  // together with the menu bar and status line.
  setFixedSize(sizeHint());
}

TFormMain::~TFormMain() = default;

// Places the pictures and labels by hand, without a layout, and stores them under their name
// index, the same index that afficherFeuille and appliquerCouleurTexte use to find them again.
void TFormMain::creerFeuille() {
  auto* feuille = new QWidget(centralWidget());
  feuille->setObjectName(QStringLiteral("Feuille"));
  // A plain child widget paints its palette's Window colour only with this set; without it the
  // black given by colorer would not appear.
  feuille->setAutoFillBackground(true);
  colorer(feuille, Qt::black, Qt::white);
  centralWidget()->layout()->addWidget(feuille);
  feuille_ = feuille;

  QFont police(QStringLiteral("Comic Sans MS"));
  police.setPixelSize(17);
  police.setBold(true);
  for (int i = 0; i < NB_NOMS; ++i) {
    const NomFeuille& n = nomsFeuille()[static_cast<size_t>(i)];
    const int x = i < 9 ? 24 : 136;
    // The row restarts at 0 for the right column: entry 12 lands at x = 136 and y = 10 + 3 * 42 =
    // 136.
    const int y = 10 + (i % 9) * PAS_LIGNE;

    auto* image = new QLabel(feuille);
    image->setObjectName(QStringLiteral("Image") + n.nom);
    image->setGeometry(x, y, 32, 32);
    image->setPixmap(imageFeuille(i));
    image->setToolTip(n.bulle);
    images_[static_cast<size_t>(i)] = image;

    QLabel* label = nullptr;
    // Only the categories react to a click. Totals carry code -1 and get an ordinary label.
    if (n.code >= 0) {
      auto* score = new LabelScore(feuille);
      const int code = n.code;
      // The code is captured by value, since the loop's local variables are gone when the click
      // comes.
      connect(score, &LabelScore::clique, this, [this, code] { LabelScoreCombinaisonClick(code); });
      score->setCursor(Qt::PointingHandCursor);
      label = score;
    } else {
      label = new QLabel(feuille);
    }
    label->setObjectName(QStringLiteral("LabelScore") + n.nom);
    label->setGeometry(x + 40, y + 3, 42, 26);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, 4, 0);
    label->setFont(police);
    // Lets the background chosen for the category's state show behind the score.
    label->setAutoFillBackground(true);
    label->setToolTip(n.bulle);
    labels_[static_cast<size_t>(i)] = label;
  }
}

void TFormMain::creerBarreDes() {
  auto* barre = new QFrame(centralWidget());
  barre->setObjectName(QStringLiteral("ToolBarDes"));
  barre->setFixedSize(LARGEUR_CLIENT, HAUTEUR_BOUTON);
  auto* ligne = new QHBoxLayout(barre);
  ligne->setContentsMargins(0, 0, MARGE_DROITE_BARRE, 0);
  ligne->setSpacing(0);
  for (int i = 0; i < NB_DES; ++i) {
    auto* b = new QToolButton(barre);
    const QString n = QString::number(i + 1);
    b->setObjectName(QStringLiteral("ToolButtonDe") + n);
    b->setText(QStringLiteral("Dé n°") + n);
    b->setToolTip(QStringLiteral("Relancer/Laisser le dé n°%1 (F%1)").arg(n));
    // Qt flips a checkable button by itself before it emits clicked, so the button may briefly
    // disagree with the model until ToolButtonDeClick repaints it.
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFixedSize(LARGEUR_BOUTON, HAUTEUR_BOUTON);
    b->setIconSize(QSize(32, 32));
    // Without focus, the space bar cannot press a die and the keyboard stays with the menu
    // shortcuts.
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(false);
    // The signal must be clicked and not toggled: afficherDes calls setChecked, which emits
    // toggled on a change, and each repaint would then come back as a new player command.
    connect(b, &QToolButton::clicked, this, [this, i] { ToolButtonDeClick(i); });
    ligne->addWidget(b);
    boutonsDes_[static_cast<size_t>(i)] = b;
  }
  auto* separateur = new QFrame(barre);
  separateur->setFrameShape(QFrame::VLine);
  separateur->setFrameShadow(QFrame::Sunken);
  separateur->setFixedSize(LARGEUR_SEPARATEUR, HAUTEUR_BOUTON - 8);
  ligne->addWidget(separateur);

  actionSuite_ = new QAction(QStringLiteral("Suite"), this);
  actionSuite_->setObjectName(QStringLiteral("ActionSuite"));
  actionSuite_->setToolTip(QStringLiteral("Poursuivre le jeu"));
  actionSuite_->setEnabled(false);
  connect(actionSuite_, &QAction::triggered, this, &TFormMain::ActionSuiteExecute);
  auto* suite = new QToolButton(barre);
  suite->setObjectName(QStringLiteral("ToolButtonSuite"));
  // The button follows the action's enabled state and triggers it. The menu has a separate action,
  // menuItemSuite_, so Afficher has to update both.
  suite->setDefaultAction(actionSuite_);
  suite->setToolButtonStyle(Qt::ToolButtonTextOnly);
  suite->setFixedSize(LARGEUR_BOUTON, HAUTEUR_BOUTON);
  suite->setFocusPolicy(Qt::NoFocus);
  ligne->addWidget(suite);
  centralWidget()->layout()->addWidget(barre);
}

void TFormMain::creerMenus() {
  QMenu* partie = menuBar()->addMenu(QStringLiteral("&Partie"));
  QAction* nouvelle = partie->addAction(QStringLiteral("&Nouvelle"));
  nouvelle->setObjectName(QStringLiteral("MenuItemPartieNouvelle"));
  nouvelle->setShortcut(Qt::Key_F12);
  connect(nouvelle, &QAction::triggered, this, &TFormMain::MenuItemPartieNouvelleClick);

  QMenu* combinaisons = menuBar()->addMenu(QStringLiteral("&Combinaisons"));
  for (int code = 0; code < NB_COMBINAISONS; ++code) {
    // Codes and sheet positions differ: code 6 is found at name index 10, so the code cannot index
    // nomsFeuille directly.
    const NomFeuille& n = nomsFeuille()[static_cast<size_t>(indiceNom(code))];
    QAction* a = combinaisons->addAction(libelleCombinaison(code));
    a->setObjectName(QStringLiteral("Action") + n.nom);
    a->setShortcut(toucheCombinaison(code));
    a->setToolTip(n.bulle);
    // These actions stay enabled throughout the game. A key pressed at the wrong moment reaches
    // Choisir, which refuses it.
    connect(a, &QAction::triggered, this, [this, code] { LabelScoreCombinaisonClick(code); });
  }

  QMenu* des = menuBar()->addMenu(QStringLiteral("&Dés"));
  for (int i = 0; i < NB_DES; ++i) {
    const QString n = QString::number(i + 1);
    QAction* a = des->addAction(QStringLiteral("Dé n°") + n);
    a->setObjectName(QStringLiteral("MenuItemDe") + n);
    a->setShortcut(QKeySequence(QStringLiteral("F") + n));
    a->setToolTip(QStringLiteral("Relancer/Laisser le dé n°") + n);
    // The die entries are not disabled along with the buttons, so the test is made in
    // MenuItemDeClick.
    connect(a, &QAction::triggered, this, [this, i] { MenuItemDeClick(i); });
  }
  des->addSeparator();
  menuItemSuite_ = des->addAction(QStringLiteral("&Suite"));
  menuItemSuite_->setObjectName(QStringLiteral("MenuItemSuite"));
  // The F8 key belongs to this menu entry alone. Giving it to actionSuite_ as well would make the
  // shortcut ambiguous, and Qt would then trigger neither normally.
  menuItemSuite_->setShortcut(Qt::Key_F8);
  menuItemSuite_->setToolTip(QStringLiteral("Poursuivre le jeu"));
  connect(menuItemSuite_, &QAction::triggered, this, &TFormMain::MenuItemSuiteClick);

  QMenu* aide = menuBar()->addMenu(QStringLiteral("&?"));
  QAction* records = aide->addAction(QStringLiteral("&Records"));
  records->setObjectName(QStringLiteral("MenuItemRecords"));
  records->setShortcut(Qt::Key_F10);
  connect(records, &QAction::triggered, this, &TFormMain::MenuItemRecordsClick);
  QAction* apropos = aide->addAction(QStringLiteral("À &propos..."));
  apropos->setObjectName(QStringLiteral("MenuItemAPropos"));
  apropos->setShortcut(Qt::Key_F11);
  connect(apropos, &QAction::triggered, this, &TFormMain::MenuItemAProposClick);
}

void TFormMain::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Show events also come when the window is restored after being minimised. The flag keeps it
  // where the player moved it and prevents the start-up problem from being told again.
  if (centree_) return;
  centree_ = true;
  // Moves the window by the distance between the two centres, title bar and borders included. With
  // the screen's centre at (960, 520), the frame's at (300, 250) and the position at (180, 10), it
  // goes to (840, 280).
  if (const QScreen* ecran = screen())
    move(ecran->availableGeometry().center() - frameGeometry().center() + pos());
  // A records-file problem found at start-up is told once the window is up.
  QTimer::singleShot(0, this, [this] { signalerErreurRecords(records_->chargement()); });
}

void TFormMain::MenuItemPartieNouvelleClick() {
  partie_->Nouvelle();
  // The blink restarts in its visible half, so the repaint that follows hides no text.
  cligne_ = false;
  Afficher();
}

void TFormMain::TimerDesTimer() {
  // Repaints the dice alone, and only when Rouler reports something to show, because this runs at
  // every tick. The timer is stopped from Afficher, not here.
  if (partie_->Rouler()) afficherDes();
}

void TFormMain::TimerRecordsTimer() {
  // Both halves go through the same recolouring: one hides the marked scores and the next restores
  // them. Once started, this timer is not stopped at the end of a game, so records beaten in it go
  // on blinking.
  cligne_ = !cligne_;
  for (int i = 0; i < NB_NOMS; ++i) appliquerCouleurTexte(i);
}

void TFormMain::ActionSuiteExecute() {
  // A false answer leaves the display as it is.
  if (partie_->Suite()) Afficher();
}

void TFormMain::MenuItemSuiteClick() {
  // The action's enabled state, last set by Afficher from suitePermise, serves as the guard for
  // the menu path too.
  if (actionSuite_->isEnabled()) ActionSuiteExecute();
}

void TFormMain::ToolButtonDeClick(int indice) {
  partie_->BasculerDe(indice);
  // Also when refused: the button's own toggle is undone by showing the model.
  Afficher();
}

void TFormMain::MenuItemDeClick(int indice) {
  // The range is tested first because the index is used on the array in the same condition.
  if (indice >= 0 && indice < NB_DES && boutonsDes_[static_cast<size_t>(indice)]->isEnabled())
    ToolButtonDeClick(indice);
}

// Serves clicks on the sheet and the menu keys alike. A refused choice ends silently; an accepted
// one is shown before any trouble with writing the records is reported, so the player sees the
// score already placed.
void TFormMain::LabelScoreCombinaisonClick(int code) {
  const ResultatChoix choix = partie_->Choisir(code);
  if (!choix.accepte) return;
  Afficher();
  signalerErreurRecords(choix.ecritureRecords);
}

void TFormMain::MenuItemAProposClick() {
  commun::informer(this,
                   QStringLiteral("Quorb\n\n"
                                  "Le jeu des cinq dés : treize tours de trois lancers au plus, "
                                  "treize combinaisons, un bonus de 35 points à partir de 63 "
                                  "à gauche, et des records.\n\n"
                                  "Jeu gratuit : vous pouvez le copier et le donner librement.\n"
                                  "Programme et dessins : l'équipe Qrtz.\n"
                                  "Remarques et suggestions : voyez le fichier README de la suite."),
                   QStringLiteral("À propos de Quorb"));
}

// The dialog is kept and reused; it reloads its figures each time it is shown.
void TFormMain::MenuItemRecordsClick() { formRecords_->exec(); }

void TFormMain::signalerErreurRecords(const commun::Resultat& resultat) {
  if (!resultat)
    commun::avertir(this, QString::fromStdString(resultat.erreur()), QString::fromUtf8(TITRE_ERREUR_RECORDS));
}

// To be called after any command that changes the game, as it is the only place that enables Suite
// and starts or stops the timers.
void TFormMain::Afficher() {
  afficherFeuille();
  afficherDes();
  const bool suite = partie_->suitePermise();
  actionSuite_->setEnabled(suite);
  menuItemSuite_->setEnabled(suite);
  afficherStatut(texteStatut());
  // The activity test matters because start() on a running timer begins its interval again, which
  // would delay the next roll.
  if (partie_->desRoulent() && !timerDes_->isActive()) timerDes_->start();
  if (!partie_->desRoulent() && timerDes_->isActive()) timerDes_->stop();
  if (partie_->etat() != EtatPartie::Inactive && !timerRecords_->isActive()) timerRecords_->start();
}

void TFormMain::afficherFeuille() {
  const Feuille& f = partie_->feuille();
  for (int code = 0; code < NB_COMBINAISONS; ++code) {
    // Free and struck-out categories both read 0; their colours tell them apart.
    const bool montre = f.etat(code) == EtatCombinaison::Proposee || f.etat(code) == EtatCombinaison::Gardee;
    labels_[static_cast<size_t>(indiceNom(code))]->setText(QString::number(montre ? f.score(code) : 0));
  }
  labels_[NomTotalGauche]->setText(QString::number(f.totalGauche()));
  labels_[NomBonus]->setText(QString::number(f.bonus()));
  labels_[NomCumulGauche]->setText(QString::number(f.cumulGauche()));
  labels_[NomCumulDroite]->setText(QString::number(f.cumulDroite()));
  labels_[NomTotal]->setText(QString::number(f.total()));
  for (int i = 0; i < NB_NOMS; ++i) appliquerCouleurTexte(i);
}

// Chooses both colours afresh from the model on each call, which is what brings a hidden score
// back in the other half of the blink.
void TFormMain::appliquerCouleurTexte(int i) {
  const NomFeuille& n = nomsFeuille()[static_cast<size_t>(i)];
  QColor fond = couleurs::noir;
  QColor texte = n.couleurReset;
  bool marque = false;
  // Totals skip the switch, as their code -1 is no category: they stay on black in their own
  // colour.
  if (n.code >= 0) {
    switch (partie_->feuille().etat(n.code)) {
      case EtatCombinaison::Libre:
        break;
      case EtatCombinaison::Proposee:
        fond = couleurs::marine;
        texte = couleurs::bleuClair;
        break;
      case EtatCombinaison::Gardee:
        fond = couleurs::sarcelle;
        texte = couleurs::cyan;
        break;
      case EtatCombinaison::Barree:
        fond = couleurs::rouge;
        texte = couleurs::cyan;
        break;
    }
    marque = partie_->recordCombinaisonBattu(n.code);
  } else {
    // Among the totals only the grand total can blink.
    marque = i == NomTotal && partie_->recordPartieBattu();
  }
  // A beaten record blinks: hidden in its own background every other half-second.
  if (marque && cligne_) texte = fond;
  colorer(labels_[static_cast<size_t>(i)], fond, texte);
}

void TFormMain::afficherDes() {
  for (int i = 0; i < NB_DES; ++i) {
    const De& d = partie_->des()[static_cast<size_t>(i)];
    QToolButton* b = boutonsDes_[static_cast<size_t>(i)];
    // Any value outside 0..6 is treated as no face, which keeps the index within icones_. The
    // third die then shows a greyed 3.
    const int face = d.valeur >= 0 && d.valeur <= 6 ? d.valeur : 0;
    // A die without a face (no game yet, or the game over) still shows a die, greyed out.
    b->setIcon(face == 0 ? iconesRepos_[static_cast<size_t>(i)]
                         : icones_[static_cast<size_t>(face)][d.garde ? 1 : 0]);
    b->setEnabled(d.actif);
    b->setChecked(d.garde);
  }
}

void TFormMain::afficherStatut(const QString& texte) {
  // The status texts were sized for a narrow system font: take a narrow face and shrink it until
  // the whole line fits the window's width.
  QFont police = statut_->font();
  police.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial")});
  const int largeur = LARGEUR_CLIENT - 8;
  int taille = 13;
  // Each text starts again from 13 pixels, so a short one after a long one grows back. If a text
  // measured 250, 238 and 225 pixels at sizes 13, 12 and 11, 11 would be kept for the 232
  // available.
  for (; taille > 8; --taille) {
    police.setPixelSize(taille);
    if (QFontMetrics(police).horizontalAdvance(texte) <= largeur) break;
  }
  // Needed when nothing fitted: the loop ends with taille at 8 while the font is still set to 9.
  // Size 8 is accepted without being measured.
  police.setPixelSize(taille);
  statut_->setFont(police);
  statut_->setText(texte);
}

QString TFormMain::texteStatut() const {
  switch (partie_->etat()) {
    case EtatPartie::Inactive:
      return QStringLiteral("Pour jouer, choisir \"Partie | Nouvelle\" ou [F12].");
    case EtatPartie::Finie:
      return QStringLiteral("FIN de JEU. Appuyer sur [F12] pour rejouer.");
    case EtatPartie::EnCours:
      break;
  }
  // Tested before the step, so the invitation to choose a score wins over the throw messages
  // whenever a choice is allowed.
  if (partie_->choix_permis()) return QStringLiteral("Cliquer sur le score de la combinaison à choisir.");
  // Steps 0, 2 and 4 are those where the dice roll and F8 stops them; other steps ask which dice
  // to keep.
  switch (partie_->etape()) {
    case 0:
      return QStringLiteral("Lancer n°1 : [F8] pour arrêter les dés.");
    case 2:
      return QStringLiteral("Lancer n°2: [F8] pour arrêter les dés.");
    case 4:
      return QStringLiteral("Lancer n°3: [F8] pour arrêter les dés.");
    default:
      return QStringLiteral("Garder/Relancer les dés [F1]~[F5] puis [F8].");
  }
}

}  // namespace quorb
