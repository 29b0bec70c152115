// Opening a program's HTML help page, shipped in the folder "html" beside it.
#pragma once

#include <QString>

class QWidget;

namespace commun {

// Opens <program folder>/html/<page> with the desktop's browser, at the anchor `ancre` when one is
// given (a help context); when no page is shipped, says so in a box owned by `parent`. Returns true
// when the page was opened.
bool ouvrirAide(QWidget* parent, const QString& page = QStringLiteral("index.html"),
                const QString& ancre = QString());

}  // namespace commun
