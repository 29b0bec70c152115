/*
 * Paints the command icons and the language flags with plain shapes. imageAction draws each
 * picture at pixel ratios 1 and 2 and puts both in one icon, leaving Qt to choose; drapeau draws a
 * single flag at the requested size. Both share dessinerDrapeau, so the flags keep the same
 * proportions.
 */
#include "ui/images_actions.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace korventil {

namespace {

constexpr int COTE = 16;

// An arrow along the placement direction: a shaft and a head, dark blue on transparent.
void dessinerFleche(QPainter& p, bool verticale) {
  if (verticale) {
    // Together the two calls send (x, y) to (16 - y, x): the tip at (14, 8) lands on (8, 14) and
    // points down. Without the shift, the turned arrow would fall outside the picture.
    p.translate(COTE, 0);
    p.rotate(90);
  }
  const QColor bleu(0, 0, 128);
  p.fillRect(QRectF(2, 7, 8, 2), bleu);
  p.setBrush(bleu);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(14, 8), QPointF(9, 13)}));
}

// Flags in three vertical bands (France) or two horizontal bands with a white centre (Haiti), in `r`.
void dessinerDrapeau(QPainter& p, bool kreyol, const QRect& r) {
  const int l = r.width(), h = r.height();
  if (kreyol) {
    p.fillRect(QRect(r.x(), r.y(), l, h / 2), QColor(0, 32, 159));
    p.fillRect(QRect(r.x(), r.y() + h / 2, l, h - h / 2), QColor(210, 16, 52));
    // In a 16 by 10 flag this is a 4 by 4 square at (6, 3).
    p.fillRect(QRect(r.x() + l * 3 / 8, r.y() + h * 3 / 10, l / 4, h * 2 / 5), Qt::white);
  } else {
    p.fillRect(QRect(r.x(), r.y(), l / 3, h), QColor(0, 35, 149));
    // The middle band takes the remainder of the division: a width of 16 splits into 5, 6 and 5.
    p.fillRect(QRect(r.x() + l / 3, r.y(), l - 2 * (l / 3), h), Qt::white);
    p.fillRect(QRect(r.x() + l - l / 3, r.y(), l / 3, h), QColor(237, 41, 57));
  }
  p.setPen(QColor(64, 64, 64));
  p.setBrush(Qt::NoBrush);
  // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size, hence the
  // trim.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

QIcon imageAction(ImageAction image) {
  QIcon icone;
  for (const int echelle : {1, 2}) {
    QPixmap pixmap(COTE * echelle, COTE * echelle);
    // Set before painting starts, so the same 16-unit coordinates fill 32 pixels at ratio 2.
    pixmap.setDevicePixelRatio(echelle);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing,
                    image == ImageAction::PlacementHorizontal || image == ImageAction::PlacementVertical);
    switch (image) {
      case ImageAction::PlacementHorizontal:
      case ImageAction::PlacementVertical:
        dessinerFleche(p, image == ImageAction::PlacementVertical);
        break;
      case ImageAction::LangueFrancais:
      case ImageAction::LangueKreyol:
        dessinerDrapeau(p, image == ImageAction::LangueKreyol, QRect(0, 3, COTE, 10));
        break;
    }
    // The painter must let go of the pixmap before the icon takes it.
    p.end();
    icone.addPixmap(pixmap);
  }
  return icone;
}

QPixmap drapeau(bool kreyol, QSize taille) {
  QPixmap pixmap(taille);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  dessinerDrapeau(p, kreyol, pixmap.rect());
  return pixmap;
}

}  // namespace korventil
