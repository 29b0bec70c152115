// The cell pictures, drawn with QPainter at first use.
#include "ui/images_cases.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "engine/niveau.h"

namespace corvlw {

namespace {

struct Theme {
  QColor sol, solDetail, mur, murJoint, murOmbre, porte, porteCadre, bleu, rouge, bete, beteTete;
};

// Meadow and stone, sand and brick, snow and timber.
const std::array<Theme, NB_THEMES> THEMES = {{
    {QColor(96, 160, 72), QColor(120, 184, 92), QColor(150, 150, 150), QColor(110, 110, 110),
     QColor(190, 190, 190), QColor(150, 96, 40), QColor(90, 56, 20), QColor(40, 90, 230), QColor(220, 40, 40),
     QColor(250, 250, 245), QColor(40, 40, 40)},
    {QColor(222, 196, 130), QColor(236, 214, 160), QColor(178, 72, 44), QColor(120, 44, 26),
     QColor(214, 120, 90), QColor(96, 120, 140), QColor(50, 66, 80), QColor(30, 110, 220),
     QColor(200, 30, 60), QColor(120, 80, 40), QColor(60, 36, 16)},
    {QColor(232, 240, 248), QColor(210, 222, 236), QColor(110, 76, 48), QColor(70, 46, 26),
     QColor(150, 112, 80), QColor(60, 120, 120), QColor(30, 70, 70), QColor(20, 70, 200), QColor(200, 20, 20),
     QColor(90, 90, 96), QColor(20, 20, 24)},
}};

void dessinerSol(QPainter& p, const Theme& t) {
  p.fillRect(0, 0, 16, 16, t.sol);
  p.setPen(t.solDetail);
  p.drawPoint(3, 4);
  p.drawPoint(11, 2);
  p.drawPoint(7, 10);
  p.drawPoint(13, 13);
  p.drawPoint(2, 12);
}

// A wall block; `ouvert` bits: 1 no wall north, 2 east, 4 south, 8 west (an edge is drawn there).
void dessinerMur(QPainter& p, const Theme& t, int ouvert) {
  p.fillRect(0, 0, 16, 16, t.mur);
  p.setPen(t.murJoint);
  p.drawLine(0, 5, 15, 5);
  p.drawLine(0, 10, 15, 10);
  p.drawLine(6, 0, 6, 4);
  p.drawLine(11, 6, 11, 9);
  p.drawLine(4, 11, 4, 15);
  const QColor bord = t.murJoint.darker(140);
  p.setPen(QPen(bord, 2));
  if (ouvert & 1) p.drawLine(0, 1, 16, 1);
  if (ouvert & 2) p.drawLine(15, 0, 15, 16);
  if (ouvert & 4) p.drawLine(0, 15, 16, 15);
  if (ouvert & 8) p.drawLine(1, 0, 1, 16);
  p.setPen(t.murOmbre);
  if (ouvert & 1) p.drawLine(ouvert & 8 ? 2 : 0, 2, ouvert & 2 ? 13 : 15, 2);
}

// A door in a wall line: `verticale` when walls lie north and south (it closes across the
// east-west passage). Closure 0 is the open frame, 4 fully closed.
void dessinerPorte(QPainter& p, const Theme& t, int fermeture, bool verticale) {
  dessinerSol(p, t);
  p.setPen(Qt::NoPen);
  p.setBrush(t.porteCadre);
  if (fermeture == 0) {
    // The frame only, on the two walled sides.
    p.drawRect(0, 0, 16, 2);
    p.drawRect(0, 14, 16, 2);
    p.drawRect(0, 0, 2, 16);
    p.drawRect(14, 0, 2, 16);
    return;
  }
  const int demi = fermeture * 2;  // each leaf grows two pixels per closure step
  p.setBrush(t.porte);
  if (verticale) {
    p.drawRect(5, 0, 6, demi);
    p.drawRect(5, 16 - demi, 6, demi);
    p.setBrush(t.porteCadre);
    p.drawRect(4, 0, 8, 1);
    p.drawRect(4, 15, 8, 1);
  } else {
    p.drawRect(0, 5, demi, 6);
    p.drawRect(16 - demi, 5, demi, 6);
    p.setBrush(t.porteCadre);
    p.drawRect(0, 4, 1, 8);
    p.drawRect(15, 4, 1, 8);
  }
}

void dessinerDeclencheur(QPainter& p, const Theme& t, bool rouge) {
  dessinerSol(p, t);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(rouge ? t.rouge : t.bleu);
  p.drawEllipse(QRectF(3, 3, 10, 10));
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(5.5, 5.5, 3, 3));
}

// A beast facing `orientation` (1..4), shifted by `decalage` pixels along it from the cell's centre;
// what lies outside the cell is cut, so a moving beast is split between its two cells.
void dessinerBete(QPainter& p, const Theme& t, int orientation, int decalage) {
  dessinerSol(p, t);
  p.save();
  p.setClipRect(0, 0, 16, 16);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(8, 8);
  p.rotate(90.0 * (orientation - 1));  // drawn facing north
  p.translate(0, -decalage);
  p.setPen(QPen(t.beteTete, 0.8));
  p.setBrush(t.bete);
  p.drawEllipse(QRectF(-5, -3, 10, 10));  // body
  p.setBrush(t.beteTete);
  p.drawEllipse(QRectF(-3, -7.5, 6, 6));  // head, towards the front
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(-2, -6.5, 1.6, 1.6));
  p.drawEllipse(QRectF(0.4, -6.5, 1.6, 1.6));
  p.restore();
}

