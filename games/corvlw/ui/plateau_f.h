// The main window: the board grid, the menus, the score panel and the two-panel status line; the
// game and editor modes, play on the level's timer, the level editor, series navigation and the end
// of a level (count-down, records, saved game, diploma).
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "core/registre.h"
#include "engine/partie.h"
#include "engine/parties.h"
#include "engine/records.h"
#include "engine/serie.h"
#include "engine/tour.h"

class QAction;
class QActionGroup;
class QDialog;
class QLabel;
class QMenu;
class QTimer;

namespace corvlw {

class GrilleNiveau;
class TfrmNomJoueur;
class TfrmParties;
class TfrmPrmNiveau;

inline constexpr int MODE_JEU = 1;
inline constexpr int MODE_EDITEUR = 2;
// Message styles: an information scrolls in the status line; the others may go to a box.
inline constexpr int MSG_INFO = 0, MSG_AVERTISSEMENT = 1, MSG_ERREUR = 2;

// Score panel parts.
inline constexpr int SC_SERIE = 1, SC_NIVEAU = 2, SC_SCORE = 4, SC_BARRE = 8, SC_TEMPS = 16, SC_RESTE = 32,
                     SC_EFFET = 64, SC_TOUT = 127;

class TfrmPlateau : public QMainWindow, private Dialogues {
  Q_OBJECT
 public:
  struct Environnement {
    commun::Aleatoire& alea;
    const commun::Horloge& horloge;
    commun::Registre& registre;
    std::filesystem::path dossierProgramme;
    std::filesystem::path fichierParametres;
  };
  explicit TfrmPlateau(Environnement env, QWidget* parent = nullptr);
  ~TfrmPlateau() override;

  // The first showing's work: game mode on the first level, settings, the level named on the
  // command line. `splash` shows the about box as the program starts.
  void demarrer(const QString& parametre, bool splash);

  void ChangerMode(int mode);
  void LancerJeu(bool jouer);
  bool JeuEnCours() const { return jeuEnCours_; }
  int ModeCourant() const { return mode_; }
  void AfficherMessage(const QString& texte, int style);
  void AfficherScores(int parties);

  const niveau& niveauCourant() const { return nav_.courant(); }
  Navigation& navigation() { return nav_; }
  Partie& partie() { return partie_; }
  GrilleNiveau* grille() const { return grille_; }
  QString messageStatut() const;
  int schema() const { return schema_; }

  // Modal windows go through here; tests drive them instead of showing them.
  using Pilote = std::function<void(QDialog&)>;
  void definirPilote(Pilote pilote) { pilote_ = std::move(pilote); }
  // File dialogs likewise: (save, first level only) -> path, empty when cancelled.
  using ChoixFichier = std::function<QString(bool enregistrer, bool premier)>;
  void definirChoixFichier(ChoixFichier choix) { choixFichier_ = std::move(choix); }

  void EcrireCommandes(int schema);
  void EcrireCouleurCurseur(int colorref);

 public slots:
  void TimerJeuTimer();
  void TimerMsgTimer();
  // Game.
  void RubriqueNouvelleClick();
  void RubriqueOuvrirClick();
  void RubriqueChangerSerieClick();
  void RubriqueInterrompreClick();
  // Editor.
  void RubriqueNouveauNiveauClick();
  void RubriqueOuvrirNiveauClick();
  void RubriqueOuvrirNiveauPrecedentClick();
  void RubriqueOuvrirNiveauSuivantClick();
  void RubriqueEnregistrerNiveauClick();
  void RubriqueTesterNiveauClick();
  void RubriqueInterrompreNiveauClick();
  void RubriqueParametresNiveauClick();
  void RubriquePoserMurClick();
  void RubriqueLibererEspaceClick();
  void RubriquePoserPorteClick(bool fermee);
  void RubriquePoserDeclencheurClick(bool rouge);
  void RubriquePoserRetirerBeteClick();
  void RubriqueOrienterBeteClick(bool aDroite);
  // Options and information.
  void RubriqueCommandesClick();
  void RubriqueCouleurCurseurClick();
  void RubriquePartiesSauvegardeesClick();
  void RubriqueRecordsClick();
  void RubriqueRDJetUTLClick();
  void RubriqueAProposClick();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  bool confirmerEcrasement(const std::filesystem::path& fichier) override;

