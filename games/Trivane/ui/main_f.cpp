// The main window: board painting, display options, human clicks and the computer's timed turn.
#include "ui/main_f.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "engine/choix.h"
#include "engine/textes.h"
#include "qt/aide.h"
#include "qt/application.h"
#include "qt/messages.h"
#include "ui/dessin.h"
#include "ui/legende_f.h"
#include "ui/param_f.h"
#include "ui/propos_f.h"
#include "ui/zone_plateau.h"

namespace trivane {

namespace {

// Turns mouse moves, clicks and timer ticks into calls on one game object, then shows the results
// on the board, in the status bar and in two information panels. A move of the pointer records the
// cell under it, and a click acts on that recorded cell. After each move, control either waits for
// a human or starts a computer turn, whose steps are paced by a timer that is stopped before the
// move's results are handled. A single word of option bits decides what is painted, and a blink
// flag flipped by a second timer is shared by the turn sign and the chosen pawn.
QString q(const std::string& s) { return QString::fromStdString(s); }

// One display option, identified by a single bit of the display word. Its position in the table is
// also its index in the arrays of menu items and tool buttons.
struct OptionAffichage {
  int bit;
  const char* rubrique;
  QKeySequence raccourci;
  const char* bulle;  // tool button hint, nullptr for the options without a button
};

// The bits are distinct powers of two from 1 to 512, so all ten together make 1023, the value used
// for showing everything. A new option needs a new bit, and that total and the loops over ten
// entries must follow.
const OptionAffichage OPTIONS[10] = {
    {1, "&Segments", QKeySequence(Qt::CTRL | Qt::Key_S), "Affichage des segments (Ctrl+S)"},
    {2, "Changement de &Joueur", QKeySequence(Qt::CTRL | Qt::Key_J),
     "Indication du changement de joueur (Ctrl+J)"},
    {4, "&Pion à déplacer", QKeySequence(Qt::CTRL | Qt::Key_P), "Indication du pion à déplacer (Ctrl+P)"},
    {8, "Pions &Capturés", QKeySequence(Qt::CTRL | Qt::Key_C), "Affichage des pions capturés (Ctrl+C)"},
    {16, "Pions &Arrivés", QKeySequence(Qt::CTRL | Qt::Key_A), "Affichage des pions arrivés (Ctrl+A)"},
    {32, "Cases de &Départ", QKeySequence(Qt::CTRL | Qt::Key_D), "Affichage des cases de départ (Ctrl+D)"},
    {64, "Cases d'arri&vée", QKeySequence(Qt::CTRL | Qt::Key_V), "Affichage des cases d'arrivée (Ctrl+V)"},
    {128, "&Numéros sur les pions", QKeySequence(Qt::CTRL | Qt::Key_N),
     "Affichage des numéros sur les pions (Ctrl+N)"},
    {256, "Captures possibles", QKeySequence(Qt::CTRL | Qt::Key_K), nullptr},
    {512, "&Heuristiques", QKeySequence(Qt::CTRL | Qt::Key_H), nullptr},
};

// Entry 0 is empty so that criterion k, from 1 to 11, is read at index k.
const char* const NOMS_CRITERES[12] = {"",
                                       "Cases du déplacement",
                                       "Distance de la ligne de départ",
                                       "Lignes de mire adverses engendrées",
                                       "Lignes de mire adverses précédentes",
                                       "Segments engendrés",
                                       "Segments précédents",
                                       "Cases segmentées engendrées",
                                       "Cases segmentées précédentes",
                                       "Pions adverses capturés",
                                       "Pions propres capturés",
                                       "Captures possibles du pion"};

const char* const TEXTE_ACCUEIL =
    "Pour jouer, choisissez la rubrique \"Nouvelle\" du menu \"Partie\" ou appuyez sur la touche F4.";

}  // namespace

// The order matters: the menus must exist before the legend, which receives its menu item, and the
// panels before the first showing, which sets their visibility.
TfrmPlateau::TfrmPlateau(commun::Aleatoire& alea, QWidget* parent)
    : QMainWindow(parent), partie_(std::make_unique<TPartie>(alea)) {
  setObjectName(QStringLiteral("frmPlateau"));
  setWindowTitle(QStringLiteral("Trivane"));
  // The layout keeps the window at least 640 by 497: the board area alone needs 640 by 450.

  auto* centre = new QWidget(this);
  auto* disposition = new QVBoxLayout(centre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  zone_ = new TZonePlateau(this);
  disposition->addWidget(zone_, 1);
  creerPanneauInformations(centre);
  disposition->addWidget(panneauHeuristiques_);
  disposition->addWidget(panneauCaptures_);
  setCentralWidget(centre);
  centre->setAutoFillBackground(true);
  QPalette pal = centre->palette();
  pal.setColor(QPalette::Window, couleurFond());
  pal.setColor(QPalette::WindowText, Qt::white);
  centre->setPalette(pal);

  creerBarreEtat();
  creerMenus();

  timerClignotement_ = new QTimer(this);
  // The flag flips at each tick, so a full on and off cycle lasts 800 ms.
  timerClignotement_->setInterval(400);
  connect(timerClignotement_, &QTimer::timeout, this, &TfrmPlateau::TimerClignotementTimer);
  timerClignotement_->start();
  timerAutomate_ = new QTimer(this);
  timerAutomate_->setObjectName(QStringLiteral("TimerAutomate"));
  // The delay between two steps of a computer turn. The timer is only configured here; it starts
  // once a computer team has made its choice.
  timerAutomate_->setInterval(2000);
  connect(timerAutomate_, &QTimer::timeout, this, &TfrmPlateau::TimerAutomateTimer);

  frmParametres_ = new TfrmParametres(this);
  frmAPropos_ = new TfrmAPropos(this);
  frmLegende_ = new TfrmLegende(this, rubriqueLegende_);
}

TfrmPlateau::~TfrmPlateau() {
  // Everything that calls back into the window goes while the game still exists.
  timerAutomate_->stop();
  timerClignotement_->stop();
  // Hiding now lets the legend's hide event uncheck its menu item while both still exist.
  frmLegende_->hide();
  frmAPropos_->hide();
  // Members are destroyed before the QObject base deletes the child widgets, so without this the
  // board area would outlive the game it shows.
  delete zone_;
  zone_ = nullptr;
}

void TfrmPlateau::creerBarreEtat() {
  // Each panel in its own sunken frame, so that two texts never read as one. The message takes
  // all the width the three small panels leave and two lines: the instruction to a human team
  // and the description of a computer move are read whole, never cut.
  const int largeurs[4] = {440, 80, 60, 50};
  const char* textes[4] = {"Message", "Joueur", "Tour", "(--,--)"};
  statusBar()->setSizeGripEnabled(false);
  for (size_t i = 0; i < 4; ++i) {
    QLabel* l = new QLabel(QString::fromUtf8(textes[i]), this);
    l->setObjectName(QStringLiteral("Panneau%1").arg(i));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setContentsMargins(3, 1, 3, 1);
    // Two text lines, the frame on both sides, and the top and bottom margins of 1 pixel each.
    const int hauteur = 2 * l->fontMetrics().lineSpacing() + 2 * l->frameWidth() + 2;
    l->setFixedHeight(hauteur);
    if (i == 0) {
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // Its text never widens the window: the window's width decides the panel's.
      l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    } else {
      // At least the width the texts they take need, whatever the font.
      static const char* const plusLongs[4][3] = {
          {}, {"Rouges", "Jaunes", "Bleus"}, {"Tour 888", "", ""}, {"Hors Jeu", "(11, 11)", "(--,--)"}};
      // The listed width is a minimum. It grows if one of the sample texts is wider in the current
      // font; the added 12 covers the two side margins of 3 and leaves 6 to spare.
      int largeur = largeurs[i];
      for (const char* t : plusLongs[i])
        if (t)
          largeur = std::max(
              largeur, l->fontMetrics().horizontalAdvance(QString::fromUtf8(t)) + 12 + 2 * l->frameWidth());
      l->setAlignment(Qt::AlignCenter);
      l->setFixedWidth(largeur);
    }
    // Only the message has a stretch factor, so it alone takes up the spare width.
    statusBar()->addWidget(l, i == 0 ? 1 : 0);
    panneaux_[i] = l;
  }
}

QWidget* TfrmPlateau::zonePlateau() const { return zone_; }
QLabel* TfrmPlateau::panneauEtat(int i) const { return panneaux_[static_cast<size_t>(i)]; }
// The last refusal is kept nowhere else than in the tooltip of the board area.
QString TfrmPlateau::refus() const { return zone_->toolTip(); }

// Builds the menus and the tool bar together, because an option's menu item and its button send
// the same bit to the same slot. Both use signals that fire on user action only, so the display
// code can set their check marks without coming back here.
void TfrmPlateau::creerMenus() {
  QMenu* partie = menuBar()->addMenu(QStringLiteral("&Partie"));
  QAction* nouvelle =
      partie->addAction(QStringLiteral("&Nouvelle..."), this, &TfrmPlateau::RubriqueNouvellePartieClick);
  nouvelle->setObjectName(QStringLiteral("RubriqueNouvellePartie"));
  nouvelle->setShortcut(QKeySequence(Qt::Key_F4));
  partie->addSeparator();
  QAction* quitter = partie->addAction(QStringLiteral("&Quitter"), this, &TfrmPlateau::RubriqueQuitterClick);
  quitter->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

  QMenu* affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
  QToolBar* barre = addToolBar(QStringLiteral("Affichage"));
  barre->setObjectName(QStringLiteral("BarreOutils"));
  barre->setMovable(false);
  barre->setIconSize(QSize(20, 20));
  for (size_t i = 0; i < 10; ++i) {
    const OptionAffichage& o = OPTIONS[i];
    QAction* a = affichage->addAction(QString::fromUtf8(o.rubrique));
    a->setObjectName(QStringLiteral("RubriqueAffichage%1").arg(o.bit));
    a->setCheckable(true);
    a->setShortcut(o.raccourci);
    const int bit = o.bit;
    connect(a, &QAction::triggered, this, [this, bit] { RubriquesAffichageClick(bit); });
    rubriquesAffichage_[i] = a;
    // An option without a hint has only its menu item, which is why the button is tested for null
    // when check marks are updated.
    if (!o.bulle) continue;
    auto* bouton = new QToolButton(barre);
    bouton->setObjectName(QStringLiteral("BoutonAffichage%1").arg(o.bit));
    bouton->setCheckable(true);
    bouton->setIcon(iconeAffichage(o.bit));
    bouton->setToolTip(QString::fromUtf8(o.bulle));
    connect(bouton, &QToolButton::clicked, this, [this, bit] { RubriquesAffichageClick(bit); });
    barre->addWidget(bouton);
    boutonsAffichage_[i] = bouton;
  }
  affichage->addSeparator();
  auto* groupe = new QActionGroup(this);
  // At most one of the two is checked, and none is a normal state: a display word other than 0 or
  // 1023 matches neither.
  groupe->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  rubriqueTout_ = affichage->addAction(QStringLiteral("&Tout"));
  rubriqueTout_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  rubriqueRien_ = affichage->addAction(QStringLiteral("&Rien"));
  rubriqueRien_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  for (QAction* a : {rubriqueTout_, rubriqueRien_}) {
    a->setCheckable(true);
    groupe->addAction(a);
  }
  connect(rubriqueTout_, &QAction::triggered, this, [this] { RubriquesAffichageClick(1023); });
  connect(rubriqueRien_, &QAction::triggered, this, [this] { RubriquesAffichageClick(0); });

  QMenu* infos = menuBar()->addMenu(QStringLiteral("&Informations"));
  QAction* aide =
      infos->addAction(QStringLiteral("&Guide d'utilisation"), this, &TfrmPlateau::RubriqueAideClick);
  aide->setShortcut(QKeySequence(Qt::Key_F1));
  rubriqueLegende_ =
      infos->addAction(QStringLiteral("&Légende..."), this, &TfrmPlateau::RubriqueLegendeClick);
  rubriqueLegende_->setObjectName(QStringLiteral("RubriqueLegende"));
  rubriqueLegende_->setCheckable(true);
  rubriqueLegende_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  QAction* propos =
      infos->addAction(QStringLiteral("A &propos..."), this, &TfrmPlateau::RubriqueAProposClick);
  propos->setObjectName(QStringLiteral("RubriqueAPropos"));
  propos->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
}

// Builds the two optional panels under the board: the criteria values, and the capture counts with
// three lines of text. Their labels are filled as the pointer enters cells.
void TfrmPlateau::creerPanneauInformations(QWidget* parent) {
  panneauHeuristiques_ = new QWidget(parent);
  panneauHeuristiques_->setObjectName(QStringLiteral("PanneauHeuristiques"));
  auto* grille = new QGridLayout(panneauHeuristiques_);
  grille->setContentsMargins(10, 2, 10, 2);
  grille->setHorizontalSpacing(6);
  for (int k = 1; k <= 11; ++k) {
    // Criterion 1 is lettered A, criterion 3 is C and criterion 11 is K. The value label's object
    // name is built from the same letter.
    const QString lettre(QChar('A' + k - 1));
    auto* titre = new QLabel(lettre, panneauHeuristiques_);
    titre->setAlignment(Qt::AlignCenter);
    auto* valeur = new QLabel(panneauHeuristiques_);
    valeur->setObjectName(QStringLiteral("Label") + lettre);
    valeur->setAlignment(Qt::AlignCenter);
    valeur->setMinimumWidth(28);
    valeur->setFrameShape(QFrame::Panel);
    valeur->setFrameShadow(QFrame::Sunken);
    for (QLabel* l : {titre, valeur}) l->setToolTip(QString::fromUtf8(NOMS_CRITERES[k]));
    grille->addWidget(titre, 0, k - 1);
    grille->addWidget(valeur, 1, k - 1);
    labelsCriteres_[static_cast<size_t>(k)] = valeur;
  }

  panneauCaptures_ = new QWidget(parent);
  panneauCaptures_->setObjectName(QStringLiteral("PanneauCaptures"));
  auto* captures = new QGridLayout(panneauCaptures_);
  captures->setContentsMargins(10, 2, 10, 6);
  const char* noms[4] = {"", "LabelNbCapturesPionsBleus", "LabelNbCapturesPionsRouges",
                         "LabelNbCapturesPionsJaunes"};
  for (int t = 1; t <= 3; ++t) {
    auto* l = new QLabel(panneauCaptures_);
    l->setObjectName(QString::fromLatin1(noms[t]));
    l->setMinimumWidth(50);
    l->setAlignment(Qt::AlignCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleurEquipe(t));
    l->setPalette(pal);
    captures->addWidget(l, t - 1, 0);
    labelsNbCaptures_[static_cast<size_t>(t)] = l;
  }
  // Makes a text label in the second column, on the given row, beside the count of the team that
  // has that row.
  auto texte = [&](const char* nom, int ligne) {
    auto* l = new QLabel(panneauCaptures_);
    l->setObjectName(QString::fromLatin1(nom));
    captures->addWidget(l, ligne, 1);
    return l;
  };
  labelCapturesPossibles_ = texte("LabelCapturesPossibles", 0);
  labelCapturesApresDepart_ = texte("LabelCapturesPossiblesApresDepart", 1);
  labelCapturable_ = texte("LabelCapturable", 2);
  captures->setColumnStretch(1, 1);
}

// The start-up display is set at the first showing only. Later showings, for instance after the
// window was minimised, must not reset the options the user has chosen.
void TfrmPlateau::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!premierAffichage_) return;
  premierAffichage_ = false;
  frmAPropos_->show();
  // 127 is the sum of the first seven bits: pawn numbers, possible captures and heuristics start
  // switched off.
  AppliquerAffichage(127);
  AfficherStatut(QString::fromUtf8(TEXTE_ACCUEIL));
  AfficherEtat();
}

