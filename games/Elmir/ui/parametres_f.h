// The game parameters dialog: pions per team, turns, time per team turn.
#pragma once

#include <QButtonGroup>
#include <QDialog>

#include "engine/parametres.h"

namespace elmir {

class TFormParametres : public QDialog {
  Q_OBJECT

 public:
  TFormParametres(const Parametres& courant, QWidget* parent = nullptr);

  // The choices checked now: each group always has one checked, so these are always valid.
  const Parametres& parametres() const { return choisis_; }

  QButtonGroup RadioGroupNbPions;
  QButtonGroup RadioGroupNbTours;
  QButtonGroup RadioGroupMaxTemps;

 private:
  Parametres choisis_;
};

}  // namespace elmir
