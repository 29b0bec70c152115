// The about box; its first showing in the program's life shuffles the play order until the player
// closes it.
#pragma once

#include <QDialog>

class QTimer;

namespace vmrel {

class Partie;

class TfrmAPropos : public QDialog {
  Q_OBJECT
 public:
  TfrmAPropos(Partie& partie, QWidget* parent = nullptr);

  QTimer* timer() const { return timer_; }

 public slots:
  void TimerTimer();
  void ButtonClick();
  void LabelURLClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  Partie& partie_;
  QTimer* timer_ = nullptr;
};

}  // namespace vmrel