// Stores the display word and brings everything that depends on it into line: check marks,
// buttons, panels and board. Changing the word elsewhere would leave the menus showing another
// state than the board.
void TfrmPlateau::AppliquerAffichage(int mot) {
  affichage_ = mot;
  for (size_t i = 0; i < 10; ++i) {
    const bool actif = AffichageActif(OPTIONS[i].bit);
    rubriquesAffichage_[i]->setChecked(actif);
    if (boutonsAffichage_[i]) boutonsAffichage_[i]->setChecked(actif);
  }
  panneauHeuristiques_->setVisible(AffichageActif(512));
  panneauCaptures_->setVisible(AffichageActif(256));
  rubriqueTout_->setChecked(mot == 1023);
  rubriqueRien_->setChecked(mot == 0);
  // The capture texts are written only while this option is on, so they are emptied here rather
  // than left to reappear out of date when the panel is shown again.
  if (!AffichageActif(256)) EffacerInformations();
  redessiner();
}

void TfrmPlateau::RubriquesAffichageClick(int tag) {
  // The two whole values replace the word; a single bit is flipped in it. From 127, option 128
  // gives 255, and choosing it again gives 127. Switching on the last missing option gives 1023,
  // which also checks the "Tout" item.
  AppliquerAffichage(tag == 1023 || tag == 0 ? tag : affichage_ ^ tag);
}

