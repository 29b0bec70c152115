// Painting of the board and the panel, and the geometry the mouse shares with it.
#include "ui/zone_plateau.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "engine/edition.h"
#include "qt/application.h"

namespace htwoc {

namespace {

// Indexed by street group, 0 to 8. peindreCase indexes it directly with the result of groupeRue,
// so that result must stay in this range; couleurGroupe clamps its argument first.
const std::array<QColor, 9> COULEURS_GROUPES{QColor(128, 128, 128), QColor(64, 0, 128),  QColor(0, 255, 255),
                                             QColor(255, 0, 255),   QColor(255, 128, 0), QColor(255, 0, 0),
                                             QColor(255, 255, 0),   QColor(0, 255, 0),   QColor(0, 0, 255)};
const QColor VERT_PLATEAU(0, 128, 0);

// Sized in pixels rather than points, so the text keeps its proportion to the fixed pixel geometry
// of the squares.
QFont policePlateau() {
  QFont f(commun::familleSubstituee(QStringLiteral("Small Fonts")));
  f.setPixelSize(8);
  return f;
}

QFont policeSysteme() {
  QFont f;
  f.setPixelSize(12);
  f.setBold(true);
  return f;
}

// Turns one mouse coordinate into a column or row from 0 to 10. The two border bands are
// open-ended, so a coordinate beyond the board still gives 0 or 10. Between them the bands are 37
// pixels wide: 53 to 89 gives 1, 90 gives 2, and 377 gives (377 - 53) / 37 + 1 = 9.
int colonneOuRangee(int v) {
  if (v <= 52) return 0;
  if (v >= 378) return 10;
  return (v - 53) / 37 + 1;
}

// Light on the left and top with dark on the right and bottom looks raised; swapping the two pens
// looks sunken. The panel uses the raised form for the current player.
void cadre3D(QPainter& p, int gauche, int haut, int droite, int bas, bool releve) {
  p.setPen(releve ? Qt::white : Qt::black);
  p.drawLine(gauche, bas, gauche, haut);
  p.drawLine(gauche, haut, droite, haut);
  p.setPen(releve ? Qt::black : Qt::white);
  p.drawLine(droite, haut, droite, bas);
  p.drawLine(droite, bas, gauche, bas);
}

// The pictures are drawn rather than loaded: a pawn is a disc of its colour.
void dessinerPion(QPainter& p, QPoint centre, const QColor& couleur) {
  p.setPen(Qt::black);
  p.setBrush(couleur);
  p.drawEllipse(centre, 6, 6);
  // The painter is shared by the whole repaint. A brush left set here would fill the next
  // rectangle drawn, including the panel outline.
  p.setBrush(Qt::NoBrush);
}

// The board font is narrower than any font found here: a line too wide for its square is squeezed
// horizontally rather than cut.
void texteAjuste(QPainter& p, const QRect& r, int drapeaux, const QString& texte) {
  // Measured with the painter's current font, so the caller must set the font before calling.
  const QFontMetrics fm(p.font());
  const QStringList lignes = texte.split(QLatin1Char('\n'));
  const int n = static_cast<int>(lignes.size());
  // Lines closer together when they would not fit the height.
  const int pas = std::max(1, std::min(fm.lineSpacing(), r.height() / std::max(n, 1)));
  // With three lines in a box 20 pixels high, the step is at most 20 / 3 = 6 and the total 18, so
  // vertical centring starts one pixel down.
  const int total = pas * n;
  int y = r.top();
  if (drapeaux & Qt::AlignVCenter)
    y = r.top() + (r.height() - total) / 2;
  else if (drapeaux & Qt::AlignBottom)
    y = r.bottom() + 1 - total;
  // Only the vertical flags of the caller count, and they have already set y. Horizontally a line
  // is centred whatever was asked.
  for (const QString& l : lignes) {
    const int large = fm.horizontalAdvance(l);
    const QRect ligne(r.left(), y, r.width(), pas);
    if (large <= r.width()) {
      p.drawText(ligne, Qt::AlignHCenter | Qt::AlignVCenter, l);
    } else {
      const double k = static_cast<double>(r.width()) / large;
      p.save();
      p.translate(r.left(), y);
      p.scale(k, 1);
      p.drawText(QRectF(0, 0, r.width() / k, pas), Qt::AlignHCenter | Qt::AlignVCenter, l);
      p.restore();
    }
    y += pas;
  }
}

}  // namespace

QColor couleurGroupe(int groupe) { return COULEURS_GROUPES[static_cast<size_t>(std::clamp(groupe, 0, 8))]; }

// Pawn colours run from 1 to 6, with black for 0. Values outside the range are clamped to the
// nearest end.
QColor couleurJoueur(int pion) {
  static const std::array<QColor, 7> c{QColor(0, 0, 0),     QColor(0, 0, 255), QColor(0, 255, 0),
                                       QColor(0, 255, 255), QColor(255, 0, 0), QColor(255, 0, 255),
                                       QColor(255, 255, 0)};
  return c[static_cast<size_t>(std::clamp(pion, 0, 6))];
}

// Square 0 is the bottom right corner, and the numbers run left along the bottom, up the left
// side, right along the top and down the right side. Corners are 54 pixels deep and wide, the
// others 36 along the side, so a side measures 54 + 9 * 36 + 54 = 432. Here g, h, d and b are the
// left, top, right and bottom edges, the last two exclusive.
QRect rectangleCase(int k) {
  const int s = k / 10, j = k % 10;
  int g = 0, h = 0, d = 0, b = 0;
  switch (s) {
    case 0:
      d = (j == 0 ? 432 : 414) - 36 * j;
      g = d - 36 - (j == 0 ? 18 : 0);
      h = 378;
      b = 432;
      break;
    case 1:
      b = 432 - (j == 0 ? 0 : 18) - 36 * j;
      h = b - 36 - (j == 0 ? 18 : 0);
      g = 0;
      d = 54;
      break;
    case 2:
      g = (j == 0 ? 0 : 18) + 36 * j;
      d = g + 36 + (j == 0 ? 18 : 0);
      h = 0;
      b = 54;
      break;
    default:
      h = (j == 0 ? 0 : 18) + 36 * j;
      b = h + 36 + (j == 0 ? 18 : 0);
      g = 378;
      d = 432;
      break;
  }
  // A QRect built from two points includes both, hence the -1. Square 1 has g = 342 and d = 378
  // and covers x from 342 to 377, a width of 36.
  return QRect(QPoint(g, h), QPoint(d - 1, b - 1));
}

// Returns -1 inside the ring of squares. The order of the tests settles the corners: column 10,
// row 10 gives 0; column 0, row 10 falls to the second test and gives 10; column 0, row 0 gives
// 20; column 10, row 0 reaches the last line and gives 30.
int caseSousPoint(int x, int y) {
  const int c = colonneOuRangee(x), r = colonneOuRangee(y);
  if (c != 0 && c != 10 && r != 0 && r != 10) return -1;
  if (r == 10 && c != 0) return 10 - c;
  if (c == 0 && r != 0) return 20 - r;
  if (r == 0 && c < 10) return 20 + c;
  return 30 + r;  // column 10, row below 10
}

// Gives the panel row, 0 to 5, or -1 outside the rows. The span from 98 to 313 holds six bands of
// 36 pixels, each starting 4 pixels above the row that peindrePanneau draws at 102 + 36 * row. The
// result is a rank on screen, which joueurDeLigne turns into a player.
int ligneSousPoint(int x, int y) {
  if (x <= 77 || x >= 354 || y <= 97 || y >= 314) return -1;
  return (y - 98) / 36;
}

// Breaks a name at a space or hyphen when the current line already has more than 5 characters or
// the next word has at least 6. "Rue Lecourbe" breaks before its long second word; "Rue de
// Vaugirard" keeps "Rue de" together, then breaks because that line has 6 characters. A space is
// replaced by the break, a hyphen stays at the end of the line.
QString couperNom(const QString& nom, int* lignes) {
  QString res;
  int n = 1, longueur = 0;
  for (qsizetype i = 0; i < nom.size(); ++i) {
    const QChar ch = nom[i];
    if (ch == u' ' || ch == u'-') {
      qsizetype fin = i + 1;
      while (fin < nom.size() && nom[fin] != u' ' && nom[fin] != u'-') ++fin;
      if (longueur > 5 || fin - i >= 7) {
        res += ch == u'-' ? QStringLiteral("-\n") : QStringLiteral("\n");
        ++n;
        longueur = 0;
        continue;
      }
    }
    res += ch;
    ++longueur;
  }
  // The line count is optional: a null pointer is accepted.
  if (lignes) *lignes = n;
  return res;
}

ZonePlateau::ZonePlateau(const Partie& partie, QWidget* parent) : QWidget(parent), partie_(partie) {
  setFixedSize(COTE_PLATEAU, COTE_PLATEAU);
  // Without tracking, Qt sends move events only while a button is held, and the cursor would not
  // change on hover.
  setMouseTracking(true);
  // Tells Qt not to erase the background first, so paintEvent must cover the whole widget; its
  // initial fill does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Player order until the first painting of the panel sorts it.
  for (int i = 0; i < NB_JOUEURS_MAX; ++i) ordre_[static_cast<size_t>(i)] = i;
}

void ZonePlateau::definirAnimation(int joueur, int caseJeu) {
  animationJoueur_ = joueur;
  animationCase_ = caseJeu;
  update();
}

// Reads the order left by the last panel painting, so a click hits the player shown on that row.
// Returns -1 when no game is shown or the row has no player.
int ZonePlateau::joueurDeLigne(int ligne) const {
  if (!partieVisible || ligne < 0 || ligne >= partie_.etat().nbJoueurs) return -1;
  return ordre_[static_cast<size_t>(ligne)];
}

// During an animation the moving pawn is drawn on the animated square instead of the one in the
// game state. An animation player that matches no index leaves every pawn on its real square.
int ZonePlateau::caseDuJoueur(int j) const {
  return j == animationJoueur_ ? animationCase_ : partie_.joueur(j).caseActuelle;
}

// The ownership marks lie inside the panel's area, so the panel, painted last, must draw its frame
// without a fill or it would hide them.
void ZonePlateau::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VERT_PLATEAU);
  for (int k = 0; k < NB_CASES; ++k) peindreMarque(p, k);
  for (int k = 0; k < NB_CASES; ++k) peindreCase(p, k);
  peindrePanneau(p);
}

