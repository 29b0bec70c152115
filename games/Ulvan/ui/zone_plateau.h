// The board area of the main window: forwards painting and mouse to the window.
#pragma once

#include <QWidget>

namespace ulvan {

class TfrmPlateau;

class ZonePlateau : public QWidget {
 public:
  explicit ZonePlateau(TfrmPlateau& fenetre);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  TfrmPlateau& fenetre_;
};

}  // namespace ulvan
