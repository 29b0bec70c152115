// The game's pictures, drawn once: digits and operators of the solution lines, tiles, the large
// digits of the target and the tool bar icons.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace tallivan {

// Index in the image list of a tile of value v (15 to 24 for 1 to 10, 25 to 28 for 25 to 100).
int imagePlaque(int64_t valeur);

class Images {
 public:
  static const Images& instance();

  // 32 x 32: 0-9 digits, 10 '+', 11 '-', 12 '*', 13 '/', 14 '=', 15-28 tiles.
  const QPixmap& liste(int indice) const;
  // 16 x 32 digit of the target box.
  const QPixmap& chiffre(int valeurChiffre) const;
  // A tile of any value (a computed number or a value beyond the pool).
  static QPixmap plaque(int64_t valeur, int taille = 32);
  // Tool bar and column pictures: "premiere", "precedente", "suivante", "derniere", "calcul",
  // "info", "stats", "ordinateur", "humain". The icon fades plainly when its button is disabled.
  static QIcon icone(const QString& nom);
  static QPixmap image(const QString& nom);

 private:
  Images();
  QPixmap liste_[29];
  QPixmap chiffres_[10];
};

}  // namespace tallivan
