/*
 * Draws the pictures with QPainter instead of loading them, so that the game needs no image files
 * for them. Small painters in the anonymous namespace make one 32 x 32 transparent picture apiece;
 * imageCalculee and imageChiffre choose among them by index. The two image lists are built whole
 * on first use and then handed out by reference, whereas pionCentre and iconeProgramme paint a new
 * picture per call. Pawns share one shape, dessinerPion, and take their colour from couleurJoueur.
 */
#include "ui/images.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "qt/application.h"

namespace vmrel {

namespace {

constexpr int TAILLE = 32;

QPixmap vide() {
  QPixmap p(TAILLE, TAILLE);
  // A new QPixmap has undefined content, so it must be cleared before anything is drawn over it.
  p.fill(Qt::transparent);
  return p;
}

QFont police(int pixels, bool gras = true) {
  QFont f(commun::familleSubstituee(QStringLiteral("Arial")));
  // A size in pixels, not points, keeps the signs fitted to their 32-pixel pictures whatever the
  // screen's resolution.
  f.setPixelSize(pixels);
  f.setBold(gras);
  return f;
}

// A pawn of `couleur` in the box: a round head over a flared body and a flat foot.
void dessinerPion(QPainter& g, const QRectF& boite, const QColor& couleur) {
  // Everything is a fraction of the box, so one shape serves the board, the Scores window, the
  // player definition and the icon.
  const qreal l = boite.width();
  const qreal h = boite.height();
  const qreal x = boite.left();
  const qreal y = boite.top();
  QPainterPath corps;
  corps.moveTo(x + l * 0.38, y + h * 0.40);
  corps.lineTo(x + l * 0.62, y + h * 0.40);
  corps.lineTo(x + l * 0.85, y + h * 0.84);
  corps.lineTo(x + l * 0.15, y + h * 0.84);
  corps.closeSubpath();
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(couleur);
  g.drawPath(corps);
  g.drawRect(QRectF(x + l * 0.05, y + h * 0.82, l * 0.9, h * 0.16));
  // The radius depends on the width alone, which keeps the head round in a tall box. In a 12 x 20
  // box it is 3.12, so the head ends at 4.8 + 3.12 = 7.92, just above the body's top at 8.
  const qreal r = l * 0.26;
  g.drawEllipse(QPointF(x + l / 2, y + h * 0.24), r, r);
  g.setPen(Qt::NoPen);
  // A half-transparent white spot, up and left of the head's centre, gives it a shine in any
  // colour.
  g.setBrush(QColor(255, 255, 255, 150));
  g.drawEllipse(QPointF(x + l / 2 - r * 0.35, y + h * 0.24 - r * 0.35), r * 0.3, r * 0.3);
}

QPixmap faceDe(int chiffre) {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 1.2));
  g.setBrush(QColor(255, 253, 240));
  g.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
  g.setFont(police(22));
  g.setPen(QColor(20, 20, 90));
  g.drawText(QRect(0, 0, TAILLE, TAILLE), Qt::AlignCenter, QString::number(chiffre));
  return p;
}

// The emblems sit in the lower right of their picture, over the square type's image.
QPixmap embleme(const QColor& fond, const QString& signe) {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 1));
  g.setBrush(fond);
  // The disc covers 17 to 30 in the picture; the board draws emblems 8 pixels further on, hence 25
  // to 38 within the cell, leaving the type's image visible at the upper left.
  g.drawEllipse(QRectF(17, 17, 13, 13));
  g.setPen(Qt::white);
  g.setFont(police(11));
  g.drawText(QRectF(17, 16.5, 13, 13), Qt::AlignCenter, signe);
  return p;
}

// Draws an event as a coloured tile, with one centred sign or, when `bas` is given, a sign over a
// smaller word.
QPixmap evenement(const QColor& fond, const QString& haut, const QString& bas) {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(fond.darker(160), 1.2));
  g.setBrush(fond);
  g.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
  g.setPen(Qt::white);
  if (bas.isEmpty()) {
    // Three characters need the smaller font to fit the tile: "M/m" is drawn at 11 pixels, "Σ9" at
    // 15.
    g.setFont(police(haut.size() > 2 ? 11 : 15));
    g.drawText(QRect(0, 0, TAILLE, TAILLE), Qt::AlignCenter, haut);
  } else {
    g.setFont(police(11));
    g.drawText(QRect(0, 2, TAILLE, 15), Qt::AlignCenter, haut);
    g.setFont(police(9, false));
    g.drawText(QRect(0, 16, TAILLE, 13), Qt::AlignCenter, bas);
  }
  return p;
}

QPixmap relance() {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0, 110, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
  g.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one runs from
  // 60 to 340 degrees, and the arrowhead sits over its start, near (21, 7).
  g.drawArc(QRectF(6, 6, 20, 20), 60 * 16, 280 * 16);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(0, 110, 0));
  QPolygonF fleche;
  fleche << QPointF(19, 2) << QPointF(27, 8) << QPointF(18, 13);
  g.drawPolygon(fleche);
  return p;
}

