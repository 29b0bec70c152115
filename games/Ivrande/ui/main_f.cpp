// The main window of the camp game and its turn handlers.
#include "ui/main_f.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <cmath>

#include "core/ecriture_atomique.h"
#include "engine/fichier_brd.h"
#include "qt/aide.h"
#include "qt/application.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "ui/parametres_f.h"
#include "ui/vue_plateau.h"

namespace ivrande {

namespace {

// Turns keys, clicks, menu commands and timer ticks into calls on partie_, which holds the game,
// then redraws from it. A turn starts with typed letters, goes on with a click on an empty cell
// and a direction from the popup, and ends with the found words shown one per tick of timerMots_.
// While those words are on show, opening, saving, passing and placing are refused. Files are
// loaded and saved with their log beside them, and the display options are read at construction
// and written back when the window closes.
const QString FILTRE = QStringLiteral("Parties d'Ivrande (*.brd);;Tous fichiers (*)");

// Takes red from the high byte and blue from the low one: 0x00008C gives red 0, green 0, blue 140.
// Bits above the 24th are ignored.
QColor couleurRgb(uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString depuisChemin(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// An arrow pointing the way of a direction, as the board draws it.
// A cell of the board with an arrow leaving it the way the letters will go, 32 x 32.
QIcon iconeDirection(int direction) {
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The board's cells are hexagons with a vertex at the top: the same outline, around the centre.
  QPolygonF hexagone;
  // The -90 puts the first vertex at the top, since y grows downwards: k = 0 gives (16, 1.5) and k
  // = 1 about (28.6, 8.8).
  for (int k = 0; k < 6; ++k) {
    const double angle = (60.0 * k - 90.0) * 3.14159265358979 / 180.0;
    hexagone << QPointF(16 + 14.5 * std::cos(angle), 16 + 14.5 * std::sin(angle));
  }
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(QColor(255, 250, 220));
  p.drawPolygon(hexagone);
  // Converts a step in rows and columns to screen axes: the difference moves sideways, the sum
  // moves down. A step of DR 0, DC 1 gives (750, 433), of length about 866, so the arrow points to
  // the lower right, 30 degrees below the horizontal. The step must not be zero, because n divides
  // everything below.
  const double dx = (DC[static_cast<size_t>(direction)] - DR[static_cast<size_t>(direction)]) * 750.0;
  const double dy = (DR[static_cast<size_t>(direction)] + DC[static_cast<size_t>(direction)]) * 433.0;
  const double n = std::hypot(dx, dy);
  // Dividing by n makes each arrow the same length whatever its direction: 12 pixels ahead of the
  // centre and 7 behind it. For the step (750, 433) the tip lands near (26.4, 22).
  const QPointF bout(16 + 12 * dx / n, 16 + 12 * dy / n), queue(16 - 7 * dx / n, 16 - 7 * dy / n);
  p.setPen(QPen(QColor(0, 0, 140), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(queue, bout);
  // Unit vectors across the shaft and back along it. The head is a triangle from the tip to two
  // points 8 pixels back and 5 to either side.
  const QPointF normal(-dy / n, dx / n), retour(-dx / n, -dy / n);
  p.setBrush(QColor(0, 0, 140));
  p.drawPolygon(QPolygonF{bout, bout + 8 * retour + 5 * normal, bout + 8 * retour - 5 * normal});
  return QIcon(image);
}

}  // namespace

// Builds the child widgets first, then the menus and the status bar, then reads the options and
// draws. The order matters: afficher() goes through horloges_, which creerBarreEtat() fills, and
// appliquerOptions() needs the board, the letters label and the log in place.
TFormMain::TFormMain(const dictionnaire& dico, const commun::Horloge& horloge,
                     std::filesystem::path dossierReglages, QWidget* parent)
    : QMainWindow(parent),
      partie_(dico, horloge),
      dossierReglages_(std::move(dossierReglages)),
      vue_(new VuePlateau(partie_, this)),
      lettres_(new QLabel(this)),
      journal_(new QTextEdit(this)),
      etatCase_(new QLabel(this)),
      etatCoord_(new QLabel(this)),
      popupPlacer_(new QMenu(this)),
      timerMots_(new QTimer(this)),
      timerReflexion_(new QTimer(this)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Ivrande"));
  resize(848, 600);

  auto* centre = new QWidget(this);
  auto* h = new QHBoxLayout(centre);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  h->addWidget(vue_, 1);
  auto* droite = new QWidget(centre);
  droite->setObjectName(QStringLiteral("PanelDroite"));
  droite->setFixedWidth(200);
  auto* v = new QVBoxLayout(droite);
  v->setContentsMargins(0, 0, 0, 0);
  lettres_->setObjectName(QStringLiteral("LabelLettresAPlacer"));
  lettres_->setToolTip(QStringLiteral("Lettres à placer sur le plateau de jeu"));
  lettres_->setAlignment(Qt::AlignCenter);
  lettres_->setAutoFillBackground(true);
  lettres_->setMinimumHeight(44);
  // The label gets its own black on white, so the background colour that appliquerOptions() sets
  // on the window does not reach it.
  QPalette blanc = lettres_->palette();
  blanc.setColor(QPalette::Window, Qt::white);
  blanc.setColor(QPalette::WindowText, Qt::black);
  lettres_->setPalette(blanc);
  v->addWidget(lettres_);
  journal_->setObjectName(QStringLiteral("RichEdit"));
  journal_->setReadOnly(true);
  journal_->setLineWrapMode(QTextEdit::NoWrap);
  journal_->setToolTip(QStringLiteral("Evolution du jeu et scores"));
  // Neither the log nor the board may take the focus: typed letters have to arrive at the window's
  // keyPressEvent().
  journal_->setFocusPolicy(Qt::NoFocus);
  // The log lines up its scores with spaces, so it needs a fixed-width face. The style hint asks
  // for one even if the family found is missing.
  QFont fixe(commun::familleSubstituee(QStringLiteral("Courier New")));
  fixe.setStyleHint(QFont::Monospace);
  fixe.setPointSize(8);
  journal_->setFont(fixe);
  v->addWidget(journal_, 1);
  h->addWidget(droite);
  setCentralWidget(centre);
  vue_->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::StrongFocus);

  creerMenus();
  creerBarreEtat();

  // Set up but not started: choisirDirection() starts it after an accepted placement, and it then
  // shows one more word each second.
  timerMots_->setObjectName(QStringLiteral("TimerAfficheMotsTrouves"));
  timerMots_->setInterval(1000);
  connect(timerMots_, &QTimer::timeout, this, &TFormMain::TimerAfficheMotsTrouvesTimer);
  timerReflexion_->setObjectName(QStringLiteral("TimerReflexion"));
  // Ten checks a second keep the clock from visibly skipping a second. The timer runs from the
  // start, and its handler returns at once when there is no clock to update.
  timerReflexion_->setInterval(100);
  connect(timerReflexion_, &QTimer::timeout, this, &TFormMain::TimerReflexionTimer);
  timerReflexion_->start();

  connect(vue_, &VuePlateau::survol, this, &TFormMain::survol);
  connect(vue_, &VuePlateau::clic, this, &TFormMain::clicPlateau);

  // closeEvent() writes to this same path, so the choices of one run are found by the next.
  options_ = Options::lire(dossierReglages_ / Options::NOM_FICHIER);
  appliquerOptions();
  afficher();
}

TFormMain::~TFormMain() = default;

void TFormMain::creerMenus() {
  // Adds one command and returns its action. An empty key sequence leaves the command without a
  // shortcut. The slot's type is left open because Quitter connects to a QWidget member and the
  // others to members of this class.
  auto ajouter = [this](QMenu* menu, const QString& texte, const char* nom, QKeySequence touche, auto slot) {
    QAction* a = menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    if (!touche.isEmpty()) a->setShortcut(touche);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* partie = menuBar()->addMenu(QStringLiteral("&Partie"));
  ajouter(partie, QStringLiteral("&Nouvelle..."), "MenuItemNouvellePartie", QKeySequence(Qt::Key_F4),
          &TFormMain::MenuItemNouvellePartieClick);
  ajouter(partie, QStringLiteral("&Ouvrir..."), "MenuItemOuvrir", QKeySequence(Qt::Key_F3),
          &TFormMain::MenuItemOuvrirClick);
  ajouter(partie, QStringLiteral("&Enregistrer"), "MenuItemEnregistrer", QKeySequence(Qt::Key_F2),
          &TFormMain::MenuItemEnregistrerClick);
  ajouter(partie, QStringLiteral("Enregistrer &sous..."), "MenuItemEnregistrerSous",
          QKeySequence(Qt::SHIFT | Qt::Key_F2), &TFormMain::MenuItemEnregistrerSousClick);
  partie->addSeparator();
  // Goes through close(), so that closeEvent() asks its question and writes the options, just as
  // when the window is closed by its frame.
  ajouter(partie, QStringLiteral("&Quitter"), "MenuItemQuitter", QKeySequence(Qt::ALT | Qt::Key_F4),
          &QWidget::close);
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  ajouter(options, QStringLiteral("&Police..."), "MenuItemOptionsPolice", {},
          &TFormMain::MenuItemOptionsPoliceClick);
  ajouter(options, QStringLiteral("&Couleur de fond..."), "MenuItemOptionsCouleurFond", {},
          &TFormMain::MenuItemOptionsCouleurFondClick);
  QMenu* action = menuBar()->addMenu(QStringLiteral("&Action"));
  ajouter(action, QStringLiteral("&Passer son tour"), "MenuItemPasserSonTour",
          QKeySequence(Qt::CTRL | Qt::Key_P), &TFormMain::MenuItemPasserSonTourClick);
  QMenu* aide = menuBar()->addMenu(QStringLiteral("&?"));
  ajouter(aide, QStringLiteral("&Règle du jeu et utilisation"), "MenuItemAide", QKeySequence(Qt::Key_F1),
          &TFormMain::MenuItemAideClick);
  ajouter(aide, QStringLiteral("À &propos d'Ivrande"), "MenuItemAPropos",
          QKeySequence(Qt::SHIFT | Qt::Key_F1), &TFormMain::MenuItemAProposClick);

  popupPlacer_->setObjectName(QStringLiteral("PopupMenuPlacer"));
  // Three columns of two: the two directions of each axis one above the other.
  auto* grille = new QWidget(popupPlacer_);
  grille->setObjectName(QStringLiteral("GrilleDirections"));
  auto* disposition = new QGridLayout(grille);
  disposition->setContentsMargins(2, 2, 2, 2);
  disposition->setSpacing(2);
  // Pairs of direction number and label, listed column by column: the first two fill the left
  // column from top to bottom, the next two the middle one. The number is what placer() receives.
  const std::pair<int, const char*> directions[] = {{6, "10h"},  {5, "  8h"}, {1, "  0h"},
                                                    {4, "  6h"}, {2, "  2h"}, {3, "  4h"}};
  int rang = 0;
  for (const auto& [d, texte] : directions) {
    auto* a = new QAction(iconeDirection(d), QString::fromLatin1(texte), popupPlacer_);
    a->setObjectName(QStringLiteral("MenuItemPlacer%1h").arg(heureDirection(d)));
    a->setData(d);
    // A click on a widget embedded in a menu does not close the menu, hence the explicit hide().
    // It comes first, so that the popup is gone before choisirDirection() can open a message.
    connect(a, &QAction::triggered, this, [this, d] {
      popupPlacer_->hide();
      choisirDirection(d);
    });
    auto* bouton = new QToolButton(grille);
    bouton->setDefaultAction(a);
    bouton->setIconSize(QSize(32, 32));
    bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bouton->setAutoRaise(true);
    // Even ranks go to the top row and odd ones below. The label for 2h has rank 4, hence row 0,
    // column 2.
    disposition->addWidget(bouton, rang % 2, rang / 2);
    ++rang;
  }
  auto* contenu = new QWidgetAction(popupPlacer_);
  contenu->setDefaultWidget(grille);
  popupPlacer_->addAction(contenu);
}

void TFormMain::creerBarreEtat() {
  QStatusBar* barre = statusBar();
  barre->setObjectName(QStringLiteral("StatusBar"));
  barre->setSizeGripEnabled(false);
  etatCase_->setObjectName(QStringLiteral("StatusCase"));
  etatCoord_->setObjectName(QStringLiteral("StatusCoordonnees"));
  etatCoord_->setAlignment(Qt::AlignCenter);
  etatCoord_->setMinimumWidth(60);
  barre->addWidget(etatCase_, 1);
  barre->addPermanentWidget(etatCoord_);
  // Makes a label for each possible camp, whatever the game in play, and afficher() shows those it
  // needs. The index is the camp number, starting at 1, as in partie_.
  for (int i = 1; i <= NB_CAMPS_MAX; ++i) {
    auto* l = new QLabel(barre);
    l->setObjectName(QStringLiteral("Horloge%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(44);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleurRgb(couleurTexte(i)));
    l->setPalette(pal);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    barre->addPermanentWidget(l);
    horloges_[static_cast<size_t>(i)] = l;
  }
}

// Pushes options_ to the widgets, at start-up and after each change. The substituted family is
// used for drawing but not stored back, so a font missing on this machine keeps its name in the
// settings.
void TFormMain::appliquerOptions() {
  const QString famille = commun::familleSubstituee(QString::fromStdString(options_.police));
  vue_->definirPolice(famille);
  QFont f(famille);
  f.setPointSize(18);
  f.setBold(true);
  lettres_->setFont(f);
  const QColor fond = couleurRgb(options_.fondRgb());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, fond);
  setPalette(pal);
  vue_->definirFond(fond);
  // A text edit paints its background with the Base role, not Window, so the colour set on the
  // window would not show in the log.
  QPalette pj = journal_->palette();
  pj.setColor(QPalette::Base, fond);
  journal_->setPalette(pj);
}

// Redraws the letters, clocks, log and board from partie_, without changing the game. Handlers
// that change the game call it afterwards, since nothing here tells the window of a change by
// itself.
void TFormMain::afficher() {
  lettres_->setText(QString::fromStdString(partie_.lettres()));
  const int n = partie_.nombreDeCamps();
  for (int i = 1; i <= NB_CAMPS_MAX; ++i) {
    QLabel* l = horloges_[static_cast<size_t>(i)];
    // A clock shows only with a board, for a camp that takes part, and when the game displays
    // clocks. With two camps, labels 1 and 2 show and the others are hidden.
    const bool visible = partie_.aUnPlateau() && i <= n && partie_.horlogesVisibles();
    l->setVisible(visible);
    if (visible) l->setText(QString::fromStdString(Partie::texteHorloge(partie_.tempsCamp(i))));
  }
  afficherJournal();
  vue_->update();
}

// Rebuilds the log from its segments instead of adding the new ones, so it also comes out right
// after a new game or an opened file. Each segment carries its own colour and style.
void TFormMain::afficherJournal() {
  const auto& segments = partie_.journal().texte().segments();
  journal_->clear();
  QTextCursor curseur = journal_->textCursor();
  curseur.movePosition(QTextCursor::End);
  for (const auto& s : segments) {
    QTextCharFormat format;
    format.setForeground(couleurRgb(s.style.couleur));
    format.setFontWeight(s.style.gras ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.style.italique);
    format.setFontUnderline(s.style.souligne);
    curseur.insertText(QString::fromStdString(s.texte), format);
  }
  journal_->setTextCursor(curseur);
  // Clearing the text loses the scroll position, so the view is sent to the bottom, where the
  // latest entries are.
  journal_->verticalScrollBar()->setValue(journal_->verticalScrollBar()->maximum());
}

// Follows the mouse over the board. Without a board or off its cells, the cursor and both status
// texts are reset, so nothing remains from the last cell.
void TFormMain::survol(int r, int c, bool valide) {
  if (!partie_.aUnPlateau() || !valide) {
    unsetCursor();
    etatCase_->clear();
    etatCoord_->clear();
    return;
  }
  const hexagone& h = partie_.plat().cellule(r, c);
  setCursor(partie_.peutCapitaliser(r, c) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // A zero letter marks an empty cell: the description is then blank, while the coordinates below
  // are still given.
  etatCase_->setText(h.lettre ? QStringLiteral("Lettre %1 %2 Valeur %3")
                                    .arg(QChar::fromLatin1(h.lettre))
                                    .arg(QString::fromUtf8(NOM_CAMP[h.camp]))
                                    .arg(h.nombre)
                              : QString());
  etatCoord_->setText(QStringLiteral("(%1,%2)").arg(r).arg(c));
}

// Acts on the cell recorded by the last hover, not on a position sent with the click, so the hover
// must have been handled first. An empty cell opens the direction menu; other clicks are offered
// to capitaliser().
void TFormMain::clicPlateau() {
  if (!partie_.enCours()) return;
  const plateau& p = partie_.plat();
  const int r = p.ligne_survolee, c = p.colonne_survolee;
  if (!p.case_valide(r, c)) return;
  if (!partie_.motsEnAffichage() && p.cellule(r, c).lettre == 0) {
    // The cell is kept on the menu, because the mouse may pass over other cells before a direction
    // is picked. popup() returns at once, and choisirDirection() reads these two properties later.
    popupPlacer_->setProperty("ligne", r);
    popupPlacer_->setProperty("colonne", c);
    popupPlacer_->popup(vue_->mapToGlobal(vue_->centreCase(r, c)));
    return;
  }
  if (partie_.capitaliser(r, c)) {
    // The mouse has not moved, so no hover will refresh the cursor: it is worked out again here,
    // as the cell may no longer qualify.
    setCursor(partie_.peutCapitaliser(r, c) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    afficher();
  }
}

// Second half of a placement, after clicPlateau() has stored the cell. The state is tested again
// because the game may have changed since the menu opened, and the properties are invalid if no
// cell was ever clicked.
void TFormMain::choisirDirection(int direction) {
  if (!partie_.enCours() || partie_.motsEnAffichage()) return;
  const QVariant r = popupPlacer_->property("ligne"), c = popupPlacer_->property("colonne");
  if (!r.isValid() || !c.isValid()) return;
  const auto res = partie_.placer(r.toInt(), c.toInt(), direction);
  // Done before the result is looked at, so the window is already up to date behind the message of
  // a refusal. A refusal returns without starting the word display, and the turn stays with the
  // same camp.
  afficher();
  if (!res) {
    commun::avertir(this, QString::fromStdString(res.erreur()), QStringLiteral("Placement incorrect"));
    return;
  }
  timerMots_->start();
}

// One tick shows one word. When afficherMotSuivant() returns false the timer stops, but the window
// is still redrawn once, to show the state reached at the end of the display.
void TFormMain::TimerAfficheMotsTrouvesTimer() {
  if (!partie_.afficherMotSuivant()) timerMots_->stop();
  afficher();
}

// Updates the clock of the camp in play alone; the others do not run, and afficher() sets them all
// when the game changes. Camp 0 means nobody is playing and has no label.
void TFormMain::TimerReflexionTimer() {
  if (!partie_.aUnPlateau() || !partie_.horlogesVisibles() || partie_.plat().camp_courant == 0) return;
  const int i = partie_.plat().camp_courant;
  const QString texte = QString::fromStdString(Partie::texteHorloge(partie_.tempsCamp(i)));
  // The text changes once a second but is computed ten times, so the comparison spares needless
  // repaints. For example, 185000 ms reads " 3:05" until the next full second.
  if (horloges_[static_cast<size_t>(i)]->text() != texte) horloges_[static_cast<size_t>(i)]->setText(texte);
}

// Feeds letters and Backspace to the game, and passes other keys to the base class. With no game
// in progress, every key goes there.
void TFormMain::keyPressEvent(QKeyEvent* e) {
  if (!partie_.enCours()) return QMainWindow::keyPressEvent(e);
  bool change = false;
  if (e->key() == Qt::Key_Backspace) {
    change = partie_.effacerLettre();
  } else {
    const QString t = e->text().toUpper();
    // The size test comes first because keys such as the arrows have no text, and t[0] would then
    // be out of range. It also drops "ß", whose upper case is "SS". An accented letter stays
    // outside A to Z and goes to the base class.
    if (t.size() == 1 && t[0] >= QLatin1Char('A') && t[0] <= QLatin1Char('Z'))
      change = partie_.taper(t[0].toLatin1());
    else
      return QMainWindow::keyPressEvent(e);
  }
  if (change) afficher();
}

// Starts a game without asking anything; the caller settles that beforehand. The word timer is
// stopped first, or a tick left from the last game would act on the new one.
void TFormMain::commencer(int cote, int optionCamps, int maxLettres) {
  timerMots_->stop();
  partie_.nouvelle_partie(cote, optionCamps, maxLettres);
  // A new game has no file yet: "Enregistrer" asks for a name rather than overwrite the last game.
  fichier_.clear();
  afficher();
}

void TFormMain::MenuItemNouvellePartieClick() {
  // The dialog receives the current board if there is one, otherwise a null pointer. Cancelling it
  // leaves the game untouched.
  TFormParametres dialogue(partie_.aUnPlateau() ? &partie_.plat() : nullptr, this);
  if (dialogue.exec() != QDialog::Accepted) return;
  commencer(dialogue.cote(), dialogue.optionCamps(), dialogue.maxLettres());
}

// True when the caller may go on. With no game in progress the test stops there and no question
// appears.
bool TFormMain::confirmerAbandon(const QString& question) {
  return !partie_.enCours() || commun::demanderOuiNon(this, question, QStringLiteral("Confirmation"));
}

// Opens the given file, or asks for one when the path is empty. Each step that can fail returns
// before fichier_ is set, so a cancelled or failed opening leaves the name of the current file as
// it was.
void TFormMain::ouvrir(const std::filesystem::path& chemin) {
  if (partie_.motsEnAffichage()) return;
  if (!confirmerAbandon(QStringLiteral("Êtes-vous sûr(e) de vouloir abandonner la partie en cours ?")))
    return;
  std::filesystem::path nom = chemin;
  if (nom.empty()) {
    const QString choisi = commun::choisirFichier(this, {commun::ModeFichier::Ouvrir,
                                                         QStringLiteral("Ouvrir une partie d'Ivrande"),
                                                         FILTRE,
                                                         dossierReglages_,
                                                         {},
                                                         {}});
    if (choisi.isEmpty()) return;
    nom = choisi.toStdString();
  }
  // The size given is that of a game with the largest board and the most letters, plus 16 bytes of
  // margin, so a game at both limits still fits.
  auto octets = commun::lireFichier(nom, tailleFichierBrd(COTE_MAX, MAX_LETTRES_MAX, Partie::VERSION) + 16);
  if (!octets) {
    commun::signalerErreur(this, QStringLiteral("Impossible de lire le fichier !"),
                           QStringLiteral("Erreur à l'ouverture du fichier"));
    return;
  }
  timerMots_->stop();
  // A damaged file is refused whole: the game in progress stays as it was and the program open.
  const auto lu = charger_partie(*octets, partie_);
  if (!lu) {
    commun::signalerErreur(this,
                           QStringLiteral("Une erreur est survenue lors de la lecture du fichier.\n\n%1\n\n"
                                          "La partie en cours est conservée.")
                               .arg(QString::fromStdString(lu.erreur())),
                           QStringLiteral("Erreur lors de la lecture du fichier"));
    return;
  }
  fichier_ = nom;
  // The old log is emptied before the new one is read, so that a missing log file cannot leave the
  // last game's text under this one. That case is not fatal: the game is open and the status bar
  // says so for five seconds.
  partie_.journal().vider();
  const auto journal = partie_.journal().charger(Journal::cheminRtf(nom));
  if (!journal)
    statusBar()->showMessage(QStringLiteral("Journal de la partie introuvable ou illisible."), 5000);
  afficher();
}

// A given path is used as it is, whatever the value of sous. Without one, the current file is
// used, unless sous is set or there is no file yet, and then the player is asked.
void TFormMain::enregistrer(bool sous, const std::filesystem::path& chemin) {
  if (!partie_.enCours() || partie_.motsEnAffichage()) return;
  std::filesystem::path nom = chemin.empty() ? fichier_ : chemin;
  if (chemin.empty() && (sous || nom.empty())) {
    QString choisi = commun::choisirFichier(this, {commun::ModeFichier::Enregistrer,
                                                   QStringLiteral("Enregistrer la partie d'Ivrande sous..."),
                                                   FILTRE,
                                                   dossierReglages_,
                                                   depuisChemin(fichier_),
                                                   {}});
    if (choisi.isEmpty()) return;
    // Only a name without any suffix is completed: "essai" becomes "essai.brd", while "essai.2" is
    // kept as typed.
    if (QFileInfo(choisi).suffix().isEmpty()) choisi += QStringLiteral(".brd");
    nom = choisi.toStdString();
  }
  const auto ecrit = enregistrerFichier(nom, partie_);
  if (!ecrit) {
    commun::signalerErreur(
        this, QStringLiteral("Impossible de créer le fichier !\n\nFichier utilisé ? Chemin accessible ?"),
        QStringLiteral("Erreur à la création du fichier"));
    return;
  }
  // Recorded once the game is on disk, so a failed save keeps the earlier name. A log that cannot
  // be written after this is reported, but the game file still counts as saved.
  fichier_ = nom;
  if (!partie_.journal().enregistrer(Journal::cheminRtf(nom)))
    commun::signalerErreur(this, QStringLiteral("Le journal de la partie n'a pas pu être enregistré."),
                           QStringLiteral("Erreur lors de l'écriture du fichier"));
  afficher();
}

// The game itself decides whether passing is allowed, and refuses it in the first round, for
// instance; its reason is shown as the warning.
void TFormMain::MenuItemPasserSonTourClick() {
  if (!partie_.enCours() || partie_.motsEnAffichage()) return;
  const auto res = partie_.passer();
  if (!res) commun::avertir(this, QString::fromStdString(res.erreur()), QStringLiteral("Action impossible"));
  afficher();
}

// Builds the font given to the font dialog: the board's font at the label's size, with its family
// and style replaced by those of the face really found.
QFont TFormMain::policeEnUsage() const {
  // The settings may name a font this machine lacks: the dialog opens on the one the letters are
  // really drawn with, not on the first of its list.
  QFont police = vue_->policeLettres();
  police.setPointSize(lettres_->font().pointSize());
  const QFontInfo dessinee(police);
  police.setFamily(dessinee.family());
  // The dialog finds its style by name. Left to itself it names the style after the weight, in the
  // program's language ("Gras"), which the font's own list ("Bold") lacks, and falls back on the
  // list's first entry: give it the name of the face really drawn.
  const QStringList styles = QFontDatabase::styles(dessinee.family());
  if (styles.contains(dessinee.styleName())) {
    police.setStyleName(dessinee.styleName());
  } else {
    // When the drawn face's style name is not in the list, the first style with the same boldness
    // and slant is taken. If none fits, the style name is left alone.
    for (const QString& style : styles)
      if (QFontDatabase::bold(dessinee.family(), style) == police.bold() &&
          QFontDatabase::italic(dessinee.family(), style) == police.italic()) {
        police.setStyleName(style);
        break;
      }
  }
  return police;
}

void TFormMain::MenuItemOptionsPoliceClick() {
  bool ok = false;
  const QFont choisie = QFontDialog::getFont(&ok, policeEnUsage(), this);
  if (!ok) return;
  // Only the family is kept: the size and weight picked in the dialog are dropped, since
  // appliquerOptions() sets the letters label to 18 points bold.
  options_.police = choisie.family().toStdString();
  appliquerOptions();
}

void TFormMain::MenuItemOptionsCouleurFondClick() {
  const QColor c = QColorDialog::getColor(couleurRgb(options_.fondRgb()), this);
  // Cancelling the dialog returns an invalid colour, and the background then stays as it is.
  if (!c.isValid()) return;
  // rgb() carries the opacity in its top byte, which the mask removes: opaque red 0xFFFF0000 is
  // stored as 0xFF0000, the layout couleurRgb() reads.
  options_.definirFondRgb(static_cast<uint32_t>(c.rgb() & 0xFFFFFF));
  appliquerOptions();
}

void TFormMain::MenuItemAideClick() { commun::ouvrirAide(this, QStringLiteral("Ivrande.html")); }

void TFormMain::MenuItemAProposClick() {
  commun::informer(
      this,
      QStringLiteral("Ivrande\n\nJeu de mots en camps sur un plateau hexagonal, pour deux, trois ou six "
                     "camps.\n\nLa liste de mots est tirée du dictionnaire français de Debian "
                     "(hunspell-fr)."),
      QStringLiteral("À propos d'Ivrande"));
}

// Asks before leaving a game in progress; a refusal ignores the event and the window stays. A
// finished game closes without a question, and the game itself is not saved here.
void TFormMain::closeEvent(QCloseEvent* e) {
  if (partie_.enCours() &&
      !commun::demanderOuiNon(this,
                              QStringLiteral("Êtes-vous sûr(e) de vouloir quitter la partie en cours ?"),
                              QStringLiteral("Confirmation"))) {
    e->ignore();
    return;
  }
  // Stopped before any warning opens, because a message box runs its own event loop in which the
  // word timer would go on ticking.
  timerMots_->stop();
  // The window goes anyway: a settings file that cannot be written only costs the choices of this
  // run, but the player is told.
  const commun::Resultat ecrit = options_.ecrire(dossierReglages_ / Options::NOM_FICHIER);
  if (!ecrit)
    commun::avertir(
        this,
        QStringLiteral("Les options (police, couleur du fond) n'ont pas pu être enregistrées.\n\n") +
            QString::fromStdString(ecrit.erreur()),
        QStringLiteral("Erreur lors de l'écriture du fichier"));
  e->accept();
}

}  // namespace ivrande
