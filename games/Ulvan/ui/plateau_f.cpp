// Main window: menus and commands, the pacing of computer turns, the engine's observer and dialogues.
#include "ui/plateau_f.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>

#include "core/chemins.h"
#include "core/format.h"
#include "engine/fichiers/parametres.h"
#include "engine/fichiers/sauvegarde.h"
#include "engine/records/records.h"
#include "qt/aide.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "ui/apropos_f.h"
#include "ui/messages_f.h"
#include "ui/nomjo_f.h"
#include "ui/records_f.h"
#include "ui/scores_f.h"
#include "ui/zone_plateau.h"

namespace ulvan {

namespace {
// Runs the main window and paces the game around the engine held in partie_. demarrerTour is the
// centre: from the state of the turn it sets the input mode for a human, queues one computer turn
// or waits on timer_, and the commands that move the game on come back to it. The engine calls the
// window back as its observer and for its dialogues, at times from inside a running turn. occupe_
// marks that time, so that commands such as a new game or a pass are refused, and
// fermetureDemandee_ puts off closing until the engine has returned.
const QString ETAT_CONTINUER = QStringLiteral(
    "Choisissez la rubrique \"Partie\" | \"Continuer\" ou appuyez sur Alt+C pour poursuivre le jeu.");
const QString ETAT_INTERROMPRE = QStringLiteral(
    "Choisissez la rubrique \"Partie\" | \"Interrompre\" ou appuyez sur Alt+I pour faire une pause.");
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The order matters. Partie is built on records_; the score, log and record windows exist before
// the window becomes the observer, because the callbacks use them without a test; and the menus
// come before the first look-up of an action.
TfrmPlateau::TfrmPlateau(const Dictionnaire& dico, commun::Aleatoire& alea, const commun::Horloge& horloge,
                         commun::Registre& registre, const std::filesystem::path& fichierIni, QWidget* parent)
    : QMainWindow(parent), alea_(alea), ini_(fichierIni) {
  setWindowTitle(QString::fromUtf8(TITRE_PROGRAMME));
  records_ = std::make_unique<Records>(registre);
  partie_ = std::make_unique<Partie>(dico, alea, horloge, *records_);
  zone_ = new ZonePlateau(*this);
  setCentralWidget(zone_);
  etat_ = new QLabel(this);
  etat_->setMinimumWidth(100);
  // Two lines: the longest instructions would not fit on one beside a 640-pixel board.
  etat_->setWordWrap(true);
  // A fixed height keeps the window from changing size with the length of the text.
  etat_->setFixedHeight(2 * etat_->fontMetrics().lineSpacing() + 2);
  statusBar()->addWidget(etat_, 1);
  jauge_ = new QProgressBar(this);
  jauge_->setMaximumWidth(140);
  jauge_->setTextVisible(false);
  jauge_->hide();
  statusBar()->addPermanentWidget(jauge_);
  statusBar()->setSizeGripEnabled(false);

  scores_ = new TfrmScores(*partie_, this);
  messages_ = new TfrmMessages(this);
  parametresF_ = new TfrmParametresAutomates(ini_, this);
  recordsF_ = new TfrmRecords(*records_, this);
  nomJoueurs_ = new TfrmNomJoueurs(this);
  creerMenus();
  partie_->definirObservateur(this);
  partie_->definirDialogues(this);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &TfrmPlateau::TimerTimer);
  action(QStringLiteral("RubriqueEnregistrerMessages"))
      ->setChecked(parametresF_->parametres().enregistrer_messages);
  actualiserMenus();
  // The window takes the size its layout asks for and the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The members, partie_ among them, are destroyed after this body, so the engine is detached first
// and cannot call a window that is half gone.
TfrmPlateau::~TfrmPlateau() {
  partie_->definirObservateur(nullptr);
  partie_->definirDialogues(nullptr);
}

QWidget* TfrmPlateau::zonePlateau() const { return zone_; }
QString TfrmPlateau::texteEtat() const { return etat_->text(); }
// Finds a command by the object name given to ajouter. An unknown name gives null and the callers
// here do not test for it, so a name changed in creerMenus must change everywhere.
QAction* TfrmPlateau::action(const QString& nom) const { return findChild<QAction*>(nom); }

QAction* TfrmPlateau::ajouter(QMenu* menu, const QString& nom, const QString& texte,
                              const QKeySequence& touche, void (TfrmPlateau::*methode)()) {
  auto* a = menu->addAction(texte);
  a->setObjectName(nom);
  a->setShortcut(touche);
  connect(a, &QAction::triggered, this, methode);
  return a;
}

void TfrmPlateau::creerMenus() {
  // Alt+P belongs to "Passer son tour": the menu opens on its R.
  auto* partie = menuBar()->addMenu(QStringLiteral("Pa&rtie"));
  connect(partie, &QMenu::aboutToShow, this, &TfrmPlateau::MenuPartieClick);
  ajouter(partie, "RubriqueNouvelle", "&Nouvelle", Qt::Key_F4, &TfrmPlateau::RubriqueNouvelleClick);
  ajouter(partie, "RubriqueOuvrir", "&Ouvrir", Qt::Key_F3, &TfrmPlateau::RubriqueOuvrirClick);
  partie->addSeparator();
  ajouter(partie, "RubriqueEnregistrer", "&Enregistrer", Qt::Key_F2, &TfrmPlateau::RubriqueEnregistrerClick);
  ajouter(partie, "RubriqueEnregistrerSous", "En&registrer sous...", Qt::SHIFT | Qt::Key_F2,
          &TfrmPlateau::RubriqueEnregistrerSousClick);
  partie->addSeparator();
  ajouter(partie, "RubriquePasserSonTour", "&Passer son tour", Qt::ALT | Qt::Key_P,
          &TfrmPlateau::RubriquePasserSonTourClick);
  ajouter(partie, "RubriqueContinuer", "&Continuer", Qt::ALT | Qt::Key_C,
          &TfrmPlateau::RubriqueContinuerClick);
  ajouter(partie, "RubriqueInterrompre", "&Interrompre", Qt::ALT | Qt::Key_I,
          &TfrmPlateau::RubriqueInterrompreClick);
  partie->addSeparator();
  ajouter(partie, "RubriqueQuitter", "&Quitter", Qt::ALT | Qt::Key_F4, &TfrmPlateau::RubriqueQuitterClick);

  auto* options = menuBar()->addMenu(QStringLiteral("&Options"));
  connect(options, &QMenu::aboutToShow, this, &TfrmPlateau::MenuOptionsClick);
  ajouter(options, "RubriqueJoueurs", "&Joueurs...", Qt::ALT | Qt::Key_J, &TfrmPlateau::RubriqueJoueursClick);
  ajouter(options, "RubriqueAutomates", "&Automates...", Qt::ALT | Qt::Key_A,
          &TfrmPlateau::RubriqueAutomatesClick);
  options->addSeparator();
  auto* messages = ajouter(options, "RubriqueEnregistrerMessages", "Enregistrer les &messages",
                           Qt::SHIFT | Qt::CTRL | Qt::Key_F2, &TfrmPlateau::RubriqueEnregistrerMessagesClick);
  messages->setCheckable(true);

  auto* infos = menuBar()->addMenu(QStringLiteral("&?"));
  ajouter(infos, "RubriqueRecords", "&Records...", Qt::CTRL | Qt::Key_R, &TfrmPlateau::RubriqueRecordsClick);
  infos->addSeparator();
  ajouter(infos, "RubriqueAide", "&Aide", Qt::Key_F1, &TfrmPlateau::RubriqueAideClick);
  ajouter(infos, "RubriqueAPropos", "À &propos...", Qt::SHIFT | Qt::Key_F1,
          &TfrmPlateau::RubriqueAProposClick);
}

void TfrmPlateau::RubriqueQuitterClick() { close(); }

void TfrmPlateau::etat(const QString& texte) {
  etat_->setText(texte);
  // Painted at once, since a turn of the engine can keep the event loop waiting.
  etat_->repaint();
}

// Works out the commands' states from the turn and the timer, so it has to run after either
// changes.
void TfrmPlateau::actualiserMenus() {
  const bool enJeu = !partie_->terminee();
  const bool humain = partie_->etatTour() == EtatTour::Humain;
  action("RubriquePasserSonTour")->setEnabled(enJeu && humain);
  action("RubriqueContinuer")->setEnabled(enJeu);
  action("RubriqueInterrompre")->setEnabled(timer_.isActive());
  action("RubriqueJoueurs")->setEnabled(enJeu);
}

// --- flow ---

void TfrmPlateau::demarrerTour() {
  // A close is pending, and a new turn would put the engine back to work.
  if (fermetureDemandee_) return;
  timer_.stop();
  switch (partie_->etatTour()) {
    case EtatTour::Terminee:
      changer_mode_saisie(3);
      break;
    case EtatTour::Humain:
      changer_mode_saisie(1);
      break;
    case EtatTour::AutomatePret:
      etat(QString());
      // Set directly, because changer_mode_saisie(1) would ask the user to choose a letter.
      mode_ = 1;
      // demarrerTour may run again before the queued event does; the flag keeps it to a single
      // computer turn, and jouer_automate clears it.
      if (!automateProgramme_) {
        automateProgramme_ = true;
        // One computer turn per event, so that the window repaints and answers between turns.
        QTimer::singleShot(0, this, &TfrmPlateau::jouer_automate);
      }
      break;
    case EtatTour::AutomateEnAttente:
      mode_ = 1;
      // With this option no timer starts and the game waits for "Continuer"; without it the turn
      // goes on by itself after the interval.
      if (parametresF_->parametres().interruption) {
        setWindowTitle(QString::fromUtf8(TITRE_PROGRAMME));
        etat(ETAT_CONTINUER);
      } else {
        etat(ETAT_INTERROMPRE);
        timer_.start(parametresF_->parametres().intervalleMs());
      }
      break;
  }
  // Left until after the switch, because "Interrompre" is enabled from the timer's state.
  actualiserMenus();
  zone_->update();
}

void TfrmPlateau::jouer_automate() {
  automateProgramme_ = false;
  // Tested again because a command may have changed the turn between the queuing and this event.
  if (fermetureDemandee_ || partie_->etatTour() != EtatTour::AutomatePret) return;
  {
    // The block ends before occupe_ is tested below, so this turn no longer counts there.
    Occupation o(occupe_);
    partie_->jouerTourAutomate(this);
  }
  if (fermetureDemandee_) {
    // closeEvent refused a close asked for during the turn; now that the engine has returned it
    // can go through.
    if (occupe_ == 0) close();
    return;
  }
  demarrerTour();
}

// Mode 1 asks for a letter and mode 2 for the cell to put it on; any other value takes the last
// branch, which the callers reach with 3. Entering mode 1 also forgets the letter and the cells
// chosen so far.
void TfrmPlateau::changer_mode_saisie(int mode) {
  if (mode_ == 2 && mode != 2) zone_->unsetCursor();
  if (mode == 1) {
    lettre_choisie_ = lettre_jeton_ = 0;
    // -1 means no cell, since 0 is a real row and column.
    survol_ligne_ = survol_colonne_ = vise_ligne_ = vise_colonne_ = source_ligne_ = source_colonne_ = -1;
    etat(QStringLiteral("Cliquez gauche sur la lettre à placer sur le plateau de jeu."));
  } else if (mode == 2) {
    etat(
        QStringLiteral("Cliquez gauche sur la case où vous souhaitez placer la lettre ou cliquez droit pour "
                       "annuler (choisir une autre lettre)."));
    // The cursor is numbered from the letter, 'A' giving 1 and 'E' giving 5. prise_ and the letter
    // it points to must therefore be set before mode 2 is entered.
    zone_->setCursor(curseur((prise_ == 1 ? partie_->lettrePortee() : lettre_jeton_) - 'A' + 1));
  } else {
    // A finished game keeps the text already on the status line.
    if (!partie_->terminee())
      etat(QStringLiteral(
          "Décompte des points : appuyez sur le bouton Continuer de la boîte de dialogue sous les "
          "scores pour continuer..."));
    zone_->unsetCursor();
  }
  mode_ = mode;
  zone_->update();
}

// --- menu commands ---

// A computer never moves while the user is in a menu.
void TfrmPlateau::MenuPartieClick() {
  // The timer stays stopped when the menu closes; the game goes on only through another command,
  // such as "Continuer".
  if (timer_.isActive()) RubriqueInterrompreClick();
}

void TfrmPlateau::MenuOptionsClick() { MenuPartieClick(); }

// The pause before a computer's turn is over.
void TfrmPlateau::TimerTimer() {
  timer_.stop();
  // The end of the pause takes the same path as the command chosen by hand.
  RubriqueContinuerClick();
}

void TfrmPlateau::RubriqueNouvelleClick() {
  // A new game would change the engine under a call still in progress.
  if (occupe_) return;
  alea_.Randomize();
  nomJoueurs_->preparer(partie_->etat(), true, parametresF_->parametres());
  // A function placed in preparationJoueurs_ answers instead of the modal dialog.
  const bool ok =
      preparationJoueurs_ ? preparationJoueurs_(*nomJoueurs_) : nomJoueurs_->exec() == QDialog::Accepted;
  if (!ok) return;
  timer_.stop();
  // The carried letter is given back before configurer changes the players.
  partie_->rendreLettrePortee();
  partie_->configurer(nomJoueurs_->nombreJoueurs(), nomJoueurs_->reglages());
  setWindowTitle(QString::fromUtf8(TITRE_PROGRAMME));
  prise_ = 0;
  // Mode 3 holds while the engine sets up the game, until demarrerTour chooses the mode of the
  // first turn.
  mode_ = 3;
  {
    Occupation o(occupe_);
    partie_->nouvelle_partie();
  }
  scores_->classer_joueurs();
  if (!messages_->isVisible()) messages_->show();
  demarrerTour();
}

void TfrmPlateau::RubriqueOuvrirClick() {
  if (occupe_) return;
  const QString chemin = choisirFichier(Choix::Ouvrir);
  if (!chemin.isEmpty()) ouvrirPartie(chemin, true);
}

// Loads a game, then its log; the result tells only whether the game was loaded, as an unreadable
// log does not undo it. The timer is stopped before the attempt, so a failure calls demarrerTour
// to set the current turn going again.
bool TfrmPlateau::ouvrirPartie(const QString& chemin, bool depuisMenu) {
  const std::filesystem::path fichier(chemin.toStdString());
  timer_.stop();
  partie_->rendreLettrePortee();
  if (auto r = charger_partie(*partie_, fichier); !r) {
    // The running game stays as it was; the user reads why.
    etat(q(r.erreur()));
    if (depuisMenu) commun::signalerErreur(this, q(r.erreur()));
    demarrerTour();
    return false;
  }
  if (auto r = charger_journal(*partie_, cheminJournal(fichier)); !r) etat(q(r.erreur()));
  prise_ = 0;
  // The highlights belong to the board that has just been replaced.
  evidence_ = {};
  changer_mode_saisie(3);
  // Written after the mode change, which sets a text of its own. demarrerTour is not called, so
  // the loaded game waits for the user to continue.
  etat(q(MESSAGE_CHARGEMENT));
  scores_->classer_joueurs();
  if (!messages_->isVisible()) messages_->show();
  actualiserMenus();
  return true;
}

void TfrmPlateau::RubriqueEnregistrerClick() {
  // Without a path, the "save as" command asks for one and calls back here, so the writing stays
  // in one place. A cancelled choice returns before that call, which prevents a loop.
  if (cheminPartie_.isEmpty()) {
    RubriqueEnregistrerSousClick();
    return;
  }
  const std::filesystem::path fichier(cheminPartie_.toStdString());
  auto r = enregistrer_partie(*partie_, fichier);
  etat(r ? q(MESSAGE_ENREGISTREMENT) : q(r.erreur()));
  // The log is written only after a successful save with the option on; its error then replaces
  // the success text.
  if (r && parametresF_->parametres().enregistrer_messages) {
    if (auto j = enregistrer_journal(*partie_, cheminJournal(fichier)); !j) etat(q(j.erreur()));
  }
}

void TfrmPlateau::RubriqueEnregistrerSousClick() {
  QString chemin = choisirFichier(Choix::Enregistrer);
  if (chemin.isEmpty()) return;
  // "partie" becomes "partie.zv²", while "partie.txt" stays as typed.
  if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".zv²");
  cheminPartie_ = chemin;
  RubriqueEnregistrerClick();
}

QString TfrmPlateau::choisirFichier(Choix choix) {
  // A function placed in choixFichier_ answers instead of the file dialog. An empty path means
  // that nothing was chosen.
  if (choixFichier_) return choixFichier_(choix);
  const QString parties = QStringLiteral("Parties (*.zv²);;Tous fichiers (*)");
  commun::DemandeFichier demande;
  demande.dossierEcriture = commun::dossierUtilisateur("Ulvan");
  switch (choix) {
    case Choix::Ouvrir:
      demande.titre = QStringLiteral("Ouvrir une partie sauvegardée");
      demande.filtre = parties;
      break;
    case Choix::Enregistrer:
      demande.mode = commun::ModeFichier::Enregistrer;
      demande.titre = QStringLiteral("Enregistrer la partie");
      demande.filtre = parties;
      demande.nomPropose = cheminPartie_;
      break;
    case Choix::Journal:
      demande.mode = commun::ModeFichier::Enregistrer;
      demande.titre = QStringLiteral("Enregistrer les messages");
      demande.filtre = QStringLiteral("Fichiers texte (*.txt);;Tous fichiers (*)");
      break;
  }
  return commun::choisirFichier(this, demande);
}

void TfrmPlateau::RubriquePasserSonTourClick() {
  // The menu entry does not follow occupe_, so a running engine has to be ruled out here.
  if (occupe_ || partie_->etat().tour == 0 || partie_->etatTour() != EtatTour::Humain) return;
  prise_ = 0;
  {
    Occupation o(occupe_);
    partie_->passer();
  }
  demarrerTour();
}

void TfrmPlateau::RubriqueContinuerClick() {
  if (occupe_ || partie_->terminee()) return;
  timer_.stop();
  setWindowTitle(QString::fromUtf8(TITRE_PROGRAMME));
  // The engine moves on first; demarrerTour then acts on the state it finds.
  partie_->continuer();
  prise_ = 0;
  demarrerTour();
}

void TfrmPlateau::RubriqueInterrompreClick() {
  setWindowTitle(QString::fromUtf8(TITRE_PROGRAMME) + QStringLiteral(" [PAUSE]"));
  // Only the timer stops. The engine's turn is untouched, so "Continuer" takes it up where it was.
  timer_.stop();
  action("RubriqueInterrompre")->setEnabled(false);
  etat(ETAT_CONTINUER);
}

void TfrmPlateau::RubriqueJoueursClick() {
  if (occupe_ || partie_->terminee()) return;
  nomJoueurs_->preparer(partie_->etat(), false, parametresF_->parametres());
  if (nomJoueurs_->exec() != QDialog::Accepted) return;
  // The number of players cannot change during a game, so the current one is passed back.
  partie_->configurer(partie_->etat().nb_joueurs, nomJoueurs_->reglages());
  scores_->classer_joueurs();
  // A player who became a computer (or a human) takes the turn in its new kind.
  if (partie_->etatTour() != EtatTour::Humain && prise_ != 0) {
    partie_->rendreLettrePortee();
    prise_ = 0;
  }
  // A human in mode 2 is already placing a letter and keeps it; starting the turn again would go
  // back to mode 1 and lose the choice.
  if (partie_->etatTour() != EtatTour::Humain || mode_ != 2) demarrerTour();
}

void TfrmPlateau::RubriqueAutomatesClick() {
  // A running pause starts again with the new length; a stopped one stays stopped.
  if (parametresF_->exec() == QDialog::Accepted && timer_.isActive())
    timer_.start(parametresF_->parametres().intervalleMs());
}

void TfrmPlateau::RubriqueEnregistrerMessagesClick() {
  // Qt flips a checkable action before it emits triggered, so isChecked already gives the new
  // choice.
  parametresF_->ecrireEnregistrerMessages(action("RubriqueEnregistrerMessages")->isChecked());
}

void TfrmPlateau::RubriqueRecordsClick() {
  // A failed read is reported and the window opens all the same.
  if (auto r = recordsF_->lire_records(); !r) commun::signalerErreur(this, q(r.erreur()));
  recordsF_->exec();
}

void TfrmPlateau::RubriqueAideClick() { commun::ouvrirAide(this, QStringLiteral("Ulvan.html")); }

void TfrmPlateau::RubriqueAProposClick() {
  TfrmAPropos boite(alea_, this);
  boite.exec();
}

void TfrmPlateau::closeEvent(QCloseEvent* evenement) {
  if (occupe_ > 0) {
    // The engine is below us on the stack (a log pause): let it unwind, then close.
    fermetureDemandee_ = true;
    // Ends the nested loop of a log pause, if one is running. After a computer's turn,
    // jouer_automate sees the flag and calls close again.
    messages_->finirPause();
    evenement->ignore();
    return;
  }
  timer_.stop();
  scores_->hide();
  messages_->hide();
  recordsF_->hide();
  evenement->accept();
}

// --- observer ---

void TfrmPlateau::caseModifiee(int, int) { zone_->update(); }

void TfrmPlateau::caseEnEvidence(int r, int c, Evidence evidence) {
  // Positions off the board are ignored; without the test, -1 would become a huge index in the
  // cast.
  if (r >= 0 && r < TAILLE && c >= 0 && c < TAILLE)
    evidence_[static_cast<size_t>(r)][static_cast<size_t>(c)] = evidence;
  zone_->update();
}

void TfrmPlateau::pauseJournal(const std::string&) {
  messages_->afficherLignes(partie_->journal());
  // Another pause would only delay the engine's return when a close is pending.
  if (fermetureDemandee_) return;
  // Events are handled during the pause, so the count must stay raised: the engine is waiting
  // inside this very call.
  Occupation o(occupe_);
  // Draws the board's latest state before the pause begins.
  zone_->repaint();
  messages_->pause(parametresF_->parametres().intervalleMs());
}

void TfrmPlateau::journalModifie() { messages_->afficherLignes(partie_->journal()); }
void TfrmPlateau::scoresModifies() { scores_->classer_joueurs(); }
void TfrmPlateau::tempsModifie() { scores_->rafraichir_temps(); }
void TfrmPlateau::mainModifiee() { zone_->update(); }
void TfrmPlateau::recordsBattus(int nouveaux) {
  if (!fermetureDemandee_) recordsF_->montrerPopup(nouveaux);
}
void TfrmPlateau::erreur(const std::string& titre, const std::string& texte) {
  if (!fermetureDemandee_) commun::signalerErreur(this, q(texte), q(titre));
}

void TfrmPlateau::informer(const std::string& titre, const std::string& texte) {
  if (!fermetureDemandee_) commun::informer(this, q(texte), q(titre));
}

bool TfrmPlateau::demander(const std::string& titre, const std::string& texte) {
  // While a close is pending the answer is no without asking, so the engine can finish without
  // waiting for the user.
  return !fermetureDemandee_ && commun::demanderOuiNon(this, q(texte), q(titre));
}

void TfrmPlateau::sauvegarder_journal_sous() {
  QString chemin = choisirFichier(Choix::Journal);
  if (chemin.isEmpty()) return;
  if (QFileInfo(chemin).suffix().isEmpty()) chemin += QStringLiteral(".txt");
  if (auto r = enregistrer_journal(*partie_, chemin.toStdString()); !r) etat(q(r.erreur()));
}

// Opens a phase of progress, which avancer moves along and terminer ends.
void TfrmPlateau::etape(const std::string& texte, int minimum, int maximum) {
  etat(q(texte));
  jauge_->setRange(minimum, maximum);
  jauge_->setValue(minimum);
  // A search shows its progress in its own text, one bar per cell of the board.
  jauge_->setVisible(!phaseRecherche_);
  statusBar()->repaint();
}

void TfrmPlateau::avancer(int position) {
  jauge_->setValue(position);
  // In a search the position goes into the text, which etat repaints itself; otherwise only the
  // bar moves.
  if (phaseRecherche_)
    etat(q(texteRecherche(*phaseRecherche_, position)));
  else
    jauge_->repaint();
}

void TfrmPlateau::terminer() {
  // Emptied so that the next phase shows the bar again unless a new search sets it.
  phaseRecherche_.reset();
  jauge_->hide();
  etat(QString());
}

}  // namespace ulvan