// Draws a triangle in the owner's colour, its tip 2 pixels from the square and its base toward the
// middle of the board. For square 1, with centre x 359 and top 378, the points are (359, 376),
// (367, 368) and (351, 368).
void ZonePlateau::peindreMarque(QPainter& p, int k) {
  const Parcours& c = partie_.plateau()[k];
  if (!c.achetable() || c.proprietaire == 0) return;
  const QRect r = rectangleCase(k);
  const QPoint centre = r.center();
  QPoint base;
  std::array<QPoint, 3> d;
  switch (k / 10) {
    case 0:
      base = {centre.x(), r.top() - 2};
      d = {QPoint(0, 0), QPoint(8, -8), QPoint(-8, -8)};
      break;
    case 1:
      base = {r.right() + 2, centre.y()};
      d = {QPoint(0, 0), QPoint(8, 8), QPoint(8, -8)};
      break;
    case 2:
      base = {centre.x(), r.bottom() + 2};
      d = {QPoint(0, 0), QPoint(-8, 8), QPoint(8, 8)};
      break;
    default:
      base = {r.left() - 2, centre.y()};
      d = {QPoint(0, 0), QPoint(-8, -8), QPoint(-8, 8)};
      break;
  }
  QPolygon tri;
  for (const QPoint& o : d) tri << base + o;
  // Owners are numbered from 1, with 0 for none, while players are indexed from 0.
  const QColor couleur = couleurJoueur(partie_.joueur(c.proprietaire - 1).pion);
  p.setPen(Qt::black);
  // A mortgaged property is hatched instead of filled.
  p.setBrush(c.hypotheque ? QBrush(couleur, Qt::DiagCrossPattern) : QBrush(couleur));
  p.drawPolygon(tri);
  p.setBrush(Qt::NoBrush);
}

