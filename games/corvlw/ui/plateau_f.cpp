// The main window: construction, menus, score panel, messages, modes, play and keys.
#include "ui/plateau_f.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/chemins.h"
#include "core/format.h"
#include "engine/commandes.h"
#include "qt/dialogues_fichiers.h"
#include "qt/messages.h"
#include "ui/grille.h"
#include "ui/images_cases.h"
#include "ui/nomjoueur_f.h"
#include "ui/parties_f.h"
#include "ui/prmniveau_f.h"

namespace corvlw {

namespace {

// Runs the main window: a grid, a score panel and a status line around the current level held by
// nav_, which is either played or edited. Menus, context menus, F5 and the grid's keys lead to
// shared handlers. LancerJeu starts or pauses play, and while it runs timerJeu_ advances the level
// turn by turn and refreshes panel and grid. Two states must be kept apart: jeuEnCours_ means
// turns are running, while jouant() also covers a paused level. Selection changes come back
// through caseChangee, which ties them to the cursor or the start cell.
QFont policeFixe(bool gras) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setBold(gras);
  return f;
}

QLabel* valeurPanneau(QWidget* parent, const char* nom, const QString& texte, const QColor& couleur) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QLatin1String(nom));
  l->setFont(policeFixe(true));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, couleur);
  l->setPalette(p);
  l->adjustSize();
  return l;
}

}  // namespace

// The order counts. creerMenus sets up the grid's context menu and so needs grille_; the first
// AfficherScores needs the grid's width and the panel's labels; ajusterTaille comes last because
// it measures them all.
TfrmPlateau::TfrmPlateau(Environnement env, QWidget* parent)
    : QMainWindow(parent),
      alea_(env.alea),
      horloge_(env.horloge),
      fichierParametres_(std::move(env.fichierParametres)),
      nav_(env.dossierProgramme),
      parties_(env.registre),
      records_(env.registre),
      partie_(nav_, parties_, env.horloge) {
  setObjectName(QStringLiteral("frmPlateau"));
  setWindowTitle(QStringLiteral("Le Corvale"));
  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  colonne->setContentsMargins(2, 2, 2, 0);
  colonne->setSpacing(0);
  grille_ = new GrilleNiveau(centre);
  // The hook gives the window first refusal of each key; returning false lets the grid move its
  // selection.
  grille_->surTouche = [this](QKeyEvent* e) { return toucheGrille(e); };
  connect(grille_, &GrilleNiveau::caseChangee, this, &TfrmPlateau::caseChangee);
  colonne->addWidget(grille_);
  creerPanneau();
  colonne->addWidget(panneau_);
  setCentralWidget(centre);

  statutMessage_ = new QLabel(this);
  statutMessage_->setObjectName(QStringLiteral("StatusBarMessage"));
  statutMessage_->setFont(policeFixe(false));
  statutMessage_->setTextFormat(Qt::PlainText);
  statutCase_ = new QLabel(QStringLiteral("(-,-)"), this);
  statutCase_->setObjectName(QStringLiteral("StatusBarCase"));
  statutCase_->setFont(policeFixe(false));
  statutCase_->setAlignment(Qt::AlignCenter);
  statutCase_->setFixedWidth(64);
  statusBar()->addWidget(statutMessage_, 1);
  statusBar()->addPermanentWidget(statutCase_);
  statusBar()->setSizeGripEnabled(false);

  timerJeu_ = new QTimer(this);
  connect(timerJeu_, &QTimer::timeout, this, &TfrmPlateau::TimerJeuTimer);
  timerMsg_ = new QTimer(this);
  timerMsg_->setInterval(100);
  connect(timerMsg_, &QTimer::timeout, this, &TfrmPlateau::TimerMsgTimer);

  creerMenus();
  prmNiveau_ = new TfrmPrmNiveau(this);
  formParties_ = new TfrmParties(parties_, this);
  nomJoueur_ = new TfrmNomJoueur(this);
  grille_->definirNiveau(&nav_.courant());
  AfficherScores(SC_TOUT);
  ajusterTaille();
}

// Members such as nav_ are destroyed before the base class deletes the child widgets, so the grid
// must let go of the level here, while it still exists. The timers are children too and are
// stopped for the same reason.
TfrmPlateau::~TfrmPlateau() {
  timerJeu_->stop();
  timerMsg_->stop();
  grille_->definirNiveau(nullptr);
}

// The action belongs to the menu. A key passed as raccourci is registered with Qt, while one
// written after a tab in texte is only displayed; that form serves for keys handled elsewhere,
// such as the grid's letters.
QAction* TfrmPlateau::action(QMenu* menu, const char* nom, const QString& texte, const QString& raccourci) {
  auto* a = menu->addAction(texte);
  a->setObjectName(QLatin1String(nom));
  if (!raccourci.isEmpty()) a->setShortcut(QKeySequence(raccourci));
  return a;
}