void TfrmPlateau::redessiner() { zone_->update(); }

// Paints from back to front: column headings, cells, then the numbers along the edges and the
// pawns that have left the board.
void TfrmPlateau::FormPaint(QPainter& p) {
  dessinerEnTetes(p);
  for (int l = 1; l <= NB_LIGNES; ++l)
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) DessinerCase(p, l, c);
  DessinerNumeros(p);
  DessinerPionsSortis(p);
}

void TfrmPlateau::dessinerEnTetes(QPainter& p) {
  if (!partie_->plateauExiste()) return;
  const int nb = partie_->NbJoueurs;
  for (int i = 0; i < nb; ++i) {
    // Capture columns run from the left edge, at x = 10, 50 and 90, and arrival columns from the
    // right, at 602, 562 and 522. The pawns listed below these headings use the same formulas, so
    // they must change together.
    if (AffichageActif(8)) dessinerEnTeteColonne(p, QPoint(40 * i + 10, 34), i + 1, false);
    if (AffichageActif(16)) dessinerEnTeteColonne(p, QPoint(602 - 40 * i, 34), i + 1, true);
  }
  // The team to play blinks at the top of the board.
  const TPlateau& pl = partie_->plateau();
  if (AffichageActif(2) && pl.Etat == ChoisirPion && clignotement_ && !partie_->terminee()) {
    // The signs stay centred on x = 306: two teams use 268 and 344, three use 230, 306 and 382.
    const int x0 = nb == 2 ? 268 : 230;
    dessinerSigneTour(p, QPoint(x0 + 76 * (pl.EquipeCourante - 1), 10), pl.EquipeCourante);
  }
}

