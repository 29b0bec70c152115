// Fixed geometry and names of the pawn race: the 91-cell hexagon, the six directions, the teams.
#pragma once

#include <array>

namespace trivane {

constexpr int NbLignes = 11;
constexpr int NbPions = 6;
constexpr int NbCriteres = 11;
constexpr int NbEquipesMax = 3;

// First and last column of each row (index 1..11; index 0 unused).
extern const std::array<int, 12> DebutLigne;
extern const std::array<int, 12> FinLigne;

// True when (ligne, colonne) is one of the 91 cells of the hexagon.
bool CaseValide(int ligne, int colonne);

// Row and column steps of directions 1..6 (1 "Nord (0h)" ... 6 "Nord-Ouest (10h)").
int PasLigne(int direction);
int PasColonne(int direction);
int DirectionOpposee(int direction);
// Direction 1..6 whose steps are the signs of (dLigne, dColonne); 0 when none.
int DirectionDesPas(int dLigne, int dColonne);
// Axis 1..3 of a direction (a direction and its opposite share their axis).
inline int AxeDirection(int direction) { return (direction - 1) % 3 + 1; }

const char* NomDirection(int direction);
// "Bleus", "Rouges", "Jaunes"; "" for 0 or an unknown number.
const char* NomEquipe(int equipe);

// Start cell of a pawn (1..6) of a team for a game of `nbJoueurs` teams.
struct Position {
  int Ligne = 0;
  int Colonne = 0;
  bool operator==(const Position&) const = default;
};
Position CaseDepartPion(int nbJoueurs, int equipe, int numeroPion);

}  // namespace trivane
