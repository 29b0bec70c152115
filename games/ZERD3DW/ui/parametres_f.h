// The parameters dialog that starts a new game: board size, cubes, speeds, second rider, computer.
#pragma once

#include <QDialog>

#include "engine/partie.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace zerd3dw {

class TFormParametres : public QDialog {
  Q_OBJECT
 public:
  explicit TFormParametres(const Parametres& actuels, QWidget* parent = nullptr);

  // The settings as chosen, to be stored when the dialog closed with OK.
  Parametres ControlesVersParametres() const;

  QSpinBox* SpinEditX = nullptr;
  QSpinBox* SpinEditY = nullptr;
  QSpinBox* SpinEditNbCubes = nullptr;
  QSpinBox* SpinEditVitesse = nullptr;
  QSpinBox* SpinEditVitesseResume = nullptr;
  QRadioButton* RadioHumain = nullptr;
  QRadioButton* RadioOrdinateur = nullptr;
  QGroupBox* GroupBoxOrdinateur = nullptr;
  QRadioButton* RadioGauche = nullptr;
  QRadioButton* RadioDroite = nullptr;
  QSlider* TrackBarNiveau = nullptr;
  QSlider* TrackBarPassivite = nullptr;

 private slots:
  void SpinEditXYChange();

 private:
  void ParametresVersControles();
  void ActiverOrdinateur();

  Parametres actuels_;
};

}  // namespace zerd3dw
