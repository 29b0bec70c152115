/*
 * Runs the main window: it owns the game, the search, the records and the controller, and turns
 * clicks, keys and timer ticks into calls on that controller. The display is then brought up to
 * date from the state of the controller and the game by actualiser(), which executer() calls after
 * each command it is given. Keys typed in the rack or the sheet come back here through callbacks,
 * so that typing the coordinates of a square works from any of these windows. The settings are
 * read early in the constructor, because later steps depend on them.
 */
#include "ui/main_f.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "core/fichier_ini.h"
#include "engine/flux/ligne_record.h"
#include "qt/aide.h"
#include "qt/messages.h"
#include "ui/apropos_f.h"
#include "ui/feuille_f.h"
#include "ui/images_actions.h"
#include "ui/informations_internes.h"
#include "ui/journal_recherche.h"
#include "ui/nvrecord_f.h"
#include "ui/prmpose_f.h"
#include "ui/tirage_f.h"
#include "ui/zone_plateau.h"

namespace korventil {

namespace {

const char* const VERSION = "1.0.0";
const char* const SOUS_VERSION = ".1";

}  // namespace

// The pair is replaced before the lone carriage return; in the other order "\r\n" would become two
// line breaks. "a\r\nb\rc" gives three lines.
QString texteQt(const std::string& texte) {
  QString s = QString::fromStdString(texte);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// The parameters are moved from, so later initialisers must read dossier_ and not dossier. Members
// are initialised in the order of their declaration in the class, not of this list: dossier_ has
// to come before dossierDonnees_ and records_, and the controller after what its context refers
// to.
TFormMain::TFormMain(const TDico& dico, std::filesystem::path dossier, commun::Aleatoire& alea,
                     const commun::Horloge& horloge, std::filesystem::path dossierDonnees, QWidget* parent)
    : QMainWindow(parent),
      dossier_(std::move(dossier)),
      dossierDonnees_(dossierDonnees.empty() ? dossier_ : std::move(dossierDonnees)),
      horloge_(horloge),
      partie_(dico.edition(), alea, &dico),
      recherche_(dico),
      records_(dossier_ / partie_.edition().fichierIni, horloge),
      controleur_(
          ContexteFlux{partie_, recherche_, horloge, alea, *this, dossier_, &records_, this, &journal_}) {
  partie_.definirDialogues(this);
  records_.definirAfficheur(this);
  setWindowTitle(programme());

  plateau_ = new ZonePlateau(partie_, this);
  setCentralWidget(plateau_);
  plateau_->surClic = [this](int c, int l, Qt::MouseButton b, QPoint g) { cliquerCase(c, l, b, g); };
  plateau_->surSurvol = [this](int c, int l) {
    panneauCase_->setText(QString::fromStdString(TPartie::TexteCase(c, l)));
  };
  plateau_->surRedimensionnement = [this](int cote) {
    // The board is created before this label, so a resize can come while there is no label yet.
    // One side length fills both places: 480 gives "Taille 480x480".
    if (panneauTexte_) panneauTexte_->setText(QStringLiteral("Taille %1x%1").arg(cote));
  };

  panneauTexte_ = new QLabel(this);
  panneauTemps_ = new QLabel(this);
  panneauCase_ = new QLabel(this);
  for (QLabel* l : {panneauTemps_, panneauCase_}) {
    l->setMinimumWidth(50);
    l->setAlignment(Qt::AlignCenter);
  }
  // A long status text is cut at the panel's edge; it never widens the window.
  panneauTexte_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(panneauTexte_, 1);
  statusBar()->addPermanentWidget(panneauTemps_);
  statusBar()->addPermanentWidget(panneauCase_);

  // Has to come first: the records option, the journal and the placing of the windows all use the
  // settings it reads.
  controleur_.lireOptions();
  {
    // The bag order left by the last run; the mixing goes on from it until a game starts.
    const commun::FichierIni ini(controleur_.fichierReglages());
    partie_.LireSac(ini);
  }
  records_.AfficherNouveaux = controleur_.reglages.nouveauxRecords;
  controleur_.appliquerJournal();

  // The other windows, in their start-up order; each lives as long as the main one.
  tirage_ = new TFormTirage(controleur_, this);
  tirage_->setWindowFlags(Qt::Tool);
  // The rack gets traiterTouche() where the sheet gets transmettreTouche(): the latter forwards
  // digits and the asterisk to the rack, which would send the rack's own keys back to it.
  tirage_->transmettreTouche = [this](QKeyEvent* e) { return traiterTouche(e); };
  feuille_ = new TFormFeuilleMatch(controleur_.feuille, this);
  feuille_->setWindowFlags(Qt::Tool);
  feuille_->transmettreTouche = [this](QKeyEvent* e) { return transmettreTouche(e); };
  nvRecord_ = new TFormNvRecord(this);
  nvRecord_->surFermeture = [this] {
    // A page that cannot be rewritten now is rewritten with the next record.
    (void)controleur_.genererRecordsHtml(false);
  };

  // exec() blocks until the menu closes and returns null when nothing was chosen, a case
  // cliquerCase() tests for.
  executerMenu = [](QMenu* menu, const QPoint& point) { return menu->exec(point); };
  creerOutilsMots();
  creerOutilsTour();
  creerMenus();
  // The casts give the braced list a single element type, which the loop needs.
  for (QWidget* fenetre : {static_cast<QWidget*>(tirage_), static_cast<QWidget*>(feuille_)})
    fenetre->installEventFilter(this);

  timerMelangeur_ = new QTimer(this);
  timerMelangeur_->setInterval(1);
  connect(timerMelangeur_, &QTimer::timeout, this, [this] { controleur_.pasMelange(); });
  timerMelangeur_->start();
  timerReflexion_ = new QTimer(this);
  timerReflexion_->setInterval(250);
  connect(timerReflexion_, &QTimer::timeout, this, &TFormMain::ticReflexion);
  timerReflexion_->start();
  // Not started here, unlike the other three: actualiser() starts it once a demonstration is
  // running.
  timerDemonstration_ = new QTimer(this);
  timerDemonstration_->setInterval(500);
  connect(timerDemonstration_, &QTimer::timeout, this, &TFormMain::ticDemonstration);
  timerClignotement_ = new QTimer(this);
  timerClignotement_->setInterval(1000);
  connect(timerClignotement_, &QTimer::timeout, plateau_, &ZonePlateau::basculerClignotement);
  timerClignotement_->start();

  redimensionnerParDefaut();
  actualiser();
}

TFormMain::~TFormMain() {
  timerMelangeur_->stop();
  if (!controleur_.melangeEnCours()) controleur_.melanger(false);
  // Members are destroyed only after this body, so the journal and the controller that holds its
  // address are both still whole. An active journal is opened on the desktop at this point.
  fermerJournal(journal_);
}

// The refresh follows even when the command changed nothing, so commands need not report whether
// they did.
void TFormMain::executer(const std::function<void()>& commande) {
  commande();
  actualiser();
}

QString TFormMain::texteStatut() const { return panneauTexte_->text(); }
QString TFormMain::texteChrono() const { return panneauTemps_->text(); }
QString TFormMain::texteCase() const { return panneauCase_->text(); }

void TFormMain::actualiser() {
  setWindowTitle(QString::fromStdString(controleur_.titre()));
  // A negative column means that the controller has no target to show.
  if (controleur_.colonneCible >= 0 && controleur_.colonneCible != plateau_->colonneCible())
    plateau_->definirCible(controleur_.colonneCible, controleur_.ligneCible);
  plateau_->update();
  tirage_->update();
  actualiserFeuilleEtStatut();
  actionDemonstration_->setChecked(controleur_.demonstrationEnCours());
  // start() on a running timer begins its interval again, so without the isActive() test frequent
  // refreshes would keep putting off the next step.
  if (controleur_.demonstrationEnCours() && !timerDemonstration_->isActive()) timerDemonstration_->start();
}

void TFormMain::actualiserFeuilleEtStatut() {
  if (!feuille_ || !panneauTexte_) return;  // not built yet
  // The totals shown are those of the last finished turn: during turn 5 slot 4 is read, and during
  // turn 1 slot 0.
  const int t = partie_.Tour > 1 ? partie_.Tour - 1 : 0;
  controleur_.feuille.definirTexteStatut(TFeuilleMatch::texteCumuls(
      partie_.CumulPropose[static_cast<size_t>(t)], partie_.CumulJoue[static_cast<size_t>(t)],
      partie_.CumulTop[static_cast<size_t>(t)]));
  feuille_->actualiser();
  panneauTexte_->setText(texteQt(controleur_.statut()));
  afficherChrono();
}

// Between two turns' ends only the clock is redrawn. The turn number is noted before tic(), which
// may advance it or end the thinking time; either one calls for a full refresh.
void TFormMain::ticReflexion() {
  if (!controleur_.reflexionEnCours()) return;
  const int tour = partie_.Tour;
  controleur_.tic();
  afficherChrono();
  if (partie_.Tour != tour || !controleur_.reflexionEnCours()) actualiser();
}

void TFormMain::ticDemonstration() {
  // Stopped for the step and started again at the end, so the 500 ms run from the end of one step
  // to the next, however long the step takes.
  timerDemonstration_->stop();
  if (!controleur_.demonstrationEnCours()) {
    actualiser();
    return;
  }
  // When no step is due the timer still goes on, and the question is asked again at the next tick.
  if (controleur_.demonstrationAttendue()) controleur_.pasDemonstration();
  actualiser();
  if (controleur_.demonstrationEnCours()) timerDemonstration_->start();
}

// Serves both the mouse and the typed coordinates; column and row count from 0. The target is
// given to the board for display and to the controller for the placement, and it stays set when
// the menu is dismissed.
void TFormMain::cliquerCase(int colonne, int ligne, Qt::MouseButton bouton, const QPoint& global) {
  if (!controleur_.reflexionEnCours()) return;
  plateau_->definirCible(colonne, ligne);
  controleur_.colonneCible = colonne;
  controleur_.ligneCible = ligne;
  panneauCase_->setText(QString::fromStdString(TPartie::TexteCase(colonne, ligne)));
  QMenu* menu = bouton == Qt::RightButton ? menuTest_ : menuPlacement_;
  // The chosen item's tag says which placement runs.
  if (QAction* choisie = executerMenu(menu, global))
    executer([this, colonne, ligne, tag = choisie->data().toInt()] {
      controleur_.placer(static_cast<uint8_t>(colonne), static_cast<uint8_t>(ligne), tag);
    });
}

// Returns true when the key was used up. A plus sign starts the entry for the placement menu and a
// hash sign for the test menu; digits then give the column and a letter from A to O gives the row
// and ends the entry. Typing +, 1, 2, C calls cliquerCase() with column 11 and row 2.
bool TFormMain::traiterTouche(QKeyEvent* evenement) {
  const QString texte = evenement->text();
  // Keys that produce no single character, such as the arrows, are left to the caller.
  if (texte.size() != 1) return false;
  const QChar c = texte.at(0).toUpper();
  if (controleur_.reflexionEnCours() && (c == QLatin1Char('+') || c == QLatin1Char('#'))) {
    // Either sign ends an entry in progress, even one begun with the other sign; it does not
    // switch menus.
    saisieCoordonnees_ = !saisieCoordonnees_;
    saisieDroite_ = saisieCoordonnees_ && c == QLatin1Char('#');
    colonneSaisie_ = -1;
    panneauTexte_->setText(saisieCoordonnees_
                               ? QStringLiteral("Saisie des coordonnées de la case cible (1~15 puis A~O)...")
                               : QStringLiteral("Saisie des coordonnées de la case cible interrompue..."));
    return true;
  }
  if (controleur_.reflexionEnCours() && saisieCoordonnees_) {
    if (c >= QLatin1Char('A') && c <= QLatin1Char('O')) {
      if (colonneSaisie_ < 0) {
        // The entry is closed before the box is shown, as the box runs its own event loop.
        saisieCoordonnees_ = saisieDroite_ = false;
        message("Saisissez d'abord la colonne (entre 1 et 15) avant la ligne entre (A et O).",
                "Choix de la première case du placement", IconeMessage::Avertissement, BoutonsMessage::Ok);
        panneauTexte_->setText(QStringLiteral("Saisie des coordonnées de la case cible interrompue..."));
        return true;
      }
      saisieCoordonnees_ = false;
      panneauTexte_->clear();
      // Copied and cleared before cliquerCase(), which blocks on a menu, so that the entry is
      // already over while the menu is open.
      const bool droite = saisieDroite_;
      saisieDroite_ = false;
      // The digits can leave 0 to 15 here, so the clamp matters for a typed 0, which counts as
      // column 1.
      const int colonne = std::clamp(colonneSaisie_, 1, 15) - 1;
      const int ligne = c.toLatin1() - 'A';
      // With no mouse position to use, the menu opens at the corner of the square itself.
      cliquerCase(colonne, ligne, droite ? Qt::RightButton : Qt::LeftButton,
                  plateau_->mapToGlobal(plateau_->coinCase(colonne, ligne)));
      return true;
    }
    if (c.isDigit()) {
      const int chiffre = c.digitValue();
      // A digit joins the previous one only to make 10 to 15; otherwise it replaces it. 1 then 4
      // gives 14, 1 then 7 gives 7, and 12 then 3 gives 3.
      colonneSaisie_ = colonneSaisie_ == 1 && chiffre <= 5 ? 10 + chiffre : chiffre;
      return true;
    }
    // Other characters are swallowed during the entry, so they reach neither the rack nor the
    // default handling.
    return true;
  }
  return false;
}

void TFormMain::keyPressEvent(QKeyEvent* evenement) {
  if (!transmettreTouche(evenement)) QMainWindow::keyPressEvent(evenement);
}

// The coordinate entry is tried first, so digits typed for a column never land in the rack.
bool TFormMain::transmettreTouche(QKeyEvent* evenement) {
  if (traiterTouche(evenement)) return true;
  const QString texte = evenement->text();
  if (texte.size() == 1 && tirage_->isVisible() &&
      ((texte.at(0) >= QLatin1Char('0') && texte.at(0) <= QLatin1Char('7')) ||
       texte.at(0) == QLatin1Char('*'))) {
    // A separate event keeps the rack's accepting or ignoring it apart from the original.
    // sendEvent() returns after delivery, so the copy can live on the stack.
    QKeyEvent copie(QEvent::KeyPress, evenement->key(), evenement->modifiers(), texte);
    tirage_->activateWindow();
    tirage_->setFocus();
    QApplication::sendEvent(tirage_, &copie);
    return true;
  }
  return false;
}

void TFormMain::closeEvent(QCloseEvent* evenement) {
  if (!controleur_.peutFermer()) {
    evenement->ignore();
    return;
  }
  if (controleur_.reglages.enregistrerEnQuittant) {
    noterDimensions();
    const commun::Resultat r = controleur_.ecrireOptions();
    // A failed save is reported but does not keep the window open.
    if (!r) message(r.erreur(), "Paramètres", IconeMessage::Erreur, BoutonsMessage::Ok);
  }
  nvRecord_->hide();
  evenement->accept();
}

bool TFormMain::eventFilter(QObject* objet, QEvent* evenement) {
  // A tool window closed by its own button unticks its display command.
  if (evenement->type() == QEvent::Hide && isVisible()) {
    if (objet == tirage_) actionTirage_->setChecked(false);
    if (objet == feuille_) actionFeuille_->setChecked(false);
  } else if (evenement->type() == QEvent::Show) {
    if (objet == tirage_) actionTirage_->setChecked(true);
    if (objet == feuille_) actionFeuille_->setChecked(true);
  }
  return QMainWindow::eventFilter(objet, evenement);
}

void TFormMain::showEvent(QShowEvent* evenement) {
  QMainWindow::showEvent(evenement);
  // Done at the first showing only, so a later one does not undo the user's arrangement.
  if (!fenetresPlacees_) {
    fenetresPlacees_ = true;
    placerFenetres();
  }
}

void TFormMain::placerFenetres() {
  const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const Reglages& r = controleur_.reglages;
  // Sizes kept from the last run, when there are any; else the rest of the screen to the right.
  if (r.largeurPrincipale != DIMENSION_CALCULEE && r.hauteurPrincipale != DIMENSION_CALCULEE)
    resize(std::max(r.largeurPrincipale, COTE_MINIMAL), std::max(r.hauteurPrincipale, COTE_MINIMAL));
  const QRect cadre = frameGeometry();
  // right() is the last column inside the frame, so the next one is the first free pixel.
  const int gauche = cadre.right() + 1;
  // With a screen ending at 1919 and a main window ending at 1499, the width is 419 and the rack
  // height 43. The 300 floor wins on a narrow rest, even if the window then passes the screen's
  // edge.
  int largeur = std::max(300, std::min(ecran.right() - gauche, 560));
  int hauteurTirage = std::clamp(largeur / 10 + 2, 18, 80);
  if (r.largeurTirage != DIMENSION_CALCULEE && r.hauteurTirage != DIMENSION_CALCULEE) {
    largeur = std::max(r.largeurTirage, 162);
    hauteurTirage = std::max(r.hauteurTirage, 18);
  }
  tirage_->setGeometry(gauche, cadre.top(), largeur, hauteurTirage);
  // Shown, the rack fits itself round its tiles: the sheet goes under what it became.
  if (actionTirage_->isChecked()) tirage_->show();
  // A hidden rack still has its place kept, with 30 pixels added for a title bar.
  const int basTirage =
      tirage_->isVisible() ? tirage_->frameGeometry().bottom() + 1 : cadre.top() + hauteurTirage + 30;
  // The sheet's title bar goes under the rack too: a sheet never shown yet has the rack's.
  const int titre = std::max(feuille_->geometry().top() - feuille_->frameGeometry().top(),
                             tirage_->geometry().top() - tirage_->frameGeometry().top());
  // setGeometry() places the area inside the frame, hence the title height added to the top and
  // taken from the height. The sheet ends level with the main window unless that leaves less than
  // 200.
  feuille_->setGeometry(gauche, basTirage + titre, largeur,
                        std::max(200, cadre.bottom() - basTirage - titre));
  if (actionFeuille_->isChecked()) feuille_->show();
}

// These sizes exclude the frames, as do resize() and setGeometry(), which placerFenetres() uses to
// restore them.
void TFormMain::noterDimensions() {
  Reglages& r = controleur_.reglages;
  r.largeurPrincipale = width();
  r.hauteurPrincipale = height();
  r.largeurTirage = tirage_->width();
  r.hauteurTirage = tirage_->height();
}

void TFormMain::AjouterRecord(const TRecord& record) {
  nvRecord_->AjouterLigne(QString::fromStdString(
      ligneNouveauRecord(record, partie_.edition(), controleur_.reglages.modeRapports)));
}

void TFormMain::ouvrirPage(const commun::Resultat& ecrite, const char* nom, const char* titre) {
  // Nothing is opened after a failed write, so an older page of that name is not taken for the new
  // one.
  if (!ecrite) {
    message(ecrite.erreur(), titre, IconeMessage::Avertissement, BoutonsMessage::Ok);
    return;
  }
  OuvrirDocument(dossier_ / nom);
}

void TFormMain::afficherAPropos() {
  // Declared before the box, so it covers the whole of exec() and is destroyed last.
  TenueDelai tenue(controleur_);
  TFormAPropos boite(QString::fromLatin1(VERSION), QString::fromLatin1(SOUS_VERSION), this);
  definirTextesAPropos(boite);
  boite.exec();
}

bool TFormMain::verifierEcran(const QSize& ecran) {
  if (ecran.width() >= 800 && ecran.height() >= 600) return true;
  message("Le mode d'affichage 800x600 est au minimum conseillé.", "Résolution", IconeMessage::Avertissement,
          BoutonsMessage::Ok);
  return false;
}

void TFormMain::verifierDemarrage(const QString& fichierDemande) {
  if (fichierDemande.isEmpty()) return;
  const std::filesystem::path chemin(fichierDemande.toStdString());
  std::error_code erreur;
  // This overload reports through the error code instead of throwing; a folder or an unreadable
  // path gets the same message as a missing file.
  if (!std::filesystem::is_regular_file(chemin, erreur)) {
    message("Le fichier demandée est introuvable !", "Impossible d'ouvrir la partie", IconeMessage::Erreur,
            BoutonsMessage::Ok);
    return;
  }
  controleur_.OuvrirPartie(chemin);
  actualiser();
}

// ---- Option commands and internal information

void TFormMain::choisirQualite() {
  TenueDelai tenue(controleur_);
  TFormParamPose fenetre(this);
  fenetre.DefinirTypeQualite(controleur_.reglages.qualite.TypeQualite());
  fenetre.DefinirPourcentageQualite(controleur_.reglages.qualite.PourcentageQualite());
  // The dialog starts from the current values, and the settings change only when it is accepted.
  if (fenetre.exec() == QDialog::Accepted) controleur_.reglages.qualite = fenetre.qualite();
}

void TFormMain::afficherInformationsInternes() {
  // The counter is read, not advanced.
  commun::FichierIni ini(controleur_.fichierReglages());
  const ProchainePartie prochaine{TPartie::NumeroPartie(ini, false), controleur_.reglages.typePartie,
                                  controleur_.reglages.minutes};
  const QString version = QString::fromLatin1(VERSION) + QString::fromLatin1(SOUS_VERSION);
  message(texteInformationsInternes(partie_, version, prochaine).toStdString(), "Informations internes",
          IconeMessage::Information, BoutonsMessage::Ok);
}

}  // namespace korventil
