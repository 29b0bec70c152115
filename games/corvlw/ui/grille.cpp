// The board grid.
#include "ui/grille.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/images_cases.h"

namespace corvlw {

// Shows the level as a grid of cell pictures and lets the mouse or the keys choose one cell. The
// setters store what to show and schedule repaints; paintEvent draws the cells in the area to be
// repainted and records in peintes_ which picture each one received. rafraichirChangees later
// compares the level with that record, so after a turn only the cells that differ are redrawn. A
// selection change ends with caseChangee, whose flag tells a mouse press from other causes.
// definirNiveau keeps a bare pointer, so the level must outlive its display here.
GrilleNiveau::GrilleNiveau(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DrawGrid"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  for (auto& colonne : peintes_) colonne.fill(-1);
  setFixedSize(sizeHint());
}

void GrilleNiveau::definirNiveau(const niveau* n) {
  niveau_ = n;
  toutRedessiner();
}

void GrilleNiveau::definirVue(int vue) {
  vue_ = vue;
  toutRedessiner();
}

void GrilleNiveau::definirQuadrillage(bool actif) {
  if (quadrillage_ == actif) return;
  quadrillage_ = actif;
  // sizeHint depends on quadrillage_, so the flag is set before the size: 640 x 400 without lines,
  // 680 x 425 with them.
  setFixedSize(sizeHint());
  toutRedessiner();
}

void GrilleNiveau::definirCouleurCurseur(const QColor& couleur) {
  couleurCurseur_ = couleur;
  toutRedessiner();
}

void GrilleNiveau::definirCurseurVisible(bool visible) {
  if (curseurVisible_ == visible) return;
  curseurVisible_ = visible;
  if (niveau_) redessinerCase(niveau_->curseur_x, niveau_->curseur_y);
}

void GrilleNiveau::selectionner(int x, int y) {
  if (!surPlateau(x, y)) return;
  const int ancienX = colonne_, ancienY = ligne_;
  colonne_ = x;
  ligne_ = y;
  redessinerCase(ancienX, ancienY);
  redessinerCase(x, y);
  emit caseChangee(false);
}

QSize GrilleNiveau::sizeHint() const {
  // With grid lines every cell is followed by its line, the last ones included: the window grows by
  // exactly 40 x 25 pixels.
  return {LARGEUR * pas(), HAUTEUR * pas()};
}

QRect GrilleNiveau::rectangleCase(int x, int y) const {
  return {x * pas(), y * pas(), TAILLE_CASE, TAILLE_CASE};
}

int GrilleNiveau::calculerImage(int x, int y) const {
  return niveau_ ? imageAvecTheme(*niveau_, x, y, vue_) : -1;
}

int GrilleNiveau::imageAffichee(int x, int y) const { return calculerImage(x, y); }

void GrilleNiveau::rafraichirChangees() {
  if (!niveau_) return;
  for (int x = 0; x < LARGEUR; ++x)
    for (int y = 0; y < HAUTEUR; ++y)
      if (calculerImage(x, y) != peintes_[static_cast<size_t>(x)][static_cast<size_t>(y)])
        redessinerCase(x, y);
  // The tint follows the cursor.
  if (curseurVisible_ && (niveau_->curseur_x != curseurPeintX_ || niveau_->curseur_y != curseurPeintY_)) {
    // The cell last painted as the cursor must lose its tint as the new one gains it. The picture
    // comparison misses this, since the tint is not part of the index. Before a cursor has been
    // painted the position is (-1, -1), which redessinerCase ignores.
    redessinerCase(curseurPeintX_, curseurPeintY_);
    redessinerCase(niveau_->curseur_x, niveau_->curseur_y);
  }
}

void GrilleNiveau::redessinerCase(int x, int y) {
  if (surPlateau(x, y)) update(rectangleCase(x, y));
}

void GrilleNiveau::toutRedessiner() {
  // Wiping the record makes later comparisons treat the cells as out of date until they are
  // painted again.
  for (auto& colonne : peintes_) colonne.fill(-1);
  update();
}

void GrilleNiveau::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect zone = e->rect();
  // The lines are not drawn one by one: grey fills the area, and 16-pixel pictures placed 17
  // pixels apart leave it showing between them.
  if (quadrillage_) p.fillRect(zone, QColor(64, 64, 64));
  if (!niveau_) {
    p.fillRect(zone, Qt::white);
    return;
  }
  // The area becomes a range of cells cut to the board: with lines on, pixels 20 to 50 cover
  // columns 20 / 17 = 1 to 50 / 17 = 2.
  const int x0 = std::max(0, zone.left() / pas()), x1 = std::min(LARGEUR - 1, zone.right() / pas());
  const int y0 = std::max(0, zone.top() / pas()), y1 = std::min(HAUTEUR - 1, zone.bottom() / pas());
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      const int image = calculerImage(x, y);
      peintes_[static_cast<size_t>(x)][static_cast<size_t>(y)] = image;
      const bool curseur = curseurVisible_ && x == niveau_->curseur_x && y == niveau_->curseur_y;
      const bool choisie = x == colonne_ && y == ligne_;
      const QRect r = rectangleCase(x, y);
      if (curseur || choisie)
        p.drawPixmap(r.topLeft(), imageTeintee(image, couleurCurseur_));
      else
        p.drawPixmap(r.topLeft(), imageCase(image));
      if (curseur) {
        curseurPeintX_ = x;
        curseurPeintY_ = y;
      }
    }
  }
}

void GrilleNiveau::mousePressEvent(QMouseEvent* e) {
  setFocus();
  const QPoint pos = e->position().toPoint();
  const int x = pos.x() / pas(), y = pos.y() / pas();
  if (!surPlateau(x, y)) return;
  const int ancienX = colonne_, ancienY = ligne_;
  colonne_ = x;
  ligne_ = y;
  redessinerCase(ancienX, ancienY);
  redessinerCase(x, y);
  emit caseChangee(true);
}

void GrilleNiveau::keyPressEvent(QKeyEvent* e) {
  if (surTouche && surTouche(e)) return;
  int x = colonne_, y = ligne_;
  switch (e->key()) {
    case Qt::Key_Up:
      --y;
      break;
    case Qt::Key_Down:
      ++y;
      break;
    case Qt::Key_Left:
      --x;
      break;
    case Qt::Key_Right:
      ++x;
      break;
    case Qt::Key_Home:
      x = 0;
      break;
    case Qt::Key_End:
      x = LARGEUR - 1;
      break;
    case Qt::Key_PageUp:
      y = 0;
      break;
    case Qt::Key_PageDown:
      y = HAUTEUR - 1;
      break;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  if (surPlateau(x, y)) selectionner(x, y);
}

}  // namespace corvlw