void TfrmPlateau::creerMenus() {
  menuPartie_ = menuBar()->addMenu(QStringLiteral("&Partie"));
  menuPartie_->setObjectName(QStringLiteral("MenuPartie"));
  rubNouvelle_ =
      action(menuPartie_, "RubriqueNouvelle", QStringLiteral("Nouvelle &Partie"), QStringLiteral("F4"));
  rubOuvrir_ = action(menuPartie_, "RubriqueOuvrir", QStringLiteral("&Ouvrir"), QStringLiteral("F3"));
  rubChangerSerie_ = action(menuPartie_, "RubriqueChangerSerie", QStringLiteral("&Changer de série"),
                            QStringLiteral("Ctrl+F4"));
  // F5 belongs to two items; it is routed by hand below, so the item only shows it.
  rubInterrompre_ = action(menuPartie_, "RubriqueInterrompre", QStringLiteral("&Interrompre\tF5"));
  rubInterrompre_->setEnabled(false);
  connect(rubNouvelle_, &QAction::triggered, this, &TfrmPlateau::RubriqueNouvelleClick);
  connect(rubOuvrir_, &QAction::triggered, this, &TfrmPlateau::RubriqueOuvrirClick);
  connect(rubChangerSerie_, &QAction::triggered, this, &TfrmPlateau::RubriqueChangerSerieClick);
  connect(rubInterrompre_, &QAction::triggered, this, &TfrmPlateau::RubriqueInterrompreClick);

  menuEditeur_ = menuBar()->addMenu(QStringLiteral("&Editeur"));
  menuEditeur_->setObjectName(QStringLiteral("MenuEditeur"));
  rubNouveauNiveau_ = action(menuEditeur_, "RubriqueNouveauNiveau", QStringLiteral("&Nouveau niveau"),
                             QStringLiteral("Shift+F4"));
  rubOuvrirNiveau_ = action(menuEditeur_, "RubriqueOuvrirNiveau", QStringLiteral("&Ouvrir un niveau"),
                            QStringLiteral("Shift+F3"));
  rubPrecedent_ = action(menuEditeur_, "RubriqueOuvrirNiveauPrecedent",
                         QStringLiteral("Ouvrir le niveau &précédent"), QStringLiteral("Shift+F7"));
  rubSuivant_ = action(menuEditeur_, "RubriqueOuvrirNiveauSuivant",
                       QStringLiteral("Ouvrir le niveau &suivant"), QStringLiteral("Shift+F8"));
  rubEnregistrer_ = action(menuEditeur_, "RubriqueEnregistrerNiveau",
                           QStringLiteral("&Enregistrer le niveau"), QStringLiteral("Shift+F2"));
  rubTester_ = action(menuEditeur_, "RubriqueTesterNiveau", QStringLiteral("&Tester le niveau"),
                      QStringLiteral("Shift+F5"));
  rubInterrompreNiveau_ =
      action(menuEditeur_, "RubriqueInterrompreNiveau", QStringLiteral("&Interrompre le niveau\tF5"));
  rubInterrompreNiveau_->setEnabled(false);
  rubParametres_ = action(menuEditeur_, "RubriqueParametresNiveau", QStringLiteral("&Paramètre du niveau"),
                          QStringLiteral("Shift+F6"));
  connect(rubNouveauNiveau_, &QAction::triggered, this, &TfrmPlateau::RubriqueNouveauNiveauClick);
  connect(rubOuvrirNiveau_, &QAction::triggered, this, &TfrmPlateau::RubriqueOuvrirNiveauClick);
  connect(rubPrecedent_, &QAction::triggered, this, &TfrmPlateau::RubriqueOuvrirNiveauPrecedentClick);
  connect(rubSuivant_, &QAction::triggered, this, &TfrmPlateau::RubriqueOuvrirNiveauSuivantClick);
  connect(rubEnregistrer_, &QAction::triggered, this, &TfrmPlateau::RubriqueEnregistrerNiveauClick);
  connect(rubTester_, &QAction::triggered, this, &TfrmPlateau::RubriqueTesterNiveauClick);
  connect(rubInterrompreNiveau_, &QAction::triggered, this, &TfrmPlateau::RubriqueInterrompreNiveauClick);
  connect(rubParametres_, &QAction::triggered, this, &TfrmPlateau::RubriqueParametresNiveauClick);

  // The editor's cell commands; their keys are handled by the grid (see toucheEditeur).
  menuEditeur_->addSeparator();
  auto* cellule = menuEditeur_->addMenu(QStringLiteral("&Case sélectionnée"));
  popupEditeur_ = cellule;
  cellule->setObjectName(QStringLiteral("PopupMenuEditeur"));
  connect(action(cellule, "RubriquePoserMur", QStringLiteral("Poser un mur\tEntrée")), &QAction::triggered,
          this, &TfrmPlateau::RubriquePoserMurClick);
  connect(action(cellule, "RubriqueLibererEspace", QStringLiteral("Libérer l'espace\tEspace")),
          &QAction::triggered, this, &TfrmPlateau::RubriqueLibererEspaceClick);
  cellule->addSeparator();
  connect(action(cellule, "RubriquePoserPorteO", QStringLiteral("Poser une porte ouverte\tO")),
          &QAction::triggered, this, [this] { RubriquePoserPorteClick(false); });
  connect(action(cellule, "RubriquePoserPorteF", QStringLiteral("Poser une porte fermée\tF")),
          &QAction::triggered, this, [this] { RubriquePoserPorteClick(true); });
  cellule->addSeparator();
  connect(action(cellule, "RubriquePoserDeclencheurB", QStringLiteral("Poser un déclencheur bleu\tB")),
          &QAction::triggered, this, [this] { RubriquePoserDeclencheurClick(false); });
  connect(action(cellule, "RubriquePoserDeclencheurR", QStringLiteral("Poser un déclencheur rouge\tR")),
          &QAction::triggered, this, [this] { RubriquePoserDeclencheurClick(true); });
  cellule->addSeparator();
  // The text switches between placing and removing as the selection moves, and turning needs a
  // beast on the cell; majRubriqueBete keeps the three items in step.
  rubPoserRetirerBete_ = action(cellule, "RubriquePoserRetirerBete", QStringLiteral("&Poser une bête\tX"));
  rubOrienterG_ = action(cellule, "RubriqueOrienterBeteG", QStringLiteral("Orienter la bête à gauche\t<"));
  rubOrienterD_ = action(cellule, "RubriqueOrienterBeteD", QStringLiteral("Orienter la bête à droite\t>"));
  rubOrienterG_->setEnabled(false);
  rubOrienterD_->setEnabled(false);
  connect(rubPoserRetirerBete_, &QAction::triggered, this, &TfrmPlateau::RubriquePoserRetirerBeteClick);
  connect(rubOrienterG_, &QAction::triggered, this, [this] { RubriqueOrienterBeteClick(false); });
  connect(rubOrienterD_, &QAction::triggered, this, [this] { RubriqueOrienterBeteClick(true); });

  creerPopupJeu();
  grille_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grille_, &QWidget::customContextMenuRequested, this, &TfrmPlateau::menuContextuel);

  auto* options = menuBar()->addMenu(QStringLiteral("&Options"));
  connect(action(options, "RubriqueCommandes", QStringLiteral("Commandes au cla&vier..."),
                 QStringLiteral("Ctrl+K")),
          &QAction::triggered, this, &TfrmPlateau::RubriqueCommandesClick);
  connect(action(options, "RubriqueCouleurCurseur", QStringLiteral("&Couleur du curseur..."),
                 QStringLiteral("Ctrl+C")),
          &QAction::triggered, this, &TfrmPlateau::RubriqueCouleurCurseurClick);

  auto* mode = menuBar()->addMenu(QStringLiteral("&Mode"));
  auto* groupeMode = new QActionGroup(this);
  rubJeu_ = action(mode, "RubriqueJeu", QStringLiteral("&Jeu"), QStringLiteral("Ctrl+J"));
  rubEditeur_ = action(mode, "RubriqueEditeur", QStringLiteral("&Editeur"), QStringLiteral("Ctrl+E"));
  for (QAction* a : {rubJeu_, rubEditeur_}) {
    a->setCheckable(true);
    groupeMode->addAction(a);
  }
  rubEditeur_->setChecked(true);
  connect(rubJeu_, &QAction::triggered, this, [this] { ChangerMode(MODE_JEU); });
  connect(rubEditeur_, &QAction::triggered, this, [this] { ChangerMode(MODE_EDITEUR); });

  auto* affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
  auto* messages = affichage->addMenu(QStringLiteral("&Messages"));
  auto* groupeMessages = new QActionGroup(this);
  rubMsgStatut_ = action(messages, "RubriqueMsgLigneStatut", QStringLiteral("Dans la ligne de &statut"),
                         QStringLiteral("Ctrl+S"));
  rubMsgBoite_ = action(messages, "RubriqueMsgBoiteDialogue", QStringLiteral("Dans une boîte de &dialogue"),
                        QStringLiteral("Ctrl+D"));
  for (QAction* a : {rubMsgStatut_, rubMsgBoite_}) {
    a->setCheckable(true);
    groupeMessages->addAction(a);
  }
  rubMsgBoite_->setChecked(true);
  connect(rubMsgStatut_, &QAction::triggered, this, [this] { messagesEnBoite_ = false; });
  connect(rubMsgBoite_, &QAction::triggered, this, [this] { messagesEnBoite_ = true; });
  menuAffEditeur_ = affichage->addMenu(QStringLiteral("&Editeur"));
  menuAffEditeur_->setObjectName(QStringLiteral("MenuAffEditeur"));
  rubQuadrillage_ = action(menuAffEditeur_, "RubriqueQuadrillage", QStringLiteral("&Quadrillage"),
                           QStringLiteral("Ctrl+Q"));
  rubBetes_ = action(menuAffEditeur_, "RubriqueBetes", QStringLiteral("&Bêtes"), QStringLiteral("Ctrl+B"));
  rubPortes_ = action(menuAffEditeur_, "RubriquePortes", QStringLiteral("&Portes"), QStringLiteral("Ctrl+P"));
  // Ctrl+D always picks the message item above; this one is reached by the menu only.
  rubDeclencheurs_ = action(menuAffEditeur_, "RubriqueDeclencheurs", QStringLiteral("&Déclencheurs\tCtrl+D"));
  for (QAction* a : {rubQuadrillage_, rubBetes_, rubPortes_, rubDeclencheurs_}) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  rubTout_ = action(menuAffEditeur_, "RubriqueTout", QStringLiteral("&Rien"), QStringLiteral("Ctrl+0"));
  // Grid lines need both the checked item and the editor mode. They widen the step between cells
  // from 16 to 17 pixels, so the window must be fitted again.
  connect(rubQuadrillage_, &QAction::triggered, this, [this] {
    grille_->definirQuadrillage(rubQuadrillage_->isChecked() && mode_ == MODE_EDITEUR);
    ajusterTaille();
    AfficherScores(SC_TOUT);
  });
  for (QAction* a : {rubBetes_, rubPortes_, rubDeclencheurs_})
    connect(a, &QAction::triggered, this, &TfrmPlateau::appliquerVue);
  connect(rubTout_, &QAction::triggered, this, [this] {
    // The item's own text is its state. It starts as "&Rien": the first use gives tout = false,
    // unchecks the three items and renames the item "&Tout"; the next use checks them again. The
    // text compared here must therefore match the one set below.
    const bool tout = rubTout_->text() == QStringLiteral("&Tout");
    for (QAction* a : {rubBetes_, rubPortes_, rubDeclencheurs_}) a->setChecked(tout);
    rubTout_->setText(tout ? QStringLiteral("&Rien") : QStringLiteral("&Tout"));
    appliquerVue();
  });

  auto* informations = menuBar()->addMenu(QStringLiteral("&Informations"));
  connect(action(informations, "RubriquePartiesSauvegardees", QStringLiteral("Parties sauve&gardées..."),
                 QStringLiteral("Ctrl+G")),
          &QAction::triggered, this, &TfrmPlateau::RubriquePartiesSauvegardeesClick);
  connect(action(informations, "RubriqueRecords", QStringLiteral("&Records..."), QStringLiteral("Ctrl+R")),
          &QAction::triggered, this, &TfrmPlateau::RubriqueRecordsClick);
  connect(action(informations, "RubriqueRDJetUTL", QStringLiteral("Règle du &jeu et utilisation"),
                 QStringLiteral("F1")),
          &QAction::triggered, this, &TfrmPlateau::RubriqueRDJetUTLClick);
  connect(action(informations, "RubriqueAPropos", QStringLiteral("À &propos..."), QStringLiteral("Alt+F1")),
          &QAction::triggered, this, &TfrmPlateau::RubriqueAProposClick);
  informations->addSeparator();
  connect(action(informations, "RubriqueQuitter", QStringLiteral("&Quitter"), QStringLiteral("Alt+F4")),
          &QAction::triggered, this, &QWidget::close);

  // F5: the game's pause in game mode, the test's pause in the editor.
  auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
  connect(f5, &QShortcut::activated, this, [this] {
    if (mode_ == MODE_JEU && rubInterrompre_->isEnabled())
      rubInterrompre_->trigger();
    else if (mode_ == MODE_EDITEUR && rubInterrompreNiveau_->isEnabled())
      rubInterrompreNiveau_->trigger();
  });
}

