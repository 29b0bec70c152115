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

// Five 32-bit fields, in the order the saved game stores them.
struct case_grille {
  int32_t visite = 0;
  int32_t distance = 0;
  int32_t lettre = 0;        // 0 or 'A'..'Z'
  int32_t poids = 0;         // the cell's count
  int32_t proprietaire = 0;  // 0 or player index + 1
  bool operator==(const case_grille&) const = default;
};

class Grille {
 public:
  Grille() { initialiser_grille(); }

  // At program start: every cell and counter cleared, no path search running. The tables below are
  // constants, so there is nothing more to fill.
  void initialiser_grille();
  // A new game or a final round: every cell and the game's counters cleared.
  void reinitialiser_grille();

  // Directions in the order every scan uses; 0..2 are the word axes, 3..5 their opposites.
  static constexpr std::array<int32_t, NB_DIRECTIONS> dligne = {-1, 0, 1, 1, 0, -1};
  static constexpr std::array<int32_t, NB_DIRECTIONS> dcolonne = {-1, -1, 0, 1, 1, 0};
  // Capacity of a cell by its letter, indexed by letter code - 64 (entry 0 unused).
  static constexpr std::array<int32_t, 27> valeurs = {0, 5, 2, 2, 2, 5, 2, 2, 2, 4, 1, 1, 3, 2,
                                                      3, 4, 2, 1, 3, 4, 3, 4, 2, 1, 1, 1, 1};

  static int colonne_min(int r) { return r <= 7 ? 0 : r - 7; }
  static int colonne_max(int r) { return r <= 7 ? r + 7 : 14; }
  static bool surPlateau(int r, int c) {
    return r >= 0 && r < TAILLE && c >= 0 && c < TAILLE && r >= colonne_min(c) && r <= colonne_max(c) &&
           c >= colonne_min(r) && c <= colonne_max(r);
  }
  // Capacity of a cell holding `lettre` ('A'..'Z'); 0 for anything else.
  static int valeur(int lettre);

  case_grille& at(int r, int c) { return cases_[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  const case_grille& at(int r, int c) const { return cases_[static_cast<size_t>(r)][static_cast<size_t>(c)]; }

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
  std::array<std::array<case_grille, TAILLE>, TAILLE> cases_{};
};

}  // namespace ulvan
