// Painting of the board and the hit test of the mouse.
#include "ui/vue_plateau.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "qt/application.h"

namespace ivrande {

namespace {

// Draws the board, the legend and the hand, and turns mouse positions into board cells. The
// plateau holds both the scales and the hovered cell: scales are refreshed from the widget's size
// before drawing, hit testing or locating a centre, so that these agree after a resize. Mouse
// handlers change the hovered cell, signal it and request a repaint, which reads it back. A press
// runs the move handler first, because clic carries no position.
QColor couleur(uint32_t rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

VuePlateau::VuePlateau(Partie& partie, QWidget* parent)
    : QWidget(parent), partie_(partie), police_(commun::familleSubstituee(QStringLiteral("Comic Sans MS"))) {
  setObjectName(QStringLiteral("PaintBox"));
  // Without tracking, Qt sends move events only while a button is held, and hovering would go
  // unnoticed.
  setMouseTracking(true);
  // Qt fills the widget with the palette's Window colour before paintEvent, which paints no
  // background itself; definirFond relies on this.
  setAutoFillBackground(true);
  setMinimumSize(300, 260);
}

void VuePlateau::definirFond(const QColor& fond) {
  fond_ = fond;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, fond);
  setPalette(pal);
  update();
}

// Needs a board to exist, since aUnPlateau() is not tested here.
QPoint VuePlateau::centreCase(int r, int c) {
  plateau& p = partie_.plat();
  p.ajuster_echelles(width(), height());
  return {p.centre_x(p.cellule(r, c)), p.centre_y(p.cellule(r, c))};
}

void VuePlateau::dessinerHexagone(QPainter& painter, const hexagone& h, bool survole) {
  const plateau& p = partie_.plat();
  const double k = h.genre == 1 ? p.echelle_plateau : p.echelle_legende;
  QPolygon poly;
  for (const auto& [x, y] : p.coins(h)) poly << QPoint(x, y);
  const bool lettre = h.lettre != 0;
  QColor brosse;
  // The order matters: a mark overrides the camp's colour, and the dark shade is kept for letters
  // whose number is 0.
  if (h.marque)
    brosse = Qt::white;
  else if (lettre && h.nombre == 0)
    brosse = couleur(COULEUR_SOMBRE[h.camp]);
  else
    brosse = couleur(COULEUR_VIVE[h.camp]);
  painter.setPen(QPen(survole ? Qt::white : Qt::black, survole ? 2 : 1));
  painter.setBrush(brosse);
  painter.drawPolygon(poly);
  if (!lettre) return;

  const bool pleine = h.genre == 1 && p.case_pleine(h.ligne, h.colonne);
  const bool surMarine = brosse == couleur(COULEUR_SOMBRE[1]);
  QColor texte = Qt::black;
  if (h.genre == 1) {
    if (h.marque)
      texte = (h.camp == p.camp_courant && h.tour == p.tour) ? (surMarine ? Qt::white : Qt::black) : Qt::gray;
    else if (pleine)
      texte = couleur(COULEUR_SOMBRE[h.camp]);
    else
      texte = surMarine ? Qt::white : Qt::black;
  }
  const int x = p.centre_x(h), y = p.centre_y(h);
  // The letter's height is 360 times the scale, never under 6 pixels: a scale of 0.05 gives 18,
  // while 0.01 gives 4, raised to 6.
  painter.setFont(policeLettres(std::max(6, static_cast<int>(std::lround(k * 300 * 1.2)))));
  painter.setPen(texte);
  const int rayon = static_cast<int>(std::lround(433 * k));
  // The box is raised by a fifth of the radius to leave room for the number below. At scale 0.05
  // the radius is 22, so the box starts 26 pixels above the centre.
  painter.drawText(QRect(x - rayon, y - rayon - rayon / 5, 2 * rayon, 2 * rayon), Qt::AlignCenter,
                   QString(QChar::fromLatin1(h.lettre)));
  QFont petite(commun::familleSubstituee(QStringLiteral("MS Sans Serif")));
  petite.setPixelSize(std::max(9, static_cast<int>(std::lround(k * 300 * 2.0 * 0.25))));
  painter.setFont(petite);
  // Corner 4 sets the baseline area of the number, so this depends on the order in which coins()
  // lists the corners.
  const int bas = poly.point(4).y();
  painter.drawText(QRect(x - rayon, bas - rayon, 2 * rayon, rayon - 1), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(h.nombre));
}

QFont VuePlateau::policeLettres(int pixels) const {
  QFont f(police_);
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

void VuePlateau::paintEvent(QPaintEvent*) {
  if (!partie_.aUnPlateau()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  plateau& p = partie_.plat();
  p.ajuster_echelles(width(), height());
  const hexagone* survole = nullptr;
  for (int r = 0; r < p.taille(); ++r)
    for (int c = 0; c < p.taille(); ++c) {
      if (!p.case_valide(r, c)) continue;
      const bool s = r == p.ligne_survolee && c == p.colonne_survolee;
      if (s) survole = &p.cellule(r, c);
      dessinerHexagone(painter, p.cellule(r, c), false);
    }
  // Drawn again after all the cells, or neighbours painted later would cover part of its white
  // outline.
  if (survole) dessinerHexagone(painter, *survole, true);
  for (const hexagone& h : p.legende) dessinerHexagone(painter, h, false);
  if (p.camp_courant)
    for (const hexagone& h : partie_.campCourant().main) dessinerHexagone(painter, h, false);
}

void VuePlateau::mouseMoveEvent(QMouseEvent* e) {
  if (!partie_.aUnPlateau()) return;
  plateau& p = partie_.plat();
  p.ajuster_echelles(width(), height());
  const QPoint pos = e->position().toPoint();
  const int r = p.ligne_du_point(pos.x(), pos.y()), c = p.colonne_du_point(pos.x(), pos.y());
  const bool valide = p.case_valide(r, c);
  // Moves within one cell cause no signal or repaint. Off the cells this exit is not taken, so
  // each move signals again.
  if (valide && r == p.ligne_survolee && c == p.colonne_survolee) return;
  if (valide)
    p.survoler(r, c);
  else
    p.survoler(-1, -1);
  emit survol(r, c, valide);
  update();
}

void VuePlateau::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  mouseMoveEvent(e);
  // Sent even when there is no board or the pointer is off the cells, so the receiver has to
  // check.
  emit clic();
}

void VuePlateau::leaveEvent(QEvent*) {
  if (!partie_.aUnPlateau()) return;
  partie_.plat().survoler(-1, -1);
  emit survol(-1, -1, false);
  update();
}

}  // namespace ivrande
