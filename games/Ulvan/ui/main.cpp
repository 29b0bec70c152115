// Ulvan: start-up of the hexagonal word game.
#include <QApplication>

#include "core/aleatoire.h"
#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/registre.h"
#include "engine/dico/dictionnaire.h"
#include "engine/fichiers/parametres.h"
#include "qt/application.h"
#include "qt/association.h"
#include "qt/messages.h"
#include "ui/dico_f.h"
#include "ui/plateau_f.h"
#include "ulvan_donnees.h"

namespace {
// The saved-game type, registered for this user unless an entry already exists (left as it is).
void associerParties() {
  commun::TypeFichier type;
  type.programme = QStringLiteral("Ulvan");
  type.extension = QStringLiteral("zv²");
  type.typeMime = QStringLiteral("application/x-ulvan-partie");
  type.description = QStringLiteral("Partie d'Ulvan²");
  type.executable = QCoreApplication::applicationFilePath();
  if (commun::typeFichierEnregistre(type)) return;
  if (auto r = commun::enregistrerTypeFichier(type); !r)
    commun::signalerErreur(nullptr,
                           QStringLiteral("Impossible d'ouvrir et/ou de mettre à jour la base de registres"),
                           QStringLiteral("Ulvan²"));
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Ulvan"), QStringLiteral("Ulvan²"));
  ulvan::Dictionnaire dico;
  auto* fenetreDico = new ulvan::TfrmDico;
  fenetreDico->afficher();
  const auto chargement = dico.charger_dictionnaire(commun::dossierProgramme(),
                                                    ulvan::donnees::LETTRES_PAR_LONGUEUR, fenetreDico);
  fenetreDico->conclure(chargement);
  // Seeded from the clock: the computer's draws differ from one game to the next.
  commun::AleatoireDefaut alea;
  alea.Randomize();
  commun::HorlogeSysteme horloge;
  auto registre = commun::Registre::pourProgramme("Ulvan");
  ulvan::TfrmPlateau fenetre(dico, alea, horloge, registre,
                             commun::dossierUtilisateur("Ulvan") / ulvan::NOM_FICHIER_PARAMETRES);
  associerParties();
  fenetre.show();
  if (chargement) {
    delete fenetreDico;
  } else {
    // Without a list every lookup fails; the message stays beside the board, owned by the main window.
    fenetreDico->setParent(&fenetre, fenetreDico->windowFlags());
    fenetreDico->move(fenetre.geometry().topLeft() + QPoint(16, 48));
    fenetreDico->show();
    fenetreDico->raise();
    fenetre.activateWindow();
  }
  const QStringList arguments = app.arguments();
  if (arguments.size() > 1) fenetre.ouvrirPartie(arguments.at(1), false);
  return app.exec();
}
