// The all-targets grid: filling, sorting, status text and export.
#include "engine/grille_cibles.h"

#include <algorithm>

#include "core/format.h"

namespace tallivan {

// Turns the table of counts per target into ready-made text cells, then serves the status line and
// the export from them. Both fill methods copy the table, write the headings and place the rows,
// either in target order or by decreasing count. Each placed row records which table row it shows,
// so a click can be traced back to its target whatever the order.
void GrilleCibles::ecrireEntetes() {
  cellules_[0][0] = " C\\P";
  cellules_[0][1] = " Tot";
  for (int c = 2; c <= 6; ++c) cellules_[0][static_cast<size_t>(c)] = commun::formater(" %d p.", {c});
  cellules_[1][0] = " Tot";
}

// Table row 0 holds the totals and row n the target n + 100, so table row 184 is labelled 284.
// Grid row 1 keeps the label written by ecrireEntetes. Counts shift one column right to leave room
// for the label.
void GrilleCibles::ecrireRangee(int rangee, int ligneTable) {
  auto& cel = cellules_[static_cast<size_t>(rangee)];
  if (rangee >= 2) cel[0] = commun::formater(" %3.3d", {ligneTable + 100});
  for (size_t c = 0; c < 6; ++c)
    cel[c + 1] = commun::formater("%5d", {table_[static_cast<size_t>(ligneTable)][c]});
  ligneDeRangee_[static_cast<size_t>(rangee)] = ligneTable;
}

void GrilleCibles::remplirParCible(const table_toutes_cibles& table) {
  table_ = table;
  ecrireEntetes();
  // Grid row 2 shows table row 1, target 101, and grid row 900 shows table row 899, target 999.
  for (int r = 1; r < NB_RANGEES_GRILLE; ++r) ecrireRangee(r, r - 1);
  remplie_ = true;
  parNombre_ = false;
}

void GrilleCibles::remplirParNombre(const table_toutes_cibles& table) {
  table_ = table;
  ecrireEntetes();
  // The totals stay on top and are left out of the sort.
  ecrireRangee(1, 0);
  std::vector<int> lignes(NB_LIGNES_TABLE - 1);
  for (int i = 0; i < NB_LIGNES_TABLE - 1; ++i) lignes[static_cast<size_t>(i)] = i + 1;
  // The same places as counting, for each row, the rows with a larger count or an equal count
  // and a higher target, done in n log n.
  std::stable_sort(lignes.begin(), lignes.end(), [&](int a, int b) {
    const int64_t ca = table[static_cast<size_t>(a)][0], cb = table[static_cast<size_t>(b)][0];
    // With counts 40, 55 and 40 for targets 101, 102 and 103, the order is 102, 103, 101.
    return ca != cb ? ca > cb : a > b;
  });
  for (size_t p = 0; p < lignes.size(); ++p) ecrireRangee(static_cast<int>(p) + 2, lignes[p]);
  remplie_ = true;
  parNombre_ = true;
}

std::string GrilleCibles::texteStatut(int rangee) const {
  if (!remplie_ || rangee < 2 || rangee >= NB_RANGEES_GRILLE) return {};
  const int ligne = ligneDeRangee_[static_cast<size_t>(rangee)];
  const int64_t total = table_[0][0];
  // An all-zero table would divide by zero, so the share is then given as 0.
  const double part = total != 0 ? static_cast<double>(table_[static_cast<size_t>(ligne)][0]) * 100.0 /
                                       static_cast<double>(total)
                                 : 0.0;
  // The first number is the place among the target rows: grid row 2 is place 1.
  return commun::formater("%3d° : compte %3.3d (%.2f%%)", {rangee - 1, ligne + 100, part});
}

std::string GrilleCibles::nomExport(const std::string& cle) const {
  return cle + (parNombre_ ? "sol.txt" : "cpt.txt");
}

std::string GrilleCibles::texteExport() const {
  // The export has its own heading line, so the loop starts at grid row 1.
  std::string t = "  C\\P| Tot. | 2 p. | 3 p. | 4 p. | 5 p. | 6 p. |\n";
  t += std::string(48, '-') + "\n";
  for (int r = 1; r < NB_RANGEES_GRILLE; ++r) {
    const auto& c = cellules_[static_cast<size_t>(r)];
    t += commun::formater("%s|%6s|%6s|%6s|%6s|%6s|%6s|\n", {c[0], c[1], c[2], c[3], c[4], c[5], c[6]});
  }
  return t;
}

std::string cle_plaques(const std::array<int64_t, NB_PLAQUES>& plaques) {
  // Sorting a copy gives the same six tiles the same key in whatever order they were drawn.
  std::array<int64_t, NB_PLAQUES> p = plaques;
  std::sort(p.begin(), p.end());
  return commun::formater("%d-%d-%d-%d-%d-%d.", {p[0], p[1], p[2], p[3], p[4], p[5]});
}

}  // namespace tallivan
