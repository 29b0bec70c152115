// The about box: a line of tiles spelling the game's name changes colour, one tile every 200 ms.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

#include "core/aleatoire.h"

namespace ulvan {

class TfrmAPropos : public QDialog {
  Q_OBJECT
 public:
  TfrmAPropos(commun::Aleatoire& alea, QWidget* parent = nullptr);
  int tic() const { return tic_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  void TimerTimer();
  void RubriqueFermerClick();

  commun::Aleatoire& alea_;
  QTimer timer_;
  int tic_ = 0;
  std::array<int, 9> proprietaires_{};  // colour of each tile of the line, 0 before its first pass
  bool survolVu_ = false;
};

}  // namespace ulvan
