// Start-up shared by the two programs.
#include "ui/lancement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "core/chemins.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/edition.h"
#include "engine/mot_de_passe.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "qt/application.h"
#include "qt/association.h"
#include "qt/shell.h"
#include "ui/plateau_f.h"
#include "ui/presentation_f.h"

namespace htwoc {

namespace {

// "*file": the saved game is exported to text and the export opened; no window is shown.
int convertir(const std::filesystem::path& fichier, const Edition& edition) {
  // Conversion needs no window, so the game gets silent dialogs, and the generator is left
  // unseeded because no turn is played here.
  DialoguesMuets muets;
  commun::AleatoireDefaut alea;
  commun::HorlogeSysteme horloge;
  SelSysteme sel;
  Partie partie(edition, muets, alea, horloge, sel);
  // A file that cannot be loaded ends the program quietly; every path through this function
  // returns exit code 0.
  if (!partie.ChargePartie(fichier)) return 0;
  auto sortie = partie.ConvertitTexte(commun::dossierUtilisateur("HTW"));
  if (sortie) (void)commun::ouvrirDocument(QString::fromStdString(sortie->string()));
  return 0;
}

// Written again only when the program runs from another folder than the one last registered.
void enregistrerAssociation(const Edition& edition, const std::filesystem::path& reglages) {
  commun::FichierIni ini(reglages);
  const std::string dossier = QCoreApplication::applicationDirPath().toStdString();
  // Reading the stored folder first keeps an ordinary start from touching the desktop's
  // registrations again.
  if (ini.lireChaine("Fichiers", "Registres") == dossier) return;
  commun::TypeFichier type;
  type.programme = QString::fromUtf8(edition.programme);
  type.extension = QStringLiteral("htw");
  type.typeMime = QStringLiteral("application/x-htw-partida");
  type.description = QString::fromUtf8(edition.descriptionFichiers);
  type.executable = QCoreApplication::applicationFilePath();
  // The menu text is reused as the verb's label, without the ampersand that marks its keyboard
  // mnemonic. The "*" is the same prefix that lancer() tests to enter conversion mode.
  type.verbes.append({QStringLiteral("conv"),
                      QString::fromUtf8(edition.fenetres.convertir).remove(QLatin1Char('&')),
                      QStringLiteral("*")});
  // The folder is recorded only once registration has succeeded, so a failure is tried again at
  // the next start.
  if (!commun::enregistrerTypeFichier(type)) return;
  ini.ecrireChaine("Fichiers", "Registres", dossier);
  (void)ini.enregistrer();
}

}  // namespace

int lancer(int argc, char* argv[], const Edition& edition) {
  QApplication app(argc, argv);
  const TextesFenetres& tu = edition.fenetres;
  commun::preparerApplication(app, QString::fromUtf8(edition.programme), tu.titrePlateau);
  const QStringList args = QCoreApplication::arguments().mid(1);
  // Arguments are rejoined with single spaces, so an unquoted path such as "my game.htw" becomes
  // one name again. For "* my game.htw" the star is cut off and the rest trimmed before
  // conversion.
  const QString ligne = args.join(QLatin1Char(' '));
  if (ligne.startsWith(QLatin1Char('*'))) return convertir(ligne.mid(1).trimmed().toStdString(), edition);
  enregistrerAssociation(edition, commun::dossierUtilisateur("HTW") / FICHIER_REGLAGES);
  commun::AleatoireDefaut alea;
  alea.Randomize();
  // Both editions share the records file, as they share saved games.
  TFormPlateau fenetre(edition, alea, commun::dossierUtilisateur("HTW"));
  fenetre.show();
  // The zero delay runs this once app.exec() is processing events, with the board already shown.
  // The presentation is modal, so a game named on the command line is loaded only after it closes.
  // Capturing the window by reference holds because it outlives app.exec().
  QTimer::singleShot(0, &fenetre, [&fenetre, &tu, ligne] {
    TFormPresentation presentation(&fenetre, tu);
    presentation.exec();
    if (ligne.isEmpty()) return;
    const auto charge = fenetre.ouvrirPartie(ligne.toStdString());
    if (charge)
      fenetre.continuer();
    else
      fenetre.signalerEchecChargement(charge);
  });
  return app.exec();
}

}  // namespace htwoc
