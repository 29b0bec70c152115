// Drawing of the duel on the window's 640 x 346 picture: corridor views, digits, score board, distance,
// crash flash, frames and the replay map.
#include "ui/dessin.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/vue.h"

namespace zerd3dw {

namespace {

// Perspective: corner (i, j) of the view is (TABLE_X[i], TABLE_Y[j]).
constexpr std::array<int, 14> TABLE_X = {0, 17, 20, 25, 51, 73, 84, 116, 127, 149, 175, 180, 183, 200};
// The table mirrors about the middle of the view: TABLE_Y[j] + TABLE_Y[13 - j] is 200 for every j,
// and TABLE_X does the same. Moving one line of the perspective means moving its twin, e.g. 25 at
// index 1 and 175 at index 12.
constexpr std::array<int, 14> TABLE_Y = {0, 25, 67, 73, 76, 81, 84, 116, 119, 124, 127, 133, 175, 200};

// Indices into TABLE_X and TABLE_Y, not pixels.
struct Coin {
  int i, j;
};

// A cell relative to the rider: l counts sideways, negative on the left, and e counts cells ahead.
// (0, 1) is straight in front and (-1, 0) is the wall at the rider's left.
struct CaseVue {
  int l, e;
};

// One face of the corridor, far to near: its cell, corners with the hiding wall (0, 1) absent,
// shade, and the cells that must be empty for it to be seen.
struct Face {
  CaseVue cellule;
  // Order: upper left, upper right, lower right, lower left. coinsDeLaFace relies on it: 1 and 2
  // form the right edge, 0 and 3 the left.
  std::array<Coin, 4> coins;
  int ombre;
  std::array<CaseVue, 5> vides;
  // Number of entries of `vides` in use. The rest are zero, which reads as cell (0, 0), so a loop
  // must stop here and not at the array's size.
  int nbVides;
};

// The order is part of the data: nearer faces paint over farther ones. A face's number is its
// index plus one, and both the switch in coinsDeLaFace and the steps after faces 7, 18 and 25 in
// dessinerVue depend on it, so inserting or moving a row means renumbering them. Side and front
// faces of one cell are separate rows, e.g. (-1, 1) is face 21 (side) and face 23 (front).
constexpr std::array<Face, 27> FACES = {{
    {{-3, 3}, {{{0, 6}, {1, 6}, {1, 7}, {0, 7}}}, 6, {{{-3, 2}, {-2, 2}, {-2, 1}, {-1, 1}, {-1, 0}}}, 5},
    {{3, 3}, {{{12, 6}, {13, 6}, {13, 7}, {12, 7}}}, 6, {{{3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}}}, 5},
    {{-2, 3}, {{{1, 6}, {4, 6}, {4, 7}, {1, 7}}}, 6, {{{-2, 2}, {-1, 1}}}, 2},
    {{2, 3}, {{{9, 6}, {12, 6}, {12, 7}, {9, 7}}}, 6, {{{2, 2}, {1, 1}}}, 2},
    {{-1, 3}, {{{4, 6}, {6, 6}, {6, 7}, {4, 7}}}, 6, {{{0, 1}}}, 1},
    {{1, 3}, {{{7, 6}, {9, 6}, {9, 7}, {7, 7}}}, 6, {{{0, 1}}}, 1},
    {{0, 3}, {{{6, 6}, {7, 6}, {7, 7}, {6, 7}}}, 6, {{{0, 2}, {0, 1}}}, 2},
    {{-3, 2}, {{{0, 5}, {1, 6}, {1, 7}, {0, 8}}}, 5, {{{-2, 2}, {-2, 1}, {-1, 1}, {-1, 0}}}, 4},
    {{3, 2}, {{{12, 6}, {13, 5}, {13, 8}, {12, 7}}}, 5, {{{2, 2}, {2, 1}, {1, 1}, {1, 0}}}, 4},
    {{-2, 2}, {{{2, 3}, {4, 6}, {4, 7}, {2, 10}}}, 5, {{{-1, 2}, {-1, 1}}}, 2},
    {{2, 2}, {{{9, 6}, {11, 3}, {11, 10}, {9, 7}}}, 5, {{{1, 2}, {1, 1}}}, 2},
    {{-1, 2}, {{{5, 3}, {6, 6}, {6, 7}, {5, 10}}}, 5, {{{0, 2}, {0, 1}}}, 2},
    {{1, 2}, {{{7, 6}, {8, 3}, {8, 10}, {7, 7}}}, 5, {{{0, 2}, {0, 1}}}, 2},
    {{-2, 2}, {{{0, 3}, {2, 3}, {2, 10}, {0, 10}}}, 4, {{{-2, 1}, {-1, 1}, {-1, 0}}}, 3},
    {{2, 2}, {{{11, 3}, {13, 3}, {13, 10}, {11, 10}}}, 4, {{{2, 1}, {1, 1}, {1, 0}}}, 3},
    {{-1, 2}, {{{2, 3}, {5, 3}, {5, 10}, {2, 10}}}, 4, {{{-1, 1}}}, 1},
    {{1, 2}, {{{8, 3}, {11, 3}, {11, 10}, {8, 10}}}, 4, {{{1, 1}}}, 1},
    {{0, 2}, {{{5, 3}, {8, 3}, {8, 10}, {5, 10}}}, 4, {{{0, 1}}}, 1},
    {{-2, 1}, {{{0, 2}, {2, 3}, {2, 10}, {0, 11}}}, 3, {{{-1, 1}, {-1, 0}}}, 2},
    {{2, 1}, {{{11, 3}, {13, 2}, {13, 11}, {11, 10}}}, 3, {{{1, 1}, {1, 0}}}, 2},
    {{-1, 1}, {{{3, 1}, {5, 3}, {5, 10}, {3, 12}}}, 3, {{{0, 1}}}, 1},
    {{1, 1}, {{{8, 3}, {10, 1}, {10, 12}, {8, 10}}}, 3, {{{0, 1}}}, 1},
    {{-1, 1}, {{{0, 1}, {3, 1}, {3, 12}, {0, 12}}}, 2, {{{-1, 0}}}, 1},
    {{1, 1}, {{{10, 1}, {13, 1}, {13, 12}, {10, 12}}}, 2, {{{1, 0}}}, 1},
    {{0, 1}, {{{3, 1}, {10, 1}, {10, 12}, {3, 12}}}, 2, {}, 0},
    {{-1, 0}, {{{0, 0}, {3, 1}, {3, 12}, {0, 13}}}, 1, {}, 0},
    {{1, 0}, {{{10, 1}, {13, 0}, {13, 13}, {10, 12}}}, 1, {}, 0},
}};

// The corners that move with nearer walls: front faces three cells ahead cut short, and the depth-2
// walls cut at the edge of a wall straight ahead.
std::array<Coin, 4> coinsDeLaFace(int numero, std::array<Coin, 4> c, const Vue& vue, int f) {
  // 1 when a wall stands straight ahead, so that it can be used as an index shift: it covers
  // columns 25 to 175, the edges that the cut faces below must stop at.
  const int a = vue.occupee(f, 0, 1) ? 1 : 0;
  switch (numero) {
    case 3:
      // The right edge normally sits at column 51. A wall at (-1, 2) pulls it back to column 20,
      // where that wall's front begins; failing that, a wall straight ahead pulls it back to 25.
      // Face 4 mirrors this with 149, 180 and 175.
      c[1].i = c[2].i = vue.occupee(f, -1, 2) ? 2 : 4 - a;
      break;
    case 4:
      c[0].i = c[3].i = vue.occupee(f, 1, 2) ? 11 : 9 + a;
      break;
    case 5:
      // With (-1, 1) occupied the face starts at column 73, the far end of that wall's side,
      // instead of 51. Face 6 mirrors it at 127.
      c[0].i = c[3].i = vue.occupee(f, -1, 1) ? 5 : 4;
      break;
    case 6:
      c[1].i = c[2].i = vue.occupee(f, 1, 1) ? 8 : 9;
      break;
    case 10:
      // A slanted face has to change row as well as column to keep its slope. With a = 0 the far
      // edge runs from (51, 84) to (51, 116); with a = 1 it runs from (25, 76) to (25, 124). Face
      // 11 mirrors it.
      c[1] = {4 - a, 6 - 2 * a};
      c[2] = {4 - a, 7 + 2 * a};
      break;
    case 11:
      c[0] = {9 + a, 6 - 2 * a};
      c[3] = {9 + a, 7 + 2 * a};
      break;
    case 16:
      // The right edge moves from column 73 to 25 when a wall stands ahead.
      c[1].i = c[2].i = 5 - 2 * a;
      break;
    case 17:
      c[0].i = c[3].i = 8 + 2 * a;
      break;
    default:
      break;
  }
  return c;
}

// Lines of the other floor's walls, seen on the ceiling, by cell.
struct TraitAutreEtage {
  // Cell tested on the floor the rider is not on.
  CaseVue cellule;
  int u1, v1, u2, v2;
};

// Most cells have two lines, the diagonals of their tile in perspective: (0, 1) gives (73,
// 73)-(175, 25) and (127, 73)-(25, 25). Cells at the border of the view keep only the part that
// fits in it.
constexpr std::array<TraitAutreEtage, 23> TRAITS_AUTRE_ETAGE = {{
    {{-3, 2}, 0, 82, 17, 84},   {{-2, 2}, 0, 77, 51, 84},   {{-2, 2}, 17, 84, 20, 73},
    {{-1, 2}, 51, 84, 73, 73},  {{-1, 2}, 84, 84, 20, 73},  {{0, 2}, 84, 84, 127, 73},
    {{0, 2}, 116, 84, 73, 73},  {{1, 2}, 116, 84, 180, 73}, {{1, 2}, 149, 84, 127, 73},
    {{2, 2}, 149, 84, 200, 77}, {{2, 2}, 183, 84, 180, 73}, {{3, 2}, 200, 82, 183, 84},
    {{-2, 1}, 0, 70, 20, 73},   {{-1, 1}, 0, 53, 73, 73},   {{-1, 1}, 20, 73, 25, 25},
    {{0, 1}, 73, 73, 175, 25},  {{0, 1}, 127, 73, 25, 25},  {{1, 1}, 127, 73, 200, 53},
    {{1, 1}, 180, 73, 175, 25}, {{2, 1}, 200, 70, 180, 73}, {{-1, 0}, 25, 25, 0, 13},
    {{0, 0}, 25, 25, 28, 0},    {{0, 0}, 175, 25, 172, 0},
}};
// The mirror image of the (-1, 0) line above, drawn after the table.
constexpr TraitAutreEtage TRAIT_DROITE_0 = {{1, 0}, 175, 25, 200, 13};

// Spark figures in units (across -7..7, down -2..2); (1, 1) lifts the pen before the next point.
constexpr std::array<QPoint, 8> ECLAIR_1 = {
    {{-7, 0}, {-5, -2}, {-3, 2}, {-1, -1}, {2, 2}, {4, -2}, {6, 1}, {7, -1}}};
constexpr std::array<QPoint, 10> ECLAIR_2 = {
    {{-6, -2}, {-2, 0}, {-4, 0}, {0, 2}, {1, 1}, {2, -2}, {5, 0}, {3, 0}, {7, 2}, {6, 2}}};
// A marker and not a point of the figure, so no spark may have a real vertex at (1, 1).
constexpr QPoint LEVER_PLUME = {1, 1};

// x2 and y2 are exclusive, for the fill and the outline alike. drawRect with a one-pixel pen
// covers one pixel more than the width it is given, hence the - 1: corners 69 and 271 paint
// columns 69 to 270.
void rectangle(QPainter& peintre, int x1, int y1, int x2, int y2, const QColor& plume, const QColor& fond) {
  peintre.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), fond);
  peintre.setPen(plume);
  peintre.setBrush(Qt::NoBrush);
  peintre.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

QPoint coinVue(int p, Coin c) {
  return pointVue(p, TABLE_X[static_cast<size_t>(c.i)], TABLE_Y[static_cast<size_t>(c.j)]);
}

void dessinerMur(QPainter& peintre, int p, const std::array<Coin, 4>& c, int ombre, uint8_t contenu) {
  const QColor teinte = couleur(couleurFace(contenu, ombre));
  // Level top and upright right side: a front face. fillRect leaves out the right column and
  // bottom row, so a wall from 25 to 175 ends at 174. The slanted side faces go on to the polygon,
  // whose pen paints its edges too.
  if (c[0].j == c[1].j && c[1].i == c[2].i) {
    const QPoint a = coinVue(p, c[0]);
    const QPoint b = coinVue(p, c[2]);
    peintre.fillRect(QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()), teinte);
    return;
  }
  const std::array<QPoint, 4> points = {coinVue(p, c[0]), coinVue(p, c[1]), coinVue(p, c[2]),
                                        coinVue(p, c[3])};
  peintre.setPen(teinte);
  peintre.setBrush(teinte);
  peintre.drawPolygon(points.data(), 4);
}

