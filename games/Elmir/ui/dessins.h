// Pictures of the game, all drawn here: zone tiles, pieces, the moved-pion marker, cursors, icon.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace elmir {

constexpr int TAILLE_CASE = 40;
constexpr int TAILLE_PIECE = 32;

// Tiles by number: 0 neutral line, 1 Bleus' goal, 2 Rouges' goal, 3 Bleus' end zone, 4 Rouges'.
QPixmap tuile(int numero);
// The tile of a cell, or -1 where the grey fill shows.
int tuileDeCase(int col, int ligne);
// Pieces by cell value: 0 puck, 1 Bleus pion, 2 Rouges pion; 3 the marker of the pion in play.
QPixmap piece(int numero);
// Grid cursor of an action (1 placement, 2 choice, 3 destination, 4 shot).
QCursor curseurAction(int action);
QIcon iconeProgramme();

}  // namespace elmir
