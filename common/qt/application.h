// Start-up shared by every program: French locale and translations, application names, font
// substitutions.
#pragma once

#include <QString>

class QApplication;

namespace commun {

// Call once, right after constructing the QApplication. Sets the French locale for numbers and
// dates, loads Qt's own French texts (file dialogs, standard buttons, colour and font dialogs), sets
// the application and organisation names, and maps the Windows font families the games ask for
// (Arial, Times New Roman, Courier New, Tahoma, Comic Sans MS, "Small Fonts") to fonts installed
// here. `nomAffiche` is the name the player reads in message-box titles (the program's name when
// empty); it is kept out of window titles, which carry exactly their own caption.
void preparerApplication(QApplication& app, const QString& programme, const QString& nomAffiche = {});

// The name given to message boxes that have no title of their own.
QString nomAffiche();

// True when Qt's French texts were found and installed by preparerApplication.
bool traductionsQtChargees();

// The family a Windows font name is drawn with here (for tests and for painting code that builds
// fonts by hand).
QString familleSubstituee(const QString& familleWindows);

}  // namespace commun
