// Geometry of the hexagonal board and the pictures drawn with QPainter.
#include "ui/dessin.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstdlib>
#include <functional>

#include "engine/constantes.h"

namespace trivane {

// Converts between board cells and pixels, and paints cells, pawns, marks and icons with QPainter.
// ancreCase gives a cell's anchor, the left end of its hexagon's upper edge, and the cell drawings
// are placed by offsets from it; caseSousPoint goes the other way, from a point to a cell, so the
// two must change together. The drawing functions set the pen and brush they need and do not
// restore them, so a caller cannot count on its earlier ones. The icon functions hand a lambda to
// depuis, which runs it on a small transparent pixmap.
QColor couleurEquipe(int equipe) {
  switch (equipe) {
    case 1:
      return QColor(0x00, 0xFF, 0xFF);
    case 2:
      return QColor(0xFF, 0x00, 0x00);
    case 3:
      return QColor(0xFF, 0xFF, 0x00);
    default:
      return Qt::black;
  }
}

QColor couleurDepart(int equipe) {
  switch (equipe) {
    case 1:
      return QColor(0x00, 0x00, 0xFF);
    case 2:
      return QColor(0x80, 0x00, 0x00);
    case 3:
      return QColor(0x80, 0x80, 0x00);
    default:
      return Qt::black;
  }
}

QColor couleurFond() { return QColor(0x00, 0x80, 0x80); }

// b numbers the vertical columns of cells from the left, 5 being the middle one, and pas counts
// the cells above this one in its column. Columns are 30 pixels apart, cells in a column 34, and
// each column away from the middle starts 17 pixels lower. Cell (1, 2) gives b = 6 and pas = 0,
// hence the anchor (346, 71).
QPoint ancreCase(int l, int c) {
  const int b = c - l + 5;
  const int pas = b >= 5 ? l - 1 : c - 1;
  return {30 * b + 166, 17 * (std::abs(5 - b) + 2 * pas) + 54};
}

// The hexagon spans x - 10 to x + 28 and is 32 pixels high. With columns 30 pixels apart, the
// slanted sides of neighbours interlock, and the 34-pixel step leaves a thin gap between cells of
// a column.
QPolygon hexagone(QPoint a) {
  const int x = a.x(), y = a.y();
  return QPolygon({QPoint(x, y), QPoint(x + 18, y), QPoint(x + 28, y + 16), QPoint(x + 18, y + 32),
                   QPoint(x, y + 32), QPoint(x - 10, y + 16)});
}

QPoint caseSousPoint(QPoint point) {
  const int X = point.x(), Y = point.y();
  // These bounds keep the divisions below in range: b stays within 0 to 10 and v within 0 to 21,
  // with no negative dividend that would round towards zero.
  if (!(X > 160 && X < 491 && Y > 53 && Y < 426)) return {0, 0};
  // Each column is treated as an upright strip 30 pixels wide that starts 5 pixels left of the
  // anchors, so near the slanted sides the answer follows the strip and not the exact outline.
  const int b = (X - 161) / 30;
  const int v = (Y - 54) / 17;
  const int e = std::abs(b - 5);
  // v counts half cells of 17 pixels. A column e steps from the middle loses e half cells at the
  // top and e at the bottom, which cuts the corners off the board.
  if (v < e || v > 21 - e) return {0, 0};
  // Two half cells make one cell, so t is the rank in the column. The point (350, 100) gives b =
  // 6, v = 2, e = 1 and t = 0, hence cell (1, 2).
  const int t = (v - e) / 2;
  const int ligne = t + 1 + (b < 5 ? 5 - b : 0);
  const int colonne = t + 1 + (b > 5 ? b - 5 : 0);
  if (!CaseValide(ligne, colonne)) return {0, 0};
  return {ligne, colonne};
}

void dessinerHexagone(QPainter& p, QPoint ancre, const QColor& couleur) {
  p.setPen(couleur);
  p.setBrush(couleur);
  p.drawPolygon(hexagone(ancre));
}

void dessinerPion(QPainter& p, QPoint a, int equipe, int numero, bool avecNumero) {
  const QColor c = couleurEquipe(equipe);
  p.setPen(QPen(c.darker(150), 1));
  p.setBrush(c);
  // The circle's box is placed around the middle of the hexagon, near (x + 9, y + 16); the number
  // below is centred in the same box, so both rectangles must move together.
  p.drawEllipse(QRect(a.x() - 4, a.y() + 3, 27, 27));
  if (!avecNumero) return;
  QFont f = p.font();
  f.setPixelSize(13);
  f.setBold(true);
  p.setFont(f);
  // White on red, black on the light aqua and yellow, so that the number stays readable.
  p.setPen(equipe == 2 ? Qt::white : Qt::black);
  p.drawText(QRect(a.x() - 4, a.y() + 3, 27, 27), Qt::AlignCenter, QString::number(numero));
}

void dessinerMarqueArrivee(QPainter& p, QPoint a, int equipe) {
  // A small flag on the cell's left side.
  const QColor c = couleurEquipe(equipe);
  p.setPen(QPen(c, 1));
  p.drawLine(a.x() - 1, a.y() + 9, a.x() - 1, a.y() + 24);
  p.setBrush(c);
  p.drawPolygon(
      QPolygon({QPoint(a.x() - 1, a.y() + 9), QPoint(a.x() + 6, a.y() + 12), QPoint(a.x() - 1, a.y() + 15)}));
}

// Each line joins the middles of two opposite sides of the hexagon, so segments on the same axis
// line up from cell to cell. Axis 1 is vertical, 2 rises to the right and 3 falls to the right;
// entry 0 of both arrays is only there to let axes count from 1.
void dessinerSegments(QPainter& p, QPoint a, const int (&equipeParAxe)[4]) {
  const int x = a.x(), y = a.y();
  const QLine lignes[4] = {QLine(), QLine(x + 9, y, x + 9, y + 32), QLine(x - 5, y + 24, x + 23, y + 8),
                           QLine(x - 5, y + 8, x + 23, y + 24)};
  for (int axe = 1; axe <= 3; ++axe) {
    if (equipeParAxe[axe] == 0) continue;
    p.setPen(QPen(couleurEquipe(equipeParAxe[axe]), 1));
    p.drawLine(lignes[axe]);
  }
}

void dessinerRond(QPainter& p, QPoint coin, const QColor& couleur) {
  p.setPen(couleur);
  p.setBrush(couleur);
  p.drawEllipse(QRect(coin, QSize(28, 28)));
}

// QRect's right() and bottom() are the last pixel inside, here left + 27 and top + 27, which the
// offsets taken from those edges rely on.
void dessinerEnTeteColonne(QPainter& p, QPoint coin, int equipe, bool arrivee) {
  const QColor c = couleurEquipe(equipe);
  const QRect r(coin, QSize(28, 28));
  p.setPen(QPen(c, 2));
  p.setBrush(Qt::NoBrush);
  if (arrivee) {
    // A flag: the pawns that crossed the board.
    p.drawLine(r.left() + 7, r.top() + 4, r.left() + 7, r.bottom() - 3);
    p.setBrush(c);
    p.drawPolygon(QPolygon({QPoint(r.left() + 8, r.top() + 4), QPoint(r.right() - 4, r.top() + 9),
                            QPoint(r.left() + 8, r.top() + 14)}));
  } else {
    // A cross: the pawns this team has taken.
    p.drawEllipse(r.adjusted(3, 3, -3, -3));
    p.drawLine(r.left() + 8, r.top() + 8, r.right() - 8, r.bottom() - 8);
    p.drawLine(r.right() - 8, r.top() + 8, r.left() + 8, r.bottom() - 8);
  }
}

void dessinerSigneTour(QPainter& p, QPoint coin, int equipe) {
  const QRect r(coin, QSize(28, 28));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(couleurEquipe(equipe));
  p.drawEllipse(r.adjusted(2, 2, -2, -2));
  // The triangle points right and is painted after the team's disc, which would otherwise cover
  // it.
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({QPoint(r.left() + 10, r.top() + 8), QPoint(r.left() + 20, r.center().y()),
                          QPoint(r.left() + 10, r.bottom() - 8)}));
}