// Directions run from NORD to OUEST and start at 1, hence d - 1 for the text tables: d = 2 gives
// "&Est" and the right-hand door. Each entry captures its own copy of d and builds a command whose
// flag is false for a step and true for a door.
void TfrmPlateau::creerPopupJeu() {
  popupJeu_ = new QMenu(this);
  popupJeu_->setObjectName(QStringLiteral("PopupMenuJeu"));
  popupJeu_->addAction(QStringLiteral("Menu Action"))->setEnabled(false);
  static const char* const DIRECTIONS[4] = {"&Nord", "&Est", "&Sud", "&Ouest"};
  static const char* const PORTES[4] = {"Actionner la porte en &Haut", "Actionner la porte à &Droite",
                                        "Actionner la porte en &Bas", "Actionner la porte à &Gauche"};
  for (int d = NORD; d <= OUEST; ++d) {
    popupJeu_->addSeparator();
    connect(popupJeu_->addAction(QString::fromUtf8(DIRECTIONS[d - 1])), &QAction::triggered, this, [this, d] {
      // Play may have stopped while the menu was open, so it is tested at the click. A step moves
      // the selection with the cursor at once; a door command leaves its new picture to the
      // refresh after the next turn.
      if (jeuEnCours_ && nav_.executer({false, d})) {
        grille_->selectionner(nav_.courant().curseur_x, nav_.courant().curseur_y);
        grille_->rafraichirChangees();
      }
    });
    connect(popupJeu_->addAction(QString::fromUtf8(PORTES[d - 1])), &QAction::triggered, this, [this, d] {
      if (jeuEnCours_) nav_.executer({true, d});
    });
  }
}

