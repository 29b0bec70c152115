// The placement dialog of a Choix de direction square: one of the eight moves, knowing the dice;
// the square each choice leads to is framed on the board.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QPushButton;
class QRadioButton;

namespace vmrel {

class TfrmChoixPlacement : public QDialog {
  Q_OBJECT
 public:
  // `cadrer` frames a square of the board (column, row), or clears the frame with (-1, -1).
  TfrmChoixPlacement(int colonne, int ligne, int d1, int d2, std::function<void(int, int)> cadrer,
                     QWidget* parent = nullptr);

  // Modal; the chosen move code, -1 when the dialog was closed without one.
  int choisir();
  int choix() const { return choix_; }
  QRadioButton* item(int code) const { return items_[code]; }

 public slots:
  void RadioGroupChxClick(int code);
  void ButtonChxClick();

 protected:
  // Escape does not skip the step: the throw needs its answer.
  void reject() override {}

 private:
  int colonne_;
  int ligne_;
  int d1_;
  int d2_;
  std::function<void(int, int)> cadrer_;
  std::array<QRadioButton*, 8> items_{};
  QPushButton* boutonChx_ = nullptr;
  int choix_ = -1;
};

}  // namespace vmrel
