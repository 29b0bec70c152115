// Tiles, pieces, cursors and the program icon, painted once and kept.
#include "ui/dessins.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace elmir {

namespace {

// Paints the game's pictures with QPainter and hands them out by number. The tile, piece and
// cursor getters each fill a static array on their first call and then return copies from it; a
// number out of range gives a null pixmap or the plain arrow. Pixmaps need a running GUI
// application, so none of these getters may be called before QApplication exists. The icon is
// painted anew on each call and is built from the cached pieces, while the cell lookup is pure
// arithmetic.
const QColor BLEU(40, 80, 200);
const QColor ROUGE(200, 40, 40);

QPixmap dessinerTuile(int numero) {
  QPixmap p(TAILLE_CASE, TAILLE_CASE);
  QPainter g(&p);
  switch (numero) {
    case 0: {  // the middle line: ice with a red line across
      p.fill(QColor(235, 240, 250));
      // Six pixels from y = 17 end at 23, which centres the line on the middle of a 40-pixel tile.
      g.fillRect(0, 17, TAILLE_CASE, 6, QColor(210, 60, 60));
      break;
    }
    case 1:
    case 2: {  // a goal mouth: net pattern in the team's colour
      const QColor c = numero == 1 ? BLEU : ROUGE;
      p.fill(c.lighter(170));
      g.setPen(QPen(c, 1));
      // Steps of 6 run from 0 to 36, so seven lines are drawn each way; 42 would fall outside the
      // tile.
      for (int i = 0; i <= TAILLE_CASE; i += 6) {
        g.drawLine(i, 0, i, TAILLE_CASE);
        g.drawLine(0, i, TAILLE_CASE, i);
      }
      break;
    }
    default: {  // an end zone: plain team colour with light stripes
      const QColor c = numero == 3 ? BLEU : ROUGE;
      p.fill(c.lighter(150));
      g.setPen(QPen(c.lighter(125), 2));
      // The start goes below zero so that the stripes also cover the upper left: i = -10 runs from
      // (-10, 40) to (30, 0). Starting at 0 would leave that half of the tile plain.
      for (int i = -TAILLE_CASE; i < TAILLE_CASE; i += 10) g.drawLine(i, TAILLE_CASE, i + TAILLE_CASE, 0);
      break;
    }
  }
  return p;
}

QPixmap dessinerPiece(int numero) {
  QPixmap p(TAILLE_PIECE, TAILLE_PIECE);
  // A new QPixmap has undefined content, so it is cleared first; the transparent corners let the
  // tile show through.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  if (numero == 0) {  // the puck, seen slightly from the side
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(20, 20, 20));
    // The dark ellipse is the side of the disc and the lighter one, 4 pixels higher, is its top.
    // The order matters, as the top must cover the side.
    g.drawEllipse(QRectF(5, 12, 22, 12));
    g.setBrush(QColor(70, 70, 70));
    g.drawEllipse(QRectF(5, 8, 22, 12));
  } else if (numero == 3) {  // the marker: a yellow ring around the pion in play
    g.setPen(QPen(QColor(250, 210, 0), 3));
    g.setBrush(Qt::NoBrush);
    // With a pen 3 wide, the ring spans 1 to 31 and its inner edge is at 4 to 28, so it fits the
    // pixmap and clears the disc, which spans about 5 to 27.
    g.drawEllipse(QRectF(2.5, 2.5, 27, 27));
  } else {
    const QColor c = numero == 1 ? BLEU : ROUGE;
    QRadialGradient degrade(QPointF(12, 11), 16);
    degrade.setColorAt(0, c.lighter(160));
    degrade.setColorAt(1, c.darker(120));
    g.setPen(QPen(c.darker(170), 1.5));
    g.setBrush(degrade);
    g.drawEllipse(QRectF(6, 6, 20, 20));
    // The stick.
    g.setPen(QPen(QColor(120, 80, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(24, 24), QPointF(29, 29));
  }
  return p;
}

QCursor dessinerCurseur(int action) {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QPen contour(Qt::white, 3);
  const QPen trait(Qt::black, 1.5);
  // Runs the same drawing twice, a wide white pass and then a thin black one, so the shape keeps a
  // light edge and stays visible on dark and light cells alike. The drawing passed in must not set
  // a pen of its own, or both passes would look the same.
  auto deux = [&](auto dessin) {
    g.setPen(contour);
    dessin();
    g.setPen(trait);
    dessin();
  };
  switch (action) {
    case 2: {  // choice: a hand pointing, drawn as an arrow to a ring
      deux([&] {
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRectF(9, 9, 14, 14));
        g.drawLine(16, 1, 16, 7);
        g.drawLine(16, 25, 16, 31);
      });
      g.setPen(Qt::NoPen);
      g.setBrush(QColor(250, 210, 0));
      g.drawEllipse(QRectF(13, 13, 6, 6));
      // The hot spot is the centre of the 32-pixel picture, so the cell acted on is the one under
      // the middle of the shape.
      return QCursor(p, 16, 16);
    }
    case 3: {  // destination: four arrows
      deux([&] {
        g.drawLine(16, 3, 16, 29);
        g.drawLine(3, 16, 29, 16);
        g.drawLine(16, 3, 12, 8);
        g.drawLine(16, 3, 20, 8);
        g.drawLine(16, 29, 12, 24);
        g.drawLine(16, 29, 20, 24);
        g.drawLine(3, 16, 8, 12);
        g.drawLine(3, 16, 8, 20);
        g.drawLine(29, 16, 24, 12);
        g.drawLine(29, 16, 24, 20);
      });
      return QCursor(p, 16, 16);
    }
    case 4: {  // shot: a target
      deux([&] {
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRectF(5, 5, 22, 22));
        g.drawEllipse(QRectF(11, 11, 10, 10));
        g.drawLine(16, 0, 16, 8);
        g.drawLine(16, 24, 16, 32);
        g.drawLine(0, 16, 8, 16);
        g.drawLine(24, 16, 32, 16);
      });
      return QCursor(p, 16, 16);
    }
    default: {  // placement: a cross with a small pion
      deux([&] {
        g.drawLine(16, 2, 16, 30);
        g.drawLine(2, 16, 30, 16);
      });
      g.setPen(QPen(Qt::black, 1));
      g.setBrush(QColor(160, 160, 160));
      g.drawEllipse(QRectF(20, 20, 9, 9));
      return QCursor(p, 16, 16);
    }
  }
}

}  // namespace