// Play and editing each have their own menu. A paused level gets neither, because it cannot be
// edited and no turn is running.
void TfrmPlateau::menuContextuel(const QPoint& position) {
  if (jeuEnCours_)
    popupJeu_->popup(grille_->mapToGlobal(position));
  else if (mode_ == MODE_EDITEUR && !jouant())
    popupEditeur_->popup(grille_->mapToGlobal(position));
}

// The values get a starting text here but no horizontal place; AfficherScores positions them from
// the grid's width. A label normally lets its parent show through, so the level number needs
// autofill for its grey background.
void TfrmPlateau::creerPanneau() {
  panneau_ = new QWidget(this);
  panneau_->setObjectName(QStringLiteral("PanelScores"));
  panneau_->setFixedHeight(23);
  auto* serie = new QLabel(QStringLiteral("Série"), panneau_);
  serie->move(4, 4);
  serie->adjustSize();
  labelSerie_ = new QLabel(panneau_);
  labelSerie_->setObjectName(QStringLiteral("LabelSerie"));
  QFont gras = labelSerie_->font();
  gras.setBold(true);
  labelSerie_->setFont(gras);
  labelSerie_->move(serie->x() + serie->width() + 6, 4);
  labelNiveau_ = valeurPanneau(panneau_, "LabelNiveau", QStringLiteral("000"), Qt::white);
  labelScore_ = valeurPanneau(panneau_, "LabelScore", QStringLiteral("000000"), QColor(0, 0, 128));
  labelBarre_ = valeurPanneau(panneau_, "LabelBarre", QStringLiteral("000000"), QColor(128, 0, 128));
  labelTemps_ = valeurPanneau(panneau_, "LabelTemps", QStringLiteral("0000"), QColor(128, 0, 0));
  labelReste_ = valeurPanneau(panneau_, "LabelReste", QStringLiteral("00"), QColor(128, 128, 0));
  labelEffet_ = valeurPanneau(panneau_, "LabelEffet", QStringLiteral("000"), QColor(0, 128, 0));
  labelNiveau_->setAutoFillBackground(true);
  QPalette fond = labelNiveau_->palette();
  fond.setColor(QPalette::Window, QColor(96, 96, 96));
  labelNiveau_->setPalette(fond);
}