  void creerMenus();
  void creerPanneau();
  QAction* action(QMenu* menu, const char* nom, const QString& texte, const QString& raccourci = {});
  int executer(QDialog& d);
  QString choisirFichier(bool enregistrer, bool premier);

  bool toucheGrille(QKeyEvent* e);
  bool toucheJeu(QKeyEvent* e);
  bool toucheEditeur(QKeyEvent* e);
  void caseChangee(bool souris);
  void menuContextuel(const QPoint& position);
  void creerPopupJeu();
  void majRubriqueBete();
  void appliquerVue();
  void ajusterTaille();
  void majTitre(bool pause);
  bool jouant() const;

  // After any change of level: grid, scores, caption, selection.
  void niveauRemplace();
  void signaler(const commun::Resultat& r, int style = MSG_AVERTISSEMENT);
  // A level read again from its file: the open command's closing message, or its error.
  void signalerChargement(const commun::Resultat& r);
  bool ouvrirPremierNiveau();
  // The open dialog restricted to first levels; the chosen file becomes the current path. False when
  // cancelled.
  bool ChoisirPremierNiveau();
  void ouvrirFichier(const std::filesystem::path& fichier);
  void celluleEditee(const commun::Resultat& r);
  void finNiveau(FinNiveau fin);
  void menusPartieArretee();
  void menusTestArrete();
  void lireParametres();

  commun::Aleatoire& alea_;
  const commun::Horloge& horloge_;
  std::filesystem::path fichierParametres_;
  Navigation nav_;
  Parties parties_;
  Records records_;
  Partie partie_;

  int mode_ = MODE_EDITEUR;
  bool jeuEnCours_ = false;
  bool tourEnCours_ = false;  // a turn or its end sequence is running
  bool messagesEnBoite_ = true;
  bool fermerSansConfirmer_ = false;
  int schema_ = 0;
  QString message_, defilement_;
  int positionDefilement_ = 0;

  GrilleNiveau* grille_ = nullptr;
  QTimer* timerJeu_ = nullptr;
  QTimer* timerMsg_ = nullptr;
  QLabel* statutMessage_ = nullptr;
  QLabel* statutCase_ = nullptr;
  QWidget* panneau_ = nullptr;
  QLabel *labelSerie_ = nullptr, *labelNiveau_ = nullptr, *labelScore_ = nullptr, *labelBarre_ = nullptr,
         *labelTemps_ = nullptr, *labelReste_ = nullptr, *labelEffet_ = nullptr;

  QMenu *menuPartie_ = nullptr, *menuEditeur_ = nullptr, *menuAffEditeur_ = nullptr;
  // The grid's popup menus: the cell commands in the editor, the play commands while playing.
  QMenu *popupEditeur_ = nullptr, *popupJeu_ = nullptr;
  QAction *rubNouvelle_ = nullptr, *rubOuvrir_ = nullptr, *rubChangerSerie_ = nullptr,
          *rubInterrompre_ = nullptr;
  QAction *rubNouveauNiveau_ = nullptr, *rubOuvrirNiveau_ = nullptr, *rubPrecedent_ = nullptr,
          *rubSuivant_ = nullptr, *rubEnregistrer_ = nullptr, *rubTester_ = nullptr,
          *rubInterrompreNiveau_ = nullptr, *rubParametres_ = nullptr;
  QAction *rubJeu_ = nullptr, *rubEditeur_ = nullptr;
  QAction *rubMsgStatut_ = nullptr, *rubMsgBoite_ = nullptr;
  QAction *rubQuadrillage_ = nullptr, *rubBetes_ = nullptr, *rubPortes_ = nullptr,
          *rubDeclencheurs_ = nullptr, *rubTout_ = nullptr;
  QAction *rubPoserRetirerBete_ = nullptr, *rubOrienterG_ = nullptr, *rubOrienterD_ = nullptr;

  TfrmPrmNiveau* prmNiveau_ = nullptr;
  TfrmParties* formParties_ = nullptr;
  TfrmNomJoueur* nomJoueur_ = nullptr;
  Pilote pilote_;
  ChoixFichier choixFichier_;
};

}  // namespace corvlw
