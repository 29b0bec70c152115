/*
 * Picks tile and square colours, searches for the letter size that fits a square, and paints a
 * letter with its value. The search and the painter both build their fonts through policeJetons,
 * so a size measures the same in both. The painter does not check the fit: callers pass a size
 * already chosen.
 */
#include "ui/dessin_jetons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "qt/application.h"

namespace korventil {

QColor couleurValeur(int valeur) {
  if (valeur == 8) return QColor(128, 0, 128);
  if (valeur == 10) return QColor(128, 0, 0);
  return Qt::black;
}

QColor couleurPrime(int prime) {
  static const QColor couleurs[5] = {QColor(192, 192, 192), QColor(0, 255, 255), QColor(64, 64, 255),
                                     QColor(255, 192, 192), QColor(255, 0, 0)};
  // A code outside 0 to 4 takes the grey of code 0 instead of reading past the table.
  return couleurs[prime >= 0 && prime <= 4 ? prime : 0];
}

QFont policeJetons(int taille) {
  QFont police(commun::familleSubstituee(QStringLiteral("Arial")));
  // Size 9 gives 12 pixels. The floor of 1 matters for size 0, as Qt refuses a pixel size of zero.
  police.setPixelSize(qMax(1, taille * 4 / 3));  // point sizes at 96 dpi, the same on every screen
  return police;
}

int taillePoliceAjustee(int cote, const QStringList& textes, int defaut) {
  int retenue = defaut;
  for (int s = 2; s < 400; ++s) {
    // A text's height is the font's whole line height, not its ink: the letters then leave room
    // below for the value in the corner.
    const QFontMetrics m(policeJetons(s));
    const bool tient = m.height() <= cote - 2 &&
                       std::all_of(textes.begin(), textes.end(),
                                   [&](const QString& t) { return m.horizontalAdvance(t) <= cote - 2; });
    // The search stops at the first size that fails, so larger ones are not tried. With no texts,
    // the line height alone decides.
    if (!tient) break;
    retenue = s;
  }
  return retenue;
}

int taillePoliceAjustee(int cote, const QString& lettres, int defaut) {
  QStringList textes;
  for (const QChar c : lettres) textes << QString(c);
  return taillePoliceAjustee(cote, textes, defaut);
}

void dessinerLettreValeur(QPainter& p, const QRect& r, const QString& lettre, int valeur, int taillePolice,
                          const QColor& couleur) {
  p.setPen(couleur);
  int largeurValeur = 0;
  if (valeur > 0) {
    const QFont petite = policeJetons(qMax(2, taillePolice / 3));
    const QFontMetrics m(petite);
    const QString texte = QString::number(valeur);
    largeurValeur = m.horizontalAdvance(texte);
    p.setFont(petite);
    p.drawText(r.right() - 3 - largeurValeur, r.bottom() - 2 - m.descent(), texte);
  }
  // The wide W gives up only a third of the value's width: for a value 9 pixels wide, it moves
  // left by about 1 pixel instead of 4.
  if (lettre == QStringLiteral("W")) largeurValeur /= 3;
  const QFont grande = policeJetons(taillePolice);
  const QFontMetrics m(grande);
  p.setFont(grande);
  const int largeur = m.horizontalAdvance(lettre);
  p.drawText(r.left() + (r.width() - largeur - largeurValeur) / 2, r.top() + m.ascent(), lettre);
}

}  // namespace korventil
