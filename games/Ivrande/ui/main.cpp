// Ivrande: start-up of the camp word game. The word list loads first, with its progress window.
#include <QApplication>
#include <QTimer>

#include "core/chemins.h"
#include "core/dateheure.h"
#include "engine/dictionnaire.h"
#include "ivrande_donnees.h"
#include "qt/application.h"
#include "qt/association.h"
#include "qt/messages.h"
#include "ui/dico_f.h"
#include "ui/main_f.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  commun::preparerApplication(app, QStringLiteral("Ivrande"));

  ivrande::dictionnaire dico(ivrande::donnees::LETTRES_PAR_LONGUEUR);
  auto* formDico = new ivrande::TFormDico;
  formDico->afficher();
  const auto chargement =
      dico.charger(commun::dossierProgramme() / ivrande::dictionnaire::NOM_FICHIER, formDico);
  formDico->conclure(chargement);

  commun::HorlogeSysteme horloge;
  ivrande::TFormMain fenetre(dico, horloge, commun::dossierUtilisateur("Ivrande"));
  fenetre.show();
  if (chargement) {
    delete formDico;
  } else {
    // Kept above the main window, which owns it from now on, in a corner off the board's centre.
    formDico->setParent(&fenetre, formDico->windowFlags());
    formDico->move(fenetre.geometry().topLeft() + QPoint(16, 48));
    formDico->show();
    formDico->raise();
    fenetre.activateWindow();
  }

  commun::TypeFichier type;
  type.programme = QStringLiteral("Ivrande");
  type.extension = QStringLiteral("brd");
  // ".brd" is used by other programs: the type is ours alone.
  type.typeMime = QStringLiteral("application/x-ivrande-partie");
  type.description = QStringLiteral("Partie d'Ivrande");
  type.executable = QCoreApplication::applicationFilePath();
  if (const auto res = commun::enregistrerTypeFichier(type); !res)
    commun::signalerErreur(
        &fenetre,
        QStringLiteral("Impossible d'enregistrer le type des parties d'Ivrande (.brd).\n\n%1")
            .arg(QString::fromStdString(res.erreur())),
        QStringLiteral("Ivrande"));

  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) {
    const std::filesystem::path fichier = arguments[1].toStdString();
    QTimer::singleShot(0, &fenetre, [&fenetre, fichier] { fenetre.ouvrir(fichier); });
  }
  return app.exec();
}
