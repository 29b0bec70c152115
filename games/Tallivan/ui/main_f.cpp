// The main window: problem cycle, solve commands, browsing and painting.
#include "ui/main_f.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include "engine/ligne_commande.h"
#include "engine/pave_numerique.h"
#include "engine/statistiques.h"
#include "qt/aide.h"
#include "qt/messages.h"
#include "ui/apropos_f.h"
#include "ui/calcul_f.h"
#include "ui/images.h"
#include "ui/infosol_f.h"
#include "ui/pavnum_f.h"
#include "ui/sltscpt_f.h"
#include "ui/stats_f.h"

namespace tallivan {

namespace {
// Runs the game's window around one Partie object, which holds the problem, its solutions and the
// one displayed. A problem comes from the animated draw, the keypad or the command line; the first
// two then open the player's calculation dialog. The solve commands go through
// RechercherSolutions, which runs the search on the interface thread, and the browsing handlers
// then move through its results. They end in majNavigation, which updates buttons, position text
// and picture. Painting only reads that shared state: SurfaceTallivan passes its paint events to
// peindre. Solve commands stay disabled through activerResolution while a new problem is being set
// up.
constexpr int LARGEUR = 317;
constexpr int HAUTEUR = 350;
constexpr int HAUTEUR_BARRE = 30;
constexpr int HAUTEUR_STATUT = 20;
constexpr int Y_BUT = 36;
constexpr int Y_BANDE = 72;
constexpr int HAUTEUR_BANDE = 34;
constexpr int ECART_ANNEXES = 8;
const QColor MARRON(128, 0, 0);
}  // namespace

// The client area: everything is painted here, the tool bar and status bar lie on top of it.
class SurfaceTallivan : public QWidget {
 public:
  // WA_OpaquePaintEvent tells Qt not to erase the background first, so peindre must cover every
  // pixel; it does so by filling the whole fixed-size area with black before drawing.
  SurfaceTallivan(TfrmMain* fenetre) : QWidget(fenetre), fenetre_(fenetre) {
    setFixedSize(LARGEUR, HAUTEUR);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    fenetre_->peindre(g);
  }

