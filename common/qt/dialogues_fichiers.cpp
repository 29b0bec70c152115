#include "dialogues_fichiers.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>
#include <mutex>

#include "core/chemins.h"

namespace commun {
namespace {

std::mutex verrou;
std::filesystem::path dernierDossier;

IntercepteurFichiers& intercepteur() {
  static IntercepteurFichiers i;
  return i;
}

QString texte(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The write folder first, then the shipped files beside the program, then home.
QList<QUrl> raccourcis(const QString& ecriture) {
  QList<QUrl> urls;
  for (const QString& d : {ecriture, texte(dossierProgramme()), QDir::homePath()}) {
    const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(d));
    if (!d.isEmpty() && !urls.contains(url)) urls.append(url);
  }
  return urls;
}

// Qt's dialog reads the patterns of a filter only when they hold nothing beyond ASCII: "*.zv²"
// would list no file at all. Such a character stands as "?", which the same files match.
QString filtreLisible(const QString& filtre) {
  QStringList filtres = filtre.split(QStringLiteral(";;"));
  for (QString& f : filtres) {
    const qsizetype ouvrante = f.lastIndexOf(QLatin1Char('('));
    if (ouvrante < 0 || !f.endsWith(QLatin1Char(')'))) continue;
    for (qsizetype i = ouvrante + 1; i + 1 < f.size(); ++i)
      if (f[i].unicode() > 0x7E) f[i] = QLatin1Char('?');
  }
  return filtres.join(QStringLiteral(";;"));
}

}  // namespace

std::filesystem::path dossierDepartDialogues(const std::filesystem::path& dossierEcriture) {
  std::lock_guard<std::mutex> l(verrou);
  std::error_code ec;
  if (!dernierDossier.empty() && std::filesystem::is_directory(dernierDossier, ec)) return dernierDossier;
  return dossierEcriture;
}

void oublierDossierDialogues() {
  std::lock_guard<std::mutex> l(verrou);
  dernierDossier.clear();
}

QString choisirFichier(QWidget* parent, const DemandeFichier& demande) {
  const QString depart = texte(dossierDepartDialogues(demande.dossierEcriture));
  // Qt's own dialog: its texts follow the program's French translation on every desktop, where a
  // native one would speak the desktop's language.
  QFileDialog dialogue(parent, demande.titre, depart, filtreLisible(demande.filtre));
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  const bool enregistrer = demande.mode == ModeFichier::Enregistrer;
  dialogue.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogue.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!demande.suffixeParDefaut.isEmpty()) dialogue.setDefaultSuffix(demande.suffixeParDefaut);
  dialogue.setSidebarUrls(raccourcis(texte(demande.dossierEcriture)));
  if (!demande.nomPropose.isEmpty()) {
    const QFileInfo propose(demande.nomPropose);
    // A name without a folder is offered where the dialog starts, never in the working folder.
    if (propose.isAbsolute()) dialogue.setDirectory(propose.absolutePath());
    dialogue.selectFile(propose.isAbsolute() ? propose.absoluteFilePath() : propose.fileName());
  }
  QString choisi;
  if (intercepteur()) {
    choisi = intercepteur()(dialogue);
  } else if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty()) {
    choisi = dialogue.selectedFiles().first();
  }
  if (choisi.isEmpty()) return {};
  QFileInfo fichier(QDir(dialogue.directory()).absoluteFilePath(choisi));
  // Qt's dialog adds it on its own; an answer given otherwise gets it the same way.
  if (enregistrer && !demande.suffixeParDefaut.isEmpty() && fichier.suffix().isEmpty())
    fichier.setFile(fichier.absoluteFilePath() + QLatin1Char('.') + demande.suffixeParDefaut);
  {
    std::lock_guard<std::mutex> l(verrou);
    dernierDossier = fichier.absolutePath().toStdString();
  }
  return fichier.absoluteFilePath();
}

void intercepterDialoguesFichiers(IntercepteurFichiers i) { intercepteur() = std::move(i); }

}  // namespace commun
