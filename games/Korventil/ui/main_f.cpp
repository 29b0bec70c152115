#include "ui/main_f.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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

QString texteQt(const std::string& texte) {
  QString s = QString::fromStdString(texte);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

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
  tirage_->transmettreTouche = [this](QKeyEvent* e) { return traiterTouche(e); };
  feuille_ = new TFormFeuilleMatch(controleur_.feuille, this);
  feuille_->setWindowFlags(Qt::Tool);
  feuille_->transmettreTouche = [this](QKeyEvent* e) { return transmettreTouche(e); };
  nvRecord_ = new TFormNvRecord(this);
  nvRecord_->surFermeture = [this] {
    // A page that cannot be rewritten now is rewritten with the next record.
    (void)controleur_.genererRecordsHtml(false);
  };

  executerMenu = [](QMenu* menu, const QPoint& point) { return menu->exec(point); };
  creerActions();

  timerMelangeur_ = new QTimer(this);
  timerMelangeur_->setInterval(1);
  connect(timerMelangeur_, &QTimer::timeout, this, [this] { controleur_.pasMelange(); });
  timerMelangeur_->start();
  timerReflexion_ = new QTimer(this);
  timerReflexion_->setInterval(250);
  connect(timerReflexion_, &QTimer::timeout, this, &TFormMain::ticReflexion);
  timerReflexion_->start();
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
  fermerJournal(journal_);
}

QAction* TFormMain::creerAction(const char* nom, const QString& texte, const QKeySequence& raccourci,
                                const QString& aide) {
  auto* action = new QAction(texte, this);
  action->setObjectName(QString::fromLatin1(nom));
  if (!raccourci.isEmpty()) action->setShortcut(raccourci);
  action->setStatusTip(aide);
  addAction(action);
  return action;
}

QAction* TFormMain::creerOption(const char* nom, const QString& texte, const QKeySequence& raccourci,
                                const QString& aide, bool Reglages::*champ, int code) {
  QAction* action = creerAction(nom, texte, raccourci, aide);
  action->setCheckable(true);
  action->setChecked(controleur_.reglages.*champ);
  options_.emplace_back(action, champ);
  connect(action, &QAction::triggered, this, [this, champ, code](bool coche) {
    controleur_.reglages.*champ = coche;
    if (champ == &Reglages::journal) controleur_.appliquerJournal();
    if (champ == &Reglages::nouveauxRecords) records_.AfficherNouveaux = coche;
    controleur_.messageOption(code, coche);
    actualiser();
  });
  return action;
}

void TFormMain::executer(const std::function<void()>& commande) {
  commande();
  actualiser();
}

std::vector<QAction*> TFormMain::remplirMenu(QMenu* menu, const std::vector<EntreeMenu>& entrees) {
  std::vector<QAction*> faites;
  for (const EntreeMenu& e : entrees) {
    if (!e.nom) {
      menu->addSeparator();
      continue;
    }
    QAction* action = e.option ? creerOption(e.nom, e.texte, e.raccourci, e.aide, e.option, e.code)
                               : creerAction(e.nom, e.texte, e.raccourci, e.aide);
    if (e.commande) {
      if (e.seul)
        connect(action, &QAction::triggered, this, e.commande);
      else
        connect(action, &QAction::triggered, this, [this, commande = e.commande] { executer(commande); });
    }
    menu->addAction(action);
    faites.push_back(action);
  }
  return faites;
}

