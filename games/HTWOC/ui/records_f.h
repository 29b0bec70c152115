// The records window: the rankings of the records file, four at a time by type.
#pragma once

#include <QDialog>
#include <array>

#include "engine/records.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace htwoc {

struct TextesFenetres;

class TFormRecords : public QDialog {
  Q_OBJECT
 public:
  TFormRecords(QWidget* parent, const TextesFenetres& tu, const Records& records, const Edition& edition);
  // Type 0 general, 1 between players, 2 bank and players.
  void remplir(int type);
  QRadioButton* type(int t) const { return types_[static_cast<size_t>(t)]; }
  QString titreBoite(int boite) const;
  QString nom(int boite, int rang) const;
  QString valeur(int boite, int rang) const;

 private:
  const Records& records_;
  const Edition& edition_;
  std::array<QRadioButton*, 3> types_{};
  std::array<QGroupBox*, 4> boites_{};
  std::array<std::array<QLabel*, 10>, 4> noms_{};
  std::array<std::array<QLabel*, 10>, 4> valeurs_{};
};

}  // namespace htwoc
