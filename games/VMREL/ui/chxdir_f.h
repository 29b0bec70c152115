// The direction dialog: before throwing, the player gives each die a direction on its own axis.
#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QToolButton;

namespace vmrel {

class TfrmChoixDirection : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmChoixDirection(QWidget* parent = nullptr);

  // Modal; the move code of the two directions chosen, -1 when the dialog was closed without.
  int choisir();
  int direction(int de) const { return directions_[de]; }
  int code() const;
  // The button of die 0/1 for direction 0 up .. 3 left (named SpeedButton1H .. SpeedButton2G).
  QToolButton* bouton(int de, int direction) const { return boutons_[de][direction]; }

 public slots:
  void SpeedButtonClick(int de, int direction);
  void ButtonChxClick();

 protected:
  void showEvent(QShowEvent* e) override;
  // Escape does not skip the step: the throw needs its answer.
  void reject() override {}

 private:
  std::array<std::array<QToolButton*, 4>, 2> boutons_{};
  std::array<int, 2> directions_{-1, -1};
  QPushButton* boutonChx_ = nullptr;
};

}  // namespace vmrel
