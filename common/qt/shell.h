// Opening files, web addresses and mail links with the desktop's handlers.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "core/resultat.h"

namespace commun {

// `cible` is a local path, a "file:" URL, an "http(s):" address or a "mailto:" link. A failure with
// a French reason when the desktop could not open it (or the file does not exist).
Resultat ouvrirDocument(const QString& cible);

// The URL `ouvrirDocument` would open (local paths become file URLs).
QUrl urlDocument(const QString& cible);

// While set, nothing is opened: the function receives the URL and answers (tests).
void intercepterOuvertures(std::function<bool(const QUrl&)> intercepteur);

}  // namespace commun
