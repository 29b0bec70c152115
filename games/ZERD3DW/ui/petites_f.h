// The about box, which closes itself after three seconds, and the skeleton window.
#pragma once

#include <QWidget>

class QTimer;

namespace zerd3dw {

class TFormPropos : public QWidget {
  Q_OBJECT
 public:
  explicit TFormPropos(QWidget* parent = nullptr);
  QTimer* timer() const { return timer_; }

 signals:
  void fermee();

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private slots:
  void TimerTimer();

 private:
  QTimer* timer_ = nullptr;
};

class TFormSquelette : public QWidget {
  Q_OBJECT
 public:
  explicit TFormSquelette(QWidget* parent = nullptr);

 signals:
  void cachee();

 protected:
  void hideEvent(QHideEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace zerd3dw
