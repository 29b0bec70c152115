/*
 * Turns a path or address into a URL, refuses schemes outside a short list and local files that do
 * not exist, then passes the URL to the interceptor if one is set, else to the desktop.
 */
#include "shell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace commun {
namespace {

std::function<bool(const QUrl&)>& intercepteur() {
  static std::function<bool(const QUrl&)> i;
  return i;
}

}  // namespace

QUrl urlDocument(const QString& cible) {
  const QUrl url(cible, QUrl::StrictMode);
  // A one-letter scheme is taken for a drive, as in "C:/x", and read as a path.
  if (url.isValid() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(QFileInfo(cible).absoluteFilePath());
}

Resultat ouvrirDocument(const QString& cible) {
  const QUrl url = urlDocument(cible);
  const QString scheme = url.scheme().toLower();
  // Only documents and the usual addresses: never something the desktop would run.
  if (scheme != "file" && scheme != "http" && scheme != "https" && scheme != "mailto") {
    return Resultat::Echec(QStringLiteral("Adresse non prise en charge : %1").arg(cible).toStdString());
  }
  // Checked before the interceptor is called, so tests get the same refusal as the player.
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
    return Resultat::Echec(
        QStringLiteral("Le fichier %1 est introuvable.").arg(url.toLocalFile()).toStdString());
  }
  const bool ok = intercepteur() ? intercepteur()(url) : QDesktopServices::openUrl(url);
  if (!ok) return Resultat::Echec(QStringLiteral("Impossible d'ouvrir %1.").arg(cible).toStdString());
  return Resultat::Succes();
}

void intercepterOuvertures(std::function<bool(const QUrl&)> i) { intercepteur() = std::move(i); }

}  // namespace commun
