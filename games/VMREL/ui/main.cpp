// Vimarel: start-up of the dice, squares and bets game.
#include <QApplication>

#include "core/aleatoire.h"
#include "qt/application.h"
#include "ui/plt_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Vimarel"));
  // Seeded from the clock each time the about box closes.
  commun::AleatoireDefaut alea;
  vmrel::TfrmPlateau fenetre(alea);
  fenetre.show();
  return app.exec();
}