 private:
  TfrmMain* fenetre_;
};

// The order of the body matters: Reinitialiser touches the menu entries, the tool bar buttons, the
// status panels and the surface, so all of them must exist before it runs.
TfrmMain::TfrmMain(commun::Aleatoire& alea, const commun::Horloge& horloge, std::filesystem::path fichierIni,
                   std::filesystem::path dossierExport, QWidget* parent)
    : QMainWindow(parent),
      alea_(alea),
      horloge_(horloge),
      ini_(std::move(fichierIni)),
      dossierExport_(std::move(dossierExport)) {
  setWindowTitle(QStringLiteral("Le tallivan"));
  surface_ = new SurfaceTallivan(this);
  setCentralWidget(surface_);
  creerMenus();
  creerBarre(surface_);
  timerAnimation_ = new QTimer(this);
  timerAnimation_->setInterval(static_cast<int>(animation_tirage::PERIODE));
  connect(timerAnimation_, &QTimer::timeout, this, &TfrmMain::TimerAnimationTimer);
  // Ties the window to its layout's size hint, so the user cannot resize it away from the fixed
  // coordinates used for painting.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  Reinitialiser();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::creerMenus() {
  QMenu* compte = menuBar()->addMenu(QStringLiteral("&Compte"));
  rubriqueTireAuSort_ =
      compte->addAction(QStringLiteral("&Tiré au sort"), this, &TfrmMain::RubriqueCompteTireAuSortClick);
  rubriqueTireAuSort_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  rubriquePropose_ =
      compte->addAction(QStringLiteral("&Proposé"), this, &TfrmMain::RubriqueCompteProposeClick);
  rubriquePropose_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

  menuSolutions_ = menuBar()->addMenu(QStringLiteral("&Solutions"));
  rubriqueSimple_ = menuSolutions_->addAction(QStringLiteral("Du calcul le plus &simple au plus compliqué"),
                                              this, &TfrmMain::RubriqueDuSimpleAuTorduClick);
  rubriqueSimple_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  rubriqueTordu_ = menuSolutions_->addAction(QStringLiteral("Du calcul le plus &compliqué au plus simple"),
                                             this, &TfrmMain::RubriqueDuTorduAuSimpleClick);
  rubriqueTordu_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  menuSolutions_->addSeparator();
  for (int n = 2; n <= 6; ++n) {
    QAction* a = menuSolutions_->addAction(QStringLiteral("Utilisant &%1 plaques").arg(n));
    // The digit keys have consecutive codes, so n = 3 gives Key_3 and the shortcut Ctrl+3. The
    // array slot is n - 2, which places 2 to 6 tiles in slots 0 to 4.
    a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + n)));
    a->setObjectName(QStringLiteral("RubriqueUtilisant%1Plaques").arg(n));
    connect(a, &QAction::triggered, this, [this, n] { RubriqueUtilisant2PlaquesClick(n); });
    rubriquesUtilisant_[static_cast<size_t>(n - 2)] = a;
  }
  menuSolutions_->addSeparator();
  rubriqueTousComptes_ = menuSolutions_->addAction(QStringLiteral("Toutes pour les comptes     "), this,
                                                   &TfrmMain::RubriqueSolutionsTousComptesClick);
  rubriqueTousComptes_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  // Shortcuts stay live while the menu is closed.
  for (QAction* a : menuSolutions_->actions()) addAction(a);
  // These entries are attached to the window as well as to their menu. Disabling the menu alone
  // would therefore not silence a shortcut; the entry itself must be disabled.
  addAction(rubriqueTireAuSort_);
  addAction(rubriquePropose_);

  QMenu* infos = menuBar()->addMenu(QStringLiteral("&Informations"));
  QAction* apropos =
      infos->addAction(QStringLiteral("À &propos du Tallivan..."), this, &TfrmMain::RubriqueAProposClick);
  apropos->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  QAction* aide = infos->addAction(QStringLiteral("&Aide "), this, &TfrmMain::RubriqueAideClick);
  aide->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(apropos);
  addAction(aide);
  // The object names are the keys that action() searches for, so renaming one breaks lookups by
  // name.
  rubriqueTireAuSort_->setObjectName(QStringLiteral("RubriqueCompteTireAuSort"));
  rubriquePropose_->setObjectName(QStringLiteral("RubriqueComptePropose"));
  rubriqueSimple_->setObjectName(QStringLiteral("RubriqueDuSimpleAuTordu"));
  rubriqueTordu_->setObjectName(QStringLiteral("RubriqueDuTorduAuSimple"));
  rubriqueTousComptes_->setObjectName(QStringLiteral("RubriqueSolutionsTousComptes"));
  apropos->setObjectName(QStringLiteral("RubriqueAPropos"));
  aide->setObjectName(QStringLiteral("RubriqueAide"));
}

