// TFormParamPose: the modal dialog that sets which solutions are offered for placing after a turn
// (quality type and percentage, kept as TQP and PQP in the settings).
#pragma once

#include <QDialog>

#include "engine/partie/qualite.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace commun {
class FichierIni;
}

namespace korventil {

class TFormParamPose : public QDialog {
  Q_OBJECT
 public:
  explicit TFormParamPose(QWidget* parent = nullptr);

  uint8_t TypeQualite() const { return qualite_.TypeQualite(); }
  uint8_t PourcentageQualite() const { return qualite_.PourcentageQualite(); }
  // The setting as the search takes it.
  const TQualitePose& qualite() const { return qualite_; }

  // Choosing a type puts the track bar at that type's default and minimum; see TQualitePose.
  void DefinirTypeQualite(uint8_t type);
  void DefinirPourcentageQualite(uint8_t pourcentage);

  // "TQP" then "PQP" of [Paramètres]; the main window also writes them back and resets them.
  void LireOptions(const commun::FichierIni& ini);
  void EcrireOptions(commun::FichierIni& ini) const;

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  void RadioGroupTypeQualitePoseClick(int index);
  void TrackBarChange(int position);
  void ButtonAnnulerClick();
  // Shows the model in the controls without their handlers running again.
  void afficher();
  // Room for the type group's whole title in the font in use.
  void elargirPourLeTitre();

  TQualitePose qualite_;
  uint8_t TypeInitial = 0;
  uint8_t PourcentageInitial = 100;
  bool miseAJour_ = false;

  QGroupBox* RadioGroupTypeQualitePose = nullptr;
  QRadioButton* types_[3] = {};
  QSlider* TrackBar = nullptr;
  QLabel* LabelMin = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* LabelProportion = nullptr;
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonAnnuler = nullptr;
};

}  // namespace korventil
