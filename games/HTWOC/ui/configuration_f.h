// Set-up dialogs of the rules: square names, what feeds the free parking, the computers' price
// coefficients.
#pragma once

#include <QDialog>
#include <array>

#include "engine/partie.h"
#include "engine/reglages.h"

// Declares three set-up dialogs whose fields live as Qt child widgets and are kept here as plain
// pointers in fixed arrays. Two of them leave the caller's data alone until appliquer() is called
// on a Plateau or an Options; the free-parking one instead answers a single int through
// creditPG().
class QCheckBox;
class QLineEdit;

namespace htwoc {

struct TextesFenetres;

class TFormNomsCases : public QDialog {
  Q_OBJECT
 public:
  TFormNomsCases(QWidget* parent, const TextesFenetres& tu, const Plateau& plateau);
  void appliquer(Plateau& plateau) const;
  QLineEdit* champ(int i) const { return champs_[static_cast<size_t>(i)]; }

 private:
  std::array<QLineEdit*, NB_NOMS_REGLABLES> champs_{};
};

class TFormParcGratuit : public QDialog {
  Q_OBJECT
 public:
  TFormParcGratuit(QWidget* parent, const TextesFenetres& tu, int creditPG);
  int creditPG() const;

 private:
  int autresBits_;
  std::array<QCheckBox*, 3> cases_{};
};

class TFormCoefficients : public QDialog {
  Q_OBJECT
 public:
  TFormCoefficients(QWidget* parent, const TextesFenetres& tu, const Options& options);
  void appliquer(Options& options) const;
  // ligne must be 0 or 1 and colonne 0 to 4; operator[] checks neither.
  QLineEdit* champ(int ligne, int colonne) const {
    return champs_[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
  }

 private:
  std::array<std::array<QLineEdit*, 5>, 2> champs_{};
};

}  // namespace htwoc
