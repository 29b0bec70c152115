// One level of the shepherd puzzle: the 40 x 25 board, the beast slots, the doors in motion, the
// parameters, the cursor and the counters of a level in play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvlw {

inline constexpr int LARGEUR = 40;
inline constexpr int HAUTEUR = 25;

// Directions: 1 north, 2 east, 3 south, 4 west; 0 none.
inline constexpr int NORD = 1, EST = 2, SUD = 3, OUEST = 4;
inline constexpr int delta_x[5] = {0, 0, 1, 0, -1};
inline constexpr int delta_y[5] = {0, -1, 0, 1, 0};
inline constexpr int8_t direction_opposee[5] = {0, 3, 4, 1, 2};

enum type_case : uint8_t { libre = 0, mur = 1, porte = 2, declencheur_bleu = 3, declencheur_rouge = 4 };
inline constexpr uint8_t FERMETURE_MAX = 4;

inline bool surPlateau(int x, int y) { return x >= 0 && x < LARGEUR && y >= 0 && y < HAUTEUR; }
inline bool estDeclencheur(uint8_t type) { return type > porte; }

struct case_plateau {
  uint8_t type = libre;
  uint8_t fermeture = 0;  // doors only: 0 open .. 4 closed
  int8_t mouvement = 0;   // doors only: -1 opening or open, +1 closing or closed; never stored
  int32_t bete = -1;      // slot of the beast on or entering the cell; -1 for none
};

struct bete {
  int32_t indice = 0;
  int32_t x = -1, y = -1;
  int32_t phase = 0;       // 0 still, 1..3 while moving one cell
  int8_t orientation = 0;  // 1..4; 0 for a free slot
  bool placee() const { return x >= 0 && y >= 0 && orientation > 0; }
};

struct porte_en_mvt {
  int32_t x = 0, y = 0;
  bool operator==(const porte_en_mvt&) const = default;
};

struct niveau {
  int32_t numero = 0;
  int32_t nb_max_betes = 0;
  int32_t nb_betes = 0;
  int32_t nb_a_immobiliser = 0;
  int32_t nb_immobiles = 0;
  std::vector<bete> betes;
  std::vector<porte_en_mvt> portes_en_mvt;  // in the order the doors started to move
  case_plateau cases[LARGEUR][HAUTEUR]{};
  int32_t score_total = 0;
  int32_t score_niveau = 0;
  int32_t barre = 0;
  int32_t delai = 0;
  int32_t nb_max_tours = 0;
  int32_t nb_tours_restants = 0;
  int32_t depart_x = 0, depart_y = 0;
  int32_t curseur_x = 0, curseur_y = 0;
  int32_t effet_limite = 0;
  int32_t effet = 0;
  uint8_t tour_en_cours = 0;
  uint8_t niveau_en_cours = 0;
  uint8_t actions_portes[5] = {};

  case_plateau& at(int x, int y) { return cases[x][y]; }
  const case_plateau& at(int x, int y) const { return cases[x][y]; }
  // 5 x N, the effect a level starts with and the threshold of the random rule.
  int32_t effetInitial() const { return 5 * nb_a_immobiliser; }
};

// Allocates `n` free slots (slot i gets index i); the old array is dropped.
void allouer_betes(niveau& n, int nombre);
// Type and closure of a cell, with the motion derived from them.
void definirCase(case_plateau& c, uint8_t type, uint8_t fermeture);
int8_t mouvementDerive(uint8_t type, uint8_t fermeture);
// Can a beast or the cursor enter the cell?
bool case_libre(const case_plateau& c);
bool case_libre(const niveau& n, int x, int y);
void init_tour_niveau(niveau& n);
void ajouter_porte_en_mvt(niveau& n, int x, int y);
void retirer_porte_en_mvt(niveau& n, int x, int y);

// View bits of `image_case`.
inline constexpr int VUE_BETES = 1, VUE_PORTES = 2, VUE_DECLENCHEURS = 4, VUE_TOUT = 7;
inline constexpr int IMAGES_PAR_THEME = 48;
// Image index of a cell within a theme (0..47).
int image_case(const niveau& n, int x, int y, int vue);
// Image index with the theme of the level number.
inline int imageAvecTheme(const niveau& n, int x, int y, int vue) {
  return image_case(n, x, y, vue) + IMAGES_PAR_THEME * ((n.numero / 10) % 3);
}

// A 25-line drawing of the board, used by tests, level sources and bug reports:
// '#' wall, '.' free, 'o' open door, 'f' closed door, 'b' blue and 'r' red trigger, '@' start cell,
// '^' '>' 'v' '<' a beast on free ground facing north, east, south, west.
std::string dessin(const niveau& n);
// Builds the board, the start cell and the beasts from such a drawing (rows separated by '\n');
// `nb_max_betes` becomes at least the number of beasts. False on a malformed drawing.
bool lireDessin(niveau& n, const std::string& texte);

}  // namespace corvlw
