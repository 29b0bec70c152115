// Quorb: start-up of the five-dice game.
#include <QApplication>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "qt/application.h"
#include "ui/main_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Quorb"));
  // Seeded from the clock at each new game.
  commun::AleatoireDefaut alea;
  quorb::TFormMain fenetre(alea, commun::dossierUtilisateur("Quorb") / quorb::Records::NOM_FICHIER);
  fenetre.show();
  return app.exec();
}
