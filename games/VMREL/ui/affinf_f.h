// The report options: which reports a throw shows, and when a Lancer square's purchase is asked.
#pragma once

#include <QDialog>
#include <array>

#include "engine/partie.h"

class QCheckBox;
class QRadioButton;

namespace vmrel {

class TfrmPrmAffInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPrmAffInfo(const OptionsAffichage& options, QWidget* parent = nullptr);

  OptionsAffichage options() const;
  QCheckBox* boite(const char* nom) const;

 public slots:
  void AfficherTous(bool coches);

 private:
  std::array<QCheckBox*, 5> boites_{};
  std::array<QRadioButton*, 3> modes_{};
};

}  // namespace vmrel