// Paints one cell: background, arrival mark, then its contents. Before a game exists only a black
// hexagon is drawn, since the other steps read the board.
void TfrmPlateau::DessinerCase(QPainter& p, int l, int c) {
  const QPoint a = ancreCase(l, c);
  const bool plateau = partie_->plateauExiste();
  const QColor fond =
      AffichageActif(32) && plateau ? couleurDepart(partie_->EquipeCaseDepart(l, c)) : Qt::black;
  dessinerHexagone(p, a, fond);
  if (!plateau) return;
  const int arrivee = partie_->EquipeCaseArrivee(l, c);
  if (AffichageActif(64) && arrivee > 0) dessinerMarqueArrivee(p, a, arrivee);
  const TCase& k = partie_->caseEn(l, c);
  const TPlateau& pl = partie_->plateau();
  if (!k.estVide()) {
    const bool choisi =
        pl.Etat == ChoisirDestination && k.Equipe == pl.EquipeCourante && k.NumeroPion == pl.PionSelectionne;
    // The chosen pawn blinks by being left out during one phase. The hexagon is already painted,
    // so the cell looks empty. With the option off, the pawn is drawn in both phases.
    if (choisi && !clignotement_ && AffichageActif(4)) return;
    // Segments are drawn in empty cells only; a pawn takes their place.
    dessinerPion(p, a, k.Equipe, k.NumeroPion, AffichageActif(128));
  } else if (AffichageActif(1)) {
    const int axes[4] = {0, k.Segments[1], k.Segments[2], k.Segments[3]};
    dessinerSegments(p, a, axes);
  }
}

