// Tool-bar pictures whose disabled look cannot be taken for the enabled one.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace commun {

// The picture as is when its button is enabled, and grey and mostly see-through when it is
// disabled. Qt's own disabled picture only greys the colours, which leaves a grey drawing unchanged.
QIcon iconeOutil(const QPixmap& image);

// The disabled picture iconeOutil uses.
QPixmap imageInactive(const QPixmap& image);

}  // namespace commun
