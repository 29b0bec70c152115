// TFormMain: the main window. It paints the board, owns the menus, actions, status bar and timers,
// shows the controller's state and implements the questions the turn flow asks (message boxes,
// solutions, proposal, joker letter, file names). It holds no rule of its own.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/dico/dico.h"
#include "engine/flux/controleur.h"
#include "engine/outils/defi15.h"
#include "engine/partie/partie.h"
#include "engine/partie/solution.h"
#include "engine/rapports/journal.h"
#include "engine/recherche/recherche_pose.h"
#include "engine/records/records.h"
#include "ui/images_actions.h"

class QActionGroup;
class QLabel;
class QMenu;
class QTimer;

namespace korventil {

// The main window's default client size on a screen of `ecran` pixels: the width left beside the
// compact match sheet and the window frame (`cadre` pixels), at least 424, and the board square above
// the bars (`barres` pixels high).
QSize tailleClientParDefaut(const QSize& ecran, int cadre, int barres);
// An engine text for a box: its carriage returns (alone or before a line feed) become line feeds.
QString texteQt(const std::string& texte);
// The clock panel's colour: green while time remains ("+"), red once it is over ("-"), else black.
QColor couleurChrono(const QString& texte);

// One entry of the window's menus: a command, a ticked entry, a sub-menu or a separator.
struct EntreeMenu {
  const char* nom = nullptr;  // the action's name (a sub-menu's or a separator's, when it has one)
  QString texte{};            // the caption; a sub-menu's title
  QKeySequence raccourci{};
  QString aide{};                        // the status text
  std::function<void()> commande{};      // run on a click, then the window refreshed unless `seul`
  bool seul = false;                     // the command refreshes what it changes itself
  std::function<void(bool)> basculer{};  // a ticked entry: run with its new tick
  std::function<bool()> coche{};         // its tick as the settings and the game say, read again on restoring
  bool cocheDepart = false;              // else its tick at start
  int groupe = 0;                        // the entries of one group in one menu exclude each other
  std::optional<ImageAction> image{};
  int etiquette = -1;           // what choosing it in a pop-up menu tells (the action's data)
  QAction** retenue = nullptr;  // where the window keeps the action
  bool separateur = false;
  std::vector<EntreeMenu> sousMenu{};
};

class TFormAPropos;
class TFormDefinitionMot;
class TFormStatsPartie;
class TFormFeuilleMatch;
class TFormNvRecord;
class TFormRechercheMots;
class TFormTirage;
class ZonePlateau;

class TFormMain : public QMainWindow, public DialoguesFlux, public OutilsTour, public AfficheurRecords {
  Q_OBJECT
 public:
  // `dico` must outlive the window; `dossier` holds the settings, records and reports, `dossierDonnees`
  // the files shipped beside the program (the same folder when empty).
  // The edition played is the word list's.
  TFormMain(const TDico& dico, std::filesystem::path dossier, commun::Aleatoire& alea,
            const commun::Horloge& horloge, std::filesystem::path dossierDonnees = {},
            QWidget* parent = nullptr);
  ~TFormMain() override;

  TControleur& controleur() { return controleur_; }
  TPartie& partie() { return partie_; }
  ZonePlateau* plateau() const { return plateau_; }
  TFormTirage* tirage() const { return tirage_; }
  TFormFeuilleMatch* feuilleMatch() const { return feuille_; }
  TFormNvRecord* nouveauxRecords() const { return nvRecord_; }
  QString texteStatut() const;
  QString texteChrono() const;
  QString texteCase() const;

  // Shows the controller's state everywhere (board, rack, sheet, caption, status).
  void actualiser();
  // The start-up check: the word list, then the game file named on the command line.
  void verifierDemarrage(const QString& fichierDemande);
  void afficherAPropos();
  // A screen under 800 x 600 is refused with its message; false then, and the program ends.
  bool verifierEcran(const QSize& ecran);
  // The detailed match sheet command: the page written beside the game (or "Korventil.html") and opened.
  void afficherFeuilleDetaillee();
  // The internal information box: the game in progress, the program and the next game.
  void afficherInformationsInternes();
  // The square-entry key handling; true when the key was used.
  bool traiterTouche(QKeyEvent* evenement);
  // The square entry, then the rack's keys ("0"-"7", "*") handed to the rack; true when used.
  bool transmettreTouche(QKeyEvent* evenement);
  // What runs a pop-up menu (tests answer it with an action).
  std::function<QAction*(QMenu*, const QPoint&)> executerMenu;

  // ---- DialoguesFlux
  bool message(const std::string& texte, const std::string& titre, IconeMessage icone,
               BoutonsMessage boutons) override;
  ChoixSolution choisirSolution(const TListeSolutions& retenues, const std::string& statut,
                                int& indice) override;
  bool saisirProposition(uint8_t colonne, uint8_t ligne, uint8_t direction, TSolution& solution,
                         int& score) override;
  std::optional<std::filesystem::path> choisirFichierOuverture() override;
  std::optional<std::filesystem::path> choisirFichierEnregistrement() override;
  void montrerTirage() override;
  void apercuPose(const TSolution* solution) override { apercu(solution); }
  int demanderLettreJoker(const std::string& motPartiel) override;
  // ---- AfficheurRecords
  void AjouterRecord(const TRecord& record) override;

  // The board's press: the placement menu (left) or the test menu (right) while a turn is open.
  void cliquerCase(int colonne, int ligne, Qt::MouseButton bouton, const QPoint& global);

