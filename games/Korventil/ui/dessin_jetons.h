// Painting shared by the board and the rack: the tile colours, a tile with its letter and value, and
// the largest letter size that fits a square.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace korventil {

inline const QColor COULEUR_FACE_JETON(255, 255, 192);
inline const QColor COULEUR_FACE_APERCU(255, 255, 96);
inline const QColor COULEUR_LETTRE_JOKER(170, 170, 176);
inline const QColor COULEUR_LETTRE_REMPLACANT(0, 128, 0);

// The letter colour of a tile by its value: black, but purple at 8 and dark red at 10.
QColor couleurValeur(int valeur);
// The colour of an empty square by its premium code 0..4.
QColor couleurPrime(int prime);

// The window font (Arial, no style) at a size.
QFont policeJetons(int taille);
// The largest size, tried upwards from 2, at which each letter of `lettres` fits in `cote` − 2 pixels
// both ways; `defaut` when even size 2 does not fit.
int taillePoliceAjustee(int cote, const QString& lettres, int defaut = 2);
// The same over whole texts (the two-letter tiles).
int taillePoliceAjustee(int cote, const QStringList& textes, int defaut);

// A tile's letter and, for a value above 0, its value in the lower right corner of `r`.
void dessinerLettreValeur(QPainter& p, const QRect& r, const QString& lettre, int valeur, int taillePolice,
                          const QColor& couleur);

}  // namespace korventil
