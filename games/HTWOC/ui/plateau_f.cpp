// The board window.
#include "ui/plateau_f.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

#include "core/chemins.h"
#include "engine/edition.h"
#include "engine/records.h"
#include "qt/aide.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "qt/shell.h"
#include "ui/aide_f.h"
#include "ui/bilan_f.h"
#include "ui/configuration_f.h"
#include "ui/dialogues_tour.h"
#include "ui/evolution_f.h"
#include "ui/joueurs_f.h"
#include "ui/operations_f.h"
#include "ui/options_f.h"
#include "ui/presentation_f.h"
#include "ui/records_f.h"
#include "ui/statistiques_f.h"
#include "ui/zone_plateau.h"

namespace htwoc {

namespace {

QString chemin(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// Construction follows a strict order: the settings are read before the game receives them, the
// game exists before the views that display it, and the menus come after both because their check
// marks read the options. The window passes itself to the game as its dialog provider.
TFormPlateau::TFormPlateau(const Edition& edition, commun::Aleatoire& alea,
                           const std::filesystem::path& dossier, QWidget* parent)
    : QMainWindow(parent),
      edition_(edition),
      tu_(edition.fenetres),
      alea_(alea),
      partie_(std::make_unique<Partie>(edition, *this, alea, horloge_, sel_)),
      dossier_(dossier),
      fichierRecords_(dossier / Records::NOM_FICHIER),
      ini_(dossier / FICHIER_REGLAGES) {
  setObjectName(QStringLiteral("Plt"));
  setWindowTitle(tu_.titrePlateau);
  partie_->definirFichierRecords(fichierRecords_);
  reglages_ = LitOptions(ini_);
  partie_->definirOptions(reglages_.options);
  // The stored names are applied to a copy of the board, which is then handed back through
  // definirNoms(), so the game's own board is never edited directly from here.
  Plateau noms = partie_->plateau();
  appliquerNoms(reglages_, noms);
  partie_->definirNoms(noms);
  zone_ = new ZonePlateau(*partie_, this);
  setCentralWidget(zone_);
  evolution_ = new TFormEvolution(*partie_, tu_.titreEvolution, edition_, this);
  {
    // The graph size is stored as eight hexadecimal digits, height first: "012C0190" means 300
    // high and 400 wide. Text that does not parse, has another length or contains a zero dimension
    // leaves the default size.
    bool hexa = false;
    const std::string dimensions = ini_.lireChaine("Dimensions", evolution_->objectName().toStdString());
    const uint valeur = QString::fromStdString(dimensions).toUInt(&hexa, 16);
    if (hexa && dimensions.size() == 8 && (valeur & 0xFFFF) > 0 && (valeur >> 16) > 0)
      evolution_->definirTailleGraphe(
          QSize(static_cast<int>(valeur & 0xFFFF), static_cast<int>(valeur >> 16)));
  }
  creerMenus();
  creerMenuEvolution();
  // The layout fixes the window at its size hint, so the user cannot resize the board.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  connect(zone_, &ZonePlateau::doubleClicCase, this, &TFormPlateau::consulterCase);
  connect(zone_, &ZonePlateau::choixDes, this,
          [this](int j, bool choisit) { partie_->definirChoixDes(j, choisit); });
  connect(zone_, &ZonePlateau::doubleClicJoueur, this, [this](int j, bool droit) {
    if (!droit) {
      montrerBilan(j);
      return;
    }
    TFormStatistiques d(this, tu_, *partie_, *zone_, j);
    d.exec();
  });
  // The cards are shuffled until the first game loop starts.
  timerCartes_ = new QTimer(this);
  // The timer also stops itself if a tick finds the loop running, so that the cards are not
  // shuffled during play.
  connect(timerCartes_, &QTimer::timeout, this, [this] {
    if (boucleEnCours_) {
      timerCartes_->stop();
      return;
    }
    partie_->MelangeCartes();
  });
  // Nothing else starts this timer, so once continuer() has stopped it the shuffling does not
  // resume, even between two runs of the loop.
  timerCartes_->start(10);
  // The stored position, "%08lX": y in the high 16 bits, x in the low ones.
  const std::string position = ini_.lireChaine(std::string(tu_.sectionPositions), "Plt");
  bool hexa = false;
  const uint valeur = QString::fromStdString(position).toUInt(&hexa, 16);
  // An absent or unreadable entry leaves the placement to the window system.
  if (hexa && position != "Defaut") {
    // The flag tells moveEvent() that this move comes from the program, so the restored position
    // is not written straight back to the settings.
    placement_ = true;
    // Each half is read as a signed 16-bit number, which allows screens to the left of or above
    // the main one: "0064FFF6" gives y = 100 and x = -10.
    move(static_cast<int16_t>(valeur & 0xFFFF), static_cast<int16_t>(valeur >> 16));
    placement_ = false;
  }
  timerTemps_ = new QTimer(this);
  // Only connected here; continuer() starts the ticks and arreterBoucle() stops them, so the board
  // is repainted regularly only while the loop runs.
  connect(timerTemps_, &QTimer::timeout, zone_, qOverload<>(&QWidget::update));
  // Handles the graph's closing however it came about, so the menu mark and the stored setting
  // follow both the window's own close button and the menu command.
  connect(evolution_, &TFormEvolution::ferme, this, [this] {
    actEvolution_->setChecked(false);
    reglages_.evolutionVisible = false;
  });
  majMenus();
  // Installed on the application, the filter sees the events of every window. That is how dialogs
  // get their stored position and help button without code of their own.
  qApp->installEventFilter(this);
  // Delayed until events are processed, because the graph is placed against this window's frame
  // and that is not known before the window is shown.
  if (reglages_.evolutionVisible)
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) basculerEvolution();
    });
}

