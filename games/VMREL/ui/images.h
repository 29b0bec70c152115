// The game's artwork, drawn here: the board's image list (dice digits, emblems, events, special
// squares, pawns), the large digits of the Scores window, the players' colours and the icon.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vmrel {

inline constexpr int NB_IMAGES_PLATEAU = 49;
inline constexpr int IMAGE_CHIFFRE_0 = 11;
inline constexpr int IMAGE_CAGNOTTE = 21;
inline constexpr int IMAGE_FORTUNE = 22;
inline constexpr int IMAGE_CHUTE = 23;
inline constexpr int IMAGE_PION_1 = 43;

inline constexpr int NB_IMAGES_CHIFFRES = 17;
inline constexpr int IMAGE_VIRGULE = 10;
inline constexpr int IMAGE_CHIFFRES_PION_1 = 11;

// Blue, dark green, aqua, red, fuchsia, yellow.
QColor couleurJoueur(int joueur);
// "bleu" .. "jaune".
QString nomCouleurJoueur(int joueur);
QColor grisPlateau();

// 32 x 32; indices outside 0..48 and the unused 0..10 give an empty picture.
const QPixmap& imagePlateau(int indice);
// 32 x 32: 0..9 the digits, 10 the comma, 11..16 the pawns (Scores window).
const QPixmap& imageChiffre(int indice);
// A pawn centred in a 24 x 24 picture (player definition).
QPixmap pionCentre(int joueur);
QIcon iconeProgramme();

// Makes a pressed check button plain to see.
inline const QString STYLE_BOUTON_ENFONCE = QStringLiteral(
    "QToolButton:checked { background: #ffd84a; border: 2px solid #a06000; border-radius: 3px; }");

}  // namespace vmrel
