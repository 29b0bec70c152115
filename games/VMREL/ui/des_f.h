// The dice dialog: the two dice roll until the player stops them on the throw's values, then the
// nine indicators tell which of their events the throw fulfils.
#pragma once

#include <QDialog>
#include <array>

#include "core/aleatoire.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;

namespace vmrel {

inline constexpr int NB_INDICATEURS = 9;

class TfrmDes : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDes(QWidget* parent = nullptr);

  // Rolls the dice until the player stops them on (d1, d2), modally.
  void lancer(int d1, int d2);
  // The values the dice will stop on.
  void preparer(int d1, int d2) { cibles_ = {d1, d2}; }
  int valeurDe1() const { return valeurs_[0]; }
  int valeurDe2() const { return valeurs_[1]; }
  QString texteStatut() const;

 public slots:
  void TimerDesTimer();
  void ButtonArreterClick();
  void IndicateurClick(int indicateur);

 protected:
  void showEvent(QShowEvent* e) override;
  // Escape does not skip the step: the throw needs its answer.
  void reject() override {}

 private:
  void montrerDe(int de, int valeur);

  std::array<QLabel*, 2> images_{};
  std::array<int, 2> valeurs_{};
  std::array<int, 2> cibles_{};
  std::array<QToolButton*, NB_INDICATEURS> indicateurs_{};
  QPushButton* boutonArreter_ = nullptr;
  QStatusBar* barreStatut_ = nullptr;
  QLabel* statut_ = nullptr;
  QTimer* timer_ = nullptr;
  // The faces shown while rolling only; the throw's values come from the game.
  commun::AleatoireDefaut defilement_;
};

}  // namespace vmrel