// parties is a set of SC_ bits naming the values to rewrite. Only the complete set also lays the
// panel out again, so a change of grid width must be followed by SC_TOUT, as ajusterTaille does.
void TfrmPlateau::AfficherScores(int parties) {
  const niveau& n = nav_.courant();
  auto f = [](const char* modele, int v) { return QString::fromStdString(commun::formater(modele, {v})); };
  if ((parties & SC_TOUT) == SC_TOUT) {
    // Pairs of title and value from the right edge, as wide as the font makes them.
    const std::pair<const char*, QLabel*> paires[] = {{"Effet", labelEffet_}, {"Reste", labelReste_},
                                                      {"Temps", labelTemps_}, {"Barre", labelBarre_},
                                                      {"Score", labelScore_}, {"Niveau", labelNiveau_}};
    // Placement runs from right to left. With a 640-pixel grid x starts at 634; a value 24 wide
    // goes to 610 and a title 30 wide to 576, leaving 4 pixels between them, and the next pair
    // starts from 560.
    int x = grille_->width() - 6;
    for (const auto& [nom, valeur] : paires) {
      // Titles are found again by object name, so a repeated layout moves the existing labels
      // instead of creating new ones.
      auto* titre = panneau_->findChild<QLabel*>(QStringLiteral("Titre") + QLatin1String(nom));
      if (!titre) {
        titre = new QLabel(QLatin1String(nom), panneau_);
        titre->setObjectName(QStringLiteral("Titre") + QLatin1String(nom));
        titre->adjustSize();
      }
      valeur->adjustSize();
      x -= valeur->width();
      valeur->move(x, 4);
      x -= titre->width() + 4;
      titre->move(x, 4);
      x -= 16;
    }
  }
  if (parties & SC_SERIE) {
    labelSerie_->setText(QString::fromStdString(nav_.serie()));
    labelSerie_->adjustSize();
  }
  // Zero padding in a fixed-pitch font keeps the width steady while the digits fit, so updating a
  // single value needs no new layout: level 7 shows as 007.
  if (parties & SC_NIVEAU) labelNiveau_->setText(f("%3.3d", n.numero));
  if (parties & SC_SCORE) labelScore_->setText(f("%06d", n.score_total));
  if (parties & SC_BARRE) labelBarre_->setText(f("%06d", n.barre));
  if (parties & SC_TEMPS) labelTemps_->setText(f("%04d", n.nb_tours_restants));
  if (parties & SC_RESTE) labelReste_->setText(f("%3.3d", n.nb_a_immobiliser - n.nb_immobiles));
  if (parties & SC_EFFET) labelEffet_->setText(f("%2.2d", n.effet));
  for (QLabel* l : {labelNiveau_, labelScore_, labelBarre_, labelTemps_, labelReste_, labelEffet_})
    l->adjustSize();
}

QString TfrmPlateau::messageStatut() const { return message_; }

// Information goes to the status line in either setting; the other styles open a box when boxes
// are chosen. The box path returns without touching message_, so messageStatut gives the last text
// sent to the status line.
void TfrmPlateau::AfficherMessage(const QString& texte, int style) {
  if (messagesEnBoite_ && style != MSG_INFO) {
    if (style == MSG_ERREUR)
      commun::signalerErreur(this, texte, QStringLiteral("Le Corvale"));
    else
      commun::avertir(this, texte, QStringLiteral("Le Corvale"));
    return;
  }
  message_ = texte;
  // Position 0 makes the next tick rebuild the scrolling text, which also replaces a message still
  // on its way.
  positionDefilement_ = 0;
  if (!timerMsg_->isActive()) timerMsg_->start();
}