void ZonePlateau::peindreCase(QPainter& p, int k) {
  const Plateau& plateau = partie_.plateau();
  const Parcours& c = plateau[k];
  const QRect r = rectangleCase(k);
  const int s = k / 10;
  const bool blanc = k == miseEnValeur_;
  p.setPen(blanc ? Qt::white : Qt::black);
  p.setBrush(QColor(192, 220, 192));
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
  p.setFont(policePlateau());
  p.setPen(Qt::black);
  const QRect interieur = r.adjusted(1, 2, -1, -1);
  const QString nom = QString::fromStdString(plateau.nomCase(k));
  switch (c.genre) {
    case Genre::Coin: {
      int lignes = 0;
      const QString texte = couperNom(nom, &lignes);
      texteAjuste(p, interieur, Qt::AlignHCenter | Qt::AlignTop, texte);
      // This corner also shows the pot, in a strip 14 pixels high at its bottom.
      if (k == 20) {
        QRect bas = interieur;
        bas.setTop(bas.bottom() - 13);
        texteAjuste(p, bas, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("F %1").arg(plateau.cagnotte));
      }
      break;
    }
    case Genre::Rue: {
      // The colour band is 16 pixels deep on the edge facing the middle of the board. Each setter
      // moves one edge and leaves the other three in place.
      QRect bande = r.adjusted(1, 1, -1, -1);
      switch (s) {
        case 0:
          bande.setBottom(bande.top() + 15);
          break;
        case 1:
          bande.setLeft(bande.right() - 15);
          break;
        case 2:
          bande.setTop(bande.bottom() - 15);
          break;
        default:
          bande.setRight(bande.left() + 15);
          break;
      }
      p.setPen(blanc ? Qt::white : Qt::black);
      p.setBrush(COULEURS_GROUPES[static_cast<size_t>(plateau.groupeRue(k))]);
      p.drawRect(bande);
      p.setBrush(Qt::NoBrush);
      const bool horizontal = s == 0 || s == 2;
      // The HOTEL value is a marker, not a count: it draws one block, while other values draw that
      // many houses.
      if (c.constructions == HOTEL) {
        p.setPen(Qt::black);
        p.setBrush(Qt::red);
        p.drawRect(horizontal ? QRect(bande.left() + 4, bande.top() + 3, 24, 9)
                              : QRect(bande.left() + 3, bande.top() + 4, 9, 24));
      } else {
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 160, 0));
        // Houses are 6 pixels wide at a step of 7, so four start at offsets 3, 10, 17 and 24 and
        // fit the 34 pixels of the band.
        for (int i = 0; i < c.constructions; ++i)
          p.drawRect(horizontal ? QRect(bande.left() + 7 * i + 3, bande.top() + 4, 6, 6)
                                : QRect(bande.left() + 4, bande.top() + 7 * i + 3, 6, 6));
      }
      p.setBrush(Qt::NoBrush);
      QRect reste = interieur;
      switch (s) {
        case 0:
          reste.setTop(bande.bottom() + 1);
          break;
        case 1:
          reste.setRight(bande.left() - 1);
          break;
        case 2:
          reste.setBottom(bande.top() - 1);
          break;
        default:
          reste.setLeft(bande.right() + 1);
          break;
      }
      int lignes = 0;
      const QString texte = couperNom(nom, &lignes);
      p.setPen(Qt::black);
      texteAjuste(p, reste, Qt::AlignCenter, texte);
      break;
    }
    case Genre::Gare: {
      // Assumes a first word of four letters and a separator, as in "Gare Montparnasse": the first
      // four characters go at the top and the fifth is dropped.
      const QString tete = nom.left(4);
      QString reste = nom.mid(5);
      if (reste == QStringLiteral("Montparnasse")) reste = QStringLiteral("Mont-\nparnasse");
      texteAjuste(p, interieur, Qt::AlignHCenter | Qt::AlignTop, tete);
      texteAjuste(p, interieur, Qt::AlignHCenter | Qt::AlignBottom, reste);
      p.setPen(Qt::black);
      p.setBrush(Qt::darkGray);
      p.drawRect(QRect(r.center() - QPoint(7, 4), QSize(14, 8)));
      p.setBrush(Qt::NoBrush);
      break;
    }
    case Genre::Compagnie: {
      p.setBrush(k == 12 ? QColor(255, 255, 128) : QColor(128, 200, 255));
      p.drawEllipse(r.center(), 8, 8);
      p.setBrush(Qt::NoBrush);
      texteAjuste(p, interieur, Qt::AlignHCenter | Qt::AlignTop,
                  k == 12 ? QStringLiteral("⚡") : QStringLiteral("~"));
      break;
    }
    case Genre::Taxe: {
      int lignes = 0;
      texteAjuste(p, interieur, Qt::AlignHCenter | Qt::AlignVCenter, couperNom(nom, &lignes));
      break;
    }
    case Genre::Carte: {
      const bool chance = c.parametre == 1;
      p.setBrush(chance ? QColor(255, 160, 64) : QColor(96, 160, 255));
      p.drawRect(QRect(r.center() - QPoint(8, 10), QSize(16, 20)));
      p.setBrush(Qt::NoBrush);
      texteAjuste(p, QRect(r.center() - QPoint(8, 10), QSize(16, 20)), Qt::AlignCenter,
                  chance ? QStringLiteral("?") : QStringLiteral("$"));
      break;
    }
  }
  // Without a visible game the bare board is still drawn, but no statistics or pawns.
  if (!partieVisible) return;
  if (modeStatistiques != 0) {
    p.setFont(policeSysteme());
    const QRect zone(r.left(), r.center().y() - 4, r.width(), 16);
    const QString texte = texteStatistique(k);
    p.setPen(Qt::black);  // a shadow keeps the white figure readable on the light squares
    p.drawText(zone.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, texte);
    p.setPen(Qt::white);
    p.drawText(zone, Qt::AlignHCenter | Qt::AlignTop, texte);
  }
  // Pawns, moved 8 pixels toward the edge; the higher colour drawn last.
  QPoint centre = r.center();
  // Indexed by side of the board. Pawns on the same square share one centre, so the last one drawn
  // covers the others.
  static const std::array<QPoint, 4> vers{QPoint(0, 8), QPoint(-8, 0), QPoint(0, -8), QPoint(8, 0)};
  centre += vers[static_cast<size_t>(s)];
  for (int couleur = 1; couleur <= NB_JOUEURS_MAX; ++couleur)
    for (int j = 0; j < partie_.etat().nbJoueurs; ++j) {
      const Joueur& J = partie_.joueur(j);
      if (!J.enFaillite && J.pion == couleur && caseDuJoueur(j) == k)
        dessinerPion(p, centre, couleurJoueur(couleur));
    }
}