void TFormMain::creerActions() {
  const auto touche = [](const char* t) { return QKeySequence(QString::fromLatin1(t)); };
  const EntreeMenu separateur;

  // ---- Partie
  QMenu* partie = menuBar()->addMenu(QStringLiteral("&Partie"));
  remplirMenu(partie,
              {{"ActionPartieNouvelle", QStringLiteral("&Nouvelle"), touche("Ctrl+N"),
                QStringLiteral("Commence une nouvelle partie"), [this] { controleur_.nouvellePartie(); }}});
  actionDemonstration_ = remplirMenu(partie, {{"ActionPartieDemonstration", QStringLiteral("&Démonstration"),
                                               QKeySequence(Qt::Key_F12),
                                               QStringLiteral("L'ordinateur joue tout seul sans intervention "
                                                              "de votre part")}})
                             .front();
  actionDemonstration_->setCheckable(true);
  connect(actionDemonstration_, &QAction::triggered, this, [this] {
    controleur_.basculerDemonstration();
    if (controleur_.demonstrationEnCours()) timerDemonstration_->start();
    actualiser();
  });
  remplirMenu(partie,
              {separateur,
               {"ActionPartieOuvrir", QStringLiteral("&Ouvrir..."), touche("Ctrl+O"),
                QStringLiteral("Ouvre une partie sauvegardée"), [this] { controleur_.ouvrir(); }},
               {"ActionPartieEnregistrer", QStringLiteral("&Enregistrer"), touche("Ctrl+E"),
                QStringLiteral("Enregistre la partie en cours"), [this] { controleur_.enregistrer(); }},
               {"ActionPartieEnregistrerSous", QStringLiteral("Enregistrer &sous..."), touche("Shift+Ctrl+E"),
                QStringLiteral("Enregistre la partie en cours sous un autre nom"),
                [this] { controleur_.enregistrerSous(); }},
               separateur,
               {"ActionPartieQuitter",
                QStringLiteral("&Quitter"),
                {},
                QStringLiteral("Quitte ") + programme(),
                [this] { close(); },
                true}});

  // ---- Options
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  const auto option = [](const char* nom, const QString& texte, QKeySequence raccourci, const QString& aide,
                         bool Reglages::*champ, int code) {
    EntreeMenu e{nom, texte, std::move(raccourci), aide};
    e.option = champ;
    e.code = code;
    return e;
  };
  remplirMenu(
      options,
      {option("ActionOptionsJournalRecherche", QStringLiteral("Journal de recherche des solutions"),
              touche("Ctrl+J"),
              QStringLiteral("Démarre/Termine la trace du moteur de recherche des solutions"),
              &Reglages::journal, 5),
       option("ActionOptionsGenererAutoFDM",
              QStringLiteral("Générer automatiquement la Feuille de Match HTML"), {},
              QStringLiteral("Génère ou non après chaque coup la feuille de match HTML"),
              &Reglages::feuilleAuto, 6),
       option("ActionOptionsListeToutesSolutions",
              QStringLiteral("Générer et afficher la liste de toutes les solutions"), {},
              QStringLiteral("Génère puis affiche ou non la liste de toutes les solution après chaque coup"),
              &Reglages::toutesSolutions, 7),
       option("ActionOptionsEnregistrerPartieAuto", QStringLiteral("Enregistrer automatiquement la partie"),
              touche("Ctrl+A"),
              QStringLiteral("Enregistre automatiquement ou non la partie après chaque coup joué"),
              &Reglages::enregistrementAuto, 15),
       {"ActionOptionsQualitePose", QStringLiteral("Qualité des solutions pour le choix de la pose..."),
        touche("Ctrl+Q"), QStringLiteral("Paramètres de la qualité de la liste de choix de la pose"),
        [this] { choisirQualite(); }, true},
       option("ActionOptionsPlacerPropositionAuto", QStringLiteral("Placer automatiquement la proposition"),
              {}, QStringLiteral("Place automatiquement la proposition au lieu de la meilleure solution"),
              &Reglages::placerProposition, 16),
       separateur});
  QMenu* type = options->addMenu(QStringLiteral("Type de partie"));
  auto* durees = new QActionGroup(this);
  const char* nomsDurees[3] = {"ActionOptionsTypePartieBlitz", "ActionOptionsTypePartieSemiRapide",
                               "ActionOptionsTypePartieNormale"};
  const QString textesDurees[3] = {QStringLiteral("Blitz (&1 minute)"),
                                   QStringLiteral("Semi-rapide (&2 minutes)"),
                                   QStringLiteral("Normale (&3 minutes)")};
  const QString aidesDurees[3] = {QStringLiteral("Durée d'une partie Blitz"),
                                  QStringLiteral("Durée d'une partie semi-rapide"),
                                  QStringLiteral("Durée d'une partie normale")};
  for (int m = 1; m <= 3; ++m) {
    QAction* a = creerAction(nomsDurees[m - 1], textesDurees[m - 1],
                             QKeySequence(QStringLiteral("Ctrl+%1").arg(m)), aidesDurees[m - 1]);
    a->setCheckable(true);
    a->setChecked(controleur_.reglages.minutes == m);
    durees->addAction(a);
    type->addAction(a);
    connect(a, &QAction::triggered, this,
            [this, m] { executer([this, m] { controleur_.choisirDuree(static_cast<uint8_t>(m)); }); });
  }
  type->addSeparator();
  auto* types = new QActionGroup(this);
  const char* nomsTypes[2] = {"ActionOptionsTypePartieStandard", "ActionOptionsTypePartieJoker"};
  const QString textesTypes[2] = {QStringLiteral("Standard"), QStringLiteral("Jo&ker")};
  const QKeySequence touchesTypes[2] = {QKeySequence(QStringLiteral("Ctrl+0")),
                                        QKeySequence(QStringLiteral("Ctrl+K"))};
  const QString aidesTypes[2] = {QStringLiteral("Active/Désactive le type de partie \"Standard\""),
                                 QStringLiteral("Active/Désactive le type de partie \"Joker\"")};
  for (int t = 1; t <= 2; ++t) {
    QAction* a = creerAction(nomsTypes[t - 1], textesTypes[t - 1], touchesTypes[t - 1], aidesTypes[t - 1]);
    a->setCheckable(true);
    a->setChecked(controleur_.reglages.typePartie == t);
    types->addAction(a);
    type->addAction(a);
    connect(a, &QAction::triggered, this,
            [this, t] { executer([this, t] { controleur_.choisirType(static_cast<uint8_t>(t)); }); });
  }
  remplirMenu(
      options,
      {option("ActionOptionsTempsLimite", QStringLiteral("Temps Limité"), touche("Ctrl+L"),
              QStringLiteral("Active/Désactive la limitation de temps (3 minutes)"), &Reglages::tempsLimite,
              8),
       option("ActionOptionsSanctions", QStringLiteral("Propositions invalides sanctionnées"),
              touche("Ctrl+S"),
              QStringLiteral("Active/Désactive les sanctions pour proposition non valide (zéro point)"),
              &Reglages::sanctions, 9),
       separateur,
       {"ActionOptionsEnregistrer", QStringLiteral("Enregistrer les paramètres"), touche("Ctrl+Y"),
        QStringLiteral("Mémorise les paramètres pour le prochain démarrage"),
        [this] {
          noterDimensions();
          const commun::Resultat r = controleur_.ecrireOptions();
          if (!r) message(r.erreur(), "Paramètres", IconeMessage::Erreur, BoutonsMessage::Ok);
        }},
       {"ActionOptionsAppliquer", QStringLiteral("Rétablir les paramètres enregistrés"),
        touche("Shift+Ctrl+Y"), QStringLiteral("Rétablit les derniers paramètres enregistrés"),
        [this] { retablirParametres(); }, true},
       {"ActionOptionsReinitialiser", QStringLiteral("Rétablir les paramètres par défaut"), touche("Ctrl+Z"),
        QStringLiteral("Rétablit les options par défaut de règles et d'affichage"),
        [this] { parametresParDefaut(); }, true},
       option("ActionOptionsEnregistrerEnQuittant", QStringLiteral("Enregistrer les paramètres en quittant"),
              touche("Shift+Ctrl+A"),
              QStringLiteral("Enregistre automatiquement ou non les paramètres en quittant"),
              &Reglages::enregistrerEnQuittant, 11),
       separateur,
       {"ActionOptionsViderListePartiesJouees",
        QStringLiteral("Vider la liste des parties jouées"),
        {},
        QStringLiteral("Efface la liste des parties jouées"),
        [this] { controleur_.viderPartiesJouees(); }},
       {"ActionOptionsReinitialiserRecords",
        QStringLiteral("Réinitialiser les records"),
        {},
        QStringLiteral("Remet tous les records à leur valeur initiale"),
        [this] { controleur_.reinitialiserRecords(); }}});

  // ---- Actions
  QMenu* actions = menuBar()->addMenu(QStringLiteral("&Actions"));
  remplirMenu(
      actions,
      {{"ActionActionsPasserSonTour", QStringLiteral("&Passer son tour"), touche("Ctrl+P"),
        QStringLiteral("Permet de passer son tour lorsque l'on n'a pas de proposition"),
        [this] { controleur_.passer(); }},
       {"ActionActionsChangerTirage", QStringLiteral("C&hanger le tirage"), touche("Ctrl+H"),
        QStringLiteral("Permet de changer le tirage lorsqu'il ne permet pas de jouer ou d'ouvrir le jeu"),
        [this] { controleur_.changerTirage(); }}});

  // ---- Affichage
  QMenu* affichage = menuBar()->addMenu(QStringLiteral("A&ffichage"));
  creerActionsLangue(affichage);
  actionTirage_ =
      creerAction("ActionAffichageTirage", QStringLiteral("&Tirage"), QKeySequence(QStringLiteral("Ctrl+T")),
                  QStringLiteral("Affiche/Cache le chevalet situé en haut à droite du plateau de jeu"));
  actionFeuille_ =
      creerAction("ActionAffichageFeuilleMatch", QStringLiteral("&Feuille de match"),
                  QKeySequence(QStringLiteral("Ctrl+F")),
                  QStringLiteral("Affiche/Cache la feuille de match située à droite et sous le chevalet"));
  for (auto [action, fenetre, code] : {std::tuple{actionTirage_, static_cast<QWidget*>(tirage_), 25},
                                       std::tuple{actionFeuille_, static_cast<QWidget*>(feuille_), 26}}) {
    action->setCheckable(true);
    action->setChecked(true);
    connect(action, &QAction::triggered, this, [this, fenetre, code](bool coche) {
      fenetre->setVisible(coche);
      controleur_.messageOption(code, coche);
      actualiser();
    });
    affichage->addAction(action);
    fenetre->installEventFilter(this);
  }
  remplirMenu(
      affichage,
      {option("ActionAffichageNouveauxRecords", QStringLiteral("Nouveau&x records"), touche("Ctrl+X"),
              QStringLiteral("Affiche ou non en temps réel les records battus"), &Reglages::nouveauxRecords,
              28),
       separateur,
       {"ActionAffichageFeuilleMatchDetaillee", QStringLiteral("Feuille de match &Détaillée (HTML)"),
        touche("Ctrl+D"), QStringLiteral("Génère et affiche la feuille de match détaillée (HTML)"),
        [this] { afficherFeuilleDetaillee(); }, true},
       {"ActionAffichageRecords",
        QStringLiteral("&Records (HTML)"),
        {},
        QStringLiteral("Génère et affiche la liste des records (HTML)"),
        [this] { ouvrirPage(controleur_.genererRecordsHtml(true), "Records.html", "Records"); }},
       {"ActionAffichagePartiesJouees",
        QStringLiteral("&Parties jouées (HTML)"),
        {},
        QStringLiteral("Génère et affiche la liste des parties jouées (HTML)"),
        [this] { ouvrirPage(controleur_.genererPartiesHtml(true), "Parties.html", "Parties jouées"); }}});
  creerMenusOutils(actions, affichage);
  affichage->addSeparator();
  auto* rapports = new QActionGroup(this);
  const struct {
    const char* nom;
    QString texte, aide;
  } modesRapports[2] = {
      {"ActionAffichageRapportsPourcentage", QStringLiteral("Rapports sous forme de %"),
       QStringLiteral("Affiche les rapports de stats sous forme de pourcentages")},
      {"ActionAffichageRapportsNoteSur20", QStringLiteral("Rapports sous forme de note (/20)"),
       QStringLiteral("Affiche les rapports de stats sous forme de notes sur 20")},
  };
  for (int mode = 0; mode < 2; ++mode) {
    QAction* a =
        creerAction(modesRapports[mode].nom, modesRapports[mode].texte, {}, modesRapports[mode].aide);
    a->setCheckable(true);
    a->setChecked(controleur_.reglages.modeRapports == mode);
    rapports->addAction(a);
    affichage->addAction(a);
    connect(a, &QAction::triggered, this, [this, mode] {
      controleur_.reglages.modeRapports = static_cast<uint8_t>(mode);
      controleur_.messageOption(33, mode == 1);
      actualiser();
    });
  }

  // ---- ?
  QMenu* infos = menuBar()->addMenu(QStringLiteral("&?"));
  remplirMenu(infos, {{"ActionInfosAide", QStringLiteral("&Aide"), QKeySequence(Qt::Key_F1),
                       QStringLiteral("Aide HTML sur l'utilisation de ") + programme(),
                       [this] { commun::ouvrirAide(this); }, true},
                      {"ActionInfosAPropos", QStringLiteral("À &propos..."), touche("Shift+Ctrl+F1"),
                       QStringLiteral("Affiche les informations de version et de licence"),
                       [this] { afficherAPropos(); }, true},
                      {"ActionInfosInternes", QStringLiteral("&Informations internes"), touche("Shift+F1"),
                       QString(), [this] { afficherInformationsInternes(); }, true}});

  // ---- Board menus
  menuPlacement_ = new QMenu(this);
  menuTest_ = new QMenu(this);
  const struct {
    const char* nom;
    QString texte, aide;
    int tag;
    QMenu* menu;
    ImageAction image;
  } placements[] = {
      {"ActionPlacementHorizontal", QStringLiteral("Placer &Horizontalement"),
       QStringLiteral("Place horizontalement les jetons sélectionnés du chevalet"), TagPlacerHorizontal,
       menuPlacement_, ImageAction::PlacementHorizontal},
      {"ActionPlacementVertical", QStringLiteral("Placer &Verticalement"),
       QStringLiteral("Place verticalement les jetons sélectionnés du chevalet"), TagPlacerVertical,
       menuPlacement_, ImageAction::PlacementVertical},
      {"ActionTestPlacementHorizontal", QStringLiteral("Tester &Horizontalement"),
       QStringLiteral("Teste le placement horizontal des jetons sélectionnés"), TagTesterHorizontal,
       menuTest_, ImageAction::PlacementHorizontal},
      {"ActionTestPlacementVertical", QStringLiteral("Tester &Verticalement"),
       QStringLiteral("Teste le placement vertical des jetons sélectionnés"), TagTesterVertical, menuTest_,
       ImageAction::PlacementVertical},
  };
  for (const auto& p : placements) {
    QAction* a = creerAction(p.nom, p.texte, {}, p.aide);
    a->setData(p.tag);
    a->setIcon(imageAction(p.image));
    p.menu->addAction(a);
  }

  creerMenusOutilsTour();
}

