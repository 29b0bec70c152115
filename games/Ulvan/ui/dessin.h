// Board geometry of the main window (cell <-> point, hand letters) and the drawing of a tile; the
// mouse cursors, drawn here since no picture ships.
#pragma once

#include <QColor>
#include <QCursor>
#include <QPoint>

class QPainter;

namespace ulvan {

inline constexpr int LARGEUR_PLATEAU = 640;
inline constexpr int HAUTEUR_PLATEAU = 546;

struct CaseEcran {
  int ligne = -1;
  int colonne = -1;
  bool valide() const { return ligne >= 0; }
  bool operator==(const CaseEcran&) const = default;
};

// Reference point (top-left corner of the hexagon's top edge) of cell (r, c).
QPoint pointCase(int r, int c);
// The cell under a point of the board area, or none.
CaseEcran caseSousPoint(int x, int y);
// Index (0 = 'A') of the hand letter under a point, -1 for none.
int lettreMainSousPoint(int x, int y);
QPoint pointMain(int indice);
QPoint pointLegende(int indice);

QColor couleurFoncee(int proprietaire);
QColor couleurClaire(int proprietaire);

// One tile at (x, y): the owner's light colour when the owner is 0 or the number is not 0, else its
// dark one. `lettre` 0 draws a blank tile.
void dessiner_jeton(QPainter& p, int x, int y, int lettre, int nombre, int proprietaire, QColor texte);
// The same with an explicit tile colour.
void dessinerTuile(QPainter& p, int x, int y, int lettre, int nombre, QColor fond, QColor texte);

// Cursors 1..26 carry the letters 'A'..'Z', 27 "P1" (harvest), 28 "DEPL" (move), 29 "DP1" (both).
inline constexpr int CURSEUR_P1 = 27;
inline constexpr int CURSEUR_DEPL = 28;
inline constexpr int CURSEUR_DP1 = 29;
QCursor curseur(int numero);

}  // namespace ulvan
