// The square-result dialog: how the amount of a Chute, Cagnotte or Fortune landing was formed.
#pragma once

#include <QDialog>
#include <array>

#include "engine/dialogues.h"

class QLabel;

namespace vmrel {

class TfrmCaseDes : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCaseDes(QWidget* parent = nullptr);

  // Modal.
  void montrer(const ResultatCase& resultat, int d1, int d2);
  // Fills the dialog without showing it.
  void remplir(const ResultatCase& resultat, int d1, int d2);
  QString texte(const char* nomLabel) const;

 private:
  QLabel* ajouter(const char* nom, const QString& bulle = {});

  std::array<QLabel*, 2> des_{};
};

}  // namespace vmrel
