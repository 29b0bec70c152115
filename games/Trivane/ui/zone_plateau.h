// The painted board area of the main window: hands painting and the mouse to the window.
#pragma once

#include <QWidget>

namespace trivane {

class TfrmPlateau;

class TZonePlateau : public QWidget {
  Q_OBJECT
 public:
  explicit TZonePlateau(TfrmPlateau* fenetre);
  QSize sizeHint() const override { return {640, 450}; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  TfrmPlateau* fenetre_;
};

}  // namespace trivane
