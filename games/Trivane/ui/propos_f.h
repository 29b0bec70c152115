// The about box: a borderless picture that closes by itself after five seconds.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace trivane {

class TfrmAPropos : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAPropos(QWidget* parent = nullptr);

  QTimer* timer() const { return timer_; }

 public slots:
  void TimerTimer();
  void SpeedButtonClick();
  void LabelEMailClick();
  void LabelSiteWebClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QTimer* timer_ = nullptr;
  QLabel* labelEMail_ = nullptr;
  QLabel* labelSiteWeb_ = nullptr;
};

}  // namespace trivane
