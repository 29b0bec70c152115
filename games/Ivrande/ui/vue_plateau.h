// The painted board: cells, legend and the current camp's hand, with the hovered cell.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "engine/partie.h"

namespace ivrande {

class VuePlateau : public QWidget {
  Q_OBJECT
 public:
  VuePlateau(Partie& partie, QWidget* parent = nullptr);
  void definirPolice(const QString& famille) {
    police_ = famille;
    update();
  }
  // The font of the cells' letters: the chosen family, bold, at `pixels`.
  QFont policeLettres(int pixels = 24) const;
  void definirFond(const QColor& fond);
  // Pixel centre of board cell (r, c) at the current size.
  QPoint centreCase(int r, int c);

 signals:
  void survol(int ligne, int colonne, bool valide);
  void clic();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  void dessinerHexagone(QPainter& p, const hexagone& h, bool survole);

  Partie& partie_;
  QString police_;
  QColor fond_;
};

}  // namespace ivrande
