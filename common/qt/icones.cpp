/*
 * Builds a two-look icon from a single picture: iconeOutil gives QIcon the picture itself for the
 * enabled modes and the faded copy made by imageInactive for the disabled one.
 */
#include "icones.h"

#include <QImage>

namespace commun {

QPixmap imageInactive(const QPixmap& image) {
  QImage i = image.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < i.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
    for (int x = 0; x < i.width(); ++x) {
      const QRgb p = ligne[x];
      // Grey, pulled towards the middle so that dark strokes fade too, at a third of the opacity.
      const int gris = 96 + qGray(p) / 2;
      // An opaque grey of 120 becomes 96 + 60 = 156 with alpha 255 * 35 / 100 = 89; a transparent
      // pixel stays transparent.
      ligne[x] = qRgba(gris, gris, gris, qAlpha(p) * 35 / 100);
    }
  }
  QPixmap resultat = QPixmap::fromImage(i);
  resultat.setDevicePixelRatio(image.devicePixelRatio());
  return resultat;
}

QIcon iconeOutil(const QPixmap& image) {
  QIcon icone;
  const QPixmap inactive = imageInactive(image);
  for (QIcon::State etat : {QIcon::Off, QIcon::On}) {
    icone.addPixmap(image, QIcon::Normal, etat);
    icone.addPixmap(image, QIcon::Active, etat);
    icone.addPixmap(image, QIcon::Selected, etat);
    icone.addPixmap(inactive, QIcon::Disabled, etat);
  }
  return icone;
}

}  // namespace commun
