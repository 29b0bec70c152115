// The thirteen categories of the score sheet: their codes, names and the rule that scores five dice.
#pragma once

#include <array>
#include <cstdint>

namespace quorb {

constexpr int NB_DES = 5;
constexpr int NB_COMBINAISONS = 13;

// Faces 1..6 of the five dice, in die order.
using Des = std::array<int, NB_DES>;
// One score per category, by code.
using Scores = std::array<int32_t, NB_COMBINAISONS>;

// Category codes: stable numbers, they index the records file.
enum Code : int {
  TotalDes1 = 0,
  TotalDes2 = 1,
  TotalDes3 = 2,
  TotalDes4 = 3,
  TotalDes5 = 4,
  TotalDes6 = 5,
  Full = 6,
  Brelan = 7,
  Carre = 8,
  Quorb = 9,
  Chance = 10,
  PetiteSuite = 11,
  GrandeSuite = 12,
};

constexpr int BONUS = 35;
// The upper categories earn the bonus from this sum on.
constexpr int SEUIL_BONUS = 63;

// True when the dice allow the category `code` (0..12); false for a code out of range.
bool combinaisonPermise(int code, const Des& des);

// Score the category would take with these dice when it is allowed (0 otherwise).
int scoreCombinaison(int code, const Des& des);

// Sum of the five faces.
int sommeDes(const Des& des);

// Total of a sheet of thirteen scores: upper sum, the bonus when it reaches the threshold, lower sum.
// Computed wide, since the records file may hold any int32.
int64_t totalFeuille(const Scores& scores);

}  // namespace quorb
