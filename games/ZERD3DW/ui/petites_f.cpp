// The about box, which closes itself after three seconds, and the skeleton window.
#include "ui/petites_f.h"

#include <QFont>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "qt/application.h"
#include "ui/dessin.h"

namespace zerd3dw {

namespace {

void centrer(QWidget* w) {
  if (const QScreen* ecran = w->screen()) w->move(ecran->availableGeometry().center() - w->rect().center());
}

}  // namespace

TFormPropos::TFormPropos(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormPropos"));
  setWindowTitle(QStringLiteral("À propos de Zerdan 3D"));
  setFixedSize(206, 80);
  // The box comes up half a second after start-up and from F1 during a game: the steering keys must
  // stay with the main window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  timer_ = new QTimer(this);
  timer_->setInterval(3000);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &TFormPropos::TimerTimer);
  // Counting from creation, the box shown half a second after start-up closes three seconds after it.
  timer_->start();
  centrer(this);
}

// A running count is not restarted: showing the box again while it is up does not keep it longer.
void TFormPropos::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!timer_->isActive()) timer_->start();
}

void TFormPropos::TimerTimer() {
  close();
  emit fermee();
}

void TFormPropos::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(QRect(8, 8, 64, 64), dessinerSquelette());
  QFont titre(commun::familleSubstituee(QStringLiteral("Comic Sans MS")));
  titre.setPixelSize(22);
  titre.setBold(true);
  p.setFont(titre);
  p.setPen(QColor(128, 0, 128));
  p.drawText(QRect(82, 10, 124, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zerdan 3D"));
  p.setPen(QColor(255, 0, 255));
  p.drawText(QRect(80, 8, 124, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zerdan 3D"));
  QFont petit;
  petit.setPixelSize(10);
  p.setFont(petit);
  p.setPen(QColor(0, 255, 0));
  p.drawText(QRect(150, 0, 54, 11), Qt::AlignRight | Qt::AlignTop, QStringLiteral("v1.2.1"));
  p.setPen(QColor(0, 255, 255));
  p.drawText(QRect(78, 40, 126, 38), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Duel de traînées lumineuses sur deux étages"));
}

TFormSquelette::TFormSquelette(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("FormSquelette"));
  setWindowTitle(QStringLiteral("Squelette"));
  resize(201, 201);
  centrer(this);
}

void TFormSquelette::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  emit cachee();
}

void TFormSquelette::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(rect(), dessinerSquelette());
}

}  // namespace zerd3dw