// Writes 1 to 11 along both upper edges and down the sides, mirrored left and right in two
// colours. For i = 7 the number 8 goes at y = 119 + 53 + 34 = 206, with base = 301 − 150 = 151, so
// the right one is at x = 646 − 151 = 495.
void TfrmPlateau::DessinerNumeros(QPainter& p) {
  QFont f(commun::familleSubstituee(QStringLiteral("Small Fonts")));
  f.setPixelSize(9);
  p.setFont(f);
  for (int i = 0; i <= 10; ++i) {
    // True for 10 and 11, whose two digits need a slight shift to the left.
    const int grand = i > 8 ? 1 : 0;
    // Rows are 17 pixels apart up to i = 5, then 34, since from there the numbers go straight down
    // instead of along a slope.
    const int y = 17 * i + 53 + (i > 5 ? 17 * (i - 5) : 0);
    const int base = 301 - 4 * grand - 30 * std::min(i, 5);
    p.setPen(QColor(0x00, 0xFF, 0x00));
    p.drawText(QRect(base + grand, y, 16, 12), Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));
    p.setPen(couleurEquipe(1));
    p.drawText(QRect(646 - base - 7 * grand, y, 16, 12), Qt::AlignLeft | Qt::AlignTop,
               QString::number(i + 1));
  }
}

