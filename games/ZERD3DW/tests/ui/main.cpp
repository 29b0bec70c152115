// One program for every window test of the duel, on the offscreen platform.
#include <QApplication>

#include "qt/application.h"
#include "tests/ui/essais.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("ZERD3DW"), QStringLiteral("Zerdan 3D"));
  int echecs = executerTestsDessin(argc, argv);
  echecs += executerTestsFenetres(argc, argv);
  return echecs;
}