  // ---- Word tools, detailed match sheet and 15-letter challenge (main_f_mots.cpp)
  // The word search and the costly-letter lists, each modal with the countdown held.
  void afficherRechercheMots();
  void afficherListeMots();
  // Rewrites "Defis1M15L.html" and opens it.
  void afficherDefis();
  // Writes the detailed match sheet beside `fichierPartie` (or "Korventil.html" in the program folder for a
  // game never saved), the sheet window hidden meanwhile, and opens it when asked. The command of the
  // menu calls it with the game's file and `ouvrir`; the turn flow, through GenererFeuilleMatchDetaillee,
  // only for a saved game and without opening.
  commun::Resultat ecrireFeuilleDetaillee(const std::filesystem::path& fichierPartie, bool ouvrir);
  TFormRechercheMots* rechercheMots() const { return rechercheMots_; }
  const TDefi15Lettres& defi() const { return *defi_; }
  // ---- OutilsTour
  bool VerifierDefi(const TPartie& partie) override;
  void GenererFeuilleMatchDetaillee(const TPartie& partie, const TFeuilleMatch& feuille,
                                    const std::filesystem::path& fichierPartie) override;
  std::string MotColoreHtml(const TPartie& partie, int tour, int mot) override;
  // ---- Tools around the turn (main_f_outils.cpp)
  TFormStatsPartie* graphe() const { return graphe_; }
  TFormDefinitionMot* definition() const { return definition_; }
  // The definition window, with `mot` in its word field when one is given.
  void rechercherDefinition(const QString& mot = {});
  // The word of the solution being looked at goes, in lower case, into the definition window's field.
  void motPourDefinition(const std::string& mot);
  void proposerTirage();
  void afficherSituationJetons();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void showEvent(QShowEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // ---- Menus (main_f_menus.cpp): the table of every entry, then the menus built from it.
  void creerMenus();
  std::vector<EntreeMenu> entreesPartie();
  std::vector<EntreeMenu> entreesOptions();
  std::vector<EntreeMenu> entreesTypePartie();
  std::vector<EntreeMenu> entreesActions();
  std::vector<EntreeMenu> entreesAffichage();
  std::vector<EntreeMenu> entreesInfos();
  std::vector<EntreeMenu> entreesPlacement(bool test);
  // A ticked entry of a setting, with the code of its status text.
  EntreeMenu option(const char* nom, const QString& texte, const QKeySequence& raccourci, const QString& aide,
                    bool Reglages::*champ, int code);
  void remplirMenu(QMenu* menu, const std::vector<EntreeMenu>& entrees);
  QAction* creerAction(const EntreeMenu& entree, std::map<int, QActionGroup*>& groupes);
  // The edition's name, and the file filter of its saved games.
  QString programme() const;
  QString filtreParties() const;
  // The display-language commands at the top of the display menu, for an edition that keeps one.
  std::vector<EntreeMenu> entreesLangue();
  // The about box's texts that name the edition and its word list.
  void definirTextesAPropos(TFormAPropos& boite) const;
  void executer(const std::function<void()>& commande);
  void ticReflexion();
  void ticDemonstration();
  void placerFenetres();
  // The ticks of the option commands as the settings now are (after restoring or resetting them).
  void afficherOptions();
  void retablirParametres();
  void parametresParDefaut();
  void choisirQualite();
  void afficherChrono();
  // The default client size from the screen's.
  void redimensionnerParDefaut();
  // The window sizes the settings keep ([Dimensions]).
  void noterDimensions();
  // Opens a report page just written, or says why it could not be.
  void ouvrirPage(const commun::Resultat& ecrite, const char* nom, const char* titre);
  void apercu(const TSolution* solution);
  // The match sheet with its totals line and the status bar, from the engine's state.
  void actualiserFeuilleEtStatut();
  bool validerProposition(int colonne, int ligne, uint8_t direction, const SelectionJetons& jetons,
                          uint8_t dernier, TSolution& solution, int& score);

  std::filesystem::path dossier_;
  std::filesystem::path dossierDonnees_;
  const commun::Horloge& horloge_;
  TPartie partie_;
  TRecherchePose recherche_;
  TRecords records_;
  TJournal journal_;
  TControleur controleur_;
  bool poseAutomatique_ = false;
  bool apercuEnCours_ = false;
  TSolution apercuSolution_;
  bool saisieCoordonnees_ = false;
  bool saisieDroite_ = false;
  int colonneSaisie_ = -1;

  ZonePlateau* plateau_ = nullptr;
  TFormTirage* tirage_ = nullptr;
  TFormFeuilleMatch* feuille_ = nullptr;
  TFormNvRecord* nvRecord_ = nullptr;
  QLabel* panneauTexte_ = nullptr;
  QLabel* panneauTemps_ = nullptr;
  QLabel* panneauCase_ = nullptr;
  QMenu* menuPlacement_ = nullptr;
  QMenu* menuTest_ = nullptr;
  QTimer* timerMelangeur_ = nullptr;
  QTimer* timerReflexion_ = nullptr;
  QTimer* timerDemonstration_ = nullptr;
  QTimer* timerClignotement_ = nullptr;
  QAction* actionDemonstration_ = nullptr;
  QAction* actionTirage_ = nullptr;
  QAction* actionFeuille_ = nullptr;
  bool fenetresPlacees_ = false;
  bool redimensionnementEnCours_ = false;
  // Each entry ticked as the settings say, with its rule.
  std::vector<std::pair<QAction*, std::function<bool()>>> coches_;
  // Word tools and the challenge (main_f_mots.cpp).
  void creerOutilsMots();
  TFormRechercheMots* rechercheMots_ = nullptr;
  std::unique_ptr<TDefi15Lettres> defi_;

  // ---- Tools around the turn (main_f_outils.cpp)
  void creerOutilsTour();
  void afficherGraphe(bool visible);
  TFormStatsPartie* graphe_ = nullptr;
  TFormDefinitionMot* definition_ = nullptr;
  QAction* actionGraphe_ = nullptr;
};

}  // namespace korventil
