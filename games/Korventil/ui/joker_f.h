// TFormJoker: asks which letter a joker stands for; a plain letter key chooses, Escape cancels.
#pragma once

#include <QDialog>

class QLabel;

namespace korventil {

class TFormJoker : public QDialog {
  Q_OBJECT
 public:
  explicit TFormJoker(QWidget* parent = nullptr);
  // The letter chosen (A..Z) for the word built so far, or 0 when cancelled.
  char demander(const QString& motPartiel);
  char lettre() const { return lettre_; }
  QLabel* mot() const { return mot_; }

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  QLabel* mot_ = nullptr;
  char lettre_ = 0;
};

}  // namespace korventil
