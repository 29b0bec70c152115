// A placement's jokers and slot ordering.
#include <gtest/gtest.h>

#include "engine/partie/solution.h"

using korventil::PaireJokers;
using korventil::SelectionJetons;
using korventil::TSolution;

namespace {

// Codes run from 2 for A, so E is 6 and S is 20. The pairs below use 1 for a joker that has no
// letter.
constexpr uint8_t CODE_E = 'E' - 'A' + 2;
constexpr uint8_t CODE_S = 'S' - 'A' + 2;

TSolution solution(PaireJokers utilises, PaireJokers lettres, SelectionJetons selection = {0, 5, 9, 12}) {
  return TSolution("MOT", 7, 7, 1, selection, 1, 3, utilises, lettres);
}

}  // namespace

TEST(Solution, LettresDesJokers) {
  struct Cas {
    const char* quoi;
    // Entry 0 is a filler. The first pair lists joker tile numbers, while the other four are
    // indexed by tile number: joker 2 alone comes first in `utilises`, yet its letter and its mark
    // land at index 2.
    PaireJokers utilises, lettres, attendues, appliquees, marques;
  };
  const Cas cas[] = {
      {"sans joker", {0, 0, 0}, {0, CODE_S, CODE_E}, {0, 1, 1}, {0, 1, 1}, {0, 0, 0}},
      {"joker 2 en E", {0, 2, 0}, {0, CODE_S, CODE_E}, {0, 1, CODE_E}, {0, 1, CODE_E}, {0, 0, 1}},
      {"deux jokers", {0, 1, 2}, {0, CODE_S, CODE_E}, {0, CODE_S, CODE_E}, {0, CODE_S, CODE_E}, {0, 1, 1}},
      {"numéro hors jokers ignoré", {0, 7, 0}, {0, CODE_S, CODE_E}, {0, 1, 1}, {0, 1, 1}, {0, 0, 0}},
  };
  for (const auto& c : cas) {
    const TSolution s = solution(c.utilises, c.lettres);
    EXPECT_EQ(s.LettresJokersSolution, c.attendues) << c.quoi;
    // Both jokers start without a letter, so an entry other than 1 afterwards was written by
    // AppliquerJokers.
    PaireJokers lettres{0, 1, 1};
    s.AppliquerJokers(lettres);
    EXPECT_EQ(lettres, c.appliquees) << c.quoi;
    PaireJokers marques{0, 0, 0};
    s.MarquerJokers(marques);
    EXPECT_EQ(marques, c.marques) << c.quoi;
  }
}

// The placement's tiles 5, 9 and 12 must reach slots 1 to 3 in that order, and a tile outside it
// takes a slot left over: from 12 5 30 9, tile 30 ends in slot 4.
TEST(Solution, OrdonnerSelection) {
  const TSolution s = solution({}, {});
  struct Cas {
    const char* quoi;
    SelectionJetons avant, apres;
  };
  const Cas cas[] = {
      {"déjà en place", {0, 5, 9, 12, 30}, {0, 5, 9, 12, 30}},
      {"autre ordre", {0, 12, 5, 30, 9}, {0, 5, 9, 12, 30}},
      {"tuiles au loin", {0, 0, 0, 0, 0, 0, 0, 12, 0, 9, 5}, {0, 5, 9, 12, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cas) {
    SelectionJetons cases = c.avant;
    s.OrdonnerSelection(cases);
    EXPECT_EQ(cases, c.apres) << c.quoi;
  }
}
