// The small pictures of the main window's commands: the two placement directions and the two display
// languages. They are drawn rather than shipped so that they follow the screen's pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace korventil {

enum class ImageAction { PlacementHorizontal, PlacementVertical, LangueFrancais, LangueKreyol };

QIcon imageAction(ImageAction image);
// The flag of a display language at a given size.
QPixmap drapeau(bool kreyol, QSize taille);

}  // namespace korventil
