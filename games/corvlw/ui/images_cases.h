// The cell pictures: three themes of 48 images of 16 x 16 pixels, drawn once, in the index layout
// of `image_case` (ground, doors by closure, triggers, joined walls, beasts still and moving).
#pragma once

#include <QColor>
#include <QPixmap>

namespace corvlw {

inline constexpr int TAILLE_CASE_PX = 16;
inline constexpr int NB_THEMES = 3;

// Image `indice` (0..143: theme x 48 + image); a blank cell outside that range.
const QPixmap& imageCase(int indice);
// The same image tinted half-way towards `couleur`, as the cursor cell is drawn.
QPixmap imageTeintee(int indice, const QColor& couleur);
// A COLORREF value (0x00BBGGRR) and back.
QColor couleurDepuisColorref(int valeur);
int colorrefDepuisCouleur(const QColor& couleur);

}  // namespace corvlw
