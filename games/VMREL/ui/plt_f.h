// The main window: the board, its menus and status bar; it owns the game and answers the throw's
// questions through the dialogs (the engine's Dialogues).
#pragma once

#include <QMainWindow>
#include <memory>

#include "core/aleatoire.h"
#include "engine/dialogues.h"
#include "engine/partie.h"

// Joins the Qt side and the engine side in a single object: the window holds the Partie, and
// because it also implements Dialogues, code that knows only that interface can ask it questions
// or hand it results. User input enters by the menu and timer slots, engine requests by the
// overrides, and rafraichir carries the game's state back to what is on screen.
class QAction;
class QLabel;
class QTimer;

namespace vmrel {

class GrillePlateau;
class TfrmBilan;
class TfrmBilanSolde;
class TfrmCaseDes;
class TfrmChoixDirection;
class TfrmDes;
class TfrmEvolution;
class TfrmScores;

class TfrmPlateau : public QMainWindow, public Dialogues {
  Q_OBJECT
 public:
  // `aProposAuDemarrage`: the about box opens once the window is first shown (tests may skip it).
  TfrmPlateau(commun::Aleatoire& alea, bool aProposAuDemarrage = true, QWidget* parent = nullptr);
  ~TfrmPlateau() override;

  Partie& partie() { return *partie_; }
  GrillePlateau* grille() const { return grille_; }
  TfrmScores* frmScores() const { return scores_; }
  TfrmEvolution* frmEvolution() const { return evolution_; }
  TfrmDes* frmDes() const { return des_; }
  TfrmChoixDirection* frmChoixDirection() const { return direction_; }
  TfrmCaseDes* frmCaseDes() const { return caseDes_; }
  // Three windows share the TfrmBilan type, so the caller names the one it wants by its
  // SorteBilan; the two TfrmBilanSolde windows have an accessor each.
  TfrmBilan* frmBilan(SorteBilan sorte) const;
  TfrmBilanSolde* frmBilanTour() const { return bilanTour_; }
  TfrmBilanSolde* frmBilanJoueur() const { return bilanJoueur_; }
  QTimer* timerJoCrt() const { return timerJoCrt_; }
  QAction* actionContinuer() const { return continuer_; }
  QString textePanneau(int panneau) const;

  // Dialogues.
  void informer(const std::string& message) override;
  bool demanderAchat(const std::string& question) override;
  int choisirDirection(int joueur) override;
  void montrerDes(int d1, int d2) override;
  int choisirPlacement(int joueur, int d1, int d2) override;
  void caseAtteinte(int colonne, int ligne) override;
  void montrerResultatCase(const ResultatCase& resultat) override;
  void montrerBilan(Bilan& bilan) override;
  // The offer is read-only and the selection leaves through `choix`, so the caller supplies both
  // objects; the bool is a separate answer.
  bool choisirParis(const ChoixParis& propose, ChoixParis& choix) override;
  void montrerBilanTour(int joueur) override;
  void montrerBilanJoueur(int joueur) override;

 public slots:
  void RubriqueNouvelleClick();
  void RubriqueContinuerClick();
  void RubriqueDefinitionJoueursClick();
  void RubriqueScoresClick();
  void RubriqueEvolutionClick();
  void RubriqueFenetresInformationsClick();
  void RubriqueAProposClick();
  void TimerJoCrtTimer();
  void AfficherCase(int colonne, int ligne);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void creerMenus();
  // Board, status bar, Scores and graph from the game's state.
  void rafraichir();
  void placerADroite(QWidget* fenetre, int decalage = 0);

  // Held by reference and not owned: the generator must outlive the window.
  commun::Aleatoire& alea_;
  // A TfrmScores keeps a reference to the Partie it was built on, so putting another object in
  // this pointer would leave that reference dangling. Members are destroyed before the QMainWindow
  // base deletes its child widgets, so a child must not read the game from its destructor.
  std::unique_ptr<Partie> partie_;
  bool aProposAuDemarrage_;
  // Qt sends a show event each time the window reappears, so doing something on the first one only
  // needs a flag that lasts between events.
  bool dejaMontre_ = false;
  GrillePlateau* grille_ = nullptr;
  std::array<QLabel*, 3> panneaux_{};
  QTimer* timerJoCrt_ = nullptr;
  int phase_ = 0;
  int colonneClignotement_ = 0;
  int ligneClignotement_ = 0;
  QAction* continuer_ = nullptr;
  QAction* rubriqueScores_ = nullptr;
  QAction* rubriqueEvolution_ = nullptr;
  TfrmScores* scores_ = nullptr;
  TfrmEvolution* evolution_ = nullptr;
  TfrmDes* des_ = nullptr;
  TfrmChoixDirection* direction_ = nullptr;
  TfrmCaseDes* caseDes_ = nullptr;
  TfrmBilan* bilanLancers_ = nullptr;
  TfrmBilan* bilanCagnottes_ = nullptr;
  TfrmBilanSolde* bilanTour_ = nullptr;
  TfrmBilanSolde* bilanJoueur_ = nullptr;
  TfrmBilan* bilanParis_ = nullptr;
};

}  // namespace vmrel