QPixmap bisRepetita() {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor teinte(150, 60, 0);
  for (int i = 0; i < 2; ++i) {
    // The two arrows lie at heights 9 and 21.
    const qreal y = 9 + i * 12;
    g.setPen(QPen(teinte, 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(4, y), QPointF(21, y));
    g.setPen(Qt::NoPen);
    g.setBrush(teinte);
    QPolygonF fleche;
    fleche << QPointF(20, y - 5) << QPointF(28, y) << QPointF(20, y + 5);
    g.drawPolygon(fleche);
  }
  return p;
}

QPixmap choixDirection() {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(120, 0, 140));
  for (int q = 0; q < 4; ++q) {
    // Without save and restore the shifts and turns would add up from one arrow to the next. The
    // tip at (0, -15) lands at (16, 1) for the first arrow, pointing up.
    g.save();
    g.translate(16, 16);
    g.rotate(90 * q);
    QPolygonF fleche;
    fleche << QPointF(0, -15) << QPointF(6, -8) << QPointF(2, -8) << QPointF(2, -3) << QPointF(-2, -3)
           << QPointF(-2, -8) << QPointF(-6, -8);
    g.drawPolygon(fleche);
    g.restore();
  }
  g.setBrush(Qt::white);
  g.setPen(QPen(QColor(120, 0, 140), 1.5));
  g.drawEllipse(QPointF(16, 16), 3, 3);
  return p;
}

// A pawn drawn at ((p mod 3) x 10, (p div 3) x 10) so that six of them at one point stay visible.
QPixmap pionDecale(int joueur) {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The furthest pawn, player 5, has its box at (20, 10), which reaches 32 across and 30 down and
  // so still fits the picture.
  dessinerPion(g, QRectF((joueur % 3) * 10, (joueur / 3) * 10, 12, 20), couleurJoueur(joueur));
  return p;
}

// Maps a board index to its picture: 11 to 20 are digits, 21 to 23 emblems, 24 to 42 events and 43
// to 48 pawns. Other indices get an empty picture, so a new event needs both a free index and a
// case here.
QPixmap imageCalculee(int indice) {
  if (indice >= IMAGE_CHIFFRE_0 && indice < IMAGE_CHIFFRE_0 + 10) return faceDe(indice - IMAGE_CHIFFRE_0);
  // One background colour per family of events, so that the family can be told at a glance.
  const QColor operation(214, 110, 20), parite(30, 90, 190), resultat(130, 40, 150), special(0, 128, 128);
  switch (indice) {
    case IMAGE_CAGNOTTE:
      return embleme(QColor(200, 150, 0), QStringLiteral("$"));
    case IMAGE_FORTUNE:
      return embleme(QColor(0, 140, 0), QStringLiteral("+"));
    case IMAGE_CHUTE:
      return embleme(QColor(200, 0, 0), QStringLiteral("−"));
    case 24:
      return evenement(operation, QStringLiteral("Σ"), {});
    case 25:
      return evenement(operation, QStringLiteral("Δ"), {});
    case 26:
      return evenement(operation, QStringLiteral("Π"), {});
    case 27:
      return evenement(operation, QStringLiteral("M/m"), {});
    case 28:
      return evenement(parite, QStringLiteral("2"), QStringLiteral("pairs"));
    case 29:
      return evenement(parite, QStringLiteral("1"), QStringLiteral("impairs"));
    case 30:
      return evenement(parite, QStringLiteral("Mm"), {});
    case 31:
      return evenement(parite, QStringLiteral("mM"), {});
    case 32:
      return evenement(resultat, QStringLiteral("Σ9"), {});
    case 33:
      return evenement(resultat, QStringLiteral("Δ0"), {});
    case 34:
      return evenement(resultat, QStringLiteral("Π18"), {});
    case 35:
      return evenement(resultat, QStringLiteral("M2m"), {});
    case 36:
      return evenement(special, QStringLiteral("P P"), {});
    case 37:
      return evenement(special, QStringLiteral("I I"), {});
    case 38:
      return evenement(special, QStringLiteral("Mm"), QStringLiteral("prem."));
    case 39:
      return evenement(special, QStringLiteral("mM"), QStringLiteral("prem."));
    case 40:
      return relance();
    case 41:
      return bisRepetita();
    case 42:
      return choixDirection();
    default:
      break;
  }
  if (indice >= IMAGE_PION_1 && indice < IMAGE_PION_1 + 6) return pionDecale(indice - IMAGE_PION_1);
  return vide();
}