int tuileDeCase(int col, int ligne) {
  // The middle row is tested first because it has one tile for all its columns. For example (4, 0)
  // gives 1, (0, 10) gives 4, (8, 5) gives 0 and (4, 3) gives -1.
  if (ligne == 5) return 0;
  const bool bouche = col >= 3 && col <= 5;
  if (ligne == 0) return bouche ? 1 : 3;
  if (ligne == 10) return bouche ? 2 : 4;
  return -1;
}

QPixmap tuile(int numero) {
  static const std::array<QPixmap, 5> tuiles{dessinerTuile(0), dessinerTuile(1), dessinerTuile(2),
                                             dessinerTuile(3), dessinerTuile(4)};
  return numero >= 0 && numero < 5 ? tuiles[static_cast<size_t>(numero)] : QPixmap();
}

QPixmap piece(int numero) {
  static const std::array<QPixmap, 4> pieces{dessinerPiece(0), dessinerPiece(1), dessinerPiece(2),
                                             dessinerPiece(3)};
  return numero >= 0 && numero < 4 ? pieces[static_cast<size_t>(numero)] : QPixmap();
}

QCursor curseurAction(int action) {
  // Actions count from 1 and the array from 0, hence the shift by one below. Action 1 has no case
  // of its own in dessinerCurseur and takes its default branch.
  static const std::array<QCursor, 4> curseurs{dessinerCurseur(1), dessinerCurseur(2), dessinerCurseur(3),
                                               dessinerCurseur(4)};
  return action >= 1 && action <= 4 ? curseurs[static_cast<size_t>(action - 1)] : QCursor(Qt::ArrowCursor);
}

QIcon iconeProgramme() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(30, 30, 30), 1));
  g.setBrush(QColor(235, 240, 250));
  g.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
  g.fillRect(QRectF(2, 14, 28, 4), QColor(210, 60, 60));
  // The pieces are scaled down from their 32-pixel pictures. The puck comes last so that it lies
  // over both pions.
  g.drawPixmap(QRectF(2, 0, 16, 16), piece(1), QRectF(0, 0, 32, 32));
  g.drawPixmap(QRectF(14, 16, 16, 16), piece(2), QRectF(0, 0, 32, 32));
  g.drawPixmap(QRectF(9, 8, 14, 14), piece(0), QRectF(0, 0, 32, 32));
  return QIcon(p);
}

}  // namespace elmir