void TfrmPlateau::TimerMsgTimer() {
  // w is how many characters fit the label. Both lower bounds matter: a digit width of zero would
  // divide by zero, and w = 0 would show nothing.
  const int w =
      std::max(1, (statutMessage_->width() - 2) /
                      std::max(1, statutMessage_->fontMetrics().horizontalAdvance(QLatin1Char('0'))));
  if (positionDefilement_ == 0) {
    QString texte = message_;
    texte.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Leading blanks make the text enter from the right, and the 90 trailing ones let it leave.
    // With w = 60 and a message of 20 characters the string has 170, and the timer stops at
    // position 81, when only blanks are in view.
    defilement_ = QString(w, QLatin1Char(' ')) + texte + QString(90, QLatin1Char(' '));
  }
  statutMessage_->setText(defilement_.mid(positionDefilement_ + 1, w));
  if (defilement_.size() - positionDefilement_ < 90) timerMsg_->stop();
  ++positionDefilement_;
}

void TfrmPlateau::signaler(const commun::Resultat& r, int style) {
  if (!r) AfficherMessage(QString::fromStdString(r.erreur()), style);
}

// When pilote_ is set it drives the dialog in place of the modal loop. The answer is whatever
// result d holds afterwards, so pilote_ has to close d through accept, reject or done for its
// choice to count.
int TfrmPlateau::executer(QDialog& d) {
  if (pilote_) {
    pilote_(d);
    return d.result();
  }
  return d.exec();
}

QString TfrmPlateau::choisirFichier(bool enregistrer, bool premier) {
  if (choixFichier_) return choixFichier_(enregistrer, premier);
  commun::DemandeFichier demande;
  demande.dossierEcriture = commun::dossierUtilisateur("corvlw");
  if (enregistrer) {
    demande.mode = commun::ModeFichier::Enregistrer;
    demande.titre = QStringLiteral("Enregistrer le niveau (nom de la série)");
    demande.filtre = QStringLiteral("Niveaux Le corvale (*.cvn);;Tous fichiers (*)");
    // Level 7 of a series named serie1 is offered as serie1.007; serie1 is also the name proposed
    // while the series has none.
    demande.nomPropose =
        QString::fromStdString((nav_.serie().empty() ? std::string("serie1") : nav_.serie()) +
                               commun::formater(".%3.3d", {nav_.courant().numero}));
  } else if (premier) {
    demande.titre = QStringLiteral("Choisissez le premier niveau d'une série");
    demande.filtre = QStringLiteral("1er niveau Le corvale (*.000.cvn)");
  } else {
    demande.titre = QStringLiteral("Choisissez le niveau d'une série");
    demande.filtre = QStringLiteral("Niveaux Le corvale (*.cvn)");
  }
  return commun::choisirFichier(this, demande);
}

bool TfrmPlateau::confirmerEcrasement(const std::filesystem::path& fichier) {
  return commun::demanderOuiNon(this,
                                QStringLiteral("Le fichier \"%1\" existe déjà.\nVoulez-vous le remplacer ?")
                                    .arg(QString::fromStdString(fichier.string())),
                                QStringLiteral("Le Corvale"), commun::TypeMessage::Avertissement);
}

void TfrmPlateau::majTitre(bool pause) {
  setWindowTitle(QString::fromStdString(titre(pause, nav_.CommentaireNiveau())));
}

// Also true while a level is paused: LancerJeu(false) clears jeuEnCours_ but does not itself touch
// niveau_en_cours. Whether cells may be edited depends on this and not on the running timer.
bool TfrmPlateau::jouant() const { return jeuEnCours_ || nav_.courant().niveau_en_cours; }

// Sizes are set from the inside out: the grid, the panel to the grid's width, the central widget,
// then the window, whose hint depends on them. The window has a fixed size, so a new one must be
// set explicitly. The scores come last because they are placed by the grid's width.
void TfrmPlateau::ajusterTaille() {
  grille_->setFixedSize(grille_->sizeHint());
  panneau_->setFixedWidth(grille_->width());
  centralWidget()->adjustSize();
  adjustSize();
  setFixedSize(sizeHint());
  AfficherScores(SC_TOUT);
}

// Each checked item adds its bit; hiding only the doors gives VUE_BETES | VUE_DECLENCHEURS. This
// changes what is drawn and leaves the level alone.
void TfrmPlateau::appliquerVue() {
  grille_->definirVue((rubBetes_->isChecked() ? VUE_BETES : 0) | (rubPortes_->isChecked() ? VUE_PORTES : 0) |
                      (rubDeclencheurs_->isChecked() ? VUE_DECLENCHEURS : 0));
}

// Game mode is kept only if a first level opens; otherwise everything below is set for the editor.
// Asking for the current mode does nothing.
void TfrmPlateau::ChangerMode(int mode) {
  if (mode == mode_) return;
  if (mode == MODE_JEU) {
    mode_ = MODE_JEU;  // the first level opens in game mode
    if (!ouvrirPremierNiveau()) mode = MODE_EDITEUR;
  }
  mode_ = mode;
  // The click has already checked the chosen item, so after a failed opening these lines put the
  // mark back. setChecked does not emit triggered and so cannot call this method again.
  rubJeu_->setChecked(mode == MODE_JEU);
  rubEditeur_->setChecked(mode == MODE_EDITEUR);
  grille_->definirQuadrillage(mode == MODE_EDITEUR && rubQuadrillage_->isChecked());
  const bool jeu = mode == MODE_JEU;
  menuPartie_->setEnabled(jeu);
  for (QAction* a : {rubNouvelle_, rubOuvrir_, rubChangerSerie_}) a->setEnabled(jeu);
  menuEditeur_->setEnabled(!jeu);
  menuAffEditeur_->setEnabled(!jeu);
  for (QAction* a :
       {rubNouveauNiveau_, rubOuvrirNiveau_, rubPrecedent_, rubSuivant_, rubEnregistrer_, rubTester_})
    a->setEnabled(!jeu);
  ajusterTaille();
  grille_->toutRedessiner();
  // The selected cell has a different role in each mode, so it is handled again: a game not yet
  // running moves the selection to the start cell, while the editor tries to place the start on
  // the selection.
  caseChangee(false);
}

