#include "ui/demarrage.h"

#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/flux/reglages.h"
#include "qt/application.h"
#include "ui/main_f.h"
#include "ui/patience_f.h"

namespace korventil {

int lancerProgramme(int argc, char* argv[], const Edition& edition, const TableLettres& lettres) {
  QApplication app(argc, argv);
  commun::preparerApplication(
      app, QString::fromUtf8(edition.programme.data(), static_cast<qsizetype>(edition.programme.size())));
  const std::filesystem::path dossier = QCoreApplication::applicationDirPath().toStdString();
  const TDico dico = chargerDicoAvecPatience(edition, lettres, dossier);
  // Without its word list the game cannot be played; the load has said why.
  if (!dico.Charge()) return 1;
  // A fixed start: the games differ by the stored bag order and how long it was mixed.
  commun::AleatoireDefaut alea;
  commun::HorlogeSysteme horloge;
  // An installed copy may not be writable: the player's files then go to the user's folder.
  const std::filesystem::path ecriture = preparerDossierEcriture(
      edition, dossier, [](const std::filesystem::path& d) { return ::access(d.c_str(), W_OK) == 0; });
  TFormMain fenetre(dico, ecriture, alea, horloge, dossier);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran && !fenetre.verifierEcran(ecran->size())) return 0;
  fenetre.show();
  const QStringList arguments = QCoreApplication::arguments();
  const QString fichier = arguments.size() > 1 ? arguments.at(1) : QString();
  QTimer::singleShot(1000, &fenetre, [&fenetre, fichier] {
    // The game asked for first, then the about box over it.
    fenetre.verifierDemarrage(fichier);
    fenetre.afficherAPropos();
  });
  return app.exec();
}

}  // namespace korventil
