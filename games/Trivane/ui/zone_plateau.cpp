// Painting and mouse events of the board area.
#include "ui/zone_plateau.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/dessin.h"
#include "ui/main_f.h"

namespace trivane {

// Forwards painting and mouse events to the main window, keeping no game state of its own.
TZonePlateau::TZonePlateau(TfrmPlateau* fenetre) : QWidget(fenetre), fenetre_(fenetre) {
  setObjectName(QStringLiteral("ZonePlateau"));
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setMinimumSize(640, 450);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, couleurFond());
  setPalette(pal);
}

void TZonePlateau::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  fenetre_->FormPaint(p);
}

void TZonePlateau::mouseMoveEvent(QMouseEvent* e) { fenetre_->FormMouseMove(e->position().toPoint()); }

void TZonePlateau::mouseReleaseEvent(QMouseEvent* e) {
  // FormMouseUp takes no position, so the release point is passed on first.
  fenetre_->FormMouseMove(e->position().toPoint());
  fenetre_->FormMouseUp();
}

// A point outside the widget stands for no cell.
void TZonePlateau::leaveEvent(QEvent*) { fenetre_->FormMouseMove(QPoint(-1, -1)); }

}  // namespace trivane
