// Names, hints, colours, captions and keys of the score sheet.
#include "ui/noms_feuille.h"

#include <QWidget>

#include "engine/combinaisons.h"

namespace quorb {

// Holds the fixed tables that describe the score sheet and translates between its two numberings:
// the name index, which follows the sheet's layout, and the category code, which the game engine
// uses. The entries are looked up by name index, while captions and keys are looked up by code,
// and indiceNom leads from a code to its entry. Both windows build their widgets from these
// tables.
const std::array<NomFeuille, NB_NOMS>& nomsFeuille() {
  using namespace couleurs;
  // An entry's place is its name index, so the order must agree with IndiceTotal and with the
  // table in indiceNom.
  static const std::array<NomFeuille, NB_NOMS> noms = {{
      {"TotalDes1", TotalDes1, "Total des 1", cyan},
      {"TotalDes2", TotalDes2, "Total des 2", cyan},
      {"TotalDes3", TotalDes3, "Total des 3", cyan},
      {"TotalDes4", TotalDes4, "Total des 4", cyan},
      {"TotalDes5", TotalDes5, "Total des 5", cyan},
      {"TotalDes6", TotalDes6, "Total des 6", cyan},
      {"TotalGauche", -1, "Total Gauche", vert},
      {"Bonus", -1, "Bonus (35 pts si Total>63)", citron},
      {"CumulGauche", -1, "Cumul Gauche (Total G + Bonus)", orange},
      {"Brelan", Brelan, "Brelan (total des dés)", cyan},
      {"Full", Full, "Full (25 pts)", cyan},
      {"Carre", Carre, "Carré (total des dés)", cyan},
      {"Quorb", Quorb, "Quorb (50 pts)", cyan},
      {"Chance", Chance, "Chance (total des dés)", cyan},
      {"PetiteSuite", PetiteSuite, "Petite Suite (30 pts)", cyan},
      {"GrandeSuite", GrandeSuite, "Grande Suite (40 pts)", cyan},
      {"CumulDroite", -1, "Cumul Droite", orange},
      {"Total", -1, "Total général (Cumuls G+D)", rouge},
  }};
  return noms;
}

// Only the right column is reordered: code 6 (Full) gives 10 and code 7 (Brelan) gives 9. An
// unknown code gives -1, which must not be used as an array index.
int indiceNom(int code) {
  static const std::array<int, NB_COMBINAISONS> indices = {0, 1, 2, 3, 4, 5, 10, 9, 11, 12, 13, 14, 15};
  return code >= 0 && code < NB_COMBINAISONS ? indices[code] : -1;
}

// Indexed by code, so Full comes before Brelan, unlike on the sheet. An unknown code gives an
// empty caption.
QString libelleCombinaison(int code) {
  static const char* const libelles[NB_COMBINAISONS] = {
      "Total des 1", "Total des 2", "Total des 3", "Total des 4", "Total des 5",  "Total des 6", "Full",
      "Brelan",      "Carré",       "Quorb",       "Chance",      "Petite Suite", "Grande Suite"};
  return code >= 0 && code < NB_COMBINAISONS ? QString::fromUtf8(libelles[code]) : QString();
}

// Same order as the captions: code 8, Carré, answers to K. An unknown code gives an empty
// sequence, hence no shortcut.
QKeySequence toucheCombinaison(int code) {
  static const Qt::Key touches[NB_COMBINAISONS] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                                   Qt::Key_6, Qt::Key_F, Qt::Key_B, Qt::Key_K, Qt::Key_Y,
                                                   Qt::Key_H, Qt::Key_P, Qt::Key_G};
  return code >= 0 && code < NB_COMBINAISONS ? QKeySequence(touches[code]) : QKeySequence();
}

void colorer(QWidget* w, const QColor& fond, const QColor& texte) {
  // Works on a copy of the palette so that the widget's other colours are kept.
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::WindowText, texte);
  w->setPalette(p);
}

}  // namespace quorb
