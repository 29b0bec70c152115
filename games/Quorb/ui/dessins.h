// The game's artwork, drawn at run time: die faces for the tool bar and the pictures of the sheet.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorb {

// Picture of a die button: face 1..6, drawn as held or not; 0 gives an empty picture.
// `actif` picks the bright set (enabled button) or the dimmed one (disabled button).
QPixmap imageDe(int face, bool garde, bool actif);

// Both sets in one icon, so the button shows the right one by itself when it is enabled or disabled.
QIcon iconeDe(int face, bool garde);

// A die at rest, before the first game and after the last turn: face 1..6 greyed out, the same
// whether its button is enabled or not.
QIcon iconeDeRepos(int face);

// 32 by 32 picture of a sheet entry by its name index (0..17).
QPixmap imageFeuille(int indiceNom);

// The program's icon.
QIcon iconeProgramme();

}  // namespace quorb
