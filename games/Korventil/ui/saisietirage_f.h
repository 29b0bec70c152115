// TFormSaisieTirage: the draw entry. The player replaces this turn's new tiles letter by letter among
// the tiles still in the bag; the dialog ends only through OK, on a complete draw.
#pragma once

#include <QDialog>
#include <array>

#include "engine/edition.h"

class QLabel;
class QPushButton;

namespace korventil {

class TSaisieTirage;

class TFormSaisieTirage : public QDialog {
  Q_OBJECT
 public:
  // `saisie` and `edition` must outlive the dialog.
  TFormSaisieTirage(TSaisieTirage& saisie, const Edition& edition, QWidget* parent = nullptr);

  QLabel* reliquat() const { return labelReliquat_; }
  QLabel* nouveauTirage() const { return labelNouveau_; }
  // The button of letter code 1 (the joker) .. the edition's last letter code.
  QPushButton* bouton(uint8_t code) const;
  QPushButton* boutonOK() const { return boutonOK_; }

  void reject() override;  // Escape and the system close do nothing

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void afficherTirage();
  void actualiserBoutons();
  void choisir(uint8_t code);

  TSaisieTirage& saisie_;
  const Edition& edition_;
  QLabel* labelReliquat_ = nullptr;
  QLabel* labelNouveau_ = nullptr;
  std::array<QPushButton*, MAX_LETTRES + 1> boutons_{};
  QPushButton* boutonOK_ = nullptr;
};

}  // namespace korventil