// Closing needs no bookkeeping here, since the handler of the ferme signal does it. Opening sets
// the check mark explicitly because the call may come from start-up, when no menu click has
// toggled the action.
void TFormPlateau::basculerEvolution() {
  if (evolution_->isVisible()) {
    evolution_->close();
    return;
  }
  evolution_->move(frameGeometry().right() + 2, y());
  evolution_->show();
  actEvolution_->setChecked(true);
  reglages_.evolutionVisible = true;
}

// The graph keeps its own copy of partieVisible, so it must be updated whenever the board's flag
// changes. Code that changes the game's state calls this to repaint both views.
void TFormPlateau::rafraichir() {
  zone_->update();
  evolution_->partieVisible = zone_->partieVisible;
  evolution_->update();
}

void TFormPlateau::montrerBilan(int joueur) {
  TFormBilan d(this, *partie_, joueur);
  d.exec();
}

TFormPlateau::~TFormPlateau() = default;

void TFormPlateau::creerMenus() {
  QMenuBar* barre = menuBar();
  QMenu* partie = barre->addMenu(tu_.menuPartie);
  auto* nouvelle = partie->addAction(tu_.nouvelle, this, [this] { nouvellePartie(false); });
  nouvelle->setShortcut(Qt::Key_F4);
  nouvelle->setObjectName(QStringLiteral("nouvelle"));
  partie->addAction(tu_.nouvelleRapide, this, [this] { nouvellePartie(true); })
      ->setShortcut(Qt::SHIFT | Qt::Key_F4);
  partie->addSeparator();
  partie->addAction(tu_.durbir, this, &TFormPlateau::ouvrir)->setShortcut(Qt::Key_F3);
  actEnregistrer_ = partie->addAction(tu_.enregistrar, this, &TFormPlateau::enregistrer);
  actEnregistrer_->setShortcut(Qt::Key_F2);
  actEnregistrerSous_ = partie->addAction(tu_.enregistrarSota, this, &TFormPlateau::enregistrerSous);
  actEnregistrerSous_->setShortcut(Qt::SHIFT | Qt::Key_F2);
  // Binds a checkable menu entry to one bit or group of bits of an integer option. With mask 2,
  // ticking turns 1 into 3 and unticking turns 3 back into 1, so several entries can share one
  // field.
  auto bascule = [this](QMenu* menu, const QString& texte, int Options::*option, int masque) {
    auto* a = menu->addAction(texte);
    a->setCheckable(true);
    // The mark is set before the signal is connected, so building the menu does not count as a
    // change of options.
    a->setChecked((partie_->options().*option & masque) != 0);
    connect(a, &QAction::toggled, this, [this, option, masque](bool coche) {
      changerOptions([&](Options& o) { o.*option = coche ? (o.*option | masque) : (o.*option & ~masque); });
    });
    return a;
  };
  const Options& o = partie_->options();
  bascule(partie, tu_.svgAuto, &Options::svgAuto, 1);
  actConvertir_ = partie->addAction(tu_.convertir, this, &TFormPlateau::convertir);
  actConvertir_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F2);
  partie->addSeparator();
  partie->addAction(tu_.quitar, this, &QWidget::close);

  QMenu* opcions = barre->addMenu(tu_.menuOpcions);
  bascule(opcions, tu_.son, &Options::son, 1);
  auto* mdp = opcions->addAction(tu_.motsDePasse);
  mdp->setCheckable(true);
  // The game decides whether the change takes place, and the mark follows its answer. The
  // triggered signal is used because setChecked() does not emit it, whereas toggled would call
  // this handler again.
  connect(mdp, &QAction::triggered, this,
          [this, mdp](bool coche) { mdp->setChecked(partie_->definirMotsDePasse(coche)); });
  actEvolution_ = opcions->addAction(tu_.evolucion, this, &TFormPlateau::basculerEvolution);
  actEvolution_->setCheckable(true);
  actEvolution_->setShortcut(Qt::Key_F5);
  opcions->addSeparator();
  bascule(opcions, tu_.encheres, &Options::avecEncheres, 1);
  auto* prm = opcions->addAction(tu_.achatsPrmTour);
  prm->setCheckable(true);
  prm->setChecked(o.achatsPrmTour != 0);
  connect(prm, &QAction::toggled, this, [this](bool coche) { partie_->definirAchatsPremierTour(coche); });
  // This entry and the next share achatsSiToutVendu, as bits 1 and 2, and can be ticked
  // independently.
  bascule(opcions, tu_.transactions, &Options::achatsSiToutVendu, 1);
  auto* lim = bascule(opcions, tu_.limitees, &Options::achatsSiToutVendu, 2);
  // Connected after the handler made by bascule(), and therefore run after it: the option has
  // already changed when the repaint is requested.
  connect(lim, &QAction::toggled, zone_, qOverload<>(&QWidget::update));
  bascule(opcions, tu_.salaireDouble, &Options::salaireDouble, 1);
  // Bits 16 and 8 of creditPG are switched here and in the next entry, while the free parking
  // dialog below receives the whole field and replaces it, so that dialog has to preserve them.
  bascule(opcions, tu_.retirarCarta, &Options::creditPG, 16);
  bascule(opcions, tu_.impots10, &Options::creditPG, 8);
  opcions
      ->addAction(tu_.pargue, this,
                  [this] {
                    TFormParcGratuit d(this, tu_, partie_->options().creditPG);
                    if (d.exec() == QDialog::Accepted)
                      changerOptions([&](Options& o) { o.creditPG = d.creditPG(); });
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_P);
  opcions->addSeparator();
  opcions
      ->addAction(tu_.jugaires, this,
                  [this] {
                    TFormJoueurs d(this, tu_, *partie_, true);
                    // Messages raised while the dialog is open must have it as parent; with the
                    // board as parent they would not belong to the modal window in front.
                    d.definirMessages([this, &d](const Message& m) { return messageSur(&d, m); });
                    if (d.exec() == QDialog::Accepted) {
                      d.appliquer(*partie_);
                      partie_->AttribueCouleurs(partie_->etat().nbJoueurs);
                      zone_->update();
                    }
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_J);
  opcions
      ->addAction(tu_.nomsCases, this,
                  [this] {
                    TFormNomsCases d(this, tu_, partie_->plateau());
                    if (d.exec() == QDialog::Accepted) {
                      // A copy is edited and handed back, as in the constructor; cancelling leaves
                      // the names alone.
                      Plateau noms = partie_->plateau();
                      d.appliquer(noms);
                      partie_->definirNoms(noms);
                      zone_->update();
                    }
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_N);
  opcions->addSeparator();
  opcions
      ->addAction(tu_.coefAV, this,
                  [this] {
                    TFormCoefficients d(this, tu_, partie_->options());
                    if (d.exec() == QDialog::Accepted) changerOptions([&](Options& o) { d.appliquer(o); });
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_H);

  opcions
      ->addAction(tu_.dmdAchAuto, this,
                  [this] {
                    TFormDemandesAutomates d(this, tu_, partie_->options().dmdAchAuto);
                    if (d.exec() == QDialog::Accepted)
                      changerOptions([&](Options& o) { o.dmdAchAuto = d.politique(); });
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_D);
  opcions
      ->addAction(tu_.msgAuto, this,
                  [this] {
                    TFormMessagesAutomates d(this, tu_, partie_->options());
                    if (d.exec() == QDialog::Accepted) changerOptions([&](Options& o) { d.appliquer(o); });
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_M);

  // Placed directly on the menu bar, so one click starts or resumes the game. majMenus() controls
  // when it is enabled.
  actContinuer_ = barre->addAction(tu_.contunhar, this, &TFormPlateau::continuer);
  actContinuer_->setObjectName(QStringLiteral("contunhar"));

  QMenu* info = barre->addMenu(tu_.menuInformacions);
  opcions->addSeparator();
  opcions
      ->addAction(tu_.enregistrarOpcions, this,
                  [this] {
                    auto r = enregistrerOptions();
                    if (!r)
                      informer(tu_.titrePlateau, QString::fromStdString(r.erreur()), Style::Exclamation);
                  })
      ->setShortcut(Qt::CTRL | Qt::Key_O);
  QMenu* aide = info->addMenu(tu_.menuAjuda);
  aide->addAction(tu_.regla, this, [this] { commun::ouvrirAide(this, pageAide()); })->setShortcut(Qt::Key_F1);
  aide->addAction(tu_.recercar, this, [this] { commun::ouvrirAide(this, pageAide()); })
      ->setShortcut(Qt::SHIFT | Qt::Key_F1);
  aide->addSeparator();
  aide->addAction(tu_.plateu, this, [this] { this->aide(this, 310); });
  aide->addAction(tu_.marcas, this, [this] { this->aide(this, 311); });
  info->addAction(tu_.records, this, &TFormPlateau::montrerRecords)->setShortcut(Qt::CTRL | Qt::Key_R);
  info->addAction(tu_.aPrepaus, this, [this] {
    TFormPresentation d(this, tu_);
    d.exec();
  });
}

// The graph's "?" menu: its help, a player's balance, the properties, the landing statistics.
void TFormPlateau::creerMenuEvolution() {
  // Dialogs opened from this menu take the graph window as parent, so that they appear over it and
  // not over the board.
  QMenu* m = evolution_->menus()->addMenu(QStringLiteral("&?"));
  m->addAction(tu_.ajuda, this, [this] { aide(evolution_, 312); });
  m->addSeparator();
  m->addAction(tu_.bilanJoueur, this, [this] {
    const int j = choisirJoueur(evolution_);
    if (j < 0) return;
    TFormBilan d(evolution_, *partie_, j);
    d.exec();
  });
  actProprietesEvolution_ = m->addAction(tu_.proprietats, this, [this] {
    consulterProprietes(evolution_, partie_->joueur(partie_->etat().courant).cibleDeplacement);
  });
  m->addAction(tu_.statistiques, this, [this] {
    const int j = choisirJoueur(evolution_);
    if (j < 0) return;
    TFormStatistiques d(evolution_, tu_, *partie_, *zone_, j);
    d.exec();
  });
}

// Also true for a game that is loaded or dealt but whose loop is not running; closeEvent() relies
// on this to ask before such a game is left.
bool TFormPlateau::jeuEnCours() const { return zone_->partieVisible && !partie_->partieTerminee(); }

// Has to be called after any change of partieVisible, boucleEnCours_ or the end of the game, since
// nothing refreshes these entries by itself. Manual saving is disabled during the loop, where
// pasSuivant() saves between turns instead.
void TFormPlateau::majMenus() {
  const bool pret = zone_->partieVisible && !boucleEnCours_;
  actContinuer_->setEnabled(pret && !partie_->partieTerminee());
  actEnregistrer_->setEnabled(pret);
  actEnregistrerSous_->setEnabled(pret);
}

// Shows a message over the given dialog and returns the answer. The help callback may capture d by
// reference because exec() does not return before the message is closed.
Reponse TFormPlateau::messageSur(QWidget* parent, const Message& m) {
  TFormMessage d(parent, tu_, m, -1, nullptr);
  d.definirAide([this, &d, contexte = m.aide] { aide(&d, contexte); });
  d.exec();
  return d.reponse();
}

void TFormPlateau::informer(const QString& titre, const QString& texte, Style style) {
  Message m;
  m.titre = titre.toStdString();
  m.texte = texte.toStdString();
  m.style = style;
  TFormMessage d(this, tu_, m, -1, nullptr);
  d.definirAide([this, &d, contexte = m.aide] { aide(&d, contexte); });
  d.exec();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TFormPlateau::nouvellePartie(bool rapide) {
  // The menu entry stays enabled while the loop runs, so the test is needed here to protect the
  // game being played.
  if (boucleEnCours_) return;
  TFormJoueurs d(this, tu_, *partie_, false);
  d.definirMessages([this, &d](const Message& m) { return messageSur(&d, m); });
  if (d.exec() != QDialog::Accepted) return;
  // The player count returned by the dialog drives the steps that follow: colours, then seating
  // order, then the new game itself.
  const int n = d.appliquer(*partie_);
  partie_->AttribueCouleurs(n);
  partie_->MelangePlaces(n);
  partie_->NouvellePartie(n);
  // A new game belongs to no file yet. Clearing the name keeps the automatic save from overwriting
  // the previous game and makes the save command ask for a name.
  partie_->definirFichierPartie({});
  zone_->partieVisible = true;
  if (rapide) partie_->DistributionRapide();
  partieFraiche_ = true;
  rafraichir();
  majMenus();
}

// Starts or resumes the turn loop. It does nothing if the loop already runs, if no game is shown
// or if the game is over, so it can be called without testing first, as the start-up code does.
void TFormPlateau::continuer() {
  if (boucleEnCours_ || !zone_->partieVisible || partie_->partieTerminee()) return;
  if (partieFraiche_) partieFraiche_ = false;
  // Set before majMenus(), which reads it to disable the entries that must not be used during
  // play.
  boucleEnCours_ = true;
  timerCartes_->stop();
  majMenus();
  partie_->demarrerBoucle();
  timerTemps_->start(100);
  // The first turn is queued instead of called, so this method returns to its caller before play
  // begins.
  QTimer::singleShot(0, this, &TFormPlateau::pasSuivant);
}

// One turn per tick: the window stays live between turns and inside the dialogs of a turn.
void TFormPlateau::pasSuivant() {
  // A step already queued may arrive after the loop has been stopped; it is then dropped.
  if (!boucleEnCours_) return;
  // The request to quit is repeated at each step until the game reports that the loop is over.
  if (quitterDemande_) partie_->interrompre();
  const EtatBoucle etat = partie_->pasDeBoucle();
  rafraichir();
  if (etat == EtatBoucle::Continue) {
    const Options& o = partie_->options();
    // The automatic save runs between two turns, never inside one, and only once the game has a
    // file name.
    if (o.svgAuto && !partie_->fichierPartie().empty()) sauvegardeAutomatique();
    // Queuing the next step lets pending clicks, repaints and close requests be handled before
    // another turn starts.
    QTimer::singleShot(0, this, &TFormPlateau::pasSuivant);
    return;
  }
  arreterBoucle();
}

// A failed automatic save is told once; the next one that succeeds re-arms the warning, so a turn
// loop over an unwritable file does not stop on a box at every turn.
void TFormPlateau::sauvegardeAutomatique() {
  const auto r = partie_->SauvePartie(partie_->fichierPartie());
  if (r) {
    echecSauvegardeSignale_ = false;
    return;
  }
  if (echecSauvegardeSignale_) return;
  echecSauvegardeSignale_ = true;
  commun::avertir(this,
                  QStringLiteral("La sauvegarde automatique de la partie a échoué :\n%1")
                      .arg(QString::fromStdString(r.erreur())),
                  QStringLiteral("Sauvegarde automatique"));
}

// The flag is cleared before the menus are refreshed so that they become available again. The
// close comes last: closeEvent() accepts it at once because fermer_ is set, and listeners to
// boucleArretee have already been told.
void TFormPlateau::arreterBoucle() {
  partie_->arreterBoucle();
  boucleEnCours_ = false;
  timerTemps_->stop();
  zone_->definirMiseEnValeur(-1);
  majMenus();
  emit boucleArretee();
  if (fermer_) close();
}

// On failure the error is returned before any of the window's own state is touched. No test is
// made for a running loop, so the caller must ensure there is none, as ouvrir() does.
commun::Resultat TFormPlateau::ouvrirPartie(const std::filesystem::path& fichier) {
  auto r = partie_->ChargePartie(fichier);
  if (!r) return r;
  zone_->partieVisible = true;
  partieFraiche_ = false;
  rafraichir();
  majMenus();
  return r;
}

// A successful result is ignored, so the caller may pass on whatever ouvrirPartie() returned.
void TFormPlateau::signalerEchecChargement(const commun::Resultat& r) {
  if (r) return;
  informer(QString::fromUtf8(partie_->t().titreChargement), QString::fromStdString(r.erreur()),
           Style::Exclamation);
}

commun::Resultat TFormPlateau::enregistrerPartie(const std::filesystem::path& fichier) {
  return partie_->SauvePartie(fichier);
}

// One file dialog serves both directions. An empty string means that nothing was chosen, and both
// callers stop there.
QString TFormPlateau::choisirPartie(bool enregistrer) {
  commun::DemandeFichier demande;
  demande.mode = enregistrer ? commun::ModeFichier::Enregistrer : commun::ModeFichier::Ouvrir;
  demande.titre = enregistrer ? tu_.titreEnregistrar : tu_.titreDurbir;
  demande.filtre = tu_.filtrePartida;
  demande.dossierEcriture = dossier_;
  return commun::choisirFichier(this, demande);
}

void TFormPlateau::ouvrir() {
  if (boucleEnCours_) return;
  const QString nom = choisirPartie(false);
  if (nom.isEmpty()) return;
  auto r = ouvrirPartie(nom.toStdString());
  const Textes& t = partie_->t();
  if (!r)
    informer(QString::fromUtf8(t.titreChargement), QString::fromStdString(r.erreur()), Style::Exclamation);
  else
    informer(QString::fromUtf8(t.titreChargement), QString::fromUtf8(t.chargementFini));
}

// Without a file name this hands over to enregistrerSous(), which sets one and calls back here.
// The second call finds the name filled in, so the two methods do not loop.
void TFormPlateau::enregistrer() {
  if (partie_->fichierPartie().empty()) {
    enregistrerSous();
    return;
  }
  auto r = enregistrerPartie(partie_->fichierPartie());
  const Textes& t = partie_->t();
  informer(QString::fromUtf8(t.titreSauvegarde),
           r ? QString::fromUtf8(t.sauvegardeFinie) : QString::fromStdString(r.erreur()),
           r ? Style::Information : Style::Exclamation);
}

void TFormPlateau::enregistrerSous() {
  QString nom = choisirPartie(true);
  if (nom.isEmpty()) return;
  // A name typed without an extension takes ".htw"; a dot in a folder's name (~/.local) does not count.
  if (QFileInfo(nom).suffix().isEmpty()) nom += QStringLiteral(".htw");
  // The name must be set before enregistrer() is called, since that method reads it from the game.
  partie_->definirFichierPartie(nom.toStdString());
  enregistrer();
}

// Does the same export as the command-line conversion, but from the game on the board and with
// failures reported to the user.
void TFormPlateau::convertir() {
  if (!zone_->partieVisible) return;
  auto r = partie_->ConvertitTexte(dossier_);
  if (!r) {
    informer(tu_.titrePlateau, QString::fromStdString(r.erreur()), Style::Exclamation);
    return;
  }
  // The export opens in the desktop's editor; the path is passed as a document, never in a command.
  auto ouvert = commun::ouvrirDocument(chemin(*r));
  if (!ouvert) informer(tu_.titrePlateau, QString::fromStdString(ouvert.erreur()), Style::Exclamation);
}

void TFormPlateau::montrerRecords() {
  // The records are read from disk each time, so the dialog shows what the shared file holds at
  // that moment.
  Records records;
  auto r = records.ChargeRecords(fichierRecords_, edition_);
  if (!r) {
    informer(tu_.titreRecords, QString::fromStdString(r.erreur()), Style::Exclamation);
    return;
  }
  TFormRecords d(this, tu_, records, edition_);
  d.exec();
}

// Answers a double click on a square. Properties open the information card; corners give a short
// report; any other square gets a notice that there is nothing to show.
void TFormPlateau::consulterCase(int k) {
  const Partie& p = *partie_;
  if (p.plateau()[k].achetable()) {
    consulterProprietes(this, k);
    return;
  }
  QString texte;
  switch (Plateau::coin(k)) {
    case Plateau::Coin::Depart:
      // Players who have not completed a lap are left out. If that leaves the text empty, a
      // separate sentence replaces the list and its heading.
      for (int j = 0; j < p.etat().nbJoueurs; ++j)
        if (p.joueur(j).tours != 0)
          texte += QString::fromUtf8(tu_.tours)
                       .arg(QString::fromStdString(p.joueur(j).nom))
                       .arg(p.joueur(j).tours);
      texte = texte.isEmpty() ? tu_.personneDepart : tu_.passesDepart + texte;
      break;
    // A negative index from prisonnier() means the prison is empty.
    case Plateau::Coin::Prison: {
      const int j = p.prisonnier();
      texte = j < 0 ? tu_.degunPreson
                    : QString::fromUtf8(tu_.enPreson).arg(QString::fromStdString(p.joueur(j).nom));
      break;
    }
    case Plateau::Coin::ParcGratuit:
      // A pot of zero is reported as empty instead of as an amount.
      texte =
          p.plateau().cagnotte ? QString::fromUtf8(tu_.pargueA).arg(p.plateau().cagnotte) : tu_.pargueVide;
      break;
    case Plateau::Coin::Aucun:
      informer(tu_.consultacion, tu_.aucuneInfo, Style::Exclamation);
      return;
  }
  informer(tu_.consultacion, texte);
}

void TFormPlateau::consulterProprietes(QWidget* parent, int depuis) {
  int c = depuis;
  const int courant = partie_->etat().courant;
  // The search moves c to a square that can be consulted, so the card may open on a square other
  // than the one asked for. If none is found, nothing opens.
  if (!partie_->RechercheCase(c, +1, true, Partie::ModeOperation::Consultation, courant)) return;
  TFormInfoPrp d(parent, tu_, *partie_, c, courant, Partie::ModeOperation::Consultation, tu_.consultacion, -1,
                 servicesProprietes());
  d.exec();
}

// Returns -1 when the choice is cancelled; callers must test for it before using the index.
int TFormPlateau::choisirJoueur(QWidget* parent) {
  TFormChoixJoueur d(parent, tu_, *partie_);
  return d.exec() == QDialog::Accepted ? d.joueurChoisi() : -1;
}

// Recognises a window by its object name, so the names set in the dialogs' constructors must match
// the keys used here.
bool TFormPlateau::fenetreOuverte(const QString& cle) const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == cle) return true;
  return false;
}

QString TFormPlateau::pageAide() const {
  return QString::fromUtf8(edition_.programme) + QStringLiteral(".html");
}

// Opens the help for one context. Each action receives the help dialog itself and uses it as
// parent, so whatever it opens appears above the help. A null parent falls back to the board.
void TFormPlateau::aide(QWidget* parent, int contexte) {
  TFormAide::Actions actions;
  // The board's reports open from help only while a game runs and no card or balance is open.
  if (boucleEnCours_ && !fenetreOuverte(QStringLiteral("InfoPrp")) &&
      !fenetreOuverte(QStringLiteral("Bilan"))) {
    actions.proprietes = [this](QWidget* d) {
      consulterProprietes(d, partie_->joueur(partie_->etat().courant).cibleDeplacement);
    };
    actions.joueur = [this](QWidget* d) {
      const int j = choisirJoueur(d);
      if (j < 0) return;
      TFormBilan b(d, *partie_, j);
      b.exec();
    };
  }
  // "Index" only when the help page is shipped beside the program.
  if (QFileInfo::exists(QString::fromStdString((commun::dossierProgramme() / "html").string()) +
                        QLatin1Char('/') + pageAide()))
    actions.index = [this](QWidget* d) { commun::ouvrirAide(d, pageAide()); };
  TFormAide d(parent ? parent : this, tu_, contexte, std::move(actions));
  d.exec();
}

commun::Resultat TFormPlateau::enregistrerOptions() {
  // The current options live in the game, not in reglages_, so they are copied over just before
  // writing. The graph's visibility needs no copy because it is kept up to date in reglages_
  // directly.
  reglages_.options = partie_->options();
  reglages_.options.motsDePasse = 0;  // never stored
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i)
    reglages_.noms[static_cast<size_t>(i)] = nomReglable(partie_->plateau(), i);
  EcritOptions(ini_, reglages_);
  return ini_.enregistrer();
}

void TFormPlateau::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // Moves made by the program, by minimising or maximising, or before the window is shown are
  // ignored, so that only a position usable at the next start is stored.
  if (placement_ || isMinimized() || isMaximized() || !isVisible()) return;
  ecrirePosition(QStringLiteral("Plt"), pos());
}

// A window can choose its context through a dynamic property; otherwise its object name is looked
// up. Zero means no help, so neither the button nor F1 is offered. A new dialog needs an entry
// here or the property.
int TFormPlateau::contexteAide(const QWidget* fenetre) const {
  const QVariant propre = fenetre->property("contexteAide");
  if (propre.isValid()) return propre.toInt();
  static const std::map<QString, int> contextes{
      {QStringLiteral("Bilan"), 300},       {QStringLiteral("CdcChc"), 301},
      {QStringLiteral("ChxCdc"), 302},      {QStringLiteral("DmdPrix"), 304},
      {QStringLiteral("InfoPrp"), 305},     {QStringLiteral("Mdp"), 306},
      {QStringLiteral("OpAchAPart"), 307},  {QStringLiteral("OpAchats"), 308},
      {QStringLiteral("OpLiq"), 309},       {QStringLiteral("Evol"), 312},
      {QStringLiteral("Evolution"), 312},   {QStringLiteral("DefNom"), 313},
      {QStringLiteral("Records"), 314},     {QStringLiteral("RedefCases"), 315},
      {QStringLiteral("ParcGratuit"), 316}, {QStringLiteral("CoefAV"), 317},
      {QStringLiteral("AffMsgAuto"), 318},  {QStringLiteral("StatsChutes"), 319},
      {QStringLiteral("DmdAchAuto"), 320}};
  const auto i = contextes.find(fenetre->objectName());
  return i != contextes.end() ? i->second : 0;
}

// Every dialog with a help context gets its "Help" button (beside OK when it has a button box).
void TFormPlateau::ajouterBoutonAide(QWidget* dialogue) {
  const int contexte = contexteAide(dialogue);
  if (contexte == 0) return;
  // This runs at every show of a dialog, so finding a button named "aide" is what prevents a
  // second one. The aideBranchee property likewise prevents a double connection, which would open
  // the help twice.
  if (auto* propre = dialogue->findChild<QPushButton*>(QStringLiteral("aide"))) {
    // A dialog that places its own button leaves it to be connected here.
    if (propre->property("aideLibre").toBool() && !propre->property("aideBranchee").toBool()) {
      propre->setProperty("aideBranchee", true);
      connect(propre, &QPushButton::clicked, this, [this, dialogue, contexte] { aide(dialogue, contexte); });
    }
    return;
  }
  auto* b = new QPushButton(tu_.ajuda, dialogue);
  b->setObjectName(QStringLiteral("aide"));
  b->setAutoDefault(false);
  // A button box is preferred. Failing that, the button is added at the end of a box layout, and
  // with any other layout it is deleted because there is no suitable place for it.
  if (auto* boite = dialogue->findChild<QDialogButtonBox*>()) {
    boite->addButton(b, QDialogButtonBox::HelpRole);
  } else if (auto* rangee = qobject_cast<QBoxLayout*>(dialogue->layout())) {
    rangee->addWidget(b, 0, Qt::AlignRight);
  } else {
    delete b;
    return;
  }
  connect(b, &QPushButton::clicked, this, [this, dialogue, contexte] { aide(dialogue, contexte); });
}

// Handles named dialogs and the graph window; the board itself is excluded because moveEvent()
// covers it. False lets each event continue to its target, and only a handled F1 is swallowed.
bool TFormPlateau::eventFilter(QObject* objet, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(objet);
  if (!w || !w->isWindow() || w == this || (!qobject_cast<QDialog*>(w) && w != evolution_) ||
      w->objectName().isEmpty())
    return false;
  const QString cle = w->objectName();
  switch (e->type()) {
    case QEvent::Show: {
      // Done before the stored position is applied, since the extra button can change the dialog's
      // size.
      if (qobject_cast<QDialog*>(w)) ajouterBoutonAide(w);
      if (cle == QLatin1String("Prs")) return false;  // always centred
      bool hexa = false;
      const std::string texte = ini_.lireChaine(std::string(tu_.sectionPositions), cle.toStdString());
      const uint valeur = QString::fromStdString(texte).toUInt(&hexa, 16);
      // The same packed format as for the board. The length test rejects an empty or shortened
      // entry, leaving the dialog where it was placed.
      if (hexa && texte.size() == 8)
        w->move(static_cast<int16_t>(valeur & 0xFFFF), static_cast<int16_t>(valeur >> 16));
      break;
    }
    case QEvent::Move:
      // Moves of hidden, minimised or maximised windows do not reflect the user's choice of place
      // and are not stored.
      if (w->isVisible() && !w->isMinimized() && !w->isMaximized()) ecrirePosition(cle, w->pos());
      break;
    case QEvent::Resize:
      if (w == evolution_ && w->isVisible() && !w->isMinimized() && !w->isMaximized()) ecrireDimensions();
      break;
    case QEvent::KeyPress:
      // An unhandled key travels from the focused widget up to its window, and that is where it is
      // caught. Windows without a context let F1 through.
      if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 && contexteAide(w) != 0) {
        aide(w, contexteAide(w));
        return true;
      }
      break;
    default:
      break;
  }
  return false;
}

// The graph's client size, "%08lX" of height x 65536 + width, under its key in [Dimensions].
void TFormPlateau::ecrireDimensions() {
  // A graph 300 high and 400 wide gives 300 * 65536 + 400, written "012C0190". The constructor
  // reads this back at the next start.
  const QSize t = evolution_->tailleGraphe();
  const uint32_t valeur =
      (static_cast<uint32_t>(static_cast<uint16_t>(t.height())) << 16) | static_cast<uint16_t>(t.width());
  ini_.ecrireChaine("Dimensions", evolution_->objectName().toStdString(),
                    QStringLiteral("%1").arg(valeur, 8, 16, QLatin1Char('0')).toUpper().toStdString());
  (void)ini_.enregistrer();
}

void TFormPlateau::ecrirePosition(const QString& cle, QPoint position) {
  const std::string section = std::string(tu_.sectionPositions);
  const std::string nom = cle.toStdString();
  // Offsets are looked up in the section named after the window and default to 0; they are added
  // to the position before it is packed.
  const int dx = ini_.lireEntier(nom, "dx", 0), dy = ini_.lireEntier(nom, "dy", 0);
  // The cast to 16 unsigned bits keeps a negative coordinate in its own half: x = -10 becomes
  // FFF6. Without it the sign bits would spill over into y.
  const uint32_t valeur = (static_cast<uint32_t>(static_cast<uint16_t>(position.y() + dy)) << 16) |
                          static_cast<uint16_t>(position.x() + dx);
  // Padding to eight digits is required, because eventFilter() accepts only entries of exactly
  // that length.
  ini_.ecrireChaine(section, nom,
                    QStringLiteral("%1").arg(valeur, 8, 16, QLatin1Char('0')).toUpper().toStdString());
  (void)ini_.enregistrer();  // a position that cannot be written is only lost
}

void TFormPlateau::closeEvent(QCloseEvent* e) {
  // Before any game and after its end the window closes at once; a game in progress asks first.
  if (fermer_ || !jeuEnCours()) {
    e->accept();
    return;
  }
  Message m;
  m.titre = std::string(tu_.titreQuitar);
  m.texte = std::string(tu_.texteQuitar);
  m.style = Style::Question;
  TFormMessage d(this, tu_, m, -1, nullptr, true);
  d.exec();
  // The loop flag is tested after the question is answered, because turns can go on while the
  // dialog is open and the loop may have ended in the meantime. If it has, the window can close
  // right away.
  if (d.reponse() == Reponse::Oui && !boucleEnCours_) {
    e->accept();
    return;
  }
  e->ignore();
  if (d.reponse() != Reponse::Oui) return;
  // The loop stops at the end of the turn in progress, then the window closes.
  fermer_ = true;
  // With this flag pasSuivant() renews the interruption at its next step, and arreterBoucle() then
  // closes the window because fermer_ is set.
  quitterDemande_ = true;
  partie_->interrompre();
}

}  // namespace htwoc
