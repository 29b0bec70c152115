/*
 * Registers a file type with the desktop of the current user, through two files under the user's
 * data folder: a MIME description and a desktop entry. Their texts are built in memory from the
 * TypeFichier, then compared with what is on disk, and only a difference is written. The desktop's
 * databases are refreshed only for the file that changed, so registering again at each start costs
 * two reads. Both files share the name given by nomFichiers, and the desktop entry alone tells
 * whether the type is registered.
 */
#include "association.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/ecriture_atomique.h"

namespace commun {
namespace {

QString dossierDonnees() {
  QString d = qEnvironmentVariable("XDG_DATA_HOME");
  if (d.isEmpty()) d = QDir::homePath() + QStringLiteral("/.local/share");
  return d;
}

QString echapperXml(QString s) {
  // The ampersand goes first: replaced later, it would turn the "&lt;" made from "<" into
  // "&amp;lt;".
  s.replace('&', QLatin1String("&amp;"));
  s.replace('<', QLatin1String("&lt;"));
  s.replace('>', QLatin1String("&gt;"));
  s.replace('"', QLatin1String("&quot;"));
  return s;
}

// One argument of an Exec line: quoted when needed, with the characters the format reserves escaped.
QString argumentExec(const QString& a) {
  // A percent sign starts a field code such as %f in an Exec line, so a literal one is doubled,
  // quoted or not: "/jeux/Mon Jeu/100%" becomes "/jeux/Mon Jeu/100%%" inside quotes, because of
  // its space.
  QString r = a;
  r.replace('%', QLatin1String("%%"));
  static const QString reserves = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool guillemets = false;
  for (QChar c : a) guillemets = guillemets || reserves.contains(c);
  if (!guillemets) return r;
  QString q;
  for (QChar c : r) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') q += '\\';
    q += c;
  }
  return '"' + q + '"';
}

// Values of a .desktop file hold no line breaks.
QString valeurDesktop(QString s) {
  s.replace('\n', ' ');
  s.replace('\r', ' ');
  return s;
}

// `modifie` is set to true after a successful write and otherwise left alone, so the caller must
// start it at false. A file that is absent or cannot be opened counts as different.
Resultat ecrireSiDifferent(const QString& chemin, const QString& contenu, bool& modifie) {
  const QByteArray octets = contenu.toUtf8();
  QFile f(chemin);
  if (f.open(QIODevice::ReadOnly) && f.readAll() == octets) return Resultat::Succes();
  f.close();
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  const Resultat ecrit =
      ecrireFichierAtomique(chemin.toStdString(), std::string_view(octets.constData(), octets.size()));
  if (ecrit) modifie = true;
  return ecrit;
}

// The tool is optional: when it is not installed nothing happens, and its exit status is not
// looked at. The wait is at most 10 seconds; a process still running then is killed when `p` is
// destroyed.
void lancerSiPresent(const QString& outil, const QStringList& arguments) {
  const QString chemin = QStandardPaths::findExecutable(outil);
  if (chemin.isEmpty()) return;
  QProcess p;
  p.start(chemin, arguments);
  p.waitForFinished(10000);
}

}  // namespace

QString contenuMime(const TypeFichier& t) {
  // One arg() call with all the values replaces the markers in a single pass, so a "%1" inside a
  // description stays text.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <comment>%2</comment>\n"
             "    <glob pattern=\"*.%3\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(echapperXml(t.typeMime), echapperXml(t.description), echapperXml(t.extension));
}

QString contenuDesktop(const TypeFichier& t) {
  // "%f" is left in place by arg(), which replaces only a percent sign followed by digits; the
  // desktop puts the opened file there.
  QString s = QStringLiteral(
                  "[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nExec=%3 "
                  "%f\nMimeType=%4;\nTerminal=false\nCategories=Game;\n")
                  .arg(valeurDesktop(t.programme), valeurDesktop(t.description), argumentExec(t.executable),
                       valeurDesktop(t.typeMime));
  if (!t.icone.isEmpty()) s += QStringLiteral("Icon=%1\n").arg(valeurDesktop(t.icone));
  // A key belongs to the group header above it, so Icon and Actions must be added before the first
  // action group. Verbs "a" and "b" give "Actions=a;b;", then one group for each.
  if (!t.verbes.isEmpty()) {
    QStringList ids;
    for (const auto& v : t.verbes) ids << v.identifiant;
    s += QStringLiteral("Actions=%1;\n").arg(ids.join(';'));
    for (const auto& v : t.verbes)
      s += QStringLiteral("\n[Desktop Action %1]\nName=%2\nExec=%3 %4 %f\n")
               .arg(valeurDesktop(v.identifiant), valeurDesktop(v.libelle), argumentExec(t.executable),
                    argumentExec(v.argument));
  }
  return s;
}

namespace {
QString nomFichiers(const TypeFichier& t) {
  // Without its slashes the name stays one file in its folder: "Mon/Jeu" gives "qrtz-monjeu".
  // Programs that differ only by case or slashes therefore share the same files.
  return QStringLiteral("qrtz-") + t.programme.toLower().remove('/').remove('\\');
}
QString cheminEntreeBureau(const TypeFichier& t) {
  return dossierDonnees() + QStringLiteral("/applications/") + nomFichiers(t) + QStringLiteral(".desktop");
}
}  // namespace

// Only the presence of the entry is tested; its content may be out of date.
bool typeFichierEnregistre(const TypeFichier& t) { return QFileInfo::exists(cheminEntreeBureau(t)); }

Resultat enregistrerTypeFichier(const TypeFichier& t, bool* modifie) {
  const QString base = dossierDonnees();
  bool mimeModifie = false, desktopModifie = false;
  const QString cheminMime =
      base + QStringLiteral("/mime/packages/") + nomFichiers(t) + QStringLiteral(".xml");
  const QString cheminDesktop = cheminEntreeBureau(t);
  if (Resultat r = ecrireSiDifferent(cheminMime, contenuMime(t), mimeModifie); !r) return r;
  if (Resultat r = ecrireSiDifferent(cheminDesktop, contenuDesktop(t), desktopModifie); !r) return r;
  if (mimeModifie) lancerSiPresent(QStringLiteral("update-mime-database"), {base + QStringLiteral("/mime")});
  if (desktopModifie)
    lancerSiPresent(QStringLiteral("update-desktop-database"), {base + QStringLiteral("/applications")});
  // Reached only when both files are up to date: after a failure the caller's `modifie` keeps its
  // former value.
  if (modifie) *modifie = mimeModifie || desktopModifie;
  return Resultat::Succes();
}

}  // namespace commun
