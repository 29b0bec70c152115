// Die faces and sheet pictures painted with QPainter.
#include "ui/dessins.h"

#include <QPainter>
#include <vector>

#include "engine/combinaisons.h"
#include "ui/noms_feuille.h"

namespace quorb {

namespace {

// Side in pixels of the dice and sheet pictures. The small dice, stairs and sheet drawings use
// fixed coordinates made for 32, so changing this value alone would not scale them.
constexpr int COTE = 32;

// Pip positions on a unit square, per face.
const std::vector<QPointF>& points(int face) {
  // Indexed by face and built once, so the returned reference stays valid. Entry 0 has no pips and
  // also serves any face outside 0 to 6, which gives a blank die.
  static const std::vector<QPointF> tables[7] = {
      {},
      {{0.5, 0.5}},
      {{0.25, 0.25}, {0.75, 0.75}},
      {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.25, 0.22}, {0.75, 0.22}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.78}, {0.75, 0.78}},
  };
  return tables[face >= 0 && face <= 6 ? face : 0];
}

// Draws everything in proportion to `r`, so the same code serves large and small dice. It leaves
// its own pen and brush on the painter; whoever draws next must set theirs.
void peindreDe(QPainter& p, const QRectF& r, int face, const QColor& fond, const QColor& pip,
               const QColor& bord) {
  p.setPen(QPen(bord, r.width() > 20 ? 1.5 : 1.0));
  p.setBrush(fond);
  // The half-pixel inset keeps a one-pixel outline, which is centred on the path, inside `r`.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.18, r.height() * 0.18);
  p.setPen(Qt::NoPen);
  p.setBrush(pip);
  // A 30-pixel die gets pips of radius 2.7, an 11-pixel one of about 1.
  const double rayon = r.width() * 0.09;
  for (const QPointF& q : points(face))
    p.drawEllipse(QPointF(r.left() + q.x() * r.width(), r.top() + q.y() * r.height()), rayon, rayon);
}

// A new QPixmap has undefined contents, so it is cleared first. Callers return this canvas
// untouched for an invalid face or index.
QPixmap toile() {
  QPixmap pm(COTE, COTE);
  pm.fill(Qt::transparent);
  return pm;
}

void peindreTexte(QPainter& p, const QRectF& r, const QString& texte, const QColor& couleur, int taille) {
  QFont f(QStringLiteral("Arial"));
  // Sized in pixels, not points, so the text fits the canvas whatever the screen resolution.
  f.setPixelSize(taille);
  f.setBold(true);
  p.setFont(f);
  p.setPen(couleur);
  p.drawText(r, Qt::AlignCenter, texte);
}

// Small dice, three on a first row and the rest below (one centred row when there are three
// and `centrer`, a square of four), for the categories made of equal faces.
void peindrePetitsDes(QPainter& p, int nombre, int face, bool centrer = true) {
  const double c = 11;
  // Two by two, at 4 and 17 on both axes, ending at 28.
  if (nombre == 4) {
    for (int i = 0; i < 4; ++i)
      peindreDe(p, QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, c, c), face, Qt::white, Qt::black, Qt::gray);
    return;
  }
  for (int i = 0; i < nombre; ++i) {
    // Columns start at 1, 11.5 and 22. For five dice the last two are shifted by 5, to 6 and 16.5,
    // which centres them under the first three.
    const double x = 1 + (i % 3) * 10.5;
    // Up to three centred dice sit at 10.5, the middle of the canvas. Without `centrer` they move
    // up to 4 and leave the lower row at 17 free.
    const double y = nombre <= 3 && centrer ? 10.5 : (i < 3 ? 4 : 17);
    peindreDe(p, QRectF(x + (i >= 3 ? 5 : 0), y, c, c), face, Qt::white, Qt::black, Qt::gray);
  }
}

// Rising steps for the straights.
void peindreEscalier(QPainter& p, int marches, const QColor& couleur) {
  // Four steps are 7 pixels wide, five are 5.6; one pixel of each is left as a gap.
  const double l = 28.0 / marches;
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  for (int i = 0; i < marches; ++i) {
    // Heights for four steps are 6, 11.5, 17 and 22.5. The y axis points down, so each step starts
    // at 30 - h to share a base line at 30.
    const double h = 6 + i * (22.0 / marches);
    p.drawRect(QRectF(2 + i * l, 30 - h, l - 1, h));
  }
}

}  // namespace

QPixmap imageDe(int face, bool garde, bool actif) {
  QPixmap pm = toile();
  // An invalid face gives a transparent picture, not a blank die.
  if (face < 1 || face > 6) return pm;
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1, 1, COTE - 2, COTE - 2);
  if (garde) {
    // Held: gold face with red pips, so it stands out from the dice still rolling.
    peindreDe(p, r, face, actif ? QColor(255, 214, 64) : QColor(200, 176, 96),
              actif ? QColor(200, 0, 0) : QColor(128, 48, 48), QColor(128, 64, 0));
  } else {
    peindreDe(p, r, face, actif ? Qt::white : QColor(200, 200, 200), actif ? Qt::black : QColor(96, 96, 96),
              QColor(64, 64, 64));
  }
  return pm;
}

