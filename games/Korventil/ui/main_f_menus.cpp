// TFormMain: the table of every menu entry (caption, key, status text, what it runs, its tick) and
// the menus built from it.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <map>

#include "qt/aide.h"
#include "ui/feuille_f.h"
#include "ui/jetons_edition.h"
#include "ui/main_f.h"
#include "ui/tirage_f.h"

namespace korventil {

namespace {

// The text must follow Qt's key syntax, such as "Shift+Ctrl+E", and hold Latin-1 characters only.
QKeySequence touche(const char* texte) { return QKeySequence(QString::fromLatin1(texte)); }

// The name is optional; when given it becomes the separator's object name in remplirMenu.
EntreeMenu separateur(const char* nom = nullptr) { return {.nom = nom, .separateur = true}; }

}  // namespace

// Builds the entry of one yes/no setting. The pointer to member lets the same code write the
// setting on a click and read it back for the tick, so a new setting needs one call in a table and
// no handler of its own. `code` selects the status text and must match the one messageOption knows
// for that setting.
EntreeMenu TFormMain::option(const char* nom, const QString& texte, const QKeySequence& raccourci,
                             const QString& aide, bool Reglages::*champ, int code) {
  return {.nom = nom,
          .texte = texte,
          .raccourci = raccourci,
          .aide = aide,
          .basculer =
              [this, champ, code](bool coche) {
                // The setting is stored first, so that the steps below and the final refresh work
                // with the new value.
                controleur_.reglages.*champ = coche;
                if (champ == &Reglages::journal) controleur_.appliquerJournal();
                // The records object holds its own copy of this choice, which has to follow the
                // setting or new records would be shown by the old rule.
                if (champ == &Reglages::nouveauxRecords) records_.AfficherNouveaux = coche;
                controleur_.messageOption(code, coche);
                actualiser();
              },
          .coche = [this, champ] { return controleur_.reglages.*champ; }};
}

// The lambdas here run long after this table is gone, so they capture only `this`. Entries without
// `seul` get their refresh from executer; the quit entry sets it because the window is closing.
std::vector<EntreeMenu> TFormMain::entreesPartie() {
  return {
      {.nom = "ActionPartieNouvelle",
       .texte = QStringLiteral("&Nouvelle"),
       .raccourci = touche("Ctrl+N"),
       .aide = QStringLiteral("Commence une nouvelle partie"),
       .commande = [this] { controleur_.nouvellePartie(); }},
      {.nom = "ActionPartieDemonstration",
       .texte = QStringLiteral("&Démonstration"),
       .raccourci = QKeySequence(Qt::Key_F12),
       .aide = QStringLiteral("L'ordinateur joue tout seul sans intervention de votre part"),
       .commande =
           [this] {
             controleur_.basculerDemonstration();
             // The command toggles, so the state is read after the switch: the timer is started
             // when the demonstration has just begun, and not when the click ended it.
             if (controleur_.demonstrationEnCours()) timerDemonstration_->start();
           },
       .coche = [this] { return controleur_.demonstrationEnCours(); },
       .retenue = &actionDemonstration_},
      separateur(),
      {.nom = "ActionPartieOuvrir",
       .texte = QStringLiteral("&Ouvrir..."),
       .raccourci = touche("Ctrl+O"),
       .aide = QStringLiteral("Ouvre une partie sauvegardée"),
       .commande = [this] { controleur_.ouvrir(); }},
      {.nom = "ActionPartieEnregistrer",
       .texte = QStringLiteral("&Enregistrer"),
       .raccourci = touche("Ctrl+E"),
       .aide = QStringLiteral("Enregistre la partie en cours"),
       .commande = [this] { controleur_.enregistrer(); }},
      {.nom = "ActionPartieEnregistrerSous",
       .texte = QStringLiteral("Enregistrer &sous..."),
       .raccourci = touche("Shift+Ctrl+E"),
       .aide = QStringLiteral("Enregistre la partie en cours sous un autre nom"),
       .commande = [this] { controleur_.enregistrerSous(); }},
      separateur(),
      {.nom = "ActionPartieQuitter",
       .texte = QStringLiteral("&Quitter"),
       .aide = QStringLiteral("Quitte ") + programme(),
       .commande = [this] { close(); },
       .seul = true},
  };
}

// Builds two independent choices in one sub-menu, the length of the game in group 1 and its type
// in group 2, so that ticking a length leaves the type alone. The ticks come from the settings,
// which keeps them right after the settings are restored or reset.
std::vector<EntreeMenu> TFormMain::entreesTypePartie() {
  std::vector<EntreeMenu> entrees;
  const char* nomsDurees[3] = {"ActionOptionsTypePartieBlitz", "ActionOptionsTypePartieSemiRapide",
                               "ActionOptionsTypePartieNormale"};
  const QString textesDurees[3] = {QStringLiteral("Blitz (&1 minute)"),
                                   QStringLiteral("Semi-rapide (&2 minutes)"),
                                   QStringLiteral("Normale (&3 minutes)")};
  const QString aidesDurees[3] = {QStringLiteral("Durée d'une partie Blitz"),
                                  QStringLiteral("Durée d'une partie semi-rapide"),
                                  QStringLiteral("Durée d'une partie normale")};
  // The loop value is the number of minutes itself, so the tables are read at m - 1: m = 2 takes
  // index 1, the semi-rapid texts, gets Ctrl+2 and is ticked while the setting is 2. Each lambda
  // copies m, since the loop variable is gone when the entry is clicked.
  for (uint8_t m = 1; m <= 3; ++m)
    entrees.push_back({.nom = nomsDurees[m - 1],
                       .texte = textesDurees[m - 1],
                       .raccourci = QKeySequence(QStringLiteral("Ctrl+%1").arg(m)),
                       .aide = aidesDurees[m - 1],
                       .commande = [this, m] { controleur_.choisirDuree(m); },
                       .coche = [this, m] { return controleur_.reglages.minutes == m; },
                       .groupe = 1});
  entrees.push_back(separateur());
  const char* nomsTypes[2] = {"ActionOptionsTypePartieStandard", "ActionOptionsTypePartieJoker"};
  const QString textesTypes[2] = {QStringLiteral("Standard"), QStringLiteral("Jo&ker")};
  const char* touchesTypes[2] = {"Ctrl+0", "Ctrl+K"};
  const QString aidesTypes[2] = {QStringLiteral("Active/Désactive le type de partie \"Standard\""),
                                 QStringLiteral("Active/Désactive le type de partie \"Joker\"")};
  // Types are numbered from 1 as well: t = 1 is the standard game with Ctrl+0, t = 2 the joker
  // game with Ctrl+K. Changing the order of the tables would change the value handed to
  // choisirType.
  for (uint8_t t = 1; t <= 2; ++t)
    entrees.push_back({.nom = nomsTypes[t - 1],
                       .texte = textesTypes[t - 1],
                       .raccourci = touche(touchesTypes[t - 1]),
                       .aide = aidesTypes[t - 1],
                       .commande = [this, t] { controleur_.choisirType(t); },
                       .coche = [this, t] { return controleur_.reglages.typePartie == t; },
                       .groupe = 2});
  return entrees;
}

// Simple yes/no settings go through option(), which stores, announces and refreshes; the others
// carry a command. Entries marked `seul` call a method that does its own refreshing, so wrapping
// them in executer as well would repeat the work. The order of this list is the order on screen.
std::vector<EntreeMenu> TFormMain::entreesOptions() {
  return {
      option("ActionOptionsJournalRecherche", QStringLiteral("Journal de recherche des solutions"),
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
      {.nom = "ActionOptionsQualitePose",
       .texte = QStringLiteral("Qualité des solutions pour le choix de la pose..."),
       .raccourci = touche("Ctrl+Q"),
       .aide = QStringLiteral("Paramètres de la qualité de la liste de choix de la pose"),
       .commande = [this] { choisirQualite(); },
       .seul = true},
      option("ActionOptionsPlacerPropositionAuto", QStringLiteral("Placer automatiquement la proposition"),
             {}, QStringLiteral("Place automatiquement la proposition au lieu de la meilleure solution"),
             &Reglages::placerProposition, 16),
      separateur(),
      {.texte = QStringLiteral("Type de partie"), .sousMenu = entreesTypePartie()},
      option("ActionOptionsTempsLimite", QStringLiteral("Temps Limité"), touche("Ctrl+L"),
             QStringLiteral("Active/Désactive la limitation de temps (3 minutes)"), &Reglages::tempsLimite,
             8),
      option("ActionOptionsSanctions", QStringLiteral("Propositions invalides sanctionnées"),
             touche("Ctrl+S"),
             QStringLiteral("Active/Désactive les sanctions pour proposition non valide (zéro point)"),
             &Reglages::sanctions, 9),
      separateur(),
      {.nom = "ActionOptionsEnregistrer",
       .texte = QStringLiteral("Enregistrer les paramètres"),
       .raccourci = touche("Ctrl+Y"),
       .aide = QStringLiteral("Mémorise les paramètres pour le prochain démarrage"),
       .commande =
           [this] {
             // The window sizes are copied into the settings before the write; in the other order
             // the file would keep the sizes noted earlier.
             noterDimensions();
             const commun::Resultat r = controleur_.ecrireOptions();
             // A failed write is reported and nothing is rolled back: the settings in memory stay
             // in force for this session.
             if (!r) message(r.erreur(), "Paramètres", IconeMessage::Erreur, BoutonsMessage::Ok);
           }},
      {.nom = "ActionOptionsAppliquer",
       .texte = QStringLiteral("Rétablir les paramètres enregistrés"),
       .raccourci = touche("Shift+Ctrl+Y"),
       .aide = QStringLiteral("Rétablit les derniers paramètres enregistrés"),
       .commande = [this] { retablirParametres(); },
       .seul = true},
      {.nom = "ActionOptionsReinitialiser",
       .texte = QStringLiteral("Rétablir les paramètres par défaut"),
       .raccourci = touche("Ctrl+Z"),
       .aide = QStringLiteral("Rétablit les options par défaut de règles et d'affichage"),
       .commande = [this] { parametresParDefaut(); },
       .seul = true},
      option("ActionOptionsEnregistrerEnQuittant", QStringLiteral("Enregistrer les paramètres en quittant"),
             touche("Shift+Ctrl+A"),
             QStringLiteral("Enregistre automatiquement ou non les paramètres en quittant"),
             &Reglages::enregistrerEnQuittant, 11),
      separateur(),
      {.nom = "ActionOptionsViderListePartiesJouees",
       .texte = QStringLiteral("Vider la liste des parties jouées"),
       .aide = QStringLiteral("Efface la liste des parties jouées"),
       .commande = [this] { controleur_.viderPartiesJouees(); }},
      {.nom = "ActionOptionsReinitialiserRecords",
       .texte = QStringLiteral("Réinitialiser les records"),
       .aide = QStringLiteral("Remet tous les records à leur valeur initiale"),
       .commande = [this] { controleur_.reinitialiserRecords(); }},
  };
}

// The first two commands act on the turn through the controller and rely on executer for the
// refresh. The remaining ones call the window's own methods and are marked `seul`, so whatever
// they change they must show themselves.
std::vector<EntreeMenu> TFormMain::entreesActions() {
  return {
      {.nom = "ActionActionsPasserSonTour",
       .texte = QStringLiteral("&Passer son tour"),
       .raccourci = touche("Ctrl+P"),
       .aide = QStringLiteral("Permet de passer son tour lorsque l'on n'a pas de proposition"),
       .commande = [this] { controleur_.passer(); }},
      {.nom = "ActionActionsChangerTirage",
       .texte = QStringLiteral("C&hanger le tirage"),
       .raccourci = touche("Ctrl+H"),
       .aide =
           QStringLiteral("Permet de changer le tirage lorsqu'il ne permet pas de jouer ou d'ouvrir le jeu"),
       .commande = [this] { controleur_.changerTirage(); }},
      {.nom = "ActionActionsProposerTirage",
       .texte = QStringLiteral("P&roposer un tirage"),
       .raccourci = touche("Ctrl+R"),
       .aide = QStringLiteral("Proposer le tirage à venir"),
       .commande = [this] { proposerTirage(); },
       .seul = true},
      separateur(),
      {.nom = "ActionActionsRechercherMots",
       .texte = QStringLiteral("Rechercher des &mots..."),
       .raccourci = touche("Ctrl+M"),
       .aide = QStringLiteral("Permet de rechercher des mots correspondant à un tirage ou non"),
       .commande = [this] { afficherRechercheMots(); },
       .seul = true},
      {.nom = "ActionActionsListerMotsLettresCheres",
       .texte = QStringLiteral("Lister des mots à lettres chères..."),
       .raccourci = touche("Shift+Ctrl+L"),
       .aide = QStringLiteral("Permet de générer une liste de mots contenant des lettres chères"),
       .commande = [this] { afficherListeMots(); },
       .seul = true},
      {.nom = "ActionActionsRechercherDefinitionMot",
       .texte = QStringLiteral("Rechercher la définition d'un mot..."),
       .raccourci = touche("Shift+Ctrl+D"),
       .aide = QStringLiteral("Rechercher sur internet la définition d'un mot"),
       .commande = [this] { rechercherDefinition(); },
       .seul = true},
  };
}

// Assembles the menu from three parts: the language entries, the fixed list, then the two report
// modes built in a loop. The window pointers are copied while the table is built, so the rack and
// sheet windows must be created before creerMenus runs; created later, the commands would keep a
// null pointer.
std::vector<EntreeMenu> TFormMain::entreesAffichage() {
  // The edition with two-letter tiles counts a word's length in tiles.
  const bool jetons = aDigrammes(partie_.edition());
  // A tool window shown or hidden by its command; closing it by its own button unticks the command.
  const auto fenetre = [this](QWidget* f, int code) {
    // The inner lambda takes copies of the pointer and the code, because `fenetre` and its
    // parameters no longer exist when the entry is clicked.
    return [this, f, code](bool coche) {
      f->setVisible(coche);
      controleur_.messageOption(code, coche);
      actualiser();
    };
  };
  // This part is empty for an edition without display languages; otherwise it brings its own
  // closing separator, so the fixed list can follow directly in both cases.
  std::vector<EntreeMenu> entrees = entreesLangue();
  // The rack and sheet entries have no tick rule, only a starting tick, so they are not re-read
  // with the settings; other code corrects their tick through the kept action. The graph entry has
  // no starting tick and begins unticked, yet it can be ticked because it has a `basculer`.
  std::vector<EntreeMenu> suite{
      {.nom = "ActionAffichageTirage",
       .texte = QStringLiteral("&Tirage"),
       .raccourci = touche("Ctrl+T"),
       .aide = QStringLiteral("Affiche/Cache le chevalet situé en haut à droite du plateau de jeu"),
       .basculer = fenetre(tirage_, 25),
       .cocheDepart = true,
       .retenue = &actionTirage_},
      {.nom = "ActionAffichageFeuilleMatch",
       .texte = QStringLiteral("&Feuille de match"),
       .raccourci = touche("Ctrl+F"),
       .aide = QStringLiteral("Affiche/Cache la feuille de match située à droite et sous le chevalet"),
       .basculer = fenetre(feuille_, 26),
       .cocheDepart = true,
       .retenue = &actionFeuille_},
      {.nom = "ActionAffichageGrapheEvolution",
       .texte = QStringLiteral("&Graphe d'évolution"),
       .raccourci = touche("Ctrl+G"),
       .aide = QStringLiteral("Affiche/Cache le graphe d'évolution"),
       .basculer =
           [this](bool coche) {
             // The graph goes through its own method rather than the `fenetre` helper; the status
             // text and the refresh then follow in the same order as for the other tool windows.
             afficherGraphe(coche);
             controleur_.messageOption(27, coche);
             actualiser();
           },
       .retenue = &actionGraphe_},
      {.nom = "ActionAffichageSituationJetons",
       .texte = QStringLiteral("S&ituation des jetons"),
       .raccourci = touche("Ctrl+I"),
       .aide = QStringLiteral("Affichage l'ordre du tirage et combien il reste de jetons"),
       .commande = [this] { afficherSituationJetons(); },
       .seul = true},
      option("ActionAffichageNouveauxRecords", QStringLiteral("Nouveau&x records"), touche("Ctrl+X"),
             QStringLiteral("Affiche ou non en temps réel les records battus"), &Reglages::nouveauxRecords,
             28),
      separateur(),
      {.nom = "ActionAffichageFeuilleMatchDetaillee",
       .texte = QStringLiteral("Feuille de match &Détaillée (HTML)"),
       .raccourci = touche("Ctrl+D"),
       .aide = QStringLiteral("Génère et affiche la feuille de match détaillée (HTML)"),
       .commande = [this] { afficherFeuilleDetaillee(); },
       .seul = true},
      {.nom = "ActionAffichageRecords",
       .texte = QStringLiteral("&Records (HTML)"),
       .aide = QStringLiteral("Génère et affiche la liste des records (HTML)"),
       .commande = [this] { ouvrirPage(controleur_.genererRecordsHtml(true), "Records.html", "Records"); }},
      {.nom = "ActionAffichagePartiesJouees",
       .texte = QStringLiteral("&Parties jouées (HTML)"),
       .aide = QStringLiteral("Génère et affiche la liste des parties jouées (HTML)"),
       .commande =
           [this] { ouvrirPage(controleur_.genererPartiesHtml(true), "Parties.html", "Parties jouées"); }},
      {.nom = "MenuListeDefisReleves",
       .texte = QStringLiteral("Liste des défis relevés (HTML)"),
       .aide = jetons ? QStringLiteral("Affiche sous format HTML la liste des défis relevés")
                      : QStringLiteral("Affiche sous forme de page HTML la liste des défis relevés"),
       .sousMenu = {{.nom = "ActionAffichageListeDefisReleves1M15L",
                     .texte = QStringLiteral(
                                  "Défi n°&1 : Formation d'un mot de 15 %1 avec le moins de jetons possible")
                                  .arg(jetons ? QStringLiteral("jetons") : QStringLiteral("lettres")),
                     .aide = QStringLiteral("Affiche la liste des défis relevés"),
                     .commande = [this] { afficherDefis(); },
                     .seul = true}}},
      separateur(),
  };
  // The entries are moved to spare copying their texts and functions; `suite` must not be read
  // after this.
  std::move(suite.begin(), suite.end(), std::back_inserter(entrees));
  const char* nomsRapports[2] = {"ActionAffichageRapportsPourcentage", "ActionAffichageRapportsNoteSur20"};
  const QString textesRapports[2] = {QStringLiteral("Rapports sous forme de %"),
                                     QStringLiteral("Rapports sous forme de note (/20)")};
  const QString aidesRapports[2] = {
      QStringLiteral("Affiche les rapports de stats sous forme de pourcentages"),
      QStringLiteral("Affiche les rapports de stats sous forme de notes sur 20")};
  // The mode is both the table index and the stored value: 0 for percentages, 1 for marks out of
  // 20. Group 1 here is unrelated to group 1 of the game-type sub-menu, since remplirMenu numbers
  // its groups menu by menu.
  for (uint8_t mode = 0; mode < 2; ++mode)
    entrees.push_back({.nom = nomsRapports[mode],
                       .texte = textesRapports[mode],
                       .aide = aidesRapports[mode],
                       .commande =
                           [this, mode] {
                             controleur_.reglages.modeRapports = mode;
                             // This message takes a yes/no state, so the two modes are told apart
                             // by it: false for percentages, true for marks.
                             controleur_.messageOption(33, mode == 1);
                           },
                       .coche = [this, mode] { return controleur_.reglages.modeRapports == mode; },
                       .groupe = 1});
  return entrees;
}

// All three entries open something and leave the game's state alone, hence `seul`. The last has no
// status text, so its tip is simply empty.
std::vector<EntreeMenu> TFormMain::entreesInfos() {
  return {
      {.nom = "ActionInfosAide",
       .texte = QStringLiteral("&Aide"),
       .raccourci = QKeySequence(Qt::Key_F1),
       .aide = QStringLiteral("Aide HTML sur l'utilisation de ") + programme(),
       .commande = [this] { commun::ouvrirAide(this); },
       .seul = true},
      {.nom = "ActionInfosAPropos",
       .texte = QStringLiteral("À &propos..."),
       .raccourci = touche("Shift+Ctrl+F1"),
       .aide = QStringLiteral("Affiche les informations de version et de licence"),
       .commande = [this] { afficherAPropos(); },
       .seul = true},
      {.nom = "ActionInfosInternes",
       .texte = QStringLiteral("&Informations internes"),
       .raccourci = touche("Shift+F1"),
       .commande = [this] { afficherInformationsInternes(); },
       .seul = true},
  };
}

// The board's pop-up menus: what the chosen entry's tag says is placed (left) or tested (right).
std::vector<EntreeMenu> TFormMain::entreesPlacement(bool test) {
  // These entries have no command: choosing one runs nothing by itself. The tag stored as the
  // action's data is what identifies the choice once the pop-up menu returns its action, so each
  // entry needs a distinct tag that is not negative, or creerAction would not store it.
  if (test)
    return {{.nom = "ActionTestPlacementHorizontal",
             .texte = QStringLiteral("Tester &Horizontalement"),
             .aide = QStringLiteral("Teste le placement horizontal des jetons sélectionnés"),
             .image = ImageAction::PlacementHorizontal,
             .etiquette = TagTesterHorizontal},
            {.nom = "ActionTestPlacementVertical",
             .texte = QStringLiteral("Tester &Verticalement"),
             .aide = QStringLiteral("Teste le placement vertical des jetons sélectionnés"),
             .image = ImageAction::PlacementVertical,
             .etiquette = TagTesterVertical}};
  // The names, captions and tags differ from the test entries while the images are shared, so only
  // the tag separates laying tiles from trying them.
  return {{.nom = "ActionPlacementHorizontal",
           .texte = QStringLiteral("Placer &Horizontalement"),
           .aide = QStringLiteral("Place horizontalement les jetons sélectionnés du chevalet"),
           .image = ImageAction::PlacementHorizontal,
           .etiquette = TagPlacerHorizontal},
          {.nom = "ActionPlacementVertical",
           .texte = QStringLiteral("Placer &Verticalement"),
           .aide = QStringLiteral("Place verticalement les jetons sélectionnés du chevalet"),
           .image = ImageAction::PlacementVertical,
           .etiquette = TagPlacerVertical}};
}

// Builds every menu once from the tables. Reading the ticks and copying the window pointers
// happens during this call, so the controller, its settings and the tool windows must be ready
// beforehand. The kept actions, such as the rack's, are null until it has run.
void TFormMain::creerMenus() {
  // The tables live only as long as this call. That is enough because creerAction copies each text
  // and function it needs into the action or its connection.
  const std::pair<QString, std::vector<EntreeMenu>> barre[] = {
      {QStringLiteral("&Partie"), entreesPartie()},   {QStringLiteral("&Options"), entreesOptions()},
      {QStringLiteral("&Actions"), entreesActions()}, {QStringLiteral("A&ffichage"), entreesAffichage()},
      {QStringLiteral("&?"), entreesInfos()},
  };
  for (const auto& [titre, entrees] : barre) remplirMenu(menuBar()->addMenu(titre), entrees);
  // The two pop-up menus stay outside the menu bar; as children of the window they are deleted
  // with it.
  menuPlacement_ = new QMenu(this);
  remplirMenu(menuPlacement_, entreesPlacement(false));
  menuTest_ = new QMenu(this);
  remplirMenu(menuTest_, entreesPlacement(true));
}

// Turns a table into menu items in order, calling itself for sub-menus. The first matching kind
// wins: a separator uses only its name, and a sub-menu only its name, caption and status text, so
// a key or a command given to either would be ignored.
void TFormMain::remplirMenu(QMenu* menu, const std::vector<EntreeMenu>& entrees) {
  // The map is local to one call, so a group number has meaning within one menu only. A sub-menu
  // starts with a fresh map and can reuse 1 without excluding entries of its parent.
  std::map<int, QActionGroup*> groupes;
  for (const EntreeMenu& e : entrees) {
    if (e.separateur) {
      QAction* s = menu->addSeparator();
      // Only a named separator gets an object name, by which it can be found again, as
      // "MenuItemSeparateur0" of the language entries.
      if (e.nom) s->setObjectName(QString::fromLatin1(e.nom));
    } else if (!e.sousMenu.empty()) {
      QMenu* sous = menu->addMenu(e.texte);
      if (e.nom) sous->setObjectName(QString::fromLatin1(e.nom));
      if (!e.aide.isEmpty()) sous->setStatusTip(e.aide);
      remplirMenu(sous, e.sousMenu);
    } else {
      menu->addAction(creerAction(e, groupes));
    }
  }
}

// Creates the action, owned by the window, and connects it to what the entry runs. The group map
// belongs to the caller and is filled along the way, so entries of one menu must all be passed the
// same map.
QAction* TFormMain::creerAction(const EntreeMenu& e, std::map<int, QActionGroup*>& groupes) {
  auto* action = new QAction(e.texte, this);
  action->setObjectName(QString::fromLatin1(e.nom));
  if (!e.raccourci.isEmpty()) action->setShortcut(e.raccourci);
  action->setStatusTip(e.aide);
  // The action is also attached to the window itself, so that its key works without its menu being
  // open.
  addAction(action);
  if (e.image) action->setIcon(imageAction(*e.image));
  // The default of -1 means no tag; 0 and above are stored, so 0 is a usable tag.
  if (e.etiquette >= 0) action->setData(e.etiquette);
  // Any one of the three makes the entry tickable. An entry with a `basculer` but no rule and no
  // starting tick, such as the graph, is therefore tickable and starts unticked.
  if (e.coche || e.basculer || e.cocheDepart) {
    action->setCheckable(true);
    // The rule has priority over the starting tick. The connection is made further down and
    // listens to triggered, which setChecked does not emit, so setting the tick here runs no
    // command.
    action->setChecked(e.coche ? e.coche() : e.cocheDepart);
  }
  // Only entries with a rule are listed, and afficherOptions later asks each rule again. An entry
  // left out would keep a stale tick after the settings are restored.
  if (e.coche) coches_.emplace_back(action, e.coche);
  if (e.groupe != 0) {
    // The reference points at the map's slot, which is null the first time a number is met.
    // Creating the group through it stores it for the following entries: of the three game
    // lengths, the first creates the group and the other two join it.
    QActionGroup*& groupe = groupes[e.groupe];
    if (!groupe) groupe = new QActionGroup(this);
    groupe->addAction(action);
  }
  // The order of the tests is a priority: an entry with a `basculer` never runs its `commande`. Qt
  // has already flipped the tick when triggered arrives, so the function receives the new state. A
  // command marked `seul` is connected directly, and any other is copied into a lambda that passes
  // it to executer, which adds the refresh.
  if (e.basculer)
    connect(action, &QAction::triggered, this, e.basculer);
  else if (e.commande && e.seul)
    connect(action, &QAction::triggered, this, e.commande);
  else if (e.commande)
    connect(action, &QAction::triggered, this, [this, commande = e.commande] { executer(commande); });
  // Hands the action to the window's member named by the entry, so that other methods can correct
  // its tick later, as montrerTirage does for the rack.
  if (e.retenue) *e.retenue = action;
  return action;
}

}  // namespace korventil