// Tool bar and status panels are children of the painted surface, not the main window's own bars,
// so they cover strips of it and leave the painting coordinates unchanged.
void TfrmMain::creerBarre(QWidget* surface) {
  auto* barre = new QToolBar(surface);
  barre->setGeometry(0, 0, LARGEUR, HAUTEUR_BARRE);
  barre->setIconSize(QSize(20, 20));
  barre->setMovable(false);
  // Creates a button, names it for action() and connects its slot to triggered. That signal comes
  // from user activation, not from setChecked, which is why fermerInfo calls the slot itself.
  auto bouton = [&](const char* nom, const QString& icone, const QString& bulle, void (TfrmMain::*slot)()) {
    QAction* a = barre->addAction(Images::icone(icone), bulle);
    a->setToolTip(bulle);
    a->setObjectName(QString::fromLatin1(nom));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  bitBtnPrmSol_ = bouton("BitBtnPrmSol", QStringLiteral("premiere"), QStringLiteral("Première solution"),
                         &TfrmMain::BitBtnPrmSolClick);
  bitBtnSolPrc_ = bouton("BitBtnSolPrc", QStringLiteral("precedente"), QStringLiteral("Solution précédente"),
                         &TfrmMain::BitBtnSolPrcClick);
  bitBtnSolSvt_ = bouton("BitBtnSolSvt", QStringLiteral("suivante"), QStringLiteral("Solution suivante"),
                         &TfrmMain::BitBtnSolSvtClick);
  bitBtnDrnSol_ = bouton("BitBtnDrnSol", QStringLiteral("derniere"), QStringLiteral("Dernière solution"),
                         &TfrmMain::BitBtnDrnSolClick);
  barre->addSeparator();
  speedButtonCalc_ =
      bouton("SpeedButtonCalc", QStringLiteral("calcul"),
             QStringLiteral("Calculer toutes les solutions (de la plus simple à la plus tordue)"),
             &TfrmMain::SpeedButtonCalcClick);
  speedButtonInfo_ =
      bouton("SpeedButtonInfo", QStringLiteral("info"), QStringLiteral("Informations sur les solutions"),
             &TfrmMain::SpeedButtonInfoClick);
  speedButtonInfo_->setCheckable(true);
  speedButtonStats_ = bouton("SpeedButtonStats", QStringLiteral("stats"), QStringLiteral("Statistiques"),
                             &TfrmMain::SpeedButtonStatsClick);
  speedButtonStats_->setCheckable(true);

  // The two status panels, 245 and 50 pixels wide, the second centred.
  const int largeurs[2] = {245, 50};
  int x = 0;
  for (size_t i = 0; i < 2; ++i) {
    auto* l = new QLabel(surface);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setGeometry(x, HAUTEUR - HAUTEUR_STATUT, largeurs[i], HAUTEUR_STATUT);
    l->setContentsMargins(2, 0, 2, 0);
    l->setAlignment(i == 1 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    QFont f = l->font();
    f.setPixelSize(10);
    l->setFont(f);
    panneaux_[i] = l;
    // With a gap of 2 pixels the panels start at 0 and 247, and x ends at 299, leaving 18 of the
    // 317 pixels for the filler.
    x += largeurs[i] + 2;
  }
  // The rest of the bar, as the status bar's own background.
  auto* reste = new QLabel(surface);
  reste->setAutoFillBackground(true);
  reste->setGeometry(x, HAUTEUR - HAUTEUR_STATUT, LARGEUR - x, HAUTEUR_STATUT);
}

QString TfrmMain::textePanneau(int panneau) const {
  // The mask keeps the index within the two panels whatever the argument: 2 reads panel 0 and 3
  // reads panel 1.
  return panneaux_[static_cast<size_t>(panneau & 1)]->text();
}

QAction* TfrmMain::action(const QString& nom) const { return findChild<QAction*>(nom); }

int TfrmMain::xPlaque(int i) const {
  // Spreads six 32-pixel tiles with equal gaps: (317 - 192) / 7 gives 17, so tiles start at 17,
  // 66, 115 and so on up to 262. The tile marks use the same positions and stay aligned.
  const int c = (LARGEUR - 192) / 7;
  return c + i * (c + 32);
}

QPoint TfrmMain::positionAnnexe() const {
  return QPoint(frameGeometry().left() + 325, frameGeometry().top());
}

void TfrmMain::placerAnnexe(QWidget* fenetre, const QWidget* autre) const {
  // The size must be settled before placing, because the width is compared with the screen edge
  // below.
  fenetre->adjustSize();
  QPoint position = positionAnnexe();
  const QScreen* ecran = screen();
  if (autre && autre->isVisible() && ecran) {
    // The information and statistics windows side by side, so that neither hides the other: right
    // of the one already open, else left of the main window, else as far right as the screen goes.
    const QRect zone = ecran->availableGeometry();
    const QRect occupe = autre->frameGeometry();
    const int largeur = fenetre->frameGeometry().width();
    // QRect::right() is the last column inside the rectangle, hence the + 1. A window from 400 to
    // 699 puts the new one at 708, leaving 8 free pixels.
    position = QPoint(occupe.right() + 1 + ECART_ANNEXES, occupe.top());
    if (position.x() + largeur - 1 > zone.right()) {
      const int aGauche = frameGeometry().left() - ECART_ANNEXES - largeur;
      // On a screen spanning columns 0 to 1919, a 400-pixel window without room on the left goes
      // to 1520. The outer max keeps the left edge visible when the window is wider than the
      // screen.
      position.setX(aGauche >= zone.left() ? aGauche : std::max(zone.left(), zone.right() + 1 - largeur));
    }
  }
  fenetre->move(position);
}

void TfrmMain::repeindre() { surface_->update(); }

void TfrmMain::peindre(QPainter& g) {
  const Images& im = Images::instance();
  g.fillRect(QRect(0, 0, LARGEUR, HAUTEUR), Qt::black);
  // The target's three digits.
  const int64_t cible = partie_.etat.cible;
  const int xBut = (LARGEUR - 48) / 2 - 2;
  // Outside 0 to 999 no digit is drawn, which keeps each picture index between 0 and 9. Small
  // targets keep leading zeros: 47 is drawn as 0, 4, 7.
  if (cible >= 0 && cible <= 999) {
    g.drawPixmap(xBut, Y_BUT, im.chiffre(static_cast<int>(cible / 100)));
    g.drawPixmap(xBut + 16, Y_BUT, im.chiffre(static_cast<int>(cible / 10 % 10)));
    g.drawPixmap(xBut + 32, Y_BUT, im.chiffre(static_cast<int>(cible % 10)));
  }
  // The tiles band.
  g.fillRect(QRect(0, Y_BANDE, LARGEUR, HAUTEUR_BANDE), MARRON);
  for (int i = 0; i < NB_PLAQUES; ++i) {
    const int64_t v = partie_.etat.plaques[static_cast<size_t>(i)];
    if (partie_.affichage.plaque_cachee[static_cast<size_t>(i)] || v == 0) continue;
    // A valid pool value uses its ready-made picture; another value has no index in the list, so
    // its tile is built on the spot.
    g.drawPixmap(xPlaque(i), Y_BANDE + 1, plaqueValide(v) ? im.liste(imagePlaque(v)) : Images::plaque(v));
  }
  // The shown solution: a mark under each tile it uses, then its lines as pictures.
  if (peinture_en_cours_) return;
  // The flag stops a nested call from drawing the solution again while this one is still doing so.
  // It must be cleared on the way out, or later paints would show no solution.
  peinture_en_cours_ = true;
  if (const Solution* s = partie_.solutionAffichee(); s && !s->texte.empty()) {
    // Bit i of the mask stands for tile i: a mask of 5 marks tiles 0 and 2. A solution without a
    // calculation gives 0, so its text is drawn with no marks.
    const int masque = s->calcul ? s->calcul->masque_plaques : 0;
    for (int i = 0; i < NB_PLAQUES; ++i)
      if (masque & (1 << i)) g.drawPixmap(xPlaque(i) + 6, 100, im.liste(12));
    int ligne = 0, colonne = 0;
    for (char c : s->texte) {
      int indice = -1;
      if (c == '\n') {
        ++ligne;
        colonne = 0;
      } else if (c >= '0' && c <= '9') {
        indice = c - '0';
      } else {
        // The order of the signs must match pictures 10 to 14 of the image list: '/' is at
        // position 3 and gives picture 13.
        const char* signes = "+-*/=";
        for (int k = 0; k < 5; ++k)
          if (c == signes[k]) indice = 10 + k;
      }
      // A newline or an unknown character such as a space draws nothing and does not advance the
      // column, so spaces in the text leave no gap.
      if (indice < 0) continue;
      // Columns advance by 20 pixels although pictures are 32 wide, so neighbours overlap. Lines
      // advance by 32; a fifth line ends at 308, above the status panels at 330.
      g.drawPixmap(20 * colonne, 32 * ligne + 148, im.liste(indice));
      ++colonne;
    }
  }
  peinture_en_cours_ = false;
}

// Call this after any change of the displayed solution. First and previous share one condition,
// next and last the other, so buttons that lead nowhere are disabled.
void TfrmMain::majNavigation() {
  bitBtnPrmSol_->setEnabled(partie_.premierPossible());
  bitBtnSolPrc_->setEnabled(partie_.premierPossible());
  bitBtnSolSvt_->setEnabled(partie_.suivantPossible());
  bitBtnDrnSol_->setEnabled(partie_.suivantPossible());
  panneaux_[1]->setText(QString::fromStdString(partie_.textePosition()));
  repeindre();
}

void TfrmMain::activerResolution(bool oui) {
  menuSolutions_->setEnabled(oui);
  const bool complet = oui && partie_.problemeComplet();
  // Entries are switched one by one because their shortcuts also belong to the window and would
  // still fire with only the menu disabled. The entries by tile count further need existing
  // solutions and a chosen order.
  rubriqueSimple_->setEnabled(oui);
  rubriqueTordu_->setEnabled(oui);
  for (QAction* a : rubriquesUtilisant_)
    a->setEnabled(oui && !partie_.etat.solutions.empty() && partie_.ordre_solutions != 0);
  rubriqueTousComptes_->setEnabled(complet);
  speedButtonCalc_->setEnabled(oui);
}

void TfrmMain::fermerInfo() {
  if (speedButtonInfo_->isChecked()) {
    // setChecked does not emit triggered, so the click handler is called by hand to close the
    // window. Unchecking comes first because the handler reads the button state to decide between
    // opening and closing.
    speedButtonInfo_->setChecked(false);
    SpeedButtonInfoClick();
  }
  speedButtonInfo_->setEnabled(false);
}

// Returns to an empty problem. The info window closes too, since its figures describe the search
// being discarded.
void TfrmMain::Reinitialiser() {
  alea_.Randomize();
  partie_.reinitialiser();
  bitBtnPrmSol_->setEnabled(false);
  bitBtnSolPrc_->setEnabled(false);
  bitBtnSolSvt_->setEnabled(false);
  bitBtnDrnSol_->setEnabled(false);
  activerResolution(false);
  fermerInfo();
  // The last problem's result would read as this one's.
  panneaux_[0]->clear();
  panneaux_[1]->clear();
  repeindre();
}

bool TfrmMain::lireLigneCommande(const QStringList& arguments) {
  if (arguments.isEmpty()) return true;
  std::vector<std::string> args;
  for (const QString& a : arguments) args.push_back(a.toStdString());
  const commun::Resultat lecture = partie_.definirProblemeLigneCommande(args);
  if (!lecture) {
    repeindre();
    commun::avertir(this, QString::fromStdString(lecture.erreur() + SYNTAXE_LIGNE_COMMANDE),
                    QString::fromUtf8(TITRE_ERREUR_LIGNE_COMMANDE));
    // The window closes itself after the message, and false tells the caller not to start the
    // event loop.
    close();
    return false;
  }
  RechercherSolutions();
  return true;
}

// Commands are shut first and reopened only after the search, because the entries by tile count
// depend on the solutions it finds. It does not record statistics; the two menu handlers do that
// afterwards, so a command line problem is solved without being recorded here.
void TfrmMain::RechercherSolutions() {
  bitBtnPrmSol_->setEnabled(false);
  bitBtnSolPrc_->setEnabled(false);
  bitBtnSolSvt_->setEnabled(false);
  bitBtnDrnSol_->setEnabled(false);
  activerResolution(false);
  fermerInfo();
  panneaux_[0]->setText(QStringLiteral("Recherche en cours..."));
  // repaint draws at once. An ordinary update would wait for the event loop, which cannot run
  // until the search returns.
  panneaux_[0]->repaint();
  const std::string statut = partie_.rechercher(horloge_);
  panneaux_[0]->setText(QString::fromStdString(statut));
  activerResolution(true);
  speedButtonInfo_->setEnabled(true);
  majNavigation();
}

void TfrmMain::MajStatistiques() {
  if (const commun::Resultat ecrit = partie_.majStatistiques(ini_); !ecrit)
    commun::avertir(this, QStringLiteral("Les statistiques n'ont pas pu être enregistrées.\n") +
                              QString::fromStdString(ecrit.erreur()));
}

void TfrmMain::RubriqueDuSimpleAuTorduClick() {
  // Completeness is tested first, so an incomplete problem leaves the order untouched. When
  // changerOrdre refuses, neither the search nor the statistics update runs.
  if (!partie_.problemeComplet() || !partie_.changerOrdre(1)) return;
  RechercherSolutions();
  MajStatistiques();
}

void TfrmMain::RubriqueDuTorduAuSimpleClick() {
  if (!partie_.problemeComplet() || !partie_.changerOrdre(2)) return;
  RechercherSolutions();
  MajStatistiques();
}

void TfrmMain::SpeedButtonCalcClick() {
  if (menuSolutions_->isEnabled()) RubriqueDuSimpleAuTorduClick();
}

void TfrmMain::RubriqueUtilisant2PlaquesClick(int nbPlaques) {
  if (!partie_.montrerPremiereUtilisant(nbPlaques)) {
    commun::avertir(this, QStringLiteral("Il n'y a pas de solutions utilisant %1 plaques.").arg(nbPlaques),
                    QStringLiteral("Affichage d'une solution"));
    return;
  }
  majNavigation();
}

void TfrmMain::BitBtnPrmSolClick() {
  partie_.montrerPremiere();
  majNavigation();
}
void TfrmMain::BitBtnSolPrcClick() {
  partie_.montrerPrecedente();
  majNavigation();
}
void TfrmMain::BitBtnSolSvtClick() {
  partie_.montrerSuivante();
  majNavigation();
}
void TfrmMain::BitBtnDrnSolClick() {
  partie_.montrerDerniere();
  majNavigation();
}

void TfrmMain::RubriqueCompteTireAuSortClick() {
  // A shortcut pressed during the animation must not restart the draw.
  if (timerAnimation_->isActive()) return;
  rubriqueTireAuSort_->setEnabled(false);
  rubriquePropose_->setEnabled(false);
  activerResolution(false);
  fermerInfo();
  Reinitialiser();
  partie_.commencerTirage(alea_);
  timerAnimation_->start();
}

void TfrmMain::TimerAnimationTimer() {
  const auto ev = partie_.avancerTirage(alea_);
  if (ev.plaqueFixee >= 0 || ev.cibleChangee) repeindre();
  if (!ev.fini) return;
  // The timer stops before the dialog opens: exec runs its own event loop, in which further ticks
  // would call this handler again.
  timerAnimation_->stop();
  rubriqueTireAuSort_->setEnabled(true);
  rubriquePropose_->setEnabled(true);
  activerResolution(true);
  repeindre();
  ouvrirSaisieCalcul();
}

void TfrmMain::RubriqueCompteProposeClick() {
  if (timerAnimation_->isActive()) return;
  rubriqueTireAuSort_->setEnabled(false);
  rubriquePropose_->setEnabled(false);
  activerResolution(false);
  fermerInfo();
  Reinitialiser();
  partie_.commencerProposition();
  {
    // The keypad works on partie_ and calls back after each accepted key, so the main window shows
    // tiles and target as they are entered.
    TfrmPaveNumerique pave(
        partie_, [this] { repeindre(); }, this);
    pave.move(positionAnnexe());
    if (pave.exec() == QDialog::Accepted) {
      activerResolution(true);
      ouvrirSaisieCalcul();
    } else {
      // Cancelling discards a half-entered problem and leaves the solve commands disabled.
      Reinitialiser();
    }
  }
  rubriqueTireAuSort_->setEnabled(true);
  rubriquePropose_->setEnabled(true);
}

void TfrmMain::ouvrirSaisieCalcul() {
  // The callback refreshes the main window while the dialog is still open; the call after exec
  // covers whatever state it leaves on closing.
  TfrmSaisieCalcul saisie(
      partie_.saisieCalcul(horloge_), [this] { majNavigation(); }, this);
  saisie.move(positionAnnexe());
  saisie.exec();
  majNavigation();
}

void TfrmMain::RubriqueSolutionsTousComptesClick() {
  if (!partie_.problemeComplet()) return;
  TfrmSolutionsTousComptes fenetre(partie_.etat.plaques, horloge_, dossierExport_, this);
  fenetre.move(positionAnnexe());
  fenetre.exec();
}

void TfrmMain::RubriqueAProposClick() {
  TfrmAPropos apropos(this);
  apropos.move(frameGeometry().left() + 35, frameGeometry().top() + 136);
  apropos.exec();
}

void TfrmMain::RubriqueAideClick() { commun::ouvrirAide(this, QStringLiteral("tallivan.html")); }

void TfrmMain::SpeedButtonInfoClick() {
  // Qt toggles a checkable action before emitting triggered, so this is already the new state:
  // checked means open, unchecked means close.
  if (speedButtonInfo_->isChecked()) {
    if (!info_) {
      info_ = new TfrmInfoSolutions(partie_.etat, partie_.ordre_solutions, this);
      placerAnnexe(info_, stats_);
      info_->show();
    }
  } else if (info_) {
    info_->fermer();
    info_ = nullptr;
  }
}

void TfrmMain::SpeedButtonStatsClick() {
  if (speedButtonStats_->isChecked()) {
    if (!stats_) {
      stats_ = new TfrmStatistiques(ini_.chemin(), this);
      placerAnnexe(stats_, info_);
      stats_->show();
    }
  } else if (stats_) {
    stats_->fermer();
    stats_ = nullptr;
  }
}

void TfrmMain::closeEvent(QCloseEvent* evenement) {
  // Stopping the timer first ensures that no tick advances a draw after partie_ has been released.
  timerAnimation_->stop();
  if (info_) info_->fermer();
  if (stats_) stats_->fermer();
  info_ = nullptr;
  stats_ = nullptr;
  partie_.liberer();
  evenement->accept();
}

}  // namespace tallivan
