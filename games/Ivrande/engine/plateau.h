// The board of camps: cells, legend, fixed tables of the game, and the cell/pixel geometry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ivrande {

constexpr int COTE_MIN = 7;
constexpr int COTE_MAX = 12;
constexpr int COTE_LEGENDE = 7;
constexpr int NB_CAMPS_MAX = 6;
constexpr int MAX_LETTRES_MIN = 6;
constexpr int MAX_LETTRES_MAX = 11;

// One cell, one legend letter or one hand letter. Kept as plain fields: the hand records are
// written into saved games in their 28-byte layout.
struct hexagone {
  int32_t ligne = -1;
  int32_t colonne = -1;
  uint8_t genre = 0;  // 1 board cell, 2 legend letter, 3 hand letter
  uint8_t camp = 0;
  int32_t nombre = 0;
  char lettre = 0;
  int32_t tour = -1;
  uint8_t marque = 0;

  void vider() {
    camp = 0;
    nombre = 0;
    lettre = 0;
    tour = -1;
    marque = 0;
  }
  bool operator==(const hexagone&) const = default;
};

constexpr std::array<int, 26> VALEUR_LETTRE = {5, 2, 2, 2, 5, 2, 2, 2, 4, 1, 1, 3, 2,
                                               3, 4, 2, 1, 3, 4, 3, 4, 2, 1, 1, 1, 1};
// Directions 1..6, named after clock hours 0h, 2h, 4h, 6h, 8h, 10h; index 0 is no direction.
constexpr std::array<int, 7> DR = {0, -1, -1, 0, 1, 1, 0};
constexpr std::array<int, 7> DC = {0, -1, 0, 1, 1, 0, -1};
constexpr std::array<int, 7> OPPOSEE = {0, 4, 5, 6, 1, 2, 3};
inline int heureDirection(int direction) { return 2 * direction - 2; }

// 0xRRGGBB, camps 0..6.
constexpr std::array<uint32_t, 7> COULEUR_VIVE = {0x808080, 0x0000FF, 0xFF0000, 0xFFFF00,
                                                  0x00FF00, 0xFF00FF, 0x00FFFF};
constexpr std::array<uint32_t, 7> COULEUR_SOMBRE = {0xC0C0C0, 0x000080, 0x800000, 0x808000,
                                                    0x008000, 0x800080, 0x008080};
constexpr std::array<const char*, 7> NOM_CAMP = {"", "Bleu", "Rouge", "Jaune", "Vert", "Magenta", "Ciel"};
// Colour of text written for a camp: the light colours would not read on white.
inline uint32_t couleurTexte(int camp) {
  return (camp == 3 || camp == 4 || camp == 6) ? COULEUR_SOMBRE[camp] : COULEUR_VIVE[camp];
}

inline int nombreCamps(int optionCamps) { return optionCamps == 0 ? 2 : optionCamps == 1 ? 3 : 6; }
inline int nombreCases(int cote) { return 3 * cote * (cote - 1) + 1; }
// Starting corner of camp `camp` (1..n) in units of s-1.
std::pair<int, int> coinDepart(int optionCamps, int camp, int cote);

class plateau {
 public:
  // Board of a new game, corners given to the camps.
  plateau(int cote, int option_camps, int max_lettres);
  // Empty board for a saved game; `allouer_cases` once the side is known.
  plateau() = default;
  void allouer_cases(int cote);

  int taille() const { return 2 * cote - 1; }
  bool case_valide(int r, int c) const;
  bool case_pleine(int r, int c) const;
  hexagone& cellule(int r, int c) { return cases[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  const hexagone& cellule(int r, int c) const {
    return cases[static_cast<size_t>(r)][static_cast<size_t>(c)];
  }
  bool placee_ce_tour(int r, int c) const;
  bool lettre_anterieure_du_camp(int r, int c) const;
  // Cells of camp `camp`, empty starting corners included.
  int casesDuCamp(int camp) const;

  // Geometry of the drawing surface.
  void ajuster_echelles(int largeur, int hauteur);
  int centre_x(const hexagone& h) const;
  int centre_y(const hexagone& h) const;
  std::array<std::pair<int, int>, 6> coins(const hexagone& h) const;
  int ligne_du_point(int x, int y) const;
  int colonne_du_point(int x, int y) const;
  void survoler(int r, int c) {
    ligne_survolee = r;
    colonne_survolee = c;
  }

  int32_t ligne_survolee = -1, colonne_survolee = -1;
  double echelle_plateau = 0, echelle_legende = 0;
  int32_t cote = 0;
  int32_t cote_legende = COTE_LEGENDE;
  int32_t origine_x = -1, origine_y = -1;
  uint8_t en_cours = 0, placement_en_cours = 0, option_camps = 0, camp_courant = 0;
  int32_t tour = 0;
  int32_t max_lettres = 0;
  int32_t mot_affiche = 0;
  int32_t cases_libres = 0;
  int32_t passes = 0;
  std::vector<std::vector<hexagone>> cases;
  std::array<hexagone, 26> legende{};

 private:
  int arrondi(double v) const;
};

// A hand letter's layout position (legend on the left, hand on the right of the board).
hexagone lettreDeMain(int i, int camp, int nombre);

}  // namespace ivrande