// Starts or resumes play with true and pauses it with false. jeuEnCours_ changes first because
// jouant(), and through it caseChangee during selectionner, must already see the new state.
void TfrmPlateau::LancerJeu(bool jouer) {
  jeuEnCours_ = jouer;
  const niveau& n = nav_.courant();
  if (jouer) {
    // A zero interval would fire on every pass of the event loop, so the delay is at least 1 ms.
    timerJeu_->setInterval(std::max(1, n.delai));
    if (nav_.demarrerNiveau()) AfficherScores(SC_TOUT);
    majTitre(false);
  } else {
    majTitre(true);
  }
  // niveau_en_cours keeps the cursor tinted through a pause; it is read after demarrerNiveau so
  // that it holds the current value.
  grille_->definirCurseurVisible(jouer || n.niveau_en_cours);
  if (mode_ == MODE_JEU) {
    rubInterrompre_->setText(jouer ? QStringLiteral("&Interrompre\tF5") : QStringLiteral("&Continuer\tF5"));
  } else {
    for (QAction* a :
         {rubNouveauNiveau_, rubOuvrirNiveau_, rubPrecedent_, rubSuivant_, rubEnregistrer_, rubParametres_})
      a->setEnabled(!jouer);
    rubInterrompreNiveau_->setText(jouer ? QStringLiteral("&Interrompre le niveau\tF5")
                                         : QStringLiteral("&Continuer le niveau\tF5"));
    rubInterrompreNiveau_->setEnabled(true);
    // The cell commands edit the level only while no test is under way, as their keys do.
    popupEditeur_->menuAction()->setEnabled(!jouant());
  }
  if (jouer) {
    grille_->selectionner(n.curseur_x, n.curseur_y);
    timerJeu_->start();
  } else {
    timerJeu_->stop();
  }
  grille_->rafraichirChangees();
}

void TfrmPlateau::RubriqueInterrompreClick() { LancerJeu(!jeuEnCours_); }

void TfrmPlateau::TimerJeuTimer() {
  // A tick that arrives while a turn is still being handled, for example from a nested event loop,
  // is dropped and not queued; so is one that comes after a pause.
  if (tourEnCours_ || nav_.courant().tour_en_cours || !jeuEnCours_) return;
  tourEnCours_ = true;
  const FinNiveau fin = nav_.jouerTour(alea_);
  AfficherScores(SC_TOUT);
  grille_->rafraichirChangees();
  // tourEnCours_ stays set through finNiveau so that no new turn starts while the end of the level
  // is being dealt with.
  if (fin != FinNiveau::AucuneFin) finNiveau(fin);
  tourEnCours_ = false;
}

// True means the key is taken. With Ctrl or Alt held, keys are swallowed during play and otherwise
// left to the grid. A paused level also gives false: the arrows then move the selection, and
// caseChangee sends it back to the cursor.
bool TfrmPlateau::toucheGrille(QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return jeuEnCours_;
  if (jeuEnCours_) return toucheJeu(e);
  if (mode_ == MODE_EDITEUR && !jouant()) return toucheEditeur(e);
  return false;
}

// Turns a key into a command by the scheme in schema_. Arrows are told by key code, the rest by
// the character typed; a key that yields no command leaves c empty and goes on to the last switch.
bool TfrmPlateau::toucheJeu(QKeyEvent* e) {
  std::optional<Touche> t;
  switch (e->key()) {
    case Qt::Key_Up:
      t = Touche::Haut;
      break;
    case Qt::Key_Right:
      t = Touche::Droite;
      break;
    case Qt::Key_Down:
      t = Touche::Bas;
      break;
    case Qt::Key_Left:
      t = Touche::Gauche;
      break;
    default:
      break;
  }
  std::optional<Commande> c;
  if (t) {
    c = commandePour(schema_, *t);
  } else if (e->text().size() == 1) {
    // Letters by the character typed, so Z/Q/S/W follow the keyboard's own layout; digits from
    // either the keypad or the main keyboard.
    const QChar ch = e->text().at(0).toUpper();
    switch (ch.unicode()) {
      case 'Z':
        c = commandePour(schema_, Touche::Z);
        break;
      case 'S':
        c = commandePour(schema_, Touche::S);
        break;
      case 'W':
        c = commandePour(schema_, Touche::W);
        break;
      case 'Q':
        c = commandePour(schema_, Touche::Q);
        break;
      case '8':
      case '6':
      case '2':
      case '4':
        c = commandePourCaractere(schema_, static_cast<char>(ch.unicode()));
        break;
      default:
        break;
    }
  }
  if (c) {
    const niveau& n = nav_.courant();
    // The key counts as taken even when the command is refused. Only an accepted step moves the
    // selection and refreshes the grid here; a door shows its change after the next turn.
    if (nav_.executer(*c) && !c->porte) {
      grille_->selectionner(n.curseur_x, n.curseur_y);
      grille_->rafraichirChangees();
      AfficherScores(SC_EFFET);
    }
    return true;
  }
  // Every other navigation key is swallowed during play.
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// Returns false for the arrows, Home and the like, so the grid moves the selection itself. Letters
// are compared in upper case, so o and O both place an open door.
bool TfrmPlateau::toucheEditeur(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      RubriquePoserMurClick();
      return true;
    case Qt::Key_Space:
      RubriqueLibererEspaceClick();
      return true;
    default:
      break;
  }
  if (e->text().size() != 1) return false;
  switch (e->text().at(0).toUpper().unicode()) {
    case 'O':
      RubriquePoserPorteClick(false);
      return true;
    case 'F':
      RubriquePoserPorteClick(true);
      return true;
    case 'B':
      RubriquePoserDeclencheurClick(false);
      return true;
    case 'R':
      RubriquePoserDeclencheurClick(true);
      return true;
    case 'X':
      RubriquePoserRetirerBeteClick();
      return true;
    case '<':
      // Without a beast on the cell the key does nothing but is still taken, in line with the
      // disabled menu item.
      if (rubOrienterG_->isEnabled()) RubriqueOrienterBeteClick(false);
      return true;
    case '>':
      if (rubOrienterD_->isEnabled()) RubriqueOrienterBeteClick(true);
      return true;
    default:
      return false;
  }
}

