// Board geometry shared by the checks, the scoring and the search: size, directions, premium squares.
#pragma once

#include <cstdint>

namespace korventil {

inline constexpr int TaillePlateau = 15;
inline constexpr int CaseCentrale = 7;  // column and row of H8
inline constexpr uint8_t CASE_VIDE = 0;  // the tile number of an empty square

// Directions of a placement.
inline constexpr uint8_t DirectionAucune = 0;
inline constexpr uint8_t DirectionHorizontale = 1;  // column + 1 at each step
inline constexpr uint8_t DirectionVerticale = 2;    // row + 1 at each step

// Premium codes of the squares.
inline constexpr uint8_t PrimeAucune = 0;
inline constexpr uint8_t PrimeLettreDouble = 1;
inline constexpr uint8_t PrimeLettreTriple = 2;
inline constexpr uint8_t PrimeMotDouble = 3;
inline constexpr uint8_t PrimeMotTriple = 4;

// Premium code of each square, [row][column]; the layout is symmetric. SP: none, LD/LT: double and
// triple letter, MD/MT: double and triple word.
namespace primes {
inline constexpr uint8_t SP = PrimeAucune, LD = PrimeLettreDouble, LT = PrimeLettreTriple, MD = PrimeMotDouble,
                         MT = PrimeMotTriple;

// clang-format off
inline constexpr uint8_t TABLE[TaillePlateau][TaillePlateau] = {
    {MT, SP, SP, LD, SP, SP, SP, MT, SP, SP, SP, LD, SP, SP, MT},
    {SP, MD, SP, SP, SP, LT, SP, SP, SP, LT, SP, SP, SP, MD, SP},
    {SP, SP, MD, SP, SP, SP, LD, SP, LD, SP, SP, SP, MD, SP, SP},
    {LD, SP, SP, MD, SP, SP, SP, LD, SP, SP, SP, MD, SP, SP, LD},
    {SP, SP, SP, SP, MD, SP, SP, SP, SP, SP, MD, SP, SP, SP, SP},
    {SP, LT, SP, SP, SP, LT, SP, SP, SP, LT, SP, SP, SP, LT, SP},
    {SP, SP, LD, SP, SP, SP, LD, SP, LD, SP, SP, SP, LD, SP, SP},
    {MT, SP, SP, LD, SP, SP, SP, MD, SP, SP, SP, LD, SP, SP, MT},
    {SP, SP, LD, SP, SP, SP, LD, SP, LD, SP, SP, SP, LD, SP, SP},
    {SP, LT, SP, SP, SP, LT, SP, SP, SP, LT, SP, SP, SP, LT, SP},
    {SP, SP, SP, SP, MD, SP, SP, SP, SP, SP, MD, SP, SP, SP, SP},
    {LD, SP, SP, MD, SP, SP, SP, LD, SP, SP, SP, MD, SP, SP, LD},
    {SP, SP, MD, SP, SP, SP, LD, SP, LD, SP, SP, SP, MD, SP, SP},
    {SP, MD, SP, SP, SP, LT, SP, SP, SP, LT, SP, SP, SP, MD, SP},
    {MT, SP, SP, LD, SP, SP, SP, MT, SP, SP, SP, LD, SP, SP, MT},
};
// clang-format on

}  // namespace primes

inline constexpr const auto& PrimesPlateau = primes::TABLE;

inline constexpr int MultiplicateurLettre[5] = {1, 2, 3, 1, 1};
inline constexpr int MultiplicateurMot[5] = {1, 1, 1, 2, 3};

inline constexpr bool surPlateau(int colonne, int ligne) {
  return colonne >= 0 && colonne < TaillePlateau && ligne >= 0 && ligne < TaillePlateau;
}

// Column and row step of a direction (direction 0 does not move).
inline constexpr int pasColonne(uint8_t direction) { return direction == DirectionHorizontale ? 1 : 0; }
inline constexpr int pasLigne(uint8_t direction) { return direction == DirectionVerticale ? 1 : 0; }

inline constexpr uint8_t perpendiculaire(uint8_t direction) {
  return direction == DirectionHorizontale ? DirectionVerticale
         : direction == DirectionVerticale ? DirectionHorizontale
                                           : DirectionAucune;
}

inline constexpr uint8_t primeCase(int colonne, int ligne) { return PrimesPlateau[ligne][colonne]; }

}  // namespace korventil
