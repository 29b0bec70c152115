/*
 * Paints the board from the game's current state and turns mouse presses into cell coordinates.
 * Nothing is cached: each paint reads owners, square types and pawns again from the Partie, while
 * the widget keeps just the blink and the frame. Changing the blink does not schedule a repaint,
 * so its caller must also call repeindreCase; moving the frame does so itself.
 */
#include "ui/grille_plateau.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "engine/partie.h"
#include "ui/images.h"

namespace vmrel {

namespace {

int imageGenre(GenreCase genre) {
  switch (genre) {
    case GenreCase::Chute:
      return IMAGE_CHUTE;
    case GenreCase::Cagnotte:
      return IMAGE_CAGNOTTE;
    case GenreCase::Fortune:
      return IMAGE_FORTUNE;
    default:
      return -1;
  }
}

}  // namespace

GrillePlateau::GrillePlateau(const Partie& partie, QWidget* parent) : QWidget(parent), partie_(partie) {
  setObjectName(QStringLiteral("DrawGridPlateau"));
  // Cells and the one-pixel lines between them and around.
  setFixedSize(COTE * (TAILLE_CASE + 1) + 1, COTE * (TAILLE_CASE + 1) + 1);
}

// A cell starts every 41 pixels after the first line: column 3 begins at 1 + 3 x 41 = 124 and ends
// at 163.
QRect GrillePlateau::rectCase(int colonne, int ligne) const {
  return QRect(1 + colonne * (TAILLE_CASE + 1), 1 + ligne * (TAILLE_CASE + 1), TAILLE_CASE, TAILLE_CASE);
}

void GrillePlateau::definirClignotement(bool actif, int phase, int colonne, int ligne) {
  actif_ = actif;
  phase_ = phase;
  clignotement_ = QPoint(colonne, ligne);
}

void GrillePlateau::definirCadre(int colonne, int ligne) {
  // The old square needs a repaint too, or its frame would stay on screen. update() merely queues
  // the paint, which then sees the new cadre_.
  if (cadre_.x() >= 0) repeindreCase(cadre_.x(), cadre_.y());
  cadre_ = QPoint(colonne, ligne);
  if (colonne >= 0) repeindreCase(colonne, ligne);
}

void GrillePlateau::repeindreCase(int colonne, int ligne) {
  if (colonne >= 0 && colonne < COTE && ligne >= 0 && ligne < COTE)
    update(rectCase(colonne, ligne).adjusted(-1, -1, 1, 1));
}

QColor GrillePlateau::fondCase(int colonne, int ligne) const {
  // On odd phases the blinking cell turns black and shows its pawn; on even ones it has its normal
  // colour and dessinerCase hides that pawn.
  if (actif_ && phase_ % 2 == 1 && clignotement_ == QPoint(colonne, ligne)) return Qt::black;
  const int proprietaire = partie_.plateau().at(colonne, ligne).proprietaire;
  // Owner 0 means nobody; owner n is player n - 1.
  return proprietaire > 0 ? couleurJoueur(proprietaire - 1) : grisPlateau();
}

void GrillePlateau::dessinerCase(QPainter& g, int colonne, int ligne) const {
  const QRect r = rectCase(colonne, ligne);
  g.fillRect(r, fondCase(colonne, ligne));
  const Case& c = partie_.plateau().at(colonne, ligne);
  if (c.type) {
    const int embleme = imageGenre(c.genre());
    if (embleme >= 0) {
      g.drawPixmap(r.topLeft(), imagePlateau(c.type->image));
      // A 32-pixel emblem moved by 8 ends exactly at the 40-pixel cell's edge.
      g.drawPixmap(r.topLeft() + QPoint(8, 8), imagePlateau(embleme));
    } else {
      g.drawPixmap(r.topLeft() + QPoint(3, 3), imagePlateau(c.type->image));
    }
  }
  const bool sombre = actif_ && phase_ % 2 == 0 && clignotement_ == QPoint(colonne, ligne);
  // Pawns are painted in play order, so a later player's lies on top where they overlap.
  for (int position = 0; position < NB_JOUEURS; ++position) {
    const int p = partie_.plateau().ordre[position];
    const FicheJoueur& j = partie_.joueur(p);
    if (!j.present || j.colonne != colonne || j.ligne != ligne) continue;
    if (sombre && p == partie_.joueurCourant()) continue;
    g.drawPixmap(r.topLeft() + QPoint(8, 8), imagePlateau(IMAGE_PION_1 + p));
  }
  if (cadre_ == QPoint(colonne, ligne)) {
    // Two white pixels lined with black, so that it shows on every square and image.
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::white, 2));
    g.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

void GrillePlateau::paintEvent(QPaintEvent* e) {
  QPainter g(this);
  // The black fill supplies the lines between the cells.
  g.fillRect(e->rect(), Qt::black);
  for (int c = 0; c < COTE; ++c)
    for (int l = 0; l < COTE; ++l)
      if (e->rect().intersects(rectCase(c, l))) dessinerCase(g, c, l);
}

void GrillePlateau::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Division truncates towards zero, so pixel 0 still gives column 0, and the line after a cell
  // counts as part of it.
  const int colonne = (p.x() - 1) / (TAILLE_CASE + 1);
  const int ligne = (p.y() - 1) / (TAILLE_CASE + 1);
  if (colonne >= 0 && colonne < COTE && ligne >= 0 && ligne < COTE) emit caseCliquee(colonne, ligne);
}

}  // namespace vmrel
