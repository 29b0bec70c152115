// Pictures drawn with QPainter: nothing is read from disk.
#include "ui/images.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "qt/icones.h"

namespace tallivan {

namespace {

// Draws the game's pictures in code and keeps the numbered ones ready in one shared object. The
// first call to instance() fills two tables: digits, signs and tiles in one, seven-segment digits
// in the other. Named pictures and tiles requested directly are painted afresh at each call. Most
// drawings start from the transparent pixmap made here, because a new QPixmap has undefined
// content.
QPixmap vide(int l, int h) {
  QPixmap p(l, h);
  p.fill(Qt::transparent);
  return p;
}

// A glyph of the solution lines: a light character on transparent ground, about 20 pixels wide.
QPixmap glyphe(const QString& texte, const QColor& couleur) {
  QPixmap p = vide(32, 32);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(26);
  f.setBold(true);
  g.setFont(f);
  g.setPen(couleur);
  // The character is centred in the left 20 pixels of the 32, so the other 12 stay transparent.
  g.drawText(QRect(0, 0, 20, 32), Qt::AlignCenter, texte);
  return p;
}

// A seven-segment digit, lit segments red on a dark ground.
QPixmap segment(int d) {
  static const int masques[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  QPixmap p(16, 32);
  p.fill(QColor(24, 0, 0));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QRectF segs[7] = {{3, 2, 10, 3},  {12, 4, 3, 12}, {12, 17, 3, 12}, {3, 27, 10, 3},
                          {1, 17, 3, 12}, {1, 4, 3, 12},  {3, 14.5, 10, 3}};
  for (int s = 0; s < 7; ++s) {
    // Bit s of the mask lights rectangle s. For the digit 1, 0x06 has bits 1 and 2 set, which are
    // the two bars on the right. The digit indexes the table unchecked, so it must be from 0 to 9.
    const bool allume = (masques[d] >> s) & 1;
    g.setBrush(allume ? QColor(255, 40, 30) : QColor(60, 8, 8));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(segs[s], 1.2, 1.2);
  }
  return p;
}

// Paints a triangle pointing left or right, with a bar at its tip when butee is set.
QPixmap fleche(bool gauche, bool butee) {
  QPixmap p = vide(20, 20);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 90, 170));
  g.setPen(Qt::NoPen);
  QPainterPath chemin;
  // x0 is the flat side and x1 the tip, so swapping 5 and 15 mirrors the arrow.
  const double x0 = gauche ? 15 : 5, x1 = gauche ? 5 : 15;
  chemin.moveTo(x0, 4);
  chemin.lineTo(x1, 10);
  chemin.lineTo(x0, 16);
  chemin.closeSubpath();
  g.drawPath(chemin);
  // The bar is 2 pixels wide and touches the tip: 3 to 5 on the left, 15 to 17 on the right.
  if (butee) g.drawRect(QRectF(gauche ? 3 : 15, 4, 2, 12));
  return p;
}

// The computer of the statistics columns: a screen on its foot.
QPixmap ordinateur() {
  QPixmap p = vide(24, 24);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 40), 1));
  g.setBrush(QColor(200, 200, 190));
  g.drawRoundedRect(QRectF(2.5, 2.5, 19, 14), 1.5, 1.5);
  g.setBrush(QColor(40, 110, 200));
  g.drawRect(QRectF(5, 5, 14, 9));
  g.setBrush(QColor(200, 200, 190));
  // The foot runs from 16.5, the bottom of the screen's case, to 19.5, the top of the base, and so
  // joins them.
  g.drawRect(QRectF(10, 16.5, 4, 3));
  g.drawRoundedRect(QRectF(5.5, 19.5, 13, 3), 1, 1);
  return p;
}

// The human of the statistics columns: head and shoulders.
QPixmap humain() {
  QPixmap p = vide(24, 24);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(60, 30, 10), 1));
  g.setBrush(QColor(40, 150, 70));
  QPainterPath buste;
  buste.moveTo(3, 23);
  buste.cubicTo(3, 14, 21, 14, 21, 23);
  buste.closeSubpath();
  g.drawPath(buste);
  g.setBrush(QColor(250, 205, 160));
  g.drawEllipse(QRectF(7, 2, 10, 11));
  return p;
}

}  // namespace

// Gives the place of a tile in liste_, after the 15 digits and signs: 1 gives 15, 10 gives 24, 25
// gives 25 and 100 gives 28. Only tile values fit: 11 would give 24, the place of the 10.
int imagePlaque(int64_t valeur) {
  return valeur <= 10 ? static_cast<int>(valeur) + 14 : static_cast<int>(valeur / 25) + 24;
}