// The scale follows the depth of the wall that carries the spark: 1 at three cells, 2 at two, 6 at
// one. At 6 the figure spans 84 pixels across, with a thicker pen.
void dessinerEclair(QPainter& peintre, int p, int echelle, commun::Aleatoire& alea) {
  QPen plume(echelle == 1 ? couleur(1) : couleur(15));
  plume.setWidth(echelle == 6 ? 3 : 1);
  peintre.setPen(plume);
  const std::span<const QPoint> figure =
      alea.Random(2) == 0 ? std::span<const QPoint>(ECLAIR_1) : std::span<const QPoint>(ECLAIR_2);
  // The origin is the centre of the 200 x 200 view, whose corner is at (70, 8) on the left and 319
  // pixels further on the right.
  const auto place = [&](QPoint u) { return QPoint(170 + 319 * p + echelle * u.x(), 108 + echelle * u.y()); };
  QPoint courant = place(figure[0]);
  bool leve = false;
  for (size_t i = 1; i < figure.size(); ++i) {
    if (figure[i] == LEVER_PLUME) {
      // The marker draws nothing and leaves `courant` alone; the next point then becomes the start
      // of a new stroke. In ECLAIR_2 this breaks the line between (0, 2) and (2, -2).
      leve = true;
      continue;
    }
    const QPoint suivant = place(figure[i]);
    if (!leve) peintre.drawLine(courant, suivant);
    courant = suivant;
    leve = false;
  }
}