QPixmap dessiner(int indice) {
  QPixmap pixmap(TAILLE_CASE_PX, TAILLE_CASE_PX);
  const Theme& t = THEMES[static_cast<size_t>(indice / IMAGES_PAR_THEME)];
  const int image = indice % IMAGES_PAR_THEME;
  QPainter p(&pixmap);
  if (image == 0) {
    dessinerSol(p, t);
  } else if (image == 1) {
    dessinerPorte(p, t, 0, false);
  } else if (image <= 5) {
    dessinerPorte(p, t, image - 1, false);
  } else if (image <= 9) {
    dessinerPorte(p, t, image - 5, true);
  } else if (image <= 11) {
    dessinerDeclencheur(p, t, image == 11);
  } else if (image <= 27) {
    dessinerMur(p, t, image - 12);
  } else {
    // 28..31 still; 32..35 nearly in (target, phase 3); 36..39 leaving a quarter (own, phase 1);
    // 40..43 entering (target, phases 1-2); 44..47 half out (own, phases 2-3).
    // Offsets along the facing: a beast entering a cell comes from behind its centre.
    static constexpr int DECALAGES[5] = {0, -4, 4, -10, 10};
    dessinerBete(p, t, (image - 28) % 4 + 1, DECALAGES[(image - 28) / 4]);
  }
  return pixmap;
}

}  // namespace

const QPixmap& imageCase(int indice) {
  static std::array<QPixmap, NB_THEMES * IMAGES_PAR_THEME> images;
  static QPixmap vide;
  if (indice < 0 || indice >= NB_THEMES * IMAGES_PAR_THEME) {
    if (vide.isNull()) {
      vide = QPixmap(TAILLE_CASE_PX, TAILLE_CASE_PX);
      vide.fill(Qt::white);
    }
    return vide;
  }
  QPixmap& image = images[static_cast<size_t>(indice)];
  if (image.isNull()) image = dessiner(indice);
  return image;
}

QPixmap imageTeintee(int indice, const QColor& couleur) {
  QPixmap pixmap = imageCase(indice);
  QPainter p(&pixmap);
  QColor voile = couleur;
  voile.setAlpha(128);
  p.fillRect(pixmap.rect(), voile);
  return pixmap;
}

QColor couleurDepuisColorref(int valeur) {
  const auto v = static_cast<unsigned>(valeur);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

int colorrefDepuisCouleur(const QColor& couleur) {
  return couleur.red() | (couleur.green() << 8) | (couleur.blue() << 16);
}

}  // namespace corvlw