// Stacks captured and arrived pawns under their headings, 32 pixels apart from y = 66. An arrived
// pawn has its own team's colour, a captured one the colour of the team it was taken from.
void TfrmPlateau::DessinerPionsSortis(QPainter& p) {
  if (!partie_->plateauExiste()) return;
  for (int i = 0; i < partie_->NbJoueurs; ++i) {
    const TJoueur& j = partie_->joueur(i + 1);
    if (AffichageActif(8))
      for (int n = 0; n < j.Prises[0] && n < 12; ++n)
        dessinerRond(p, QPoint(40 * i + 10, 32 * n + 66),
                     couleurEquipe(j.ListeCaptures[static_cast<size_t>(n + 1)]));
    if (AffichageActif(16))
      for (int n = 0; n < j.NbArrives; ++n)
        dessinerRond(p, QPoint(602 - 40 * i, 32 * n + 66), couleurEquipe(i + 1));
  }
}

void TfrmPlateau::FormMouseMove(QPoint point) {
  const QPoint k = caseSousPoint(point);
  if (k.x() == 0) {
    ligneSurvolee_ = colonneSurvolee_ = 0;
    EffacerInformations();
    panneaux_[3]->setText(QStringLiteral("Hors Jeu"));
    return;
  }
  // The criteria are worked out on entering a cell, not at each pixel of movement. Leaving the
  // board resets the recorded cell, so coming back to the same one computes them again.
  if (k.x() == ligneSurvolee_ && k.y() == colonneSurvolee_) return;
  ligneSurvolee_ = k.x();
  colonneSurvolee_ = k.y();
  panneaux_[3]->setText(QStringLiteral("(%1, %2)").arg(ligneSurvolee_).arg(colonneSurvolee_));
  // A result exists only for some cells. Without one, the capture labels are emptied so that they
  // don't describe the previous cell.
  if (const auto criteres =
          criteresDuPionChoisi(*partie_, ligneSurvolee_, colonneSurvolee_, AffichageActif(256))) {
    // Criterion 11 is passed as the number of stars to add to the count of the team to play.
    AfficherCompteursCaptures(criteres->prisesSimulees, static_cast<int>(criteres->valeurs[11]));
    if (AffichageActif(256)) {
      labelCapturesPossibles_->setText(q(criteres->texteArrivee));
      labelCapturesApresDepart_->setText(q(criteres->texteDepart));
      labelCapturable_->setText(q(criteres->texteCapturable));
    }
    AfficherHeuristiques(*criteres);
  } else {
    EffacerInformations();
  }
}

