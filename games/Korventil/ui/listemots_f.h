// TFormListeMots: the dialog that writes "listemots.txt", the words of a range of lengths holding an
// exact number of each costly letter, or of 8-point and 10-point letters, and opens it.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>

#include "engine/outils/lettres_cheres.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korventil {

class TDico;

class TFormListeMots : public QDialog {
  Q_OBJECT
 public:
  // The list is written into `dossier`; `dico` must outlive the dialog.
  TFormListeMots(const TDico& dico, std::filesystem::path dossier, QWidget* parent = nullptr);

  CritereLettresCheres critere() const;
  // Writes the list and opens it, as the button does; false when it could not be written (said in a box).
  bool generer();

  QComboBox* minimum() const { return min_; }
  QComboBox* maximum() const { return max_; }
  QRadioButton* modeLettres() const { return lettres_; }
  QRadioButton* modeValeurs() const { return valeurs_; }
  // The groups: one per costly tile of the edition (J, K, Q, W, X, Y, Z in French), then the lower and
  // the upper class.
  QButtonGroup* groupe(int i) const { return groupes_[static_cast<size_t>(i)]; }
  QGroupBox* cadre(int i) const { return cadres_[static_cast<size_t>(i)]; }
  QLabel* resume() const { return resume_; }
  QPushButton* boutonGenerer() const { return generer_; }
  QPushButton* boutonReinitialiser() const { return reinitialiser_; }

 private:
  void choisirMode(ModeLettresCheres mode);
  void actualiser();
  void reinitialiser();
  void changerMinimum();

  const TDico& dico_;
  std::filesystem::path dossier_;
  QComboBox* min_ = nullptr;
  QComboBox* max_ = nullptr;
  QRadioButton* lettres_ = nullptr;
  QRadioButton* valeurs_ = nullptr;
  const LettresCheresEdition& jeu_;
  std::array<QButtonGroup*, MAX_LETTRES_CHERES + 2> groupes_{};
  std::array<QGroupBox*, MAX_LETTRES_CHERES + 2> cadres_{};
  QLabel* resume_ = nullptr;
  QPushButton* generer_ = nullptr;
  QPushButton* reinitialiser_ = nullptr;
};

}  // namespace korventil