// Adds up the landings of the chosen player, or of all players, then formats the figure for one
// square: the raw count in mode 123, a percentage in mode 124, and the rank in any other nonzero
// mode.
QString ZonePlateau::texteStatistique(int k) const {
  if (modeStatistiques == 0 || !partieVisible) return {};
  std::array<int64_t, NB_CASES> arrets{};
  for (int j = 0; j < partie_.etat().nbJoueurs; ++j)
    if (statistiquesTous || j == joueurStatistiques)
      for (int c = 0; c < NB_CASES; ++c)
        arrets[static_cast<size_t>(c)] += partie_.joueur(j).arrets[static_cast<size_t>(c)];
  const int64_t n = arrets[static_cast<size_t>(k)];
  if (modeStatistiques == 123) return QString::number(n);
  if (modeStatistiques == 124) {
    int64_t total = 0;
    for (int64_t a : arrets) total += a;
    // With 3 landings out of 40 this gives 7.5. Before any landing the total is zero, and the test
    // avoids dividing by it.
    return QString::number(total ? static_cast<double>(n) * 100.0 / static_cast<double>(total) : 0.0, 'f', 1);
  }
  // Equal counts share a rank: counts of 9, 7, 7 and 2 rank 1, 2, 2 and 4.
  int place = 1;
  for (int64_t a : arrets)
    if (a > n) ++place;
  return QString::number(place);
}