// Passes the recorded cell to the game, which alone decides what the click means. Any earlier
// refusal is removed first, so an accepted click leaves no old message behind. Only a completed
// move goes on to the next turn; choosing or releasing a pawn just refreshes the display.
void TfrmPlateau::FormMouseUp() {
  AfficherRefus(QString());
  if (!partie_->plateauExiste() || ligneSurvolee_ == 0) return;
  const ResultatClic r = partie_->cliquerCase(ligneSurvolee_, colonneSurvolee_);
  switch (r.genre) {
    case ResultatClic::Rien:
      return;
    case ResultatClic::Refus:
      AfficherRefus(q(r.refus));
      return;
    case ResultatClic::PionChoisi:
    case ResultatClic::Annulation:
      AfficherEtat();
      redessiner();
      return;
    case ResultatClic::Coup:
      apresCoup(r.coup);
      return;
  }
}

// Common end of a human or computer move: announces the teams that had to pass, then ends the game
// or hands over to a computer team. If the next team is human nothing is started, and the window
// waits for a click.
void TfrmPlateau::apresCoup(const ResultatCoup& r) {
  EffacerInformations();
  redessiner();
  for (int equipe : r.equipesPassees)
    commun::informer(this, q(textePasse(equipe)), QStringLiteral("Trivane"));
  // No computer step is requested once the game is over. The closing text goes through the refusal
  // tooltip, not the status panel.
  if (!r.partieContinue) {
    if (r.bloquee)
      commun::informer(
          this, QStringLiteral("Plus aucune équipe ne peut déplacer de pion : la partie est terminée."),
          QStringLiteral("Trivane"));
    AfficherRefus(QStringLiteral("Partie terminée."));
  } else if (partie_->estTourAutomate()) {
    JouerAutomate();
  }
  AfficherEtat();
}

// Takes the first step of a computer turn at once, without waiting for the timer. The status is
// written before the step because the choice is computed in this thread, and the window handles no
// events until it is done.
void TfrmPlateau::JouerAutomate() {
  AfficherStatut(q(texteReflexionAutomate(*partie_)));
  montrerPasAutomate(partie_->PasAutomate());
}

void TfrmPlateau::TimerAutomateTimer() {
  // A tick that arrives while a step is still being handled, from an event loop run inside it, is
  // dropped. Otherwise the game would advance twice.
  if (automateOccupe_) return;
  automateOccupe_ = true;
  AfficherRefus(QString());
  montrerPasAutomate(partie_->PasAutomate());
  automateOccupe_ = false;
}

// Shows one step of a computer turn and sets the timer for the next. A choice starts it; an
// announcement leaves it running, so the following tick, two seconds later, carries on; a move, or
// nothing to do, stops it.
void TfrmPlateau::montrerPasAutomate(const ResultatPas& pas) {
  switch (pas.genre) {
    case ResultatPas::Rien:
      timerAutomate_->stop();
      return;
    case ResultatPas::Choix:
      EffacerInformations();
      AfficherStatut(q(texteJeuAutomate(*partie_)));
      timerAutomate_->start();
      return;
    case ResultatPas::Annonce:
      AfficherStatut(q(texteCoupAutomate(*partie_, pas.choix)));
      AfficherEtat();
      redessiner();
      return;
    case ResultatPas::Coup:
      // The stop must come before the end of move handling, which may start the timer for another
      // computer team. Stopped afterwards, that team's turn would never advance.
      timerAutomate_->stop();
      apresCoup(pas.coup);
      return;
  }
}

// Refreshes the team and turn panels from the game, and the message too when a human is to play.
// Without a board those two panels are emptied and the message is left as it is.
void TfrmPlateau::AfficherEtat() {
  if (!partie_->plateauExiste()) {
    panneaux_[1]->clear();
    panneaux_[2]->clear();
    return;
  }
  const int equipe = partie_->plateau().EquipeCourante;
  // A computer team's status is written by the steps of its turn.
  if (!partie_->estTourAutomate()) AfficherStatut(q(texteEtat(*partie_)));
  panneaux_[1]->setText(QString::fromUtf8(nomEquipe(equipe)));
  panneaux_[2]->setText(q(texteTour(*partie_)));
}