QString TFormMain::texteStatut() const { return panneauTexte_->text(); }
QString TFormMain::texteChrono() const { return panneauTemps_->text(); }
QString TFormMain::texteCase() const { return panneauCase_->text(); }

void TFormMain::actualiser() {
  setWindowTitle(QString::fromStdString(controleur_.titre()));
  if (controleur_.colonneCible >= 0 && controleur_.colonneCible != plateau_->colonneCible())
    plateau_->definirCible(controleur_.colonneCible, controleur_.ligneCible);
  plateau_->update();
  tirage_->update();
  actualiserFeuilleEtStatut();
  actionDemonstration_->setChecked(controleur_.demonstrationEnCours());
  if (controleur_.demonstrationEnCours() && !timerDemonstration_->isActive()) timerDemonstration_->start();
}

void TFormMain::actualiserFeuilleEtStatut() {
  if (!feuille_ || !panneauTexte_) return;  // not built yet
  const int t = partie_.Tour > 1 ? partie_.Tour - 1 : 0;
  controleur_.feuille.definirTexteStatut(TFeuilleMatch::texteCumuls(
      partie_.CumulPropose[static_cast<size_t>(t)], partie_.CumulJoue[static_cast<size_t>(t)],
      partie_.CumulTop[static_cast<size_t>(t)]));
  feuille_->actualiser();
  panneauTexte_->setText(texteQt(controleur_.statut()));
  afficherChrono();
}

