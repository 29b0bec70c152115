// TFormJoker: asks which letter a joker stands for; a plain letter key chooses, Escape cancels.
#pragma once

#include <QDialog>

#include "engine/edition.h"

class QLabel;
class QPushButton;

namespace korventil {

class TFormJoker : public QDialog {
  Q_OBJECT
 public:
  explicit TFormJoker(QWidget* parent = nullptr);
  // An edition with two-letter tiles adds a button per letter (its symbol keys and C, U pick the
  // two-letter tiles); the letter chosen is then the tile's code character.
  TFormJoker(const Edition& edition, QWidget* parent);
  // The letter chosen (A..Z) for the word built so far, or 0 when cancelled.
  char demander(const QString& motPartiel);
  char lettre() const { return lettre_; }
  QLabel* mot() const { return mot_; }

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void creerBoutons();

  const Edition& edition_;
  QLabel* mot_ = nullptr;
  char lettre_ = 0;
};

}  // namespace korventil