// Being held shows through `garde`, not through the button's checked state, so On and Off get the
// same pictures. The Disabled picture is supplied too, otherwise Qt would grey the normal one by
// itself.
QIcon iconeDe(int face, bool garde) {
  QIcon icone;
  for (QIcon::State etat : {QIcon::Off, QIcon::On}) {
    icone.addPixmap(imageDe(face, garde, true), QIcon::Normal, etat);
    icone.addPixmap(imageDe(face, garde, true), QIcon::Active, etat);
    icone.addPixmap(imageDe(face, garde, false), QIcon::Disabled, etat);
  }
  return icone;
}

QIcon iconeDeRepos(int face) {
  QPixmap pm = toile();
  if (face >= 1 && face <= 6) {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Paler than a rolling die's dimmed face, so the bar reads as waiting rather than rolling.
    peindreDe(p, QRectF(1, 1, COTE - 2, COTE - 2), face, QColor(228, 228, 228), QColor(150, 150, 150),
              QColor(160, 160, 160));
  }
  return QIcon(pm);
}

QPixmap imageFeuille(int indice) {
  QPixmap pm = toile();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF tout(0, 0, COTE, COTE);
  // An index outside the table becomes -1 and falls through both switches, leaving the picture
  // transparent.
  const int code = indice >= 0 && indice < NB_NOMS ? nomsFeuille()[static_cast<size_t>(indice)].code : -1;
  switch (code) {
    case TotalDes1:
    case TotalDes2:
    case TotalDes3:
    case TotalDes4:
    case TotalDes5:
    case TotalDes6:
      // Relies on the six upper categories having codes 0 to 5 in face order: TotalDes1 draws a 1.
      peindreDe(p, QRectF(2, 2, 28, 28), code + 1, Qt::white, Qt::black, Qt::gray);
      break;
    case Brelan:
      peindrePetitsDes(p, 3, 3);
      break;
    case Carre:
      peindrePetitsDes(p, 4, 4);
      break;
    case Full:
      // Three dice showing 2 on the upper row. The gold pair of 5s goes where peindrePetitsDes
      // would put a fourth and a fifth die.
      peindrePetitsDes(p, 3, 2, false);
      peindreDe(p, QRectF(6, 17, 11, 11), 5, QColor(255, 214, 64), Qt::black, Qt::gray);
      peindreDe(p, QRectF(16.5, 17, 11, 11), 5, QColor(255, 214, 64), Qt::black, Qt::gray);
      break;
    case Quorb:
      peindrePetitsDes(p, 5, 6);
      break;
    case Chance:
      // Face 0 draws a die without pips, leaving room for the question mark, which must be painted
      // after it.
      peindreDe(p, QRectF(2, 2, 28, 28), 0, Qt::white, Qt::black, Qt::gray);
      peindreTexte(p, tout, QStringLiteral("?"), Qt::black, 22);
      break;
    case PetiteSuite:
      peindreEscalier(p, 4, couleurs::cyan);
      break;
    case GrandeSuite:
      peindreEscalier(p, 5, couleurs::citron);
      break;
    default:
      // Lines whose code is not a category, such as the totals, are told apart by their index in
      // the sheet.
      switch (indice) {
        case NomTotalGauche:
          peindreTexte(p, tout, QStringLiteral("Σ"), couleurs::vert, 24);
          break;
        case NomBonus:
          peindreTexte(p, tout, QStringLiteral("+35"), couleurs::citron, 13);
          break;
        case NomCumulGauche:
          peindreTexte(p, tout, QStringLiteral("G"), couleurs::orange, 22);
          break;
        case NomCumulDroite:
          peindreTexte(p, tout, QStringLiteral("D"), couleurs::orange, 22);
          break;
        case NomTotal:
          peindreTexte(p, tout, QStringLiteral("Σ"), couleurs::rouge, 26);
          break;
        default:
          break;
      }
  }
  return pm;
}

QIcon iconeProgramme() {
  QPixmap pm(64, 64);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  peindreDe(p, QRectF(2, 2, 40, 40), 5, Qt::white, Qt::black, QColor(64, 64, 64));
  // Painted second, so it covers the corner of the white die where they overlap, from 22 to 42.
  // Its colours are those of a held die in imageDe.
  peindreDe(p, QRectF(22, 22, 40, 40), 6, QColor(255, 214, 64), QColor(200, 0, 0), QColor(128, 64, 0));
  return QIcon(pm);
}

}  // namespace quorb