void dessinerAutreEtage(QPainter& peintre, int p, const Vue& vue, int autre, int profondeur, bool auSol) {
  peintre.setPen(Qt::white);
  const auto trait = [&](const TraitAutreEtage& t) {
    if (t.cellule.e != profondeur || !vue.occupee(autre, t.cellule.l, t.cellule.e)) return;
    // The lines are stored for the ceiling. Seen from floor 1 the other floor lies below, so they
    // are flipped about the middle: v = 73 becomes 127 and v = 25 becomes 175.
    const int v1 = auSol ? 200 - t.v1 : t.v1;
    const int v2 = auSol ? 200 - t.v2 : t.v2;
    peintre.drawLine(pointVue(p, t.u1, v1), pointVue(p, t.u2, v2));
  };
  for (const TraitAutreEtage& t : TRAITS_AUTRE_ETAGE) trait(t);
  trait(TRAIT_DROITE_0);
}

// Segments of a digit cell as polygons in the cell, in filling order: top, middle, bottom, upper left,
// upper right, lower left, lower right.
const std::array<QPolygon, 7>& segments() {
  // Built on the first call and then shared. The index is the bit number in ALLUMES, so the two
  // orders must change together.
  static const std::array<QPolygon, 7> s = {
      QPolygon({QPoint(0, 0), QPoint(16, 0), QPoint(12, 4), QPoint(4, 4)}),
      QPolygon({QPoint(0, 10), QPoint(4, 8), QPoint(12, 8), QPoint(16, 10), QPoint(12, 12), QPoint(4, 12)}),
      QPolygon({QPoint(0, 20), QPoint(4, 16), QPoint(12, 16), QPoint(16, 20)}),
      QPolygon({QPoint(0, 0), QPoint(4, 4), QPoint(4, 8), QPoint(0, 10)}),
      QPolygon({QPoint(16, 0), QPoint(16, 10), QPoint(12, 8), QPoint(12, 4)}),
      QPolygon({QPoint(0, 10), QPoint(4, 12), QPoint(4, 16), QPoint(0, 20)}),
      QPolygon({QPoint(16, 10), QPoint(16, 20), QPoint(12, 16), QPoint(12, 12)}),
  };
  return s;
}

