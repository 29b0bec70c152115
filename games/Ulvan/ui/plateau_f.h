// The main window: the painted board, mouse play, menus, and the pacing of computer turns.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "core/progression.h"
#include "core/registre.h"
#include "engine/automate/automate.h"
#include "engine/partie/partie.h"
#include "ui/dessin.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;

namespace ulvan {

class TfrmMessages;
class TfrmNomJoueurs;
class TfrmParametresAutomates;
class TfrmRecords;
class TfrmScores;
class ZonePlateau;

inline constexpr char TITRE_PROGRAMME[] = "Ulvan²";

// Counts engine calls in progress, so that closing waits for them to unwind.
class Occupation {
 public:
  explicit Occupation(int& compteur) : compteur_(compteur) { ++compteur_; }
  ~Occupation() { --compteur_; }
  Occupation(const Occupation&) = delete;
  Occupation& operator=(const Occupation&) = delete;

 private:
  int& compteur_;
};

class TfrmPlateau : public QMainWindow, private Observateur, private Dialogues, private ProgressionRecherche {
  Q_OBJECT
 public:
  TfrmPlateau(const Dictionnaire& dico, commun::Aleatoire& alea, const commun::Horloge& horloge,
              commun::Registre& registre, const std::filesystem::path& fichierIni, QWidget* parent = nullptr);
  ~TfrmPlateau() override;

  // Which file the user picks: the file dialogs, replaced by the tests.
  enum class Choix { Ouvrir, Enregistrer, Journal };
  void definirChoixFichier(std::function<QString(Choix)> choix) { choixFichier_ = std::move(choix); }
  // The players dialog of a new game is run by this function when set (tests fill it and answer).
  void definirPreparationJoueurs(std::function<bool(TfrmNomJoueurs&)> f) {
    preparationJoueurs_ = std::move(f);
  }

  // The command line's game file; false when it could not be read (the window then stays empty).
  bool ouvrirPartie(const QString& chemin, bool depuisMenu);

  const Partie& partie() const { return *partie_; }
  int mode_saisie() const { return mode_; }
  int prise() const { return prise_; }
  QString texteEtat() const;
  QWidget* zonePlateau() const;
  TfrmScores* scores() const { return scores_; }
  TfrmMessages* messages() const { return messages_; }
  TfrmRecords* records() const { return recordsF_; }
  TfrmParametresAutomates* parametres() const { return parametresF_; }
  TfrmNomJoueurs* nomJoueurs() const { return nomJoueurs_; }
  QAction* action(const QString& nom) const;
  const QTimer& minuterie() const { return timer_; }

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  friend class ZonePlateau;

  void creerMenus();
  QAction* ajouter(QMenu* menu, const QString& nom, const QString& texte, const QKeySequence& touche,
                   void (TfrmPlateau::*action)());

  // Menu commands.
  void RubriqueNouvelleClick();
  void RubriqueOuvrirClick();
  void RubriqueEnregistrerClick();
  void RubriqueEnregistrerSousClick();
  void RubriquePasserSonTourClick();
  void RubriqueContinuerClick();
  void RubriqueInterrompreClick();
  void RubriqueJoueursClick();
  void RubriqueAutomatesClick();
  void RubriqueEnregistrerMessagesClick();
  void RubriqueRecordsClick();
  void RubriqueAideClick();
  void RubriqueAProposClick();
  void MenuPartieClick();
  void MenuOptionsClick();
  void TimerTimer();
  void RubriqueQuitterClick();

  // Flow: what the window does once the engine has moved the game on.
  void demarrerTour();
  void jouer_automate();
  void changer_mode_saisie(int mode);
  void actualiserMenus();
  void etat(const QString& texte);

  // Board painting and mouse.
  // The whole board area: cells, numbers, legend and the current hand (the paint handler).
  void dessiner_plateau(QPainter& p);
  // One cell in text colour `couleur`; a full cell drawn in black shows its owner's dark colour.
  void dessiner_case(QPainter& p, int r, int c, QColor couleur);
  void dessiner_main(QPainter& p, const Joueur& joueur);
  void FormMouseMove(QPoint point);
  void FormMouseUp(QPoint point, Qt::MouseButton bouton);
  void survolMode1(QPoint point);
  void survolMode2(QPoint point);
  bool caseDepot(int r, int c);
  void oublierSurvol();
  void fixerSurvol(CaseEcran cellule);
  void fixerVise(CaseEcran cellule);
  bool estSurvol(CaseEcran cellule) const;

  // Observateur
  void caseModifiee(int r, int c) override;
  void caseEnEvidence(int r, int c, Evidence evidence) override;
  void pauseJournal(const std::string& ligne) override;
  void journalModifie() override;
  void scoresModifies() override;
  void tempsModifie() override;
  void mainModifiee() override;
  void recordsBattus(int nouveaux) override;
  void erreur(const std::string& titre, const std::string& texte) override;
  // Dialogues
  void informer(const std::string& titre, const std::string& texte) override;
  bool demander(const std::string& titre, const std::string& texte) override;
  void sauvegarder_journal_sous() override;
  // ProgressionRecherche
  void phase(PhaseRecherche phase) override { phaseRecherche_ = phase; }
  void etape(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;
  void terminer() override;

  QString choisirFichier(Choix choix);

  commun::Aleatoire& alea_;
  commun::FichierIni ini_;
  std::unique_ptr<Records> records_;
  std::unique_ptr<Partie> partie_;

  ZonePlateau* zone_;
  TfrmScores* scores_;
  TfrmMessages* messages_;
  TfrmParametresAutomates* parametresF_;
  TfrmRecords* recordsF_;
  TfrmNomJoueurs* nomJoueurs_;
  QLabel* etat_;
  QProgressBar* jauge_;
  std::optional<PhaseRecherche> phaseRecherche_;  // the computer's search phase being shown
  QTimer timer_;
  std::function<QString(Choix)> choixFichier_;
  std::function<bool(TfrmNomJoueurs&)> preparationJoueurs_;
  QString cheminPartie_;  // the save dialog's file name: empty until a first "save as"

  int mode_ = 3;
  int prise_ = 0;
  int lettre_choisie_ = 0;  // hand letter under the mouse or carried
  int lettre_jeton_ = 0;    // letter of the token under the mouse or carried
  // Cell under the mouse, cell where a drop is allowed, cell of the carried token; -1 for none.
  int survol_ligne_ = -1, survol_colonne_ = -1;
  int vise_ligne_ = -1, vise_colonne_ = -1;
  int source_ligne_ = -1, source_colonne_ = -1;
  std::array<std::array<Evidence, 15>, 15> evidence_{};
  bool automateProgramme_ = false;
  int occupe_ = 0;  // engine calls running below us (a modal pause may run the event loop)
  bool fermetureDemandee_ = false;
};

}  // namespace ulvan
