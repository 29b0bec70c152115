#include "application.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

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

}  // namespace

void preparerApplication(QApplication& app, const QString& programme) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  app.setApplicationName(programme);
  app.setApplicationDisplayName(programme);
  app.setOrganizationName(QStringLiteral("Qrtz"));
  for (const auto& s : substitutions()) QFont::insertSubstitutions(QString::fromLatin1(s.windows), s.ici);
  QFont police(QStringLiteral("Tahoma"), 9);
  app.setFont(police);
}

QString familleSubstituee(const QString& familleWindows) {
  for (const auto& s : substitutions())
    if (familleWindows.compare(QLatin1String(s.windows), Qt::CaseInsensitive) == 0) return s.ici.front();
  return familleWindows;
}

}  // namespace commun
