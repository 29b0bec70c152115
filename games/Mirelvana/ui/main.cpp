// Mirelvana: start-up of the Creole edition of the duplicate word game. The Selvarin list loads behind
// the progress window, then the main window over the Creole edition; a second later a game file named
// on the command line is opened, then the about box shows.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "mirelvana_donnees.h"
#include "qt/application.h"
#include "ui/main_f.h"
#include "ui/patience_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Mirelvana"));
  const std::filesystem::path dossier = QCoreApplication::applicationDirPath().toStdString();
  const korventil::TDico dico = korventil::chargerDicoAvecPatience(
      korventil::Edition::creole(), mirelvana::donnees::LETTRES_PAR_LONGUEUR, dossier);
  // Without its word list the game cannot be played; the load has said why.
  if (!dico.Charge()) return 1;
  // A fixed start: the games differ by the stored bag order and how long it was mixed.
  commun::AleatoireDefaut alea;
  commun::HorlogeSysteme horloge;
  korventil::TFormMain fenetre(dico, dossier, alea, horloge);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran && !fenetre.verifierEcran(ecran->size())) return 0;
  fenetre.show();
  const QStringList arguments = QCoreApplication::arguments();
  const QString fichier = arguments.size() > 1 ? arguments.at(1) : QString();
  QTimer::singleShot(1000, &fenetre, [&fenetre, fichier] {
    fenetre.verifierDemarrage(fichier);
    fenetre.afficherAPropos();
  });
  return app.exec();
}