// Besides painting, this sorts ordre_, which the mouse handlers rely on through joueurDeLigne.
void ZonePlateau::peindrePanneau(QPainter& p) {
  const TextesFenetres& tu = partie_.edition().fenetres;
  const QRect panneau(54, 54, 324, 324);
  p.setPen(Qt::black);
  p.drawRect(panneau);
  if (!partieVisible) {
    p.setFont(policeSysteme());
    p.setPen(Qt::white);
    p.drawText(panneau, Qt::AlignCenter, tu.titrePlateau);
    return;
  }
  const EtatJeu& e = partie_.etat();
  const int n = e.nbJoueurs;
  std::array<int, NB_JOUEURS_MAX> place{};
  std::array<int32_t, NB_JOUEURS_MAX> richesse{};
  for (int j = 0; j < n; ++j) {
    const Joueur& J = partie_.joueur(j);
    richesse[static_cast<size_t>(j)] = J.especes + nature(J, partie_.plateau());
  }
  for (int j = 0; j < n; ++j) {
    // The place is the number of richer players, so 0 is the leader and ties share a place.
    int pl = 0;
    for (int o = 0; o < n; ++o)
      if (o != j && richesse[static_cast<size_t>(o)] > richesse[static_cast<size_t>(j)]) ++pl;
    const Joueur& J = partie_.joueur(j);
    // A bankrupt player keeps the recorded final place, which counts from 1, instead of one
    // computed from wealth.
    if (J.enFaillite && J.placeFinale > 0) pl = J.placeFinale - 1;
    place[static_cast<size_t>(j)] = pl;
  }
  // Restarting from player order, together with the stable sort, keeps tied players in the same
  // order at each repaint. Only the first n entries take part.
  for (int j = 0; j < n; ++j) ordre_[static_cast<size_t>(j)] = j;
  std::stable_sort(ordre_.begin(), ordre_.begin() + n, [&](int a, int b) {
    return place[static_cast<size_t>(a)] < place[static_cast<size_t>(b)];
  });
  const int g = panneau.left();
  p.setFont(policeSysteme());
  p.setPen(Qt::black);
  const int yTete = panneau.top() + 28;
  p.drawText(QRect(g + 64, yTete, 90, 16), Qt::AlignLeft, tu.colNom);
  p.drawText(QRect(g + 134, yTete, 90, 16), Qt::AlignRight, tu.colSoma);
  p.drawText(QRect(g + 196, yTete, 100, 16), Qt::AlignRight, tu.colRiquessa);
  for (int r = 0; r < n; ++r) {
    const int j = ordre_[static_cast<size_t>(r)];
    const Joueur& J = partie_.joueur(j);
    // Rows start at 102 and follow every 36 pixels. A sixth row ends at 282 + 32 = 314, just above
    // the play time at 319.
    const int haut = panneau.top() + 48 + 36 * r;
    const bool courant = j == e.courant;
    if (!J.enFaillite) {
      p.setPen(Qt::black);
      p.setBrush(couleurJoueur(J.pion));
      p.drawRect(g + 24, haut, 31, 31);
      p.setBrush(Qt::NoBrush);
      if (J.automate) p.drawText(QRect(g + 24, haut, 32, 32), Qt::AlignCenter, QStringLiteral("A"));
      // The letter is repeated once for each card held, so two cards show "pp".
      if (J.cartesSortie)
        p.drawText(QRect(g + 24, haut, 30, 30), Qt::AlignRight | Qt::AlignBottom,
                   QString(J.nombreCartesSortie(), QLatin1Char('p')));
    }
    cadre3D(p, g + 60, haut, g + 156, haut + 32, courant);
    cadre3D(p, g + 160, haut, g + 228, haut + 32, courant);
    cadre3D(p, g + 232, haut, g + 300, haut + 32, courant);
    p.setPen(courant ? Qt::white : Qt::black);
    const QString nom = QString::fromStdString(J.nom);
    p.drawText(QRect(g + 64, haut + 8, 90, 16), Qt::AlignLeft,
               p.fontMetrics().elidedText(nom, Qt::ElideRight, 90));
    const QString soma = J.enFaillite ? tu.falhida : QString::number(J.especes);
    const QString riq = J.enFaillite ? tu.falhida : QString::number(richesse[static_cast<size_t>(j)]);
    p.drawText(QRect(g + 162, haut + 8, 62, 16), Qt::AlignRight, soma);
    p.drawText(QRect(g + 234, haut + 8, 62, 16), Qt::AlignRight, riq);
  }
  // Play time and, with limited buildings, the bank's stock.
  p.setPen(Qt::white);
  p.drawText(QRect(76, 319, 60, 16), Qt::AlignLeft, QString::fromStdString(partie_.TempsDeJeu()));
  if (e.options.constructionsLimitees()) {
    p.setPen(QColor(0, 255, 0));
    p.drawText(QRect(150, 338, 56, 16), Qt::AlignHCenter,
               QStringLiteral("⌂ %1").arg(partie_.plateau().MaisonsDisponibles()));
    p.setPen(Qt::red);
    p.drawText(QRect(230, 338, 56, 16), Qt::AlignHCenter,
               QStringLiteral("▮ %1").arg(partie_.plateau().HotelsDisponibles()));
  }
}

