// Trivane: start-up of the hexagonal pawn race.
#include <QApplication>

#include "core/aleatoire.h"
#include "qt/application.h"
#include "ui/dessin.h"
#include "ui/main_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Trivane"));
  app.setWindowIcon(trivane::iconeEquipe(1));
  // Seeded from the clock: the starting team and the computer's random tie-breaks vary.
  commun::AleatoireDefaut alea;
  alea.Randomize();
  trivane::TfrmPlateau fenetre(alea);
  fenetre.show();
  return app.exec();
}
