// Zerdan 3D: start-up of the light-trail duel.
#include <QApplication>

#include "core/aleatoire.h"
#include "qt/application.h"
#include "ui/main_f.h"

// Builds the application, seeds one random source and lends it to the main window by reference,
// then runs the event loop until it ends.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("ZERD3DW"), QStringLiteral("Zerdan 3D"));
  app.setApplicationDisplayName(QString());
  commun::AleatoireDefaut alea;
  alea.Randomize();
  zerd3dw::TFormMain fenetre(alea);
  fenetre.show();
  return app.exec();
}
