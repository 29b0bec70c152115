// Tallivan: start-up of the numbers game.
#include <QApplication>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "qt/application.h"
#include "ui/images.h"
#include "ui/main_f.h"

// Builds the main window, shows it, then solves a problem given on the command line before
// entering the event loop, which is skipped when that line is refused.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Tallivan"), QStringLiteral("Le tallivan"));
  QApplication::setWindowIcon(QIcon(tallivan::Images::plaque(100, 64)));
  // The window keeps references to both objects, so they are declared before it and outlive it.
  commun::AleatoireDefaut alea;
  commun::HorlogeSysteme horloge;
  const auto dossier = commun::dossierUtilisateur("Tallivan");
  tallivan::TfrmMain fenetre(alea, horloge, dossier / "tallivan.ini", dossier);
  fenetre.show();
  QStringList arguments = QApplication::arguments();
  arguments.removeFirst();
  if (!fenetre.lireLigneCommande(arguments)) return 0;
  return app.exec();
}
