// The wealth graph: every player's wealth lap by lap, up to his present position.
#pragma once

#include <QWidget>

#include "engine/partie.h"

namespace htwoc {

class TFormEvolution : public QWidget {
  Q_OBJECT
 public:
  TFormEvolution(const Partie& partie, const QString& titre, QWidget* parent = nullptr);
  int xMax = 20;           // laps
  int64_t yMax = 1500000;  // francs
  bool quadrillage = true;
  bool partieVisible = false;

 signals:
  void ferme();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  const Partie& partie_;
};

}  // namespace htwoc
