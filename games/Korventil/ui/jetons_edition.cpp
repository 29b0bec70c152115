/*
 * Links the tiles of an edition, their spellings and the keys that pick them, and draws the
 * two-letter tiles. texteDeTouche and toucheSymbole read the same symbol table in opposite
 * directions, so a key shown as a hint is the one looked up when typed. Sizes and fonts come from
 * the shared tile drawing, with the text and the value sized separately.
 */
#include "ui/jetons_edition.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <utility>

#include "ui/dessin_jetons.h"

namespace korventil {

namespace {

// The keys that stand for the two-letter tiles with no letter key of their own.
const std::array<std::pair<const char*, const char*>, 5> SYMBOLES = {
    {{"@", "An"}, {"&", "En"}, {"$", "Ng"}, {"\u00B0", "On"}, {"\u00F9", "Ou"}}};

}  // namespace

bool aDigrammes(const Edition& edition) { return edition.jetonsDoubles; }

// Counts bytes, which equal letters here because the spellings are read as Latin-1.
bool estDigramme(const std::string& affichage) { return affichage.size() == 2; }

QString texteTuile(const std::string& affichage) {
  return QString::fromLatin1(affichage.data(), static_cast<qsizetype>(affichage.size())).toUpper();
}

int taillePoliceDigrammes(int cote, const Edition& edition, int defaut) {
  QStringList textes;
  // Starts after the joker, whose own spelling must not affect the size.
  for (int code = CODE_JOKER + 1; code <= edition.nombreLettres; ++code) {
    const std::string_view a = edition.affichage[static_cast<size_t>(code)];
    if (a.size() == 2) textes << texteTuile(std::string(a));
  }
  return textes.isEmpty() ? defaut : taillePoliceAjustee(cote, textes, defaut);
}

void dessinerDigrammeValeur(QPainter& p, const QRect& r, const QString& texte, int valeur, int taillePolice,
                            int tailleLettre, const QColor& couleur) {
  // The value as on any tile; the two letters then take the whole width.
  dessinerLettreValeur(p, r, QString(), valeur, tailleLettre, couleur);
  const QFont police = policeJetons(taillePolice);
  const QFontMetrics m(police);
  p.setPen(couleur);
  p.setFont(police);
  p.drawText(r.left() + (r.width() - m.horizontalAdvance(texte)) / 2, r.top() + m.ascent(), texte);
}

QString texteDeTouche(const Edition& edition, const QString& touche) {
  // Keys that produce no text, such as Shift alone, end here.
  if (touche.size() != 1) return {};
  for (const auto& [symbole, texte] : SYMBOLES)
    if (touche == QString::fromUtf8(symbole)) {
      for (int code = CODE_JOKER + 1; code <= edition.nombreLettres; ++code)
        if (edition.affichage[static_cast<size_t>(code)] == texte) return QString::fromLatin1(texte);
      // A symbol whose tile is absent from the edition picks nothing.
      return {};
    }
  const QString lettre = touche.toUpper();
  // Accented letters fall outside A to Z and are refused.
  if (lettre.at(0) < QLatin1Char('A') || lettre.at(0) > QLatin1Char('Z')) return {};
  QString seulDigramme;
  int digrammes = 0;
  for (int code = CODE_JOKER + 1; code <= edition.nombreLettres; ++code) {
    const QString a =
        QString::fromLatin1(edition.affichage[static_cast<size_t>(code)].data(),
                            static_cast<qsizetype>(edition.affichage[static_cast<size_t>(code)].size()));
    // An exact one-letter tile wins, even when two-letter tiles with the same initial were met
    // earlier in the loop.
    if (a == lettre) return a;
    if (a.size() == 2 && a.at(0) == lettre.at(0)) {
      seulDigramme = a;
      ++digrammes;
    }
  }
  // Two candidates are ambiguous: if On and Ou exist without an O tile, "o" picks nothing, while a
  // lone Ch is picked by "c".
  return digrammes == 1 ? seulDigramme : QString();
}

QString toucheSymbole(const QString& affichage) {
  for (const auto& [symbole, texte] : SYMBOLES)
    if (affichage == QLatin1String(texte)) return QString::fromUtf8(symbole);
  return {};
}

}  // namespace korventil
