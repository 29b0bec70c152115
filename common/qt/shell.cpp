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
  if (url.isValid() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(QFileInfo(cible).absoluteFilePath());
}

bool ouvrirDocument(const QString& cible, QString* erreur) {
  const QUrl url = urlDocument(cible);
  const QString scheme = url.scheme().toLower();
  // Only documents and the usual addresses: never something the desktop would run.
  if (scheme != "file" && scheme != "http" && scheme != "https" && scheme != "mailto") {
    if (erreur) *erreur = QStringLiteral("Adresse non prise en charge : %1").arg(cible);
    return false;
  }
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
    if (erreur) *erreur = QStringLiteral("Le fichier %1 est introuvable.").arg(url.toLocalFile());
    return false;
  }
  const bool ok = intercepteur() ? intercepteur()(url) : QDesktopServices::openUrl(url);
  if (!ok && erreur) *erreur = QStringLiteral("Impossible d'ouvrir %1.").arg(cible);
  return ok;
}

void intercepterOuvertures(std::function<bool(const QUrl&)> i) { intercepteur() = std::move(i); }

}  // namespace commun