void TFormMain::ticReflexion() {
  if (!controleur_.reflexionEnCours()) return;
  const int tour = partie_.Tour;
  controleur_.tic();
  afficherChrono();
  if (partie_.Tour != tour || !controleur_.reflexionEnCours()) actualiser();
}

void TFormMain::ticDemonstration() {
  timerDemonstration_->stop();
  if (!controleur_.demonstrationEnCours()) {
    actualiser();
    return;
  }
  if (controleur_.demonstrationAttendue()) controleur_.pasDemonstration();
  actualiser();
  if (controleur_.demonstrationEnCours()) timerDemonstration_->start();
}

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

bool TFormMain::traiterTouche(QKeyEvent* evenement) {
  const QString texte = evenement->text();
  if (texte.size() != 1) return false;
  const QChar c = texte.at(0).toUpper();
  if (controleur_.reflexionEnCours() && (c == QLatin1Char('+') || c == QLatin1Char('#'))) {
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
        saisieCoordonnees_ = saisieDroite_ = false;
        message("Saisissez d'abord la colonne (entre 1 et 15) avant la ligne entre (A et O).",
                "Choix de la première case du placement", IconeMessage::Avertissement, BoutonsMessage::Ok);
        panneauTexte_->setText(QStringLiteral("Saisie des coordonnées de la case cible interrompue..."));
        return true;
      }
      saisieCoordonnees_ = false;
      panneauTexte_->clear();
      const bool droite = saisieDroite_;
      saisieDroite_ = false;
      const int colonne = std::clamp(colonneSaisie_, 1, 15) - 1;
      const int ligne = c.toLatin1() - 'A';
      cliquerCase(colonne, ligne, droite ? Qt::RightButton : Qt::LeftButton,
                  plateau_->mapToGlobal(plateau_->coinCase(colonne, ligne)));
      return true;
    }
    if (c.isDigit()) {
      const int chiffre = c.digitValue();
      colonneSaisie_ = colonneSaisie_ == 1 && chiffre <= 5 ? 10 + chiffre : chiffre;
      return true;
    }
    return true;
  }
  return false;
}

