// The player-name dialog: one field, closed only with a name.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace corvlw {

class TfrmNomJoueur : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNomJoueur(QWidget* parent = nullptr);
  QString nom() const;

  QLineEdit* EditNomJoueur = nullptr;
  QPushButton* ButtonVu = nullptr;

  void done(int resultat) override;

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace corvlw
