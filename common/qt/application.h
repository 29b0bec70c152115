// Start-up shared by every program: French locale, application names, font substitutions.
#pragma once

#include <QString>

class QApplication;

namespace commun {

// Call once, right after constructing the QApplication. Sets the French locale for numbers and
// dates, the application and organisation names, and maps the Windows font families the games ask
// for (Arial, Times New Roman, Courier New, Tahoma, Comic Sans MS, "Small Fonts") to fonts installed
// here.
void preparerApplication(QApplication& app, const QString& programme);

// The family a Windows font name is drawn with here (for tests and for painting code that builds
// fonts by hand).
QString familleSubstituee(const QString& familleWindows);

}  // namespace commun