// Bit s of ALLUMES[digit]: segment s lit.
constexpr std::array<int, 10> ALLUMES = {0b1111101, 0b1010000, 0b0110111, 0b1010111, 0b1011010,
                                         0b1001111, 0b1101111, 0b1010001, 0b1111111, 0b1011111};

// Draws the outlines of all seven segments, lit or not, over a cell that spans 17 x 21 pixels,
// both ends included.
void contoursChiffre(QPainter& peintre, int x, int y) {
  peintre.setPen(couleur(14));
  peintre.setBrush(Qt::NoBrush);
  const QPolygon cadre({QPoint(x, y), QPoint(x + 16, y), QPoint(x + 16, y + 20), QPoint(x, y + 20)});
  peintre.drawPolygon(cadre);
  const QPolygon chemin({QPoint(x + 16, y), QPoint(x + 12, y + 4), QPoint(x + 12, y + 8),
                         QPoint(x + 16, y + 10), QPoint(x + 12, y + 12), QPoint(x + 12, y + 16),
                         QPoint(x + 4, y + 16), QPoint(x + 4, y + 12), QPoint(x, y + 10),
                         QPoint(x + 4, y + 8), QPoint(x + 4, y + 4), QPoint(x, y)});
  peintre.drawPolyline(chemin);
  peintre.drawLine(x, y + 20, x + 4, y + 16);
  peintre.drawLine(x + 12, y + 16, x + 16, y + 20);
  // Rows y + 4, y + 8 and y + 12: the lower edge of the top segment and both edges of the middle
  // one. The edge at y + 16 is already in `chemin`.
  for (int k = 1; k <= 3; ++k) peintre.drawLine(x + 4, y + 4 * k, x + 12, y + 4 * k);
}

