// Elmir: start-up of the two-team hockey game.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "qt/application.h"
#include "qt/association.h"
#include "qt/messages.h"
#include "ui/dessins.h"
#include "ui/plateau_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Elmir"));
  app.setWindowIcon(elmir::iconeProgramme());
  elmir::TFormPlateau fenetre;
  commun::TypeFichier type;
  type.programme = QStringLiteral("Elmir");
  type.extension = QStringLiteral("pls");
  type.typeMime = QStringLiteral("application/x-elmir-partie");
  type.description = QStringLiteral("Partie d'Elmir");
  type.executable = QCoreApplication::applicationFilePath();
  // An entry that exists is left as it is, even when it names a program that has since moved.
  if (!commun::typeFichierEnregistre(type) && !commun::enregistrerTypeFichier(type))
    commun::signalerErreur(&fenetre,
                           QStringLiteral("Impossible d'ouvrir et/ou de mettre à jour la base de registres"),
                           QStringLiteral("Elmir"));
  fenetre.show();
  if (const QScreen* ecran = fenetre.screen())
    fenetre.move(ecran->availableGeometry().center() - fenetre.rect().center());
  const QStringList arguments = app.arguments().mid(1);
  QTimer::singleShot(0, &fenetre, [&fenetre, arguments] { fenetre.demarrer(arguments); });
  return app.exec();
}
