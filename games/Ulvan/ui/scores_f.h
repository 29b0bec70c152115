// The scores window: one row per player in ranking order, the current player's time ticking.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "engine/partie/classement.h"

namespace ulvan {

class Partie;

class TfrmScores : public QWidget {
  Q_OBJECT
 public:
  TfrmScores(const Partie& partie, QWidget* parent = nullptr);

  // On showing: every player unranked, in index order, then ranked.
  void initialiser_scores();
  // Ranks the players again and repaints; shows the window the first time.
  void classer_joueurs();
  // Repaints the current player's time cell while the clock runs.
  void rafraichir_temps();
  const Classement& classement() const { return classement_; }
  // Text of a cell of the grid (row 0 the headings).
  QString texteCellule(int ligne, int colonne) const;
  int nombreLignes() const;
  int largeurColonne(int colonne) const { return largeurs_[static_cast<size_t>(colonne)]; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent* evenement) override;

 private:
  int largeurGrille() const;
  void TimerTimer() { rafraichir_temps(); }

  const Partie& partie_;
  std::array<int, 5> largeurs_{};
  Classement classement_{};
  int qualifies_ = 0;  // players who go on to the next round
  QTimer timer_;
};

}  // namespace ulvan
