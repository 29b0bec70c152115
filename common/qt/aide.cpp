/*
 * Finds a help page in the program's html folder and hands it to ouvrirDocument; a missing page or
 * a failed opening is told in a box and gives false.
 */
#include "aide.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "core/chemins.h"
#include "messages.h"
#include "shell.h"

namespace commun {

bool ouvrirAide(QWidget* parent, const QString& page, const QString& ancre) {
  const QString dossier = QString::fromStdString((dossierProgramme() / "html").string());
  const QString chemin = QDir(dossier).filePath(page);
  // Any ".." in the name is refused, which keeps `page` from climbing out of the folder.
  if (page.contains(QLatin1String("..")) || !QFileInfo(chemin).isFile()) {
    informer(parent,
             QStringLiteral("L'aide n'est pas disponible : le fichier %1 est introuvable.").arg(chemin),
             QStringLiteral("Aide"));
    return false;
  }
  QString adresse = chemin;
  // A plain path cannot carry an anchor, so only this case needs a file URL.
  if (!ancre.isEmpty()) {
    QUrl url = QUrl::fromLocalFile(chemin);
    url.setFragment(ancre);
    adresse = url.toString();
  }
  if (const Resultat ouvert = ouvrirDocument(adresse); !ouvert) {
    avertir(parent, QString::fromStdString(ouvert.erreur()), QStringLiteral("Aide"));
    return false;
  }
  return true;
}

}  // namespace commun