// Receives each selection change and decides whether it stands. Correcting one calls selectionner,
// which emits the signal again; that nested call finds the positions equal and updates the status
// text, so the outer call just returns. During play with the cursor at (5,3), a click on (9,9)
// ends as (5,3).
void TfrmPlateau::caseChangee(bool souris) {
  const niveau& n = nav_.courant();
  const int x = grille_->colonne(), y = grille_->ligne();
  if (jouant()) {
    // During play the selection stays on the cursor: only the direction commands move it.
    if (x != n.curseur_x || y != n.curseur_y) {
      grille_->selectionner(n.curseur_x, n.curseur_y);
      return;
    }
  } else if (mode_ == MODE_EDITEUR) {
    // The old start is copied because n refers to the live level, which placerDepart may change;
    // the old and new cells are then both redrawn.
    const int ancienX = n.depart_x, ancienY = n.depart_y;
    if (nav_.placerDepart(x, y)) {
      grille_->redessinerCase(ancienX, ancienY);
      grille_->redessinerCase(x, y);
    }
  } else if (x != n.depart_x || y != n.depart_y) {
    grille_->selectionner(n.depart_x, n.depart_y);
    return;
  }
  (void)souris;
  majRubriqueBete();
  statutCase_->setText(QStringLiteral("(%1,%2)").arg(grille_->colonne()).arg(grille_->ligne()));
}

void TfrmPlateau::majRubriqueBete() {
  const niveau& n = nav_.courant();
  const bool bete = n.at(grille_->colonne(), grille_->ligne()).bete >= 0;
  rubPoserRetirerBete_->setText(bete ? QStringLiteral("&Retirer la bête\tX")
                                     : QStringLiteral("&Poser une bête\tX"));
  rubOrienterG_->setEnabled(bete);
  rubOrienterD_->setEnabled(bete);
}

void TfrmPlateau::closeEvent(QCloseEvent* e) {
  // Play is paused before the question so that no turn passes while it is open. A refusal resumes
  // it only if it was running, so a level already paused stays paused.
  const bool jouait = jeuEnCours_;
  if (jouait) LancerJeu(false);
  if (fermerSansConfirmer_ || !jouant() ||
      commun::demanderOuiNon(this,
                             QStringLiteral("Jeu en cours...\nÊtes-vous sûr de vouloir quitter Le Corvale ?"),
                             QStringLiteral("Confirmation"))) {
    timerMsg_->stop();
    e->accept();
    return;
  }
  e->ignore();
  if (jouait) LancerJeu(true);
}

// The scheme goes through schemaValide before use, here and in EcrireCommandes. The colour is
// stored as 0x00BBGGRR: 0x00FF8000 becomes red 0, green 128, blue 255.
void TfrmPlateau::lireParametres() {
  const commun::FichierIni ini(fichierParametres_);
  const Parametres p = lireParametresProgramme(ini);
  schema_ = schemaValide(p.commandes);
  grille_->definirCouleurCurseur(couleurDepuisColorref(p.couleurCurseur));
}

// The new scheme takes effect for this run even if the file cannot be saved; the failure is only
// reported.
void TfrmPlateau::EcrireCommandes(int nouveau) {
  commun::FichierIni ini(fichierParametres_);
  ecrireCommandes(ini, nouveau);
  signaler(ini.enregistrer(), MSG_ERREUR);
  schema_ = schemaValide(nouveau);
}

void TfrmPlateau::EcrireCouleurCurseur(int colorref) {
  commun::FichierIni ini(fichierParametres_);
  ecrireCouleurCurseur(ini, colorref);
  signaler(ini.enregistrer(), MSG_ERREUR);
  // The grid takes the new colour and repaints whether or not the file was written.
  grille_->definirCouleurCurseur(couleurDepuisColorref(colorref));
}

}  // namespace corvlw
