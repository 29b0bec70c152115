// The main window of the pawn race: the painted board, menus, tool bar, status bar and turn flow.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPoint>
#include <array>
#include <memory>

#include "core/aleatoire.h"
#include "engine/heuristique.h"
#include "engine/partie.h"

class QAction;
class QActionGroup;
class QTimer;
class QToolButton;

namespace trivane {

class TfrmParametres;
class TfrmAPropos;
class TfrmLegende;
class TZonePlateau;

class TfrmPlateau : public QMainWindow {
  Q_OBJECT
 public:
  // `alea` draws the starting team and serves the computer's random tie-breaks.
  explicit TfrmPlateau(commun::Aleatoire& alea, QWidget* parent = nullptr);
  ~TfrmPlateau() override;

  TPartie& partie() { return *partie_; }
  const TPartie& partie() const { return *partie_; }
  int affichageCourant() const { return affichage_; }
  bool AffichageActif(int bit) const { return (affichage_ & bit) != 0; }
  TfrmParametres* frmParametres() const { return frmParametres_; }
  TfrmAPropos* frmAPropos() const { return frmAPropos_; }
  TfrmLegende* frmLegende() const { return frmLegende_; }
  QAction* rubriqueLegende() const { return rubriqueLegende_; }
  QTimer* timerAutomate() const { return timerAutomate_; }
  QWidget* zonePlateau() const;
  QString refus() const;
  QString panneau(int i) const { return panneaux_[static_cast<size_t>(i)]->text(); }
  QLabel* panneauEtat(int i) const;

  // Starts a game that the caller has set up (the new-game dialog's result), dropping any computer
  // move in waiting.
  void commencerPartie(const TPartie& nouvelle);

  // Painting and mouse of the board area (board coordinates).
  void FormPaint(QPainter& p);
  void FormMouseMove(QPoint point);
  void FormMouseUp();

 public slots:
  void RubriqueNouvellePartieClick();
  void RubriqueQuitterClick();
  void RubriquesAffichageClick(int tag);
  void RubriqueAideClick();
  void RubriqueLegendeClick();
  void RubriqueAProposClick();
  void TimerClignotementTimer();
  void TimerAutomateTimer();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void creerMenus();
  void creerBarreEtat();
  void creerPanneauInformations(QWidget* parent);
  void AppliquerAffichage(int mot);
  void DessinerCase(QPainter& p, int ligne, int colonne);
  void DessinerNumeros(QPainter& p);
  void DessinerPionsSortis(QPainter& p);
  void dessinerEnTetes(QPainter& p);
  void AfficherEtat();
  void AfficherStatut(const QString& texte);
  void AfficherRefus(const QString& texte);
  void AfficherCompteursCaptures(const std::array<int, 4>& prises, int k);
  void EffacerInformations();
  void AfficherHeuristiques(const TCriteres& criteres);
  void JouerAutomate();
  // Shows what a step of the computer's turn did and paces the next one.
  void montrerPasAutomate(const ResultatPas& pas);
  // After a move of either kind: passes announced, then the computer's turn or the end.
  void apresCoup(const ResultatCoup& r);
  void redessiner();

  std::unique_ptr<TPartie> partie_;
  int affichage_ = 0;
  int ligneSurvolee_ = 0;
  int colonneSurvolee_ = 0;
  bool clignotement_ = false;    // the blink timer's Tag
  bool automateOccupe_ = false;  // the computer timer's Tag
  bool premierAffichage_ = true;

  TZonePlateau* zone_ = nullptr;
  std::array<QLabel*, 4> panneaux_{};
  std::array<QLabel*, 12> labelsCriteres_{};  // [1..11] = LabelA .. LabelK
  QWidget* panneauHeuristiques_ = nullptr;    // criteria A..K, with bit 512
  QWidget* panneauCaptures_ = nullptr;        // capture texts and counts, with bit 256
  QLabel* labelCapturesPossibles_ = nullptr;
  QLabel* labelCapturesApresDepart_ = nullptr;
  QLabel* labelCapturable_ = nullptr;
  std::array<QLabel*, 4> labelsNbCaptures_{};        // [1..3]
  std::array<QAction*, 10> rubriquesAffichage_{};    // one per bit, in bit order
  std::array<QToolButton*, 10> boutonsAffichage_{};  // none for the last two options
  QAction* rubriqueTout_ = nullptr;
  QAction* rubriqueRien_ = nullptr;
  QAction* rubriqueLegende_ = nullptr;
  QTimer* timerClignotement_ = nullptr;
  QTimer* timerAutomate_ = nullptr;
  TfrmParametres* frmParametres_ = nullptr;
  TfrmAPropos* frmAPropos_ = nullptr;
  TfrmLegende* frmLegende_ = nullptr;
};

}  // namespace trivane
