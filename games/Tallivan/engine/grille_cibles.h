// The grid of the all-targets window (901 rows of seven cells), its two sort orders, the status
// text of a clicked row and the text export.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/recherche.h"

namespace tallivan {

constexpr int NB_RANGEES_GRILLE = 901;

class GrilleCibles {
 public:
  // Grid rows in target order: header, totals, then 101 to 999.
  void remplirParCible(const table_toutes_cibles& table);
  // Target rows by decreasing count, equal counts with the higher target first.
  void remplirParNombre(const table_toutes_cibles& table);
  bool vide() const { return !remplie_; }
  bool parNombre() const { return parNombre_; }

  const std::string& cellule(int colonne, int rangee) const { return cellules_[rangee][colonne]; }
  // Status line for a click on `rangee`: empty on the two first rows or while the grid is empty.
  std::string texteStatut(int rangee) const;

  // "2-3-7-10-25-75." + "cpt.txt" (target order) or "sol.txt" (count order).
  std::string nomExport(const std::string& cle_plaques) const;
  std::string texteExport() const;

 private:
  void ecrireEntetes();
  void ecrireRangee(int rangee, int ligneTable);

  std::array<std::array<std::string, 7>, NB_RANGEES_GRILLE> cellules_{};
  std::array<int, NB_RANGEES_GRILLE> ligneDeRangee_{};  // table row shown on each grid row
  table_toutes_cibles table_{};
  bool remplie_ = false;
  bool parNombre_ = false;
};

// "%d-%d-%d-%d-%d-%d." with the six tiles in increasing value.
std::string cle_plaques(const std::array<int64_t, NB_PLAQUES>& plaques);

}  // namespace tallivan
