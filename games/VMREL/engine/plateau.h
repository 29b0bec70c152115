// The 10 x 10 wrapping board: the 100 square types, the squares, the play order, the knight's walk
// that lays a new board out, and the moves of a pawn by the two dice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/resultat.h"
#include "engine/evenements.h"
#include "engine/score.h"

namespace vmrel {

inline constexpr int COTE = 10;
inline constexpr int NB_CASES = COTE * COTE;
inline constexpr int NB_JOUEURS = 6;
inline constexpr int NB_CODES_DEPLACEMENT = 8;

// Index = id - 1.
const std::array<TypeCase, NB_CASES>& TypesCases();
const TypeCase* typeCaseParId(int id);

// The name of a kind, "N/D" .. "Choix Dépl."; "" outside 0..7.
std::string_view nomGenre(GenreCase genre);

// Largest value a Cagnotte type's event can take, so that a share never exceeds its pot; 1 for any
// other id (dividing by it changes nothing).
int DiviseurCagnotte(int idType);

struct Case {
  int colonne = 0;
  int ligne = 0;
  int proprietaire = 0;  // 0 nobody, else the owner's index + 1
  const TypeCase* type = nullptr;
  score cagnotte;

  GenreCase genre() const { return type ? type->genre() : GenreCase::ND; }
};

struct PlateauJeu {
  PlateauJeu();

  int d1 = 0;
  int d2 = 0;
  std::array<int, NB_JOUEURS> ordre{};               // ordre[position] = player
  std::array<int, NB_JOUEURS> place{};               // place[player] = position
  std::array<std::array<Case, COTE>, COTE> cases{};  // [column][row]

  Case& at(int colonne, int ligne) { return cases[colonne][ligne]; }
  const Case& at(int colonne, int ligne) const { return cases[colonne][ligne]; }

  // One line: "des 3,6 ordre 0,1,2,3,4,5 cases " then the 100 squares in reading order (row by row),
  // each its type id, "/owner" when owned and "+units,cents" when its pot is not empty.
  std::string texte() const;
  // Reads a line written by texte(); on refusal the board is left as it was.
  commun::Resultat chargerTexte(std::string_view ligne);
};

// The knight steps (column, row) of directions 0..7.
inline constexpr std::array<std::pair<int, int>, 8> SautCavalier = {
    {{1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}}};

// Where a stuck walk tries again: the next square in reading order, the top-left after the last.
std::pair<int, int> OrigineSuivante(int colonne, int ligne);

// Clears the dice and every square, then lays the 100 types along the knight's walk from
// (colonne, ligne), trying the steps from `direction` first.
void GenererPlateau(PlateauJeu& plateau, int colonne, int ligne, int direction);

// The value of the type's event for the board's dice; 0 for a type without event.
int ValeurEvenementCase(const PlateauJeu& plateau, const TypeCase& type);

// Column and row steps per point of each die, by move code: {A1, A2, B1, B2}.
inline constexpr std::array<std::array<int, 4>, NB_CODES_DEPLACEMENT> VecteurDirection = {{
    {0, -1, -1, 0},
    {0, 1, -1, 0},
    {1, 0, 0, -1},
    {1, 0, 0, 1},
    {0, 1, 1, 0},
    {0, -1, 1, 0},
    {-1, 0, 0, 1},
    {-1, 0, 0, -1},
}};

// Directions a die can be given in the direction dialog.
enum DirectionDe : int {
  AucuneDirection = -1,
  VersLeHaut = 0,
  VersLaDroite = 1,
  VersLeBas = 2,
  VersLaGauche = 3
};

// The move code whose first and second die go the two given directions (0 up .. 3 left, on two
// different axes); -1 when either is missing or both lie on one axis.
int codeDeplacement(int directionPremier, int directionSecond);

// The square reached from (colonne, ligne) by the dice under move code `code`; a code outside 0..7
// moves nothing.
std::pair<int, int> CaseCible(int colonne, int ligne, int code, int d1, int d2);

// What the amount of a landing is made of: the unit value (price, or pot for a Cagnotte), the
// quantity the dice give, the Cagnotte divisor (1 otherwise) and the total.
struct MontantAtterrissage {
  score valeur;
  int quantite = 0;
  int diviseur = 1;
  score total;
};

// The amount of a landing on a Chute, Cagnotte or Fortune square for the board's dice (zero for
// the other kinds).
MontantAtterrissage MontantCase(const PlateauJeu& plateau, const Case& caseJeu);

// "%s (%lu,%02lu)" with the type's name and its price (its pot for a Cagnotte), the name alone for
// Relance, Bis repetita and Choix de direction; nothing for a square without type.
std::optional<std::string> descriptionCase(const Case& caseJeu);

}  // namespace vmrel