namespace {

// The lambda runs before this returns, so it may use its captures freely. A new pixmap has
// undefined contents, hence the transparent fill before painting. Drawings use coordinates from 0
// to 20, so another taille would not scale them.
QIcon depuis(const std::function<void(QPainter&)>& dessin, int taille = 20) {
  QPixmap pix(taille, taille);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  dessin(p);
  return QIcon(pix);
}

}  // namespace

// Expects a single bit: a combination such as 3, or an unknown value, matches no case and yields a
// fully transparent icon.
QIcon iconeAffichage(int bit) {
  return depuis([bit](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    switch (bit) {
      case 1:
        p.setPen(QPen(couleurEquipe(1), 2));
        p.drawLine(2, 16, 18, 4);
        p.setPen(QPen(couleurEquipe(2), 2));
        p.drawLine(2, 4, 18, 16);
        break;
      case 2:
        p.setBrush(couleurEquipe(1));
        p.drawEllipse(2, 2, 10, 10);
        p.setBrush(couleurEquipe(2));
        p.drawEllipse(8, 8, 10, 10);
        break;
      case 4:
        p.setBrush(couleurEquipe(1));
        p.drawEllipse(4, 4, 12, 12);
        p.drawLine(10, 0, 10, 3);
        p.drawLine(10, 17, 10, 20);
        break;
      case 8:
        p.setPen(QPen(couleurEquipe(2), 2));
        p.drawLine(4, 4, 16, 16);
        p.drawLine(16, 4, 4, 16);
        break;
      case 16:
        p.setBrush(couleurEquipe(1));
        p.drawLine(5, 2, 5, 18);
        p.drawPolygon(QPolygon({QPoint(6, 2), QPoint(17, 6), QPoint(6, 10)}));
        break;
      case 32:
        p.setBrush(couleurDepart(1));
        p.drawPolygon(QPolygon(
            {QPoint(6, 3), QPoint(14, 3), QPoint(18, 10), QPoint(14, 17), QPoint(6, 17), QPoint(2, 10)}));
        break;
      case 64:
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon(
            {QPoint(6, 3), QPoint(14, 3), QPoint(18, 10), QPoint(14, 17), QPoint(6, 17), QPoint(2, 10)}));
        p.setPen(couleurEquipe(3));
        p.drawLine(7, 6, 7, 14);
        break;
      case 128: {
        p.setBrush(couleurEquipe(3));
        p.drawEllipse(2, 2, 16, 16);
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("1"));
        break;
      }
      default:
        break;
    }
  });
}

