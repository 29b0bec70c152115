// Fixed geometry and names of the pawn race: the 91-cell hexagon, the six directions, the teams.
#pragma once

#include <array>

namespace trivane {

constexpr int NB_LIGNES = 11;
constexpr int NB_PIONS = 6;
constexpr int NB_CRITERES = 11;
constexpr int NB_EQUIPES_MAX = 3;

// First and last column of each row (index 1..11; index 0 unused).
extern const std::array<int, 12> DebutLigne;
extern const std::array<int, 12> FinLigne;

// True when (ligne, colonne) is one of the 91 cells of the hexagon.
bool CaseValide(int ligne, int colonne);

// Row and column steps of directions 1..6 (1 "Nord (0h)" ... 6 "Nord-Ouest (10h)").
int pasLigne(int direction);
int pasColonne(int direction);
int directionOpposee(int direction);
// Direction 1..6 whose steps are the signs of (dLigne, dColonne); 0 when none.
int directionDesPas(int dLigne, int dColonne);
// Axis 1..3 of a direction (a direction and its opposite share their axis).
inline int axeDirection(int direction) { return (direction - 1) % 3 + 1; }

const char* nomDirection(int direction);
// "Bleus", "Rouges", "Jaunes"; "" for 0 or an unknown number.
const char* nomEquipe(int equipe);

// Start cell of a pawn (1..6) of a team for a game of `nbJoueurs` teams.
struct Position {
  int ligne = 0;
  int colonne = 0;
  bool operator==(const Position&) const = default;
};
Position caseDepartPion(int nbJoueurs, int equipe, int numeroPion);

}  // namespace trivane