// Paints any number, not just the values kept in the table; from 25 up the ground is golden
// instead of pale.
QPixmap Images::plaque(int64_t valeur, int taille) {
  QPixmap p = vide(taille, taille);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fond(0, 0, 0, taille);
  const bool grande = valeur >= 25;
  fond.setColorAt(0, grande ? QColor(255, 236, 160) : QColor(250, 250, 240));
  fond.setColorAt(1, grande ? QColor(214, 170, 60) : QColor(200, 196, 180));
  g.setBrush(fond);
  g.setPen(QPen(QColor(60, 30, 10), 1.5));
  // The one-pixel inset keeps the 1.5-pixel outline inside the pixmap.
  g.drawRoundedRect(QRectF(1, 1, taille - 2, taille - 2), 5, 5);
  QFont f(QStringLiteral("Arial"));
  const QString texte = QString::number(valeur);
  // Three digits need a smaller font to fit: at size 32, 100 is written at 11 pixels and 25 at 16.
  f.setPixelSize(texte.size() >= 3 ? taille * 11 / 32 : taille / 2);
  f.setBold(true);
  g.setFont(f);
  g.setPen(QColor(90, 0, 0));
  g.drawText(QRect(0, 0, taille, taille), Qt::AlignCenter, texte);
  return p;
}

// Fills places 0 to 28 of liste_ without a gap: digits to 9, signs to 14, small tiles to 24, large
// ones to 28. The limits in liste() and the offsets in imagePlaque() depend on this order.
Images::Images() {
  for (int d = 0; d < 10; ++d) {
    liste_[d] = glyphe(QString::number(d), QColor(250, 250, 210));
    chiffres_[d] = segment(d);
  }
  const QString signes[5] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("×"),
                             QStringLiteral("÷"), QStringLiteral("=")};
  for (int i = 0; i < 5; ++i) liste_[10 + i] = glyphe(signes[i], QColor(120, 220, 255));
  for (int v = 1; v <= 10; ++v) liste_[imagePlaque(v)] = plaque(v);
  for (int v = 25; v <= 100; v += 25) liste_[imagePlaque(v)] = plaque(v);
}

// The object is built at the first call and lives until the program ends, so returned references
// stay valid. Since it creates pixmaps, the Qt application object must exist by then.
const Images& Images::instance() {
  static const Images images;
  return images;
}

// An index outside 0 to 28 gives the picture of the digit 0 rather than reading past the table.
const QPixmap& Images::liste(int indice) const { return liste_[indice < 0 || indice > 28 ? 0 : indice]; }

// A value that is not a single digit is shown as 0.
const QPixmap& Images::chiffre(int valeurChiffre) const {
  return chiffres_[valeurChiffre < 0 || valeurChiffre > 9 ? 0 : valeurChiffre];
}

QIcon Images::icone(const QString& nom) { return commun::iconeOutil(image(nom)); }

// Names are compared exactly, and an unknown one gives an empty 20 x 20 picture, not an error. The
// computer and the human are 24 x 24, the others 20 x 20.
QPixmap Images::image(const QString& nom) {
  if (nom == QLatin1String("premiere")) return fleche(true, true);
  if (nom == QLatin1String("precedente")) return fleche(true, false);
  if (nom == QLatin1String("suivante")) return fleche(false, false);
  if (nom == QLatin1String("derniere")) return fleche(false, true);
  if (nom == QLatin1String("ordinateur")) return ordinateur();
  if (nom == QLatin1String("humain")) return humain();
  QPixmap p = vide(20, 20);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  if (nom == QLatin1String("calcul")) {
    g.setPen(QColor(30, 40, 60));
    g.setBrush(QColor(70, 90, 130));
    g.drawRoundedRect(QRectF(2, 1, 16, 18), 2, 2);
    g.setBrush(QColor(150, 240, 150));
    g.drawRect(QRectF(4, 3, 12, 5));
    g.setBrush(QColor(255, 220, 120));
    for (int l = 0; l < 2; ++l)
      for (int c = 0; c < 3; ++c) g.drawRect(QRectF(4 + c * 4.3, 10 + l * 4.3, 3, 3));
  } else if (nom == QLatin1String("info")) {
    g.setBrush(QColor(0, 90, 200));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QRectF(1, 1, 18, 18));
    f.setPixelSize(14);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("i"));
  } else if (nom == QLatin1String("stats")) {
    g.setPen(Qt::NoPen);
    const QColor couleurs[3] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 80, 200)};
    const int hauteurs[3] = {8, 14, 11};
    for (int i = 0; i < 3; ++i) {
      g.setBrush(couleurs[i]);
      // The bars stand on a common base at y = 18, so the top is found by subtracting the height:
      // 14 starts at y = 4.
      g.drawRect(QRectF(2 + i * 6, 18 - hauteurs[i], 5, hauteurs[i]));
    }
  }
  return p;
}

}  // namespace tallivan
