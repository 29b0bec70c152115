// The game parameters dialog: pions per team, turns, time per team turn.
#pragma once

#include <QButtonGroup>
#include <QDialog>

#include "engine/jeu.h"

namespace elmir {

class TFormParametres : public QDialog {
  Q_OBJECT

 public:
  TFormParametres(const jeu& courant, QWidget* parent = nullptr);

  int nbPions() const { return RadioGroupNbPions.checkedId() + 5; }
  int nbTours() const { return RadioGroupNbTours.checkedId() * 20 + 20; }
  int msParTour() const { return RadioGroupMaxTemps.checkedId() * 30000 + 30000; }

  QButtonGroup RadioGroupNbPions;
  QButtonGroup RadioGroupNbTours;
  QButtonGroup RadioGroupMaxTemps;
};

}  // namespace elmir
