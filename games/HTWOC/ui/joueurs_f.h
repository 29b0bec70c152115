// The players dialog: how many play, their names and which of them the computer plays.
#pragma once

#include <QDialog>
#include <array>

#include "engine/partie.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace htwoc {

struct TextesUi;

class TFormJoueurs : public QDialog {
  Q_OBJECT
 public:
  // `edition`: the players of a running game (their number cannot change).
  TFormJoueurs(QWidget* parent, const TextesUi& tu, const Partie& partie, bool edition);
  // Writes the choices into the game's players (names, computer flags); answers the number.
  int appliquer(Partie& partie) const;
  QSpinBox* nombre() const { return nombre_; }
  QLineEdit* nom(int j) const { return noms_[static_cast<size_t>(j)]; }
  QCheckBox* automate(int j) const { return automates_[static_cast<size_t>(j)]; }

 private:
  void majLignes();
  QSpinBox* nombre_ = nullptr;
  std::array<QLineEdit*, NB_JOUEURS_MAX> noms_{};
  std::array<QCheckBox*, NB_JOUEURS_MAX> automates_{};
};

}  // namespace htwoc
