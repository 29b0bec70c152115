#include "application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace commun {
namespace {

struct Substitution {
  const char* windows;
  QStringList ici;
};

const QList<Substitution>& substitutions() {
  static const QList<Substitution> liste = {
      {"Arial", {"Liberation Sans", "DejaVu Sans"}},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans"}},
      {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}},
      {"Comic Sans MS", {"Comic Neue", "DejaVu Sans"}},
      // A bitmap font of tiny pixel sizes: a compact sans keeps its texts readable at 6-7 px.
      {"Small Fonts", {"DejaVu Sans", "Liberation Sans"}},
  };
  return liste;
}

QString& nomAfficheStocke() {
  static QString nom;
  return nom;
}

// Texts that Qt 6 moved to new contexts and that the distribution's French catalogue does not
// have yet: without them the file dialog's type column reads "Folder".
class ComplementTraductions : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* source, const char*, int) const override {
    if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0) return {};
    static const char* const textes[][2] = {
        {"Folder", "Dossier"}, {"File Folder", "Dossier"}, {"Drive", "Lecteur"}, {"File", "Fichier"}};
    for (const auto& t : textes)
      if (qstrcmp(source, t[0]) == 0) return QString::fromUtf8(t[1]);
    return {};
  }
};

bool& traductionsChargees() {
  static bool chargees = false;
  return chargees;
}

}  // namespace

void preparerApplication(QApplication& app, const QString& programme, const QString& nomAffiche) {
  const QLocale francais(QLocale::French, QLocale::France);
  QLocale::setDefault(francais);
  // Qt's dialogs (file, colour, font) and standard buttons speak the player's language too. Without
  // the translation files they stay in English, which is no reason to refuse to start.
  if (!traductionsChargees()) {
    auto* qt = new QTranslator(&app);
    if (qt->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt)) {
      traductionsChargees() = true;
      QCoreApplication::installTranslator(new ComplementTraductions(&app));
    } else {
      delete qt;
    }
  }
  app.setApplicationName(programme);
  // No display name: Qt would append it to every window title, where only the caption belongs.
  nomAfficheStocke() = nomAffiche.isEmpty() ? programme : nomAffiche;
  app.setOrganizationName(QStringLiteral("Qrtz"));
  for (const auto& s : substitutions()) QFont::insertSubstitutions(QString::fromLatin1(s.windows), s.ici);
  QFont police(QStringLiteral("Tahoma"), 9);
  app.setFont(police);
}

QString nomAffiche() {
  return nomAfficheStocke().isEmpty() ? QCoreApplication::applicationName() : nomAfficheStocke();
}

bool traductionsQtChargees() { return traductionsChargees(); }

QString familleSubstituee(const QString& familleWindows) {
  for (const auto& s : substitutions())
    if (familleWindows.compare(QLatin1String(s.windows), Qt::CaseInsensitive) == 0) return s.ici.front();
  return familleWindows;
}

}  // namespace commun
