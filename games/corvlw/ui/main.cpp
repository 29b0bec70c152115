// Le Corvale: start-up of the shepherd puzzle and its level editor.
#include <QApplication>
#include <QCoreApplication>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "qt/application.h"
#include "qt/association.h"
#include "ui/plateau_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("corvlw"), QStringLiteral("Le Corvale"));
  // Never reseeded: each start replays the same sequence of beasts' choices.
  commun::AleatoireDefaut alea(0);
  commun::HorlogeSysteme horloge;
  commun::Registre registre = commun::Registre::pourProgramme("corvlw");
  corvlw::TfrmPlateau fenetre({alea, horloge, registre, commun::dossierProgramme(),
                               commun::dossierUtilisateur("corvlw") / "corvlw.ini"});
  // Level files open with this program, for this user only.
  commun::TypeFichier type;
  type.programme = QStringLiteral("corvlw");
  type.extension = QStringLiteral("cvn");
  type.typeMime = QStringLiteral("application/x-corvlw-niveau");
  type.description = QStringLiteral("Niveau Le Corvale");
  type.executable = QCoreApplication::applicationFilePath();
  // A failure is passed over in silence: the association is written again at the next start.
  (void)commun::enregistrerTypeFichier(type);
  fenetre.show();
  const QStringList arguments = QCoreApplication::arguments();
  fenetre.demarrer(arguments.size() > 1 ? arguments.at(1) : QString(), true);
  return app.exec();
}
