// The main window: the board grid, the occupation gauge, the two status bars and the menus.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>

#include "engine/partie.h"

class QAction;
class QStatusBar;

namespace elmir {

// The board: 9 by 11 cells of 40 pixels with grid lines; a double-click plays on a cell.
class GrillePlateau : public QWidget {
  Q_OBJECT

 public:
  static constexpr int PAS = 41;  // a 40-pixel cell and its grid line

  explicit GrillePlateau(const Partie& partie, QWidget* parent = nullptr);
  // Shows this board instead of the game's while set (the goal being announced).
  void montrer(const jeu* figee) {
    figee_ = figee;
    update();
  }
  QSize sizeHint() const override;
  // Top-left corner of a cell's inside.
  static QPoint coinCase(int col, int ligne) { return {col * PAS + 1, ligne * PAS + 1}; }

 signals:
  void doubleClicCase(int col, int ligne);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  const Partie& partie_;
  const jeu* figee_ = nullptr;
};

// The vertical occupation gauge: blue above, red from the bottom for the Rouges' share.
class JaugeOccupation : public QWidget {
  Q_OBJECT

 public:
  explicit JaugeOccupation(QWidget* parent = nullptr);
  void definir(int maximum, int progression);
  int maximum() const { return maximum_; }
  int progression() const { return progression_; }
  QSize sizeHint() const override { return {7, 100}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int maximum_ = 100;
  int progression_ = 50;
};

class TFormPlateau : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFormPlateau(QWidget* parent = nullptr);

  const Partie& partie() const { return partie_; }
  QString panneau(int i) const { return panneaux_[static_cast<size_t>(i)]->text(); }
  GrillePlateau* grille() const { return grille_; }
  JaugeOccupation* jauge() const { return jauge_; }
  bool chronoEnMarche() const { return TimerTemps_.isActive(); }

  // The file dialogs; tests replace them. `sauver` chooses the save dialog. Empty when cancelled.
  using ChoixFichier = std::function<QString(bool sauver)>;
  void definirChoixFichier(ChoixFichier choix) { choixFichier_ = std::move(choix); }
  // The open dialog's file name, as the command line fills it.
  void definirNomOuverture(const QString& nom) { nomOuverture_ = nom; }

  // Start-up after the window is shown: the about box, then the game named on the command line.
  void demarrer(const QStringList& arguments, bool aPropos = true);

  QAction* action(const QString& texte) const;

 public slots:
  void DrawGridPlateauDblClick(int col, int ligne);
  void RubriqueNouvelleClick();
  void RubriqueOuvrirClick();
  void RubriqueEnregistrerClick();
  void RubriqueEnregistrerSousClick();
  void RubriqueParametresClick();
  void RubriqueFeuilleDeMatchClick();
  void RubriquePasserActionClick();
  void RubriquePasserTourClick();
  void RubriqueAideContextuelleClick();
  void RubriqueAProposClick();
  void TimerTempsTimer();

 protected:
  bool event(QEvent* e) override;

 private:
  void creerMenus();
  // Tells the window's side of what a request did: refusal, goal, time-out, end of the game.
  void annoncer(const Issue& issue, int actionAvant);
  // Every panel, the gauge, the cursor and the clock from the state.
  void RafraichirStatut();
  void majJauge();
  void majChrono();
  QString choisir(bool sauver);

  Partie partie_;
  GrillePlateau* grille_;
  JaugeOccupation* jauge_;
  QStatusBar* StatusBarMsg_;
  std::array<QLabel*, 6> panneaux_{};
  QTimer TimerTemps_;
  QString nomOuverture_;
  QString nomEnregistrement_;
  ChoixFichier choixFichier_;
};

}  // namespace elmir
