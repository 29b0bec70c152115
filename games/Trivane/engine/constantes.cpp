// Tables of the board geometry, directions and names.
#include "engine/constantes.h"

namespace trivane {

// Holds the lookup tables of the hexagonal board and the functions that read them. Rows run from 1
// to 11, and the first and last column of each row cut the hexagon out of a square grid. Moves are
// steps in row and column, taken from a table indexed by direction. An invalid direction, team or
// pawn yields 0, an empty text or cell (0, 0) instead of an out-of-range read.
const std::array<int, 12> DebutLigne = {0, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6};
const std::array<int, 12> FinLigne = {0, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 11};

namespace {

struct Direction {
  const char* nom;
  int dLigne;
  int dColonne;
};

// Directions d and d + 3 have opposite steps, as 1 (-1, -1) and 4 (1, 1); directionOpposee and
// axeDirection depend on this order.
const std::array<Direction, 7> DIRECTIONS = {{{"", 0, 0},
                                              {"Nord (0h)", -1, -1},
                                              {"Nord-Est (2h)", -1, 0},
                                              {"Sud-Est (4h)", 0, 1},
                                              {"Sud (6h)", 1, 1},
                                              {"Sud-Ouest (8h)", 1, 0},
                                              {"Nord-Ouest (10h)", 0, -1}}};

bool directionValide(int direction) { return direction >= 1 && direction <= 6; }

// Start cells by team count (2 or 3) and team, pawns 1 to 6.
using LigneDepart = std::array<Position, 6>;
// Each team fills one side of the hexagon, and the two sides face each other.
const LigneDepart DEPART_2[2] = {{{{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}, {11, 6}}},
                                 {{{6, 11}, {5, 10}, {4, 9}, {3, 8}, {2, 7}, {1, 6}}}};
const LigneDepart DEPART_3[3] = {{{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
                                 {{{11, 6}, {11, 7}, {11, 8}, {11, 9}, {11, 10}, {11, 11}}},
                                 {{{6, 11}, {5, 10}, {4, 9}, {3, 8}, {2, 7}, {1, 6}}}};

}  // namespace

bool CaseValide(int ligne, int colonne) {
  // The row test comes first because it guards the indexing of both column tables.
  return ligne >= 1 && ligne <= NB_LIGNES && colonne >= DebutLigne[ligne] && colonne <= FinLigne[ligne];
}

int pasLigne(int direction) { return directionValide(direction) ? DIRECTIONS[direction].dLigne : 0; }
int pasColonne(int direction) { return directionValide(direction) ? DIRECTIONS[direction].dColonne : 0; }
// Three places further round the circle of six: 1 gives 4, and 5 gives 7 % 6 + 1 = 2.
int directionOpposee(int direction) { return directionValide(direction) ? (direction + 2) % 6 + 1 : 0; }

int directionDesPas(int dLigne, int dColonne) {
  for (int d = 1; d <= 6; ++d)
    if (DIRECTIONS[d].dLigne == dLigne && DIRECTIONS[d].dColonne == dColonne) return d;
  return 0;
}

const char* nomDirection(int direction) {
  return directionValide(direction) ? DIRECTIONS[direction].nom : "";
}

const char* nomEquipe(int equipe) {
  switch (equipe) {
    case 1:
      return "Bleus";
    case 2:
      return "Rouges";
    case 3:
      return "Jaunes";
    default:
      return "";
  }
}

Position caseDepartPion(int nbJoueurs, int equipe, int numeroPion) {
  // The default cell (0, 0) lies off the board, so CaseValide rejects it.
  if (numeroPion < 1 || numeroPion > NB_PIONS || equipe < 1) return {};
  if (nbJoueurs == 3 && equipe <= 3) return DEPART_3[equipe - 1][numeroPion - 1];
  if (nbJoueurs == 2 && equipe <= 2) return DEPART_2[equipe - 1][numeroPion - 1];
  return {};
}

}  // namespace trivane
