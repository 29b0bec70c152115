// The main window: painting of the board, the commands, the clock and the status panels.
#include "ui/plateau_f.h"

#include <QAction>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include "core/chemins.h"
#include "qt/aide.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "ui/apropos_f.h"
#include "ui/dessins.h"
#include "ui/feuille_f.h"
#include "ui/parametres_f.h"

namespace elmir {

namespace {

// Shows a game held in a Partie and turns input into calls on it. Double clicks, the two pass
// commands and clock ticks note the action in force, call the Partie and get an Issue back: an
// ignored one changes no panel, and the others go through annoncer for the message boxes and then
// RafraichirStatut, which redraws from the state. That order lets messages be read over the play
// that caused them. A plain tick rewrites the time alone. The timer follows the Partie's own clock
// state through majChrono, so code that stops it must call that again on each way out.
QString q(const std::string& s) { return QString::fromStdString(s); }

const QString FILTRE = QStringLiteral("Parties d'Elmir (*.pls);;Tous fichiers (*)");

}  // namespace

// Keeps a reference to the game and reads it at each paint, so the game must outlive the painting
// and a change needs only an update().
GrillePlateau::GrillePlateau(const Partie& partie, QWidget* parent) : QWidget(parent), partie_(partie) {
  setToolTip(QStringLiteral("Plateau de jeu"));
  setStatusTip(QStringLiteral("Plateau de jeu"));
  // The grey fill shows wherever the window is wider than the cells.
  setFixedHeight(sizeHint().height());
  setMinimumWidth(sizeHint().width());
}

// The extra pixel is for the closing line: n cells have n + 1 lines.
QSize GrillePlateau::sizeHint() const { return {NB_COLONNES * PAS + 1, NB_LIGNES * PAS + 1}; }

void GrillePlateau::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), QColor(192, 192, 192));
  g.setPen(QColor(128, 128, 128));
  for (int c = 0; c <= NB_COLONNES; ++c) g.drawLine(c * PAS, 0, c * PAS, height());
  // Horizontal lines stop at the last column, so any extra width stays plain grey.
  for (int r = 0; r <= NB_LIGNES; ++r) g.drawLine(0, r * PAS, NB_COLONNES * PAS, r * PAS);
  // A frozen state set through montrer takes the place of the live one, and it must stay alive
  // until montrer(nullptr).
  const jeu& j = figee_ ? *figee_ : partie_.etat();
  for (int c = 0; c < NB_COLONNES; ++c) {
    for (int r = 0; r < NB_LIGNES; ++r) {
      const QPoint coin = coinCase(c, r);
      // Tile, piece and marker are painted in that order, since each must cover the one before.
      if (const int t = tuileDeCase(c, r); t >= 0) g.drawPixmap(coin, tuile(t));
      const int v = j.caseA(c, r);
      // The offset of 4 centres a 32-pixel piece on a 40-pixel tile. The cell value itself serves
      // as the piece number.
      if (v >= CASE_PALET) g.drawPixmap(coin + QPoint(4, 4), piece(v));
      if (c == j.colPionDeplace && r == j.lignePionDeplace) g.drawPixmap(coin + QPoint(4, 4), piece(3));
    }
  }
}

void GrillePlateau::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Integer division rounds towards zero, so without this test a slightly negative point would
  // count as column or row 0.
  if (p.x() < 0 || p.y() < 0) return;
  const int col = p.x() / PAS, ligne = p.y() / PAS;
  // The widget can be wider than the cells, so a click to their right must be dropped here.
  if (surPlateau(col, ligne)) emit doubleClicCase(col, ligne);
}

JaugeOccupation::JaugeOccupation(QWidget* parent) : QWidget(parent) {
  setFixedWidth(7);
  setToolTip(QStringLiteral("Occupation"));
  setStatusTip(QStringLiteral("Occupation"));
}

void JaugeOccupation::definir(int maximum, int progression) {
  // Kept at 1 or more because paintEvent divides by it.
  maximum_ = std::max(1, maximum);
  progression_ = std::clamp(progression, 0, maximum_);
  update();
}