// Seven segments in the part of the picture that a 14 x 23 cell shows from (-9, -5).
QPixmap chiffreSegments(int chiffre) {
  static const int SEGMENTS[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const qreal gauche = 10.5, droite = 20.5, haut = 7, milieu = 16.5, bas = 26;
  // Bit s of a digit's mask lights traits[s], so this order must match the masks: top, upper
  // right, lower right, bottom, lower left, upper left, middle. Strokes stop one unit short of the
  // corners to leave room for their round ends.
  const QLineF traits[7] = {
      {gauche + 1, haut, droite - 1, haut},     {droite, haut + 1, droite, milieu - 1},
      {droite, milieu + 1, droite, bas - 1},    {gauche + 1, bas, droite - 1, bas},
      {gauche, milieu + 1, gauche, bas - 1},    {gauche, haut + 1, gauche, milieu - 1},
      {gauche + 1, milieu, droite - 1, milieu},
  };
  g.setPen(QPen(QColor(255, 210, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int s = 0; s < 7; ++s)
    if (SEGMENTS[chiffre] & (1 << s)) g.drawLine(traits[s]);
  return p;
}

QPixmap virgule() {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(255, 210, 0));
  g.drawEllipse(QPointF(15, 24.5), 2, 2);
  g.setPen(QPen(QColor(255, 210, 0), 1.6));
  g.drawLine(QPointF(16.5, 25), QPointF(14, 29));
  return p;
}

// Same layout as pionDecale, shifted by one pixel both ways for the Scores window's list.
QPixmap pionScores(int joueur) {
  QPixmap p = vide();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  dessinerPion(g, QRectF((joueur % 3) * 10 + 1, (joueur / 3) * 10 + 1, 12, 20), couleurJoueur(joueur));
  return p;
}

}  // namespace

QColor couleurJoueur(int joueur) {
  static const QColor couleurs[6] = {QColor(0, 0, 255), QColor(0, 128, 0),   QColor(0, 255, 255),
                                     QColor(255, 0, 0), QColor(255, 0, 255), QColor(255, 255, 0)};
  // A number outside 0 to 5 gives black instead of reading past the table; nomCouleurJoueur
  // answers with an empty name in that case. Both tables must keep the same player order.
  return joueur >= 0 && joueur < 6 ? couleurs[joueur] : QColor(Qt::black);
}

QString nomCouleurJoueur(int joueur) {
  static const char* const noms[6] = {"bleu", "vert", "bleu ciel", "rouge", "magenta", "jaune"};
  return joueur >= 0 && joueur < 6 ? QString::fromUtf8(noms[joueur]) : QString();
}

QColor grisPlateau() { return QColor(192, 192, 192); }

const QPixmap& imagePlateau(int indice) {
  // Built on the first call and not at program start, because a QPixmap can be created only once
  // the QApplication exists. The returned reference stays valid between calls, so callers need no
  // copy.
  static const std::array<QPixmap, NB_IMAGES_PLATEAU> images = [] {
    std::array<QPixmap, NB_IMAGES_PLATEAU> t;
    for (int i = 0; i < NB_IMAGES_PLATEAU; ++i) t[i] = imageCalculee(i);
    return t;
  }();
  static const QPixmap aucune = vide();
  return indice >= 0 && indice < NB_IMAGES_PLATEAU ? images[indice] : aucune;
}

const QPixmap& imageChiffre(int indice) {
  static const std::array<QPixmap, NB_IMAGES_CHIFFRES> images = [] {
    std::array<QPixmap, NB_IMAGES_CHIFFRES> t;
    // The three fills, 0 to 9, 10 and 11 to 16, together cover the 17 entries; a larger list needs
    // its own fill here.
    for (int i = 0; i < 10; ++i) t[i] = chiffreSegments(i);
    t[IMAGE_VIRGULE] = virgule();
    for (int p = 0; p < 6; ++p) t[IMAGE_CHIFFRES_PION_1 + p] = pionScores(p);
    return t;
  }();
  static const QPixmap aucune = vide();
  return indice >= 0 && indice < NB_IMAGES_CHIFFRES ? images[indice] : aucune;
}

QPixmap pionCentre(int joueur) {
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The 14 x 22 box leaves 5 pixels on both sides and 1 above and below.
  dessinerPion(g, QRectF(5, 1, 14, 22), couleurJoueur(joueur));
  return p;
}

QIcon iconeProgramme() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(Qt::black, 1));
  // A 3 x 3 chequered board from 1 to 31. The die and then the red pawn of player 3 are painted
  // over it, so the order of drawing matters.
  for (int c = 0; c < 3; ++c)
    for (int l = 0; l < 3; ++l) {
      g.setBrush((c + l) % 2 ? grisPlateau() : QColor(235, 235, 235));
      g.drawRect(QRectF(1 + c * 10, 1 + l * 10, 10, 10));
    }
  g.drawPixmap(QRect(14, 0, 18, 18), faceDe(7));
  dessinerPion(g, QRectF(3, 10, 12, 20), couleurJoueur(3));
  return QIcon(p);
}

}  // namespace vmrel
