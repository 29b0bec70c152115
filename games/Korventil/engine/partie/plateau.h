// Board geometry shared by the checks, the scoring and the search: size, directions, premium squares.
#pragma once

#include <cstdint>

namespace korventil {

inline constexpr int TaillePlateau = 15;
inline constexpr int CASE_CENTRALE = 7;  // column and row of H8
inline constexpr uint8_t CASE_VIDE = 0;  // the tile number of an empty square

// Directions of a placement.
inline constexpr uint8_t DIRECTION_AUCUNE = 0;
inline constexpr uint8_t DIRECTION_HORIZONTALE = 1;  // column + 1 at each step
inline constexpr uint8_t DIRECTION_VERTICALE = 2;    // row + 1 at each step

// Premium codes of the squares.
inline constexpr uint8_t PRIME_AUCUNE = 0;
inline constexpr uint8_t PRIME_LETTRE_DOUBLE = 1;
inline constexpr uint8_t PRIME_LETTRE_TRIPLE = 2;
inline constexpr uint8_t PRIME_MOT_DOUBLE = 3;
inline constexpr uint8_t PRIME_MOT_TRIPLE = 4;

// Premium code of each square, [row][column]; the layout is symmetric. SP: none, LD/LT: double and
// triple letter, MD/MT: double and triple word.
namespace primes {
inline constexpr uint8_t SP = PRIME_AUCUNE, LD = PRIME_LETTRE_DOUBLE, LT = PRIME_LETTRE_TRIPLE,
                         MD = PRIME_MOT_DOUBLE, MT = PRIME_MOT_TRIPLE;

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

inline constexpr const auto& PRIMES_PLATEAU = primes::TABLE;

inline constexpr int MULTIPLICATEUR_LETTRE[5] = {1, 2, 3, 1, 1};
inline constexpr int MULTIPLICATEUR_MOT[5] = {1, 1, 1, 2, 3};

inline constexpr bool surPlateau(int colonne, int ligne) {
  return colonne >= 0 && colonne < TaillePlateau && ligne >= 0 && ligne < TaillePlateau;
}

// Column and row step of a direction (direction 0 does not move).
inline constexpr int pasColonne(uint8_t direction) { return direction == DIRECTION_HORIZONTALE ? 1 : 0; }
inline constexpr int pasLigne(uint8_t direction) { return direction == DIRECTION_VERTICALE ? 1 : 0; }

inline constexpr uint8_t perpendiculaire(uint8_t direction) {
  return direction == DIRECTION_HORIZONTALE ? DIRECTION_VERTICALE
         : direction == DIRECTION_VERTICALE ? DIRECTION_HORIZONTALE
                                            : DIRECTION_AUCUNE;
}

inline constexpr uint8_t primeCase(int colonne, int ligne) { return PRIMES_PLATEAU[ligne][colonne]; }

}  // namespace korventil