void JaugeOccupation::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), QColor(40, 80, 200));
  // Computed in 64 bits, as the progress can be near the largest int and the product would
  // overflow. A height of 400 at 50 out of 100 gives 200 red pixels, measured from the bottom.
  const int rouge = static_cast<int>(static_cast<long long>(height()) * progression_ / maximum_);
  g.fillRect(QRect(0, height() - rouge, width(), rouge), QColor(200, 40, 40));
  g.setPen(QColor(90, 90, 90));
  // drawRect with a one-pixel pen reaches one pixel beyond the given size, hence the smaller
  // rectangle.
  g.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFormPlateau::TFormPlateau(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Elmir"));
  setWindowIcon(iconeProgramme());

  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  auto* haut = new QHBoxLayout;
  haut->setSpacing(0);
  // The grid gets the window's own game, so both read the same state.
  grille_ = new GrillePlateau(partie_, centre);
  jauge_ = new JaugeOccupation(centre);
  haut->addWidget(grille_, 1);
  haut->addWidget(jauge_);
  colonne->addLayout(haut);

  StatusBarMsg_ = new QStatusBar(centre);
  StatusBarMsg_->setSizeGripEnabled(false);
  StatusBarMsg_->setFixedHeight(StatusBarMsg_->fontMetrics().height() + 6);
  colonne->addWidget(StatusBarMsg_);
  // The six panels side by side, each as wide as its longest text, the sequence taking the rest.
  auto* StatusBarPlateau = new QWidget(centre);
  StatusBarPlateau->setToolTip(QStringLiteral("Score, tour, action, séquence, joueur et temps"));
  StatusBarPlateau->setStatusTip(StatusBarPlateau->toolTip());
  auto* rangee = new QHBoxLayout(StatusBarPlateau);
  rangee->setContentsMargins(0, 1, 0, 1);
  rangee->setSpacing(1);
  QFont police = StatusBarPlateau->font();
  police.setPointSizeF(police.pointSizeF() * 0.8);
  const QFontMetrics mesure(police);
  // The order is score, turn, action, sequence, team, time. RafraichirStatut and the clock write
  // by these same indices, and this list must have an entry for each element of panneaux_.
  const std::array<const char*, 6> plusLongs{"Bleus 10-10 Rouges", "60/60",  "Déplacement",
                                             "Pion à déplacer",    "Rouges", "1:30"};
  for (size_t i = 0; i < panneaux_.size(); ++i) {
    panneaux_[i] = new QLabel(StatusBarPlateau);
    panneaux_[i]->setFont(police);
    panneaux_[i]->setFrameShape(QFrame::Panel);
    panneaux_[i]->setFrameShadow(QFrame::Sunken);
    panneaux_[i]->setMinimumWidth(mesure.horizontalAdvance(QString::fromUtf8(plusLongs[i])) + 10);
    panneaux_[i]->setAlignment(i == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    rangee->addWidget(panneaux_[i], i == 3 ? 1 : 0);
  }
  colonne->addWidget(StatusBarPlateau);
  setCentralWidget(centre);

  creerMenus();
  connect(grille_, &GrillePlateau::doubleClicCase, this, &TFormPlateau::DrawGridPlateauDblClick);
  // Each timeout makes one call to tic(), so the period is the one the Partie declares.
  TimerTemps_.setInterval(static_cast<int>(Partie::INTERVALLE_MS));
  connect(&TimerTemps_, &QTimer::timeout, this, &TFormPlateau::TimerTempsTimer);
  // Fills the panels before the window is first shown, and starts the timer if the game's clock is
  // already running.
  RafraichirStatut();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormPlateau::creerMenus() {
  // Adds one entry with its shortcut and ties it to a slot of this window that takes no argument
  // and returns nothing.
  auto ajouter = [this](QMenu* menu, const QString& texte, const QKeySequence& raccourci,
                        void (TFormPlateau::*slot)()) {
    QAction* a = menu->addAction(texte);
    a->setShortcut(raccourci);
    connect(a, &QAction::triggered, this, slot);
  };
  QMenu* partie = menuBar()->addMenu(QStringLiteral("&Partie"));
  ajouter(partie, QStringLiteral("&Nouvelle"), Qt::Key_F4, &TFormPlateau::RubriqueNouvelleClick);
  ajouter(partie, QStringLiteral("&Ouvrir"), Qt::Key_F3, &TFormPlateau::RubriqueOuvrirClick);
  ajouter(partie, QStringLiteral("&Enregistrer"), Qt::Key_F2, &TFormPlateau::RubriqueEnregistrerClick);
  ajouter(partie, QStringLiteral("Enregistrer &sous..."), Qt::SHIFT | Qt::Key_F2,
          &TFormPlateau::RubriqueEnregistrerSousClick);
  partie->addSeparator();
  QAction* quitter = partie->addAction(QStringLiteral("&Quitter"));
  quitter->setShortcut(Qt::CTRL | Qt::Key_Q);
  // Connected by hand because QWidget::close returns bool and does not fit the slot type that
  // ajouter takes.
  connect(quitter, &QAction::triggered, this, &QWidget::close);
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  ajouter(options, QStringLiteral("&Paramètres de jeu"), Qt::CTRL | Qt::Key_P,
          &TFormPlateau::RubriqueParametresClick);
  ajouter(options, QStringLiteral("&Feuille de match"), Qt::CTRL | Qt::Key_F,
          &TFormPlateau::RubriqueFeuilleDeMatchClick);
  QMenu* commandes = menuBar()->addMenu(QStringLiteral("&Commandes"));
  ajouter(commandes, QStringLiteral("&Passer l'action"), Qt::ALT | Qt::Key_Backspace,
          &TFormPlateau::RubriquePasserActionClick);
  ajouter(commandes, QStringLiteral("&Passer son tour"), Qt::SHIFT | Qt::ALT | Qt::Key_Backspace,
          &TFormPlateau::RubriquePasserTourClick);
  QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
  ajouter(aide, QStringLiteral("&Aide contextuelle"), Qt::Key_F1,
          &TFormPlateau::RubriqueAideContextuelleClick);
  ajouter(aide, QStringLiteral("&A propos..."), Qt::SHIFT | Qt::Key_F1, &TFormPlateau::RubriqueAProposClick);
}

QAction* TFormPlateau::action(const QString& texte) const {
  // The text must match exactly, mnemonic sign included: "&Nouvelle" is found, "Nouvelle" is not.
  // The first match wins, and null means there is none.
  for (QAction* a : findChildren<QAction*>())
    if (a->text() == texte) return a;
  return nullptr;
}

bool TFormPlateau::event(QEvent* e) {
  // Hints of the window's parts go to the message bar.
  if (e->type() == QEvent::StatusTip) {
    // Tips travel up from the child widgets to this window. An empty tip, sent when the pointer
    // leaves, clears the bar.
    StatusBarMsg_->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

// The about box, if asked for, blocks until it closes. Only the first argument is used: it is
// stored as the name to open, so RubriqueOuvrirClick loads it without showing a dialog.
void TFormPlateau::demarrer(const QStringList& arguments, bool aPropos) {
  if (aPropos) TFormAPropos::afficher(this);
  if (!arguments.isEmpty()) {
    nomOuverture_ = arguments.first();
    RubriqueOuvrirClick();
  }
}

void TFormPlateau::DrawGridPlateauDblClick(int col, int ligne) {
  // Noted before the move, since playing can advance the action and a refusal is titled with the
  // one that was tried.
  const int avant = partie_.etat().action;
  const Issue issue = partie_.jouer(col, ligne);
  if (issue.ignore) return;
  annoncer(issue, avant);
  RafraichirStatut();
}

// Called before the panels are rewritten: a goal or the end is read over the play that led to it.
void TFormPlateau::annoncer(const Issue& issue, int actionAvant) {
  if (issue.refus != Refus::Aucun) {
    commun::signalerErreur(this, q(texteRefus(issue.refus, partie_.etat().equipe)),
                           q(nomAction(actionAvant)));
    // A refusal stands alone: the time, goal and end messages are not looked at.
    return;
  }
  if (issue.tempsEcoule)
    commun::avertir(this, QStringLiteral("Votre temps est écoulé !\nVous devez passer votre tour !"),
                    q(nomEquipe(issue.equipeEcoulee)));
  // The goal number is the scoring team's index plus one, leaving 0 for no goal; 1 therefore names
  // team 0.
  if (issue.but != 0) {
    // The board stays as the shot left it while the goal is announced.
    if (issue.etatAuBut) grille_->montrer(&*issue.etatAuBut);
    commun::avertir(this, QStringLiteral("But des %1 !!!").arg(q(nomEquipe(issue.but - 1))),
                    QStringLiteral("Tir"));
    // Back to the live state. The pointer given above leads into `issue`, so it must not be kept
    // beyond this call.
    grille_->montrer(nullptr);
  }
  if (issue.finDeJeu) commun::informer(this, QStringLiteral("Fin de jeu"), QStringLiteral("Elmir"));
}

void TFormPlateau::RafraichirStatut() {
  const jeu& j = partie_.etat();
  panneaux_[0]->setText(QStringLiteral("Bleus %1-%2 Rouges")
                            .arg(partie_.equipe(BLEUS).nbButs)
                            .arg(partie_.equipe(ROUGES).nbButs));
  panneaux_[1]->setText(QStringLiteral("%1/%2").arg(j.numTour).arg(j.nbTours));
  panneaux_[2]->setText(q(nomAction(j.action)));
  // During placement the panel names the next pion: with none placed it reads "Pion n°1".
  panneaux_[3]->setText(j.action == ACTION_PLACEMENT
                            ? QStringLiteral("Pion n°%1").arg(partie_.equipe(j.equipe).nbPionsPlaces + 1)
                            : q(indiceSequence(j.action)));
  panneaux_[4]->setText(q(nomEquipe(j.equipe)));
  // The time panel is only reset here. While the clock runs it keeps its last text until the next
  // tick writes it, so code that needs it right at once must set it itself.
  if (j.action == ACTION_PLACEMENT || j.msRestantes == 0 || !partie_.chronoActif())
    panneaux_[5]->setText(QStringLiteral("0:00"));
  majJauge();
  majChrono();
  grille_->setCursor(curseurAction(j.action));
  grille_->update();
}

void TFormPlateau::majJauge() {
  const int bleus = partie_.equipe(BLEUS).occupation, rouges = partie_.equipe(ROUGES).occupation;
  // Summed in 64 bits so that two large counts cannot overflow before the test below.
  const long long total = static_cast<long long>(bleus) + rouges;
  // With nothing to compare, or a total too large for the gauge's int, the bar shows an even split
  // and the tooltip gives no percentages.
  if (total <= 0 || total > std::numeric_limits<int>::max()) {
    jauge_->definir(100, 50);
    jauge_->setToolTip(QStringLiteral("Occupation"));
    return;
  }
  // Red is the progress part. With 30 for Bleus and 10 for Rouges the gauge gets 10 out of 40, and
  // the tooltip reads 75,0% and 25,0%, with the French comma.
  jauge_->definir(static_cast<int>(total), rouges);
  const QLocale fr(QLocale::French);
  jauge_->setToolTip(QStringLiteral("Occupation : Bleus %1% - %2% Rouges")
                         .arg(fr.toString(bleus * 100.0 / static_cast<double>(total), 'f', 1),
                              fr.toString(rouges * 100.0 / static_cast<double>(total), 'f', 1)));
}

void TFormPlateau::majChrono() {
  if (partie_.chronoActif()) {
    // Starting an active QTimer begins its interval again, so without this test each refresh would
    // push the next tick back.
    if (!TimerTemps_.isActive()) TimerTemps_.start();
  } else {
    TimerTemps_.stop();
  }
}

void TFormPlateau::TimerTempsTimer() {
  const int avant = partie_.etat().action;
  const Issue issue = partie_.tic();
  if (issue.ignore) {
    // An ignored tick may mean that the clock is no longer active, in which case this stops the
    // timer.
    majChrono();
    return;
  }
  if (!issue.tempsEcoule) {
    // On an ordinary tick only the time changes, so the board, gauge and cursor are left alone.
    panneaux_[5]->setText(q(texteTemps(partie_.etat().msRestantes)));
    return;
  }
  // The message is read before the next team's time starts: the panels still show the team whose
  // time ran out, and the clock stays stopped until the box is closed.
  TimerTemps_.stop();
  annoncer(issue, avant);
  // Also starts the timer again through majChrono if the clock is active.
  RafraichirStatut();
}

void TFormPlateau::RubriqueNouvelleClick() {
  partie_.nouvelle();
  RafraichirStatut();
}

QString TFormPlateau::choisir(bool sauver) {
  // When this function is set, it answers in place of the dialog. Either way, the callers take an
  // empty name to mean that nothing was chosen.
  if (choixFichier_) return choixFichier_(sauver);
  commun::DemandeFichier demande;
  demande.mode = sauver ? commun::ModeFichier::Enregistrer : commun::ModeFichier::Ouvrir;
  demande.titre =
      sauver ? QStringLiteral("Enregistrer la partie en cours") : QStringLiteral("Ouvrir une partie");
  demande.filtre = FILTRE;
  demande.dossierEcriture = commun::dossierUtilisateur("Elmir");
  demande.suffixeParDefaut = QStringLiteral("pls");
  return commun::choisirFichier(this, demande);
}

void TFormPlateau::RubriqueOuvrirClick() {
  // The clock waits while the dialog is open.
  TimerTemps_.stop();
  // A name may already be waiting from demarrer. It is moved out and cleared below, so the next
  // use of the command asks again.
  if (nomOuverture_.isEmpty()) nomOuverture_ = choisir(false);
  const QString nom = nomOuverture_;
  nomOuverture_.clear();
  if (nom.isEmpty()) {
    // The timer was stopped above, so each early return has to set it going again.
    majChrono();
    return;
  }
  const commun::Resultat r = partie_.chargerFichier(nom.toStdString());
  if (!r) {
    majChrono();
    commun::signalerErreur(this, q(r.erreur()), QStringLiteral("Chargement non effectué"));
    return;
  }
  RafraichirStatut();
  // RafraichirStatut writes the time only when resetting it to zero, so the loaded time is shown
  // here instead of waiting for a tick.
  panneaux_[5]->setText(q(texteTemps(partie_.etat().msRestantes)));
}

void TFormPlateau::RubriqueEnregistrerClick() {
  // The name is asked for once and then kept, so later saves write to the same file without a
  // dialog.
  if (nomEnregistrement_.isEmpty()) nomEnregistrement_ = choisir(true);
  if (nomEnregistrement_.isEmpty()) return;
  const commun::Resultat r = partie_.enregistrerFichier(nomEnregistrement_.toStdString());
  if (!r) commun::signalerErreur(this, q(r.erreur()), QStringLiteral("Sauvegarde non effectuée"));
}

void TFormPlateau::RubriqueEnregistrerSousClick() {
  const QString nom = choisir(true);
  // Cancelling leaves the earlier name in place. A chosen one replaces it, and the plain save then
  // finds it set and does not ask a second time.
  if (nom.isEmpty()) return;
  nomEnregistrement_ = nom;
  RubriqueEnregistrerClick();
}

void TFormPlateau::RubriqueParametresClick() {
  TFormParametres dialogue(partie_.parametres(), this);
  // The dialog edits its own copy, so leaving here keeps the game's parameters as they were.
  if (dialogue.exec() != QDialog::Accepted) return;
  partie_.definirParametres(dialogue.parametres());
  RafraichirStatut();
}

void TFormPlateau::RubriqueFeuilleDeMatchClick() {
  // The sheet copies what it shows while being built, so ticks that arrive while it is open do not
  // alter it.
  TFormFeuilleDeMatch feuille(partie_.etat(), this);
  feuille.exec();
}

void TFormPlateau::RubriquePasserActionClick() {
  const int avant = partie_.etat().action;
  // Follows the same path as a double click: an ignored call returns with no message and no
  // redraw.
  const Issue issue = partie_.passerAction();
  if (issue.ignore) return;
  annoncer(issue, avant);
  RafraichirStatut();
}

void TFormPlateau::RubriquePasserTourClick() {
  const int avant = partie_.etat().action;
  const Issue issue = partie_.passerTour();
  if (issue.ignore) return;
  annoncer(issue, avant);
  RafraichirStatut();
}

void TFormPlateau::RubriqueAideContextuelleClick() { commun::ouvrirAide(this, QStringLiteral("elmir.html")); }

void TFormPlateau::RubriqueAProposClick() { TFormAPropos::afficher(this); }

}  // namespace elmir
