// An independent brute force over the numbers game: plain recursion over every pair and operation,
// no canonical forms, to check the solver's results against.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace tallivan::essai {

struct Oracle {
  static constexpr int64_t BORNE = 4096;
  std::bitset<BORNE> atteints;   // results of some valid operation, below BORNE
  int64_t plusPetitAuDela = -1;  // smallest result at or above BORNE, -1 when none

  // Every result of every valid operation (positive, exact, not giving back an operand).
  explicit Oracle(const std::vector<int64_t>& plaques);

  bool atteint(int64_t v) const;
  // Closest results below and above `cible` at the smallest distance (-1 for a side without one).
  std::array<int64_t, 2> plusProches(int64_t cible) const;
};

}  // namespace tallivan::essai
