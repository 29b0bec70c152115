/*
 * Paints the board from the game it refers to and reports mouse positions as squares, without
 * changing the game. Each resize recomputes the sizes in tailles_, which painting and mouse
 * conversion share, as they share the offset given by origine. Columns and rows count from 0,
 * except in caseSousPixel, which counts from 1. Clicks, moves and resizes go out through callbacks
 * that may be left empty. No timer runs here: the target's outline changes phase when
 * basculerClignotement is called.
 */
#include "ui/zone_plateau.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "engine/partie/partie.h"
#include "ui/dessin_jetons.h"
#include "ui/jetons_edition.h"

namespace korventil {

// In 482 x 482, 448 pixels remain after margins and frame; rounded down to a multiple of 15 that
// is 435, so the board is 437 wide, a square 29 and the whole 469. The frame's 2 pixels vanish in
// the division by 15.
TaillesPlateau calculerTaillesPlateau(int largeur, int hauteur) {
  TaillesPlateau t;
  // The floor of 212 keeps squares at 11 pixels or more, however small the area.
  const int a = std::max(std::min(hauteur, largeur), 212);
  t.taillePlateau = (a - 32 - 2) / 15 * 15 + 2;
  t.tailleCase = t.taillePlateau / 15;
  t.largeurClient = t.taillePlateau + 32;
  t.hauteurClient = t.taillePlateau + 32;
  return t;
}

// With squares of 29 pixels, pixel 100 gives 82 / 29 + 1 = 3. Pixels in the margins fall on the
// nearest edge square.
int caseSousPixel(int pixel, int tailleCase) {
  if (tailleCase <= 0) return 1;
  return std::clamp((pixel - 18) / tailleCase + 1, 1, 15);
}

ZonePlateau::ZonePlateau(const TPartie& partie, QWidget* parent) : QWidget(parent), partie_(partie) {
  // Without tracking, Qt sends move events only while a button is held, and surSurvol would not
  // follow a free mouse.
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setMinimumSize(COTE_MINIMAL, COTE_MINIMAL);
  tailles_ = calculerTaillesPlateau(width(), height());
}

QSize ZonePlateau::sizeHint() const { return {482, 482}; }
QSize ZonePlateau::minimumSizeHint() const { return {COTE_MINIMAL, COTE_MINIMAL}; }

void ZonePlateau::resizeEvent(QResizeEvent*) {
  const int ancienne = tailles_.tailleCase;
  tailles_ = calculerTaillesPlateau(width(), height());
  if (ancienne != tailles_.tailleCase) {
    taillePolice_ = taillePoliceAjustee(tailles_.tailleCase, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    taillePoliceDigramme_ =
        taillePoliceDigrammes(tailles_.tailleCase, partie_.edition(), taillePoliceDigramme_);
  }
  // Sent even when the rounding leaves the board's side unchanged.
  if (surRedimensionnement) surRedimensionnement(tailles_.taillePlateau);
}

QPoint ZonePlateau::origine() const {
  // The window manager may refuse the square size: the board is then centred in what it was given.
  return {std::max(0, (width() - tailles_.largeurClient) / 2),
          std::max(0, (height() - tailles_.hauteurClient) / 2)};
}

// In the widget's coordinates, hence origine. The 17 has to match the one in dessinerCase, which
// leaves origine out because the painter is already translated.
QPoint ZonePlateau::coinCase(int colonne, int ligne) const {
  return origine() + QPoint(17 + tailles_.tailleCase * colonne, 17 + tailles_.tailleCase * ligne);
}

// A column of -1, the initial value, means no target: no square painted has that column.
void ZonePlateau::definirCible(int colonne, int ligne) {
  colonneCible_ = colonne;
  ligneCible_ = ligne;
  update();
}

void ZonePlateau::basculerClignotement() {
  clignotement_ = !clignotement_;
  // The phase flips even without a target, but then nothing on screen depends on it and the
  // repaint is spared.
  if (colonneCible_ >= 0) update();
}

void ZonePlateau::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  // Done after the fill, which has to cover the whole widget; from here on, drawing uses the
  // board's own coordinates.
  p.translate(origine());
  for (int x = 0; x < TaillePlateau; ++x)
    for (int y = 0; y < TaillePlateau; ++y) dessinerCase(p, x, y);
  dessinerReperes(p);
}

void ZonePlateau::dessinerCase(QPainter& p, int x, int y) {
  const int c = tailles_.tailleCase;
  const QRect r(17 + c * x, 17 + c * y, c, c);
  const bool cible = x == colonneCible_ && y == ligneCible_;
  // Set before the two branches, since it outlines the empty square and the tile alike. Outside
  // the target's lit phase the outline is black, like the background.
  p.setPen(cible && clignotement_ ? Qt::white : Qt::black);
  const int jeton = partie_.Plateau[static_cast<size_t>(x)][static_cast<size_t>(y)];
  if (jeton == CASE_VIDE) {
    p.setBrush(couleurPrime(primeCase(x, y)));
    p.drawRoundedRect(r.adjusted(0, 0, -1, -1), c / 10.0, c / 10.0);
    dessinerPrimes(p, r, x, y);
    return;
  }
  const int valeur = partie_.valeurJeton(jeton);
  QColor couleur = couleurValeur(valeur);
  // The joker is tested first, so its colour wins over that of a replacement tile; a tile that is
  // neither keeps the colour of its value.
  if (partie_.estJoker(jeton))
    couleur = COULEUR_LETTRE_JOKER;
  else if (partie_.JetonsRemplacants[static_cast<size_t>(jeton)] != 0)
    couleur = COULEUR_LETTRE_REMPLACANT;
  const bool apercu = partie_.Marques[static_cast<size_t>(x)][static_cast<size_t>(y)] != 0;
  p.setBrush(apercu ? COULEUR_FACE_APERCU : COULEUR_FACE_JETON);
  p.drawRoundedRect(r.adjusted(0, 0, -1, -1), c / 10.0, c / 10.0);
  const std::string affichage = partie_.AffichageCase(x, y);
  if (estDigramme(affichage))
    dessinerDigrammeValeur(p, r, texteTuile(affichage), valeur, taillePoliceDigramme_, taillePolice_,
                           couleur);
  else
    dessinerLettreValeur(p, r, QString::fromStdString(partie_.LettreCase(x, y)), valeur, taillePolice_,
                         couleur);
}

// For each side neighbour that has a premium, draws a small triangle in the neighbour's colour,
// its base along the shared edge and its tip inwards. With squares of 29 pixels, the upper one
// runs from l + 12 to l + 16 with its tip at l + 14, t + 5. primeCase takes coordinates alone, so
// a tile on the neighbour does not remove the triangle.
void ZonePlateau::dessinerPrimes(QPainter& p, const QRect& r, int x, int y) {
  const int w = r.width(), h = r.height();
  // rd and b lie one pixel past the square, so the - 2 on those sides gives the same one-pixel
  // inset as the + 1 on the others.
  const int l = r.left(), t = r.top(), rd = r.left() + w, b = r.top() + h;
  struct Voisin {
    int dx, dy;
  };
  for (const Voisin v : {Voisin{0, -1}, Voisin{0, 1}, Voisin{-1, 0}, Voisin{1, 0}}) {
    const int nx = x + v.dx, ny = y + v.dy;
    // The bounds test comes first, so primeCase is not asked about a square off the board.
    if (!surPlateau(nx, ny) || primeCase(nx, ny) == PRIME_AUCUNE) continue;
    QPolygon triangle;
    if (v.dy < 0)
      triangle << QPoint(l + 3 * w / 7, t + 1) << QPoint(l + 4 * w / 7, t + 1)
               << QPoint(l + w / 2, t + h / 7 + 1);
    else if (v.dy > 0)
      triangle << QPoint(l + 3 * w / 7, b - 2) << QPoint(l + 4 * w / 7, b - 2)
               << QPoint(l + w / 2, b - h / 7 - 2);
    else if (v.dx < 0)
      triangle << QPoint(l + 1, t + 3 * h / 7) << QPoint(l + 1, t + 4 * h / 7)
               << QPoint(l + w / 7 + 1, t + h / 2);
    else
      triangle << QPoint(rd - 2, t + 3 * h / 7) << QPoint(rd - 2, t + 4 * h / 7)
               << QPoint(rd - w / 7 - 2, t + h / 2);
    const QColor couleur = couleurPrime(primeCase(nx, ny));
    p.setPen(couleur);
    p.setBrush(couleur);
    p.drawPolygon(triangle);
  }
}

// Numbers 1 to 15 go above and below, letters A to O left and right. The font size is fixed, as
// are the margins, whatever the size of the squares.
void ZonePlateau::dessinerReperes(QPainter& p) {
  p.setFont(policeJetons(8));
  p.setPen(Qt::white);
  const QFontMetrics m(p.font());
  const int c = tailles_.tailleCase, tp = tailles_.taillePlateau;
  for (int i = 0; i < TaillePlateau; ++i) {
    const QString colonne = QString::number(i + 1);
    const int cx = 16 + c * i + c / 2;
    const int w = m.horizontalAdvance(colonne);
    // drawText takes the baseline, so half the text height is taken off the centre and the ascent
    // added. The centre lies 9 pixels from the top here and, at tp + 23 of tp + 32, 9 from the
    // bottom below.
    p.drawText(cx - w / 2, 9 - m.height() / 2 + m.ascent(), colonne);
    p.drawText(cx - w / 2, tp + 23 - m.height() / 2 + m.ascent(), colonne);
    const QString ligne(QChar('A' + i));
    const int cy = 16 + c * i + c / 2;
    const int wl = m.horizontalAdvance(ligne);
    p.drawText(8 - wl / 2, cy - m.height() / 2 + m.ascent(), ligne);
    p.drawText(tp + 24 - wl / 2, cy - m.height() / 2 + m.ascent(), ligne);
  }
}

void ZonePlateau::mousePressEvent(QMouseEvent* evenement) {
  // Takes off the offset that paintEvent added, so that clicks match the drawing when the board is
  // centred in a larger area.
  const QPoint pt = evenement->position().toPoint() - origine();
  const int colonne = caseSousPixel(pt.x(), tailles_.tailleCase) - 1;
  const int ligne = caseSousPixel(pt.y(), tailles_.tailleCase) - 1;
  if (surClic) surClic(colonne, ligne, evenement->button(), evenement->globalPosition().toPoint());
}

// Reports every move it receives, even within the same square.
void ZonePlateau::mouseMoveEvent(QMouseEvent* evenement) {
  const QPoint pt = evenement->position().toPoint() - origine();
  if (surSurvol)
    surSurvol(caseSousPixel(pt.x(), tailles_.tailleCase) - 1, caseSousPixel(pt.y(), tailles_.tailleCase) - 1);
}

}  // namespace korventil
