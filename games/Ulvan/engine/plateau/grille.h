// The hexagonal board: 169 cells of a 15 x 15 square, the six directions, letter values and the
// memoised path lengths used by token moves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ulvan {

inline constexpr int TAILLE = 15;     // rows and columns of the square holding the board
inline constexpr int NB_CASES = 169;  // cells on the board
inline constexpr int NB_DIRECTIONS = 6;

// Directions in the order every scan uses; 0..2 are the word axes, 3..5 their opposites.
inline constexpr std::array<int, NB_DIRECTIONS> DLIGNE = {-1, 0, 1, 1, 0, -1};
inline constexpr std::array<int, NB_DIRECTIONS> DCOLONNE = {-1, -1, 0, 1, 1, 0};

// Five 32-bit fields, in the order the saved game stores them.
struct CaseGrille {
  int32_t visite = 0;
  int32_t distance = 0;
  int32_t lettre = 0;        // 0 or 'A'..'Z'
  int32_t poids = 0;         // the cell's count
  int32_t proprietaire = 0;  // 0 or player index + 1
  bool operator==(const CaseGrille&) const = default;
};

class Grille {
 public:
  Grille() { reinitialiser(); }

  // Empties every cell and the counters of a game (the tables are constants).
  void reinitialiser();

  static int colonne_min(int r) { return r <= 7 ? 0 : r - 7; }
  static int colonne_max(int r) { return r <= 7 ? r + 7 : 14; }
  static bool surPlateau(int r, int c) {
    return r >= 0 && r < TAILLE && c >= 0 && c < TAILLE && r >= colonne_min(c) && r <= colonne_max(c) &&
           c >= colonne_min(r) && c <= colonne_max(r);
  }
  // Capacity of a cell holding `lettre` ('A'..'Z'); 0 for anything else.
  static int valeur(int lettre);

  CaseGrille& at(int r, int c) { return cases_[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  const CaseGrille& at(int r, int c) const { return cases_[static_cast<size_t>(r)][static_cast<size_t>(c)]; }

  // The cell belongs to `proprietaire` and its count has reached its letter's value.
  bool case_pleine(int r, int c, int proprietaire) const;
  bool a_voisin_libre(int r, int c) const;
  bool est_isolee(int r, int c) const;

  // Path lengths towards (r, c): clears every mark and remembered length.
  void preparer_chemins(int r, int c);
  // Depth-first length of a path of empty cells from (r, c) to the prepared target, 0 when none is
  // found. Lengths are remembered per cell and reused, so they depend on the order of the calls.
  int distance_deplacement(int r, int c);

  bool simulation = false;
  int32_t points_gagnes = 0;
  int32_t points_pris = 0;
  int32_t lettres_prises = 0;
  int32_t somme_valeurs = 0;
  bool chrono_actif = false;
  bool chemin_en_cours = false;
  int64_t debut_chrono = 0;  // milliseconds of the game's clock when the running clock started
  int32_t passes = 0;
  int32_t cases_libres = NB_CASES;
  int32_t cible_ligne = 0;
  int32_t cible_colonne = 0;

 private:
  std::array<std::array<CaseGrille, TAILLE>, TAILLE> cases_{};
};

}  // namespace ulvan