// Squares are tried first. The panel rows lie entirely where caseSousPoint returns -1, so the two
// cannot compete for a point.
void ZonePlateau::mouseDoubleClickEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  const int k = caseSousPoint(pt.x(), pt.y());
  if (k >= 0) {
    emit doubleClicCase(k);
    return;
  }
  const int j = joueurDeLigne(ligneSousPoint(pt.x(), pt.y()));
  if (j >= 0) emit doubleClicJoueur(j, e->button() == Qt::RightButton);
}

void ZonePlateau::mouseReleaseEvent(QMouseEvent* e) {
  // Exactly Ctrl and Shift, no other key and no button still held.
  if (e->modifiers() != (Qt::ControlModifier | Qt::ShiftModifier) || e->buttons() != Qt::NoButton) return;
  // On release, buttons() no longer includes the button just let go; button() names it, and the
  // signal reports whether it was the left one.
  const QPoint pt = e->position().toPoint();
  const int j = joueurDeLigne(ligneSousPoint(pt.x(), pt.y()));
  if (j >= 0) emit choixDes(j, e->button() == Qt::LeftButton);
}

void ZonePlateau::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pt = e->position().toPoint();
  const int k = caseSousPoint(pt.x(), pt.y());
  Qt::CursorShape forme = Qt::ArrowCursor;
  if (k >= 0 && partie_.plateau()[k].achetable())
    forme = Qt::WhatsThisCursor;
  else if (joueurDeLigne(ligneSousPoint(pt.x(), pt.y())) >= 0)
    forme = Qt::PointingHandCursor;
  // Sets the cursor only when its shape changes, since move events arrive continuously.
  if (cursor().shape() != forme) setCursor(forme);
}

}  // namespace htwoc
