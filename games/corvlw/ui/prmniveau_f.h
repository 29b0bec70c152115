// The level-parameters dialog: series name, number, beast slots, turn period, turns, bar, beasts to
// block and the cursor's effect limit, in their ranges.
#pragma once

#include <QDialog>
#include <string>

#include "engine/editeur.h"
#include "engine/niveau.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvlw {

class TfrmPrmNiveau : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPrmNiveau(QWidget* parent = nullptr);

  // Fills the controls from the level and the series name; `bordure` enables the border box.
  void preparer(const niveau& n, const std::string& serie, bool bordure);
  // Applies the controls to the level (after OK); the series name the dialog ends with.
  ParametresNiveau valeurs(const niveau& n) const;
  std::string serie() const;
  bool bordureDemandee() const;

  QSpinBox* CSpinEditNumNiv = nullptr;
  QSpinBox* CSpinEditNbMaxBetes = nullptr;
  QSpinBox* CSpinEditDelai = nullptr;
  QSpinBox* CSpinEditNbMaxTours = nullptr;
  QSpinBox* CSpinEditBarre = nullptr;
  QSpinBox* CSpinEditNbBetesAImmobiliser = nullptr;
  QSpinBox* CSpinEditEffet = nullptr;
  QLineEdit* EditNomSerie = nullptr;
  QLabel* LabelNbCrtBetes = nullptr;
  QCheckBox* CheckBoxBordure = nullptr;

 private slots:
  void CSpinEditNbMaxBetesChange(int valeur);
};

}  // namespace corvlw