void TFormMain::keyPressEvent(QKeyEvent* evenement) {
  if (!transmettreTouche(evenement)) QMainWindow::keyPressEvent(evenement);
}

bool TFormMain::transmettreTouche(QKeyEvent* evenement) {
  if (traiterTouche(evenement)) return true;
  const QString texte = evenement->text();
  if (texte.size() == 1 && tirage_->isVisible() &&
      ((texte.at(0) >= QLatin1Char('0') && texte.at(0) <= QLatin1Char('7')) ||
       texte.at(0) == QLatin1Char('*'))) {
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
  const int gauche = cadre.right() + 1;
  int largeur = std::max(300, std::min(ecran.right() - gauche, 560));
  int hauteurTirage = std::clamp(largeur / 10 + 2, 18, 80);
  if (r.largeurTirage != DIMENSION_CALCULEE && r.hauteurTirage != DIMENSION_CALCULEE) {
    largeur = std::max(r.largeurTirage, 162);
    hauteurTirage = std::max(r.hauteurTirage, 18);
  }
  tirage_->setGeometry(gauche, cadre.top(), largeur, hauteurTirage);
  // Shown, the rack fits itself round its tiles: the sheet goes under what it became.
  if (actionTirage_->isChecked()) tirage_->show();
  const int basTirage =
      tirage_->isVisible() ? tirage_->frameGeometry().bottom() + 1 : cadre.top() + hauteurTirage + 30;
  // The sheet's title bar goes under the rack too: a sheet never shown yet has the rack's.
  const int titre = std::max(feuille_->geometry().top() - feuille_->frameGeometry().top(),
                             tirage_->geometry().top() - tirage_->frameGeometry().top());
  feuille_->setGeometry(gauche, basTirage + titre, largeur,
                        std::max(200, cadre.bottom() - basTirage - titre));
  if (actionFeuille_->isChecked()) feuille_->show();
}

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
  if (!ecrite) {
    message(ecrite.erreur(), titre, IconeMessage::Avertissement, BoutonsMessage::Ok);
    return;
  }
  OuvrirDocument(dossier_ / nom);
}

void TFormMain::afficherAPropos() {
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