QIcon iconeEquipe(int equipe) {
  return depuis([equipe](QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(couleurEquipe(equipe));
    p.drawEllipse(3, 3, 14, 14);
  });
}

// The source disc is at the top left and the target at the bottom right, with a bent line leading
// from one to the other; swapping the arguments reverses the meaning of the picture.
QIcon iconeRecopie(int source, int cible) {
  return depuis([source, cible](QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(couleurEquipe(source));
    p.drawEllipse(0, 0, 10, 10);
    p.setBrush(couleurEquipe(cible));
    p.drawEllipse(9, 9, 10, 10);
    p.drawLine(9, 3, 15, 3);
    p.drawLine(15, 3, 15, 8);
  });
}

QIcon iconeBouton(Bouton b) {
  return depuis([b](QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    switch (b) {
      case Bouton::RemiseAZero:
        p.setBrush(Qt::white);
        p.drawEllipse(3, 3, 14, 14);
        p.drawText(QRect(3, 3, 14, 14), Qt::AlignCenter, QStringLiteral("0"));
        break;
      case Bouton::Ouvrir:
        p.setBrush(QColor(0xE0, 0xC0, 0x40));
        p.drawPolygon(QPolygon(
            {QPoint(2, 6), QPoint(8, 6), QPoint(10, 8), QPoint(18, 8), QPoint(18, 17), QPoint(2, 17)}));
        break;
      case Bouton::Enregistrer:
        p.setBrush(QColor(0x40, 0x60, 0xC0));
        p.drawRect(3, 3, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(6, 3, 8, 5);
        break;
    }
  });
}

}  // namespace trivane