void TfrmPlateau::AfficherStatut(const QString& texte) {
  panneaux_[0]->setText(texte);
  panneaux_[0]->setToolTip(texte);
  // Painted immediately rather than at the next pass of the event loop, so that the text is
  // visible during a computation that starts right after.
  panneaux_[0]->repaint();
}

// An empty text withdraws the message and its popup. Otherwise the text stays as the area's
// tooltip and also pops up at the pointer, provided the area is visible.
void TfrmPlateau::AfficherRefus(const QString& texte) {
  zone_->setToolTip(texte);
  if (texte.isEmpty())
    QToolTip::hideText();
  else if (zone_->isVisible())
    QToolTip::showText(QCursor::pos(), texte, zone_);
}

// Writes the capture count of each team, then adds k stars to that of the team to play: a count of
// 2 with k = 3 reads "2***".
void TfrmPlateau::AfficherCompteursCaptures(const std::array<int, 4>& prises, int k) {
  if (!AffichageActif(256)) return;
  for (size_t t = 1; t <= 3; ++t) labelsNbCaptures_[t]->setText(QString::number(prises[t]));
  const int equipe = partie_->plateau().EquipeCourante;
  if (equipe >= 1 && equipe <= 3) {
    QLabel* l = labelsNbCaptures_[static_cast<size_t>(equipe)];
    l->setText(l->text() + QString(k, QChar('*')));
  }
}

// Empties the capture labels only. The criteria values stay on show until the next ones replace
// them.
void TfrmPlateau::EffacerInformations() {
  for (size_t t = 1; t <= 3; ++t) labelsNbCaptures_[t]->clear();
  labelCapturesPossibles_->clear();
  labelCapturesApresDepart_->clear();
  labelCapturable_->clear();
}

void TfrmPlateau::AfficherHeuristiques(const TCriteres& c) {
  for (size_t k = 1; k <= 11; ++k) labelsCriteres_[k]->setText(QString::number(c.valeurs[k]));
}

// Flips the phase read by the turn sign and the chosen pawn, then repaints. Nothing blinks before
// a game exists.
void TfrmPlateau::TimerClignotementTimer() {
  if (!partie_->plateauExiste()) return;
  clignotement_ = !clignotement_;
  redessiner();
}

void TfrmPlateau::RubriqueNouvellePartieClick() {
  // The computer's announced move waits while the dialog is open; it is dropped if a game starts.
  const bool enAttente = timerAutomate_->isActive();
  timerAutomate_->stop();
  // The dialog receives a copy to fill in, so cancelling leaves the current game untouched.
  TPartie nouvelle(*partie_);
  if (frmParametres_->Executer(*partie_, nouvelle) == QDialog::Accepted) {
    commencerPartie(nouvelle);
  } else if (enAttente) {
    // The pending step comes after a full new delay, not just what was left of the old one.
    timerAutomate_->start();
  }
}

// Replaces the contents of the game object rather than the object itself, so references to it stay
// valid. The timer is stopped first: a leftover tick would play a step in the new game. If a
// computer team begins, its turn starts straight away.
void TfrmPlateau::commencerPartie(const TPartie& nouvelle) {
  timerAutomate_->stop();
  automateOccupe_ = false;
  *partie_ = nouvelle;
  EffacerInformations();
  AfficherRefus(QString());
  redessiner();
  if (partie_->estTourAutomate()) JouerAutomate();
  AfficherEtat();
}

void TfrmPlateau::RubriqueQuitterClick() { close(); }

void TfrmPlateau::RubriqueAideClick() { commun::ouvrirAide(this, QStringLiteral("trivane.html")); }

void TfrmPlateau::RubriqueLegendeClick() {
  // The window's visibility decides, not the check mark, which Qt has already flipped by the time
  // this slot runs.
  if (frmLegende_->isVisible())
    frmLegende_->hide();
  else
    frmLegende_->show();
}

void TfrmPlateau::RubriqueAProposClick() {
  // Showing a window that is already visible has no effect, so it is hidden first to make it
  // appear anew.
  frmAPropos_->hide();
  frmAPropos_->show();
}

}  // namespace trivane