// Left edges of tens, units, tenths and hundredths. The wider gap after the units leaves room for
// the decimal point at column 328.
constexpr std::array<int, 4> X_DISTANCE = {289, 309, 333, 353};
constexpr int Y_DISTANCE = 188;

}  // namespace

QColor couleur(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
// The index is not checked: it must lie within TABLE_COULEURS.
QColor couleur(int indice) { return couleur(TABLE_COULEURS[static_cast<size_t>(indice)]); }

void dessinerCadresCarte(QPainter& peintre, const Partie& partie) {
  // Whole pixels per cell, so the frame shrinks to fit the board: 12 columns give cells of 13
  // pixels and a map 156 wide, not 160. The board must have at least one column and one row, even
  // before the first game, since dessinerEcran draws the frames then too.
  const int cw = 160 / partie.colonnes();
  const int ch = 120 / partie.lignes();
  const int w = partie.colonnes() * cw;
  const int h = partie.lignes() * ch;
  // The black fill wipes whatever the map showed; cubes and trails have to be painted again
  // afterwards.
  rectangle(peintre, 248, 218, 251 + w, 221 + h, Qt::white, Qt::black);
  rectangle(peintre, 249, 219, 250 + w, 220 + h, Qt::white, Qt::black);
}

void dessinerCadres(QPainter& peintre, const Partie& partie) {
  dessinerCadresCarte(peintre, partie);
  // These frames fill the views with black, so they come before dessinerVue.
  for (int p = 0; p < 2; ++p) rectangle(peintre, 69 + 319 * p, 7, 271 + 319 * p, 209, Qt::white, Qt::black);
}

QString libelleCap(int capVue) {
  switch (capVue) {
    case 1:
      return QStringLiteral("NORD");
    case 2:
      return QStringLiteral("EST");
    case 3:
      return QStringLiteral("SUD");
    case 4:
      return QStringLiteral("OUEST");
    default:
      return {};
  }
}

void dessinerVue(QPainter& peintre, const Partie& partie, int p, commun::Aleatoire& alea) {
  Vue vue;
  // Must come before any test of `vue`: the walls are all looked up in it.
  vue.remplir(partie, p);
  const Coureur& coureur = partie.coureur(p);
  const int f = coureur.etage;
  const int autre = 1 - f;
  const bool auSol = f == 1;
  rectangle(peintre, 70 + 319 * p, 8, 270 + 319 * p, 208, Qt::white, Qt::black);

  const auto eclairPuisAutreEtage = [&](bool peinte, int echelle, int profondeur) {
    // The draw happens only when the wall straight ahead was painted, so the number of values
    // taken from `alea` depends on the position. 15 of the 100 values from 0 to 99 are multiples
    // of 7.
    if (peinte && alea.Random(100) % 7 == 0) dessinerEclair(peintre, p, echelle, alea);
    dessinerAutreEtage(peintre, p, vue, autre, profondeur, auSol);
  };
  // A face is painted when its cell is occupied and all its `vides` cells are empty on the rider's
  // floor. With walls at (0, 1) and (0, 3), face 7 is dropped because (0, 1) is occupied, and face
  // 25 is painted.
  for (size_t n = 0; n < FACES.size(); ++n) {
    const Face& face = FACES[n];
    bool peinte = vue.occupee(f, face.cellule.l, face.cellule.e);
    for (int k = 0; k < face.nbVides && peinte; ++k)
      if (vue.occupee(f, face.vides[static_cast<size_t>(k)].l, face.vides[static_cast<size_t>(k)].e))
        peinte = false;
    if (peinte)
      dessinerMur(peintre, p, coinsDeLaFace(static_cast<int>(n) + 1, face.coins, vue, f), face.ombre,
                  vue.at(f, face.cellule.l, face.cellule.e));
    // The other floor's lines are drawn between the layers, far to near, so that nearer walls
    // cover them: depth 2 after the fronts three cells ahead, depth 1 after those two cells ahead,
    // depth 0 before the two walls beside the rider.
    if (n + 1 == 7) eclairPuisAutreEtage(peinte, 1, 2);
    if (n + 1 == 18) eclairPuisAutreEtage(peinte, 2, 1);
    if (n + 1 == 25) eclairPuisAutreEtage(peinte, 6, 0);
  }

  // The label comes last, on its own black box, because walls may have painted there.
  const QRect etiquette(147 + 319 * p, 192, 43, 13);
  peintre.fillRect(etiquette, Qt::black);
  QFont police = peintre.font();
  police.setPixelSize(11);
  police.setBold(true);
  peintre.setFont(police);
  peintre.setPen(p == 0 ? QColor(180, 120, 60) : QColor(60, 120, 180));
  peintre.drawText(etiquette, Qt::AlignCenter, libelleCap(coureur.capVue));
}

void dessinerCadreChiffre(QPainter& peintre, int x, int y) {
  rectangle(peintre, x, y, x + 17, y + 21, Qt::black, Qt::black);
  contoursChiffre(peintre, x, y);
}

void dessinerChiffre(QPainter& peintre, int x, int y, int chiffre, const QColor& c) {
  // A value outside 0 to 9 lights nothing and blanks the digit. Digit 1 is 0b1010000: bits 4 and
  // 6, the upper right and lower right segments.
  const int allumes = chiffre >= 0 && chiffre < 10 ? ALLUMES[static_cast<size_t>(chiffre)] : 0;
  peintre.setPen(Qt::NoPen);
  for (size_t s = 0; s < 7; ++s) {
    // Dark segments are painted black, not skipped; otherwise the previous digit would show
    // through.
    peintre.setBrush((allumes >> s) & 1 ? c : QColor(Qt::black));
    peintre.drawPolygon(segments()[s].translated(x, y));
  }
  // The outlines stay in the frame colour, as the cell was drawn.
  contoursChiffre(peintre, x, y);
}

void dessinerCellulesChiffres(QPainter& peintre) {
  // The decimal point: two pixels by two, so its white outline is the whole square.
  rectangle(peintre, 328, 205, 330, 207, Qt::white, Qt::black);
  for (int i = 0; i < 2; ++i) {
    // Same positions as in dessinerTableauScore: one row per set, 32 pixels apart, the left rider
    // in the first column.
    for (int j = 0; j < NB_SETS; ++j) dessinerCadreChiffre(peintre, 299 + 44 * i, 8 + 32 * j);
    dessinerCadreChiffre(peintre, 160 + 320 * i, 240);
  }
  for (int x : X_DISTANCE) dessinerCadreChiffre(peintre, x, Y_DISTANCE);
}

void dessinerTableauScore(QPainter& peintre, const Partie& partie) {
  for (int j = 0; j < NB_SETS; ++j) {
    dessinerChiffre(peintre, 299, 8 + 32 * j, partie.jeux(0, j), couleur(7));
    dessinerChiffre(peintre, 343, 8 + 32 * j, partie.jeux(1, j), couleur(10));
  }
  dessinerChiffre(peintre, 160, 240, partie.points(0), Qt::white);
  dessinerChiffre(peintre, 480, 240, partie.points(1), Qt::white);
}

void dessinerDistance(QPainter& peintre, double distance) {
  // From 100 on, the tens come to 10, which dessinerChiffre leaves dark, and the other three
  // digits show 0.
  const double d = std::min(distance, 100.0);
  // Digits are cut off, not rounded: 45.625 gives 4, then 5 from 5.625, then 6 from 0.625, then 2
  // from the 0.025 left, shown as 45.62.
  const int dizaines = static_cast<int>(std::trunc(d / 10));
  const double reste = d - 10.0 * dizaines;
  const int unites = static_cast<int>(std::trunc(reste));
  const double fraction = reste - unites;
  const int dixiemes = static_cast<int>(std::trunc(10 * fraction));
  const int centiemes = static_cast<int>(std::trunc((fraction - dixiemes / 10.0) * 100));
  const std::array<int, 4> chiffres = {dizaines, unites, dixiemes, centiemes};
  for (size_t i = 0; i < 4; ++i) dessinerChiffre(peintre, X_DISTANCE[i], Y_DISTANCE, chiffres[i], Qt::white);
}

// Bit 0 of `masque` is the left view and bit 1 the right, so 3 flashes both. The square covers the
// white frame as well as the view.
void dessinerEclatCollision(QPainter& peintre, int masque, int rouge) {
  const QColor c(rouge, 0, 0);
  if (masque & 1) peintre.fillRect(QRect(69, 7, 202, 202), c);
  if (masque & 2) peintre.fillRect(QRect(388, 7, 202, 202), c);
}

void dessinerCaseCarte(QPainter& peintre, const Partie& partie, const CaseCarte& c) {
  const int cw = 160 / partie.colonnes();
  const int ch = 120 / partie.lignes();
  // One pixel is left free on the right and below as a grid line. On an 80 x 60 board the cells
  // are 2 x 2 and a single pixel is painted; with more than 80 columns the width would fall to
  // zero.
  peintre.fillRect(QRect(250 + c.x * cw, 220 + c.y * ch, cw - 1, ch - 1), couleur(c.couleur));
}

void dessinerCubesCarte(QPainter& peintre, const Partie& partie) {
  for (int x = 0; x < partie.colonnes(); ++x)
    for (int y = 0; y < partie.lignes(); ++y) {
      // One map cell stands for both floors: where each has a cube, the one on floor 1 gives the
      // colour.
      if (partie.grille(1, x, y) == CUBE)
        dessinerCaseCarte(peintre, partie, {x, y, 1});
      else if (partie.grille(0, x, y) == CUBE)
        dessinerCaseCarte(peintre, partie, {x, y, 6});
    }
}

// A full repaint, but without map contents: neither cubes nor trails are put back here. The order
// matters, since the cells and frames clear their area before digits and views are drawn in it.
void dessinerEcran(QPainter& peintre, const Partie& partie, commun::Aleatoire& alea) {
  peintre.fillRect(QRect(0, 0, LARGEUR_ECRAN, HAUTEUR_ECRAN), Qt::black);
  dessinerCellulesChiffres(peintre);
  dessinerTableauScore(peintre, partie);
  dessinerCadres(peintre, partie);
  // Before the first game the views stay black and the distance cells stay unlit.
  if (partie.etat() == Etat::AucunePartie) return;
  for (int p = 0; p < 2; ++p) dessinerVue(peintre, partie, p, alea);
  dessinerDistance(peintre, partie.distance());
}

QImage dessinerSquelette() {
  // 201 and not 200, because corner coordinate 200 is itself a drawn pixel.
  QImage image(201, 201, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter peintre(&image);
  peintre.setPen(Qt::white);
  peintre.setBrush(Qt::NoBrush);
  // The outline of every face the corridor can show, with nothing standing straight ahead.
  for (const Face& face : FACES) {
    // Corners straight from the table, without coinsDeLaFace, so no edge is shifted for a nearer
    // wall.
    std::array<QPoint, 4> points;
    for (size_t k = 0; k < 4; ++k)
      points[k] = QPoint(TABLE_X[static_cast<size_t>(face.coins[k].i)],
                         TABLE_Y[static_cast<size_t>(face.coins[k].j)]);
    peintre.drawPolygon(points.data(), 4);
  }
  return image;
}

}  // namespace zerd3dw
