// Tiles, geometry and cursors of the board.
#include "ui/dessin.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <array>
#include <cstdlib>

#include "engine/plateau/joueur.h"
#include "qt/application.h"

namespace ulvan {

// Maps between board cells and pixels, and paints tiles and cursors. Cells lie on 30-pixel columns
// and 17-pixel half rows: c - r picks the column and r + c the height, so neighbouring columns
// interlock. caseSousPoint and lettreMainSousPoint invert pointCase and pointMain for the mouse,
// so their constants must change together. dessiner_jeton picks the colours for an owner and
// leaves the painting to dessinerTuile, while curseur draws each cursor on first request and keeps
// it.
QPoint pointCase(int r, int c) { return {100 + 30 * (c - r + 7), 12 + 17 * (r + c)}; }

CaseEcran caseSousPoint(int x, int y) {
  // Rejecting outside points first matters because integer division rounds toward zero: x = 80
  // would otherwise count as column 0.
  if (x < 95 || x > 544 || y < 12 || y > 519) return {};
  // e is the column (0 to 14), v the half row (0 to 29) and a the distance from the middle column,
  // which starts and ends a half rows shorter. Point (250, 100) gives e = 5, v = 5, a = 2, demi =
  // 1, hence cell (3, 1), whose reference point is (250, 80).
  const int e = (x - 95) / 30, v = (y - 12) / 17, a = std::abs(e - 7);
  if (v < a || v > 29 - a) return {};
  const int demi = (v - a) / 2;
  return {(e < 7 ? 7 - e : 0) + demi, (e > 7 ? e - 7 : 0) + demi};
}

int lettreMainSousPoint(int x, int y) {
  if (x <= 574 || x > 634) return -1;
  // f is 1 in the left column, which holds the odd indices and sits 17 pixels lower. Point (590,
  // 100) gives (100 - 29) / 34 * 2 + 1 = 5, the letter F.
  const int f = x < 605 ? 1 : 0;
  if (f == 1 ? (y < 29 || y > 470) : (y < 12 || y > 453)) return -1;
  return ((y - 17 * f - 12) / 34) * 2 + f;
}

QPoint pointMain(int i) { return {i % 2 == 0 ? 610 : 580, 12 + 17 * i}; }
QPoint pointLegende(int i) { return {i % 2 == 0 ? 11 : 41, 12 + 17 * i}; }

namespace {
QColor rgb(uint32_t v) { return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }
QFont policeLettre() {
  QFont f(commun::familleSubstituee(QStringLiteral("Comic Sans MS")));
  f.setPixelSize(19);
  return f;
}
QFont policeNombre() {
  QFont f(commun::familleSubstituee(QStringLiteral("Small Fonts")));
  f.setPixelSize(9);
  return f;
}
}  // namespace

// Owner numbers wrap at 7, so 7 shares the colours of 0; a negative number would index outside the
// table.
QColor couleurFoncee(int proprietaire) { return rgb(COULEURS[static_cast<size_t>(proprietaire % 7)].foncee); }
QColor couleurClaire(int proprietaire) { return rgb(COULEURS[static_cast<size_t>(proprietaire % 7)].claire); }

void dessinerTuile(QPainter& p, int x, int y, int lettre, int nombre, QColor fond, QColor texte) {
  // The hexagon spans x - 10 to x + 28 and y to y + 32, so its centre is (x + 9, y + 16); the text
  // offsets below depend on this.
  const QPolygon hexagone({QPoint(x, y), QPoint(x + 18, y), QPoint(x + 28, y + 16), QPoint(x + 18, y + 32),
                           QPoint(x, y + 32), QPoint(x - 10, y + 16)});
  // Saved and restored so that the caller's pen, brush and font survive.
  p.save();
  p.setPen(fond);
  p.setBrush(fond);
  p.drawPolygon(hexagone);
  // With letter 0 the number is not drawn either.
  if (lettre != 0) {
    p.setPen(texte);
    const QString l = QString(QChar(lettre));
    p.setFont(policeLettre());
    QFontMetrics ml(p.font());
    // Text drawn by its top edge, as the tile's layout is given in cell units.
    const int wl = ml.horizontalAdvance(l);
    p.drawText(QRect(x - wl / 2 + 9, y - 1, wl + 2, 22), Qt::AlignLeft | Qt::AlignTop, l);
    p.setFont(policeNombre());
    QFontMetrics mn(p.font());
    const QString n = QString::number(nombre);
    const int wn = mn.horizontalAdvance(n);
    p.drawText(QRect(x - wn / 2 + 8, y + 20, wn + 2, 12), Qt::AlignLeft | Qt::AlignTop, n);
  }
  p.restore();
}

void dessiner_jeton(QPainter& p, int x, int y, int lettre, int nombre, int proprietaire, QColor texte) {
  const QColor fond =
      proprietaire == 0 || nombre != 0 ? couleurClaire(proprietaire) : couleurFoncee(proprietaire);
  // Black text on owner 1's dark colour is replaced by gray; other text colours pass through.
  if (proprietaire == 1 && nombre == 0 && texte == Qt::black) texte = Qt::gray;
  dessinerTuile(p, x, y, lettre, nombre, fond, texte);
}

namespace {
QCursor dessinerCurseur(int numero) {
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // An arrow tip at the hot spot, then the sign of what the click does.
  const QPolygon fleche({QPoint(0, 0), QPoint(0, 11), QPoint(3, 8), QPoint(8, 8)});
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawPolygon(fleche);
  QFont f(commun::familleSubstituee(QStringLiteral("Comic Sans MS")));
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  const QRect zone(9, 9, 22, 22);
  auto signe = [&](const QString& texte, QColor fond) {
    p.setPen(Qt::black);
    p.setBrush(fond);
    p.drawRoundedRect(zone, 4, 4);
    p.drawText(zone, Qt::AlignCenter, texte);
  };
  if (numero >= 1 && numero <= 26) {
    signe(QString(QChar('A' + numero - 1)), QColor(0xFF, 0xFF, 0xC0));
  } else if (numero == CURSEUR_P1) {
    signe(QStringLiteral("+1"), QColor(0xC0, 0xFF, 0xC0));
  } else if (numero == CURSEUR_DEPL) {
    signe(QStringLiteral("↔"), QColor(0xC0, 0xE0, 0xFF));
  } else {
    // The smaller font lets three characters fit the 22-pixel box. Only 29 gets here, since
    // curseur filters the range.
    f.setPixelSize(10);
    p.setFont(f);
    signe(QStringLiteral("↔+1"), QColor(0xE0, 0xD0, 0xFF));
  }
  // Painting must end before the pixmap is handed to the cursor. The hot spot (0, 0) is the
  // arrow's tip.
  p.end();
  return QCursor(image, 0, 0);
}
}  // namespace

QCursor curseur(int numero) {
  // Local statics are built on the first call, which must come after the QApplication exists, as
  // pixmaps need it. Slot 0 stays unused so that the number is the index.
  static std::array<QCursor, 30> curseurs;
  static std::array<bool, 30> faits{};
  if (numero < 1 || numero > 29) return Qt::ArrowCursor;
  const auto i = static_cast<size_t>(numero);
  if (!faits[i]) {
    curseurs[i] = dessinerCurseur(numero);
    faits[i] = true;
  }
  return curseurs[i];
}

}  // namespace ulvan
