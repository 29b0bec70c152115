// Which categories five dice allow and what each scores.
#include "engine/combinaisons.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorb {
namespace {

struct Cas {
  Des des;
  // Every allowed category with its score; all others must be refused.
  std::map<int, int> offres;
};

std::string nom(const Des& d) {
  std::string s;
  for (int f : d) s += std::to_string(f);
  return s;
}

TEST(Combinaisons, OffresEtScoresParLancer) {
  const Cas cas[] = {
      // Full and three of a kind together; no Quorb, no Carré.
      {{2, 2, 2, 5, 5}, {{TotalDes2, 6}, {TotalDes5, 10}, {Full, 25}, {Brelan, 16}, {Chance, 16}}},
      // Five of a kind is no Full.
      {{4, 4, 4, 4, 4}, {{TotalDes4, 20}, {Brelan, 20}, {Carre, 20}, {Quorb, 50}, {Chance, 20}}},
      {{6, 1, 6, 6, 6}, {{TotalDes1, 1}, {TotalDes6, 24}, {Brelan, 25}, {Carre, 25}, {Chance, 25}}},
      // 1-2-3-4 with a 6: small straight only.
      {{1, 2, 3, 4, 6},
       {{TotalDes1, 1},
        {TotalDes2, 2},
        {TotalDes3, 3},
        {TotalDes4, 4},
        {TotalDes6, 6},
        {PetiteSuite, 30},
        {Chance, 16}}},
      // Both large straights, which also hold a small one.
      {{2, 3, 4, 5, 6},
       {{TotalDes2, 2},
        {TotalDes3, 3},
        {TotalDes4, 4},
        {TotalDes5, 5},
        {TotalDes6, 6},
        {PetiteSuite, 30},
        {GrandeSuite, 40},
        {Chance, 20}}},
      {{5, 1, 4, 2, 3},
       {{TotalDes1, 1},
        {TotalDes2, 2},
        {TotalDes3, 3},
        {TotalDes4, 4},
        {TotalDes5, 5},
        {PetiteSuite, 30},
        {GrandeSuite, 40},
        {Chance, 15}}},
      // 3-4-5-6 with a double.
      {{3, 4, 5, 6, 6},
       {{TotalDes3, 3}, {TotalDes4, 4}, {TotalDes5, 5}, {TotalDes6, 12}, {PetiteSuite, 30}, {Chance, 24}}},
      // 2-3-4-5 with a double.
      {{2, 3, 3, 4, 5},
       {{TotalDes2, 2}, {TotalDes3, 6}, {TotalDes4, 4}, {TotalDes5, 5}, {PetiteSuite, 30}, {Chance, 17}}},
      // 1, 3, 4, 5, 6 holds 3-4-5-6 but not 1-2-3-4 or 2-3-4-5.
      {{1, 3, 4, 5, 6},
       {{TotalDes1, 1},
        {TotalDes3, 3},
        {TotalDes4, 4},
        {TotalDes5, 5},
        {TotalDes6, 6},
        {PetiteSuite, 30},
        {Chance, 19}}},
      // A gap: no straight at all.
      {{1, 2, 4, 5, 6},
       {{TotalDes1, 1}, {TotalDes2, 2}, {TotalDes4, 4}, {TotalDes5, 5}, {TotalDes6, 6}, {Chance, 18}}},
      // Two pairs: neither Full nor Brelan.
      {{3, 3, 1, 1, 6}, {{TotalDes1, 2}, {TotalDes3, 6}, {TotalDes6, 6}, {Chance, 14}}},
  };
  for (const Cas& c : cas) {
    for (int code = 0; code < NB_COMBINAISONS; ++code) {
      const auto it = c.offres.find(code);
      const bool attendu = it != c.offres.end();
      EXPECT_EQ(combinaisonPermise(code, c.des), attendu) << nom(c.des) << " code " << code;
      EXPECT_EQ(scoreCombinaison(code, c.des), attendu ? it->second : 0) << nom(c.des) << " code " << code;
    }
  }
}

TEST(Combinaisons, CodeHorsTableJamaisPermis) {
  EXPECT_FALSE(combinaisonPermise(-1, {1, 2, 3, 4, 5}));
  EXPECT_FALSE(combinaisonPermise(13, {1, 2, 3, 4, 5}));
  EXPECT_EQ(scoreCombinaison(13, {6, 6, 6, 6, 6}), 0);
}

TEST(Combinaisons, TotalDUneFeuilleAvecBonus) {
  Scores s{};
  s[TotalDes3] = 9;
  s[TotalDes4] = 12;
  s[TotalDes5] = 15;
  s[TotalDes6] = 24;  // 60
  s[TotalDes1] = 2;   // 62: no bonus
  EXPECT_EQ(totalFeuille(s), 62);
  s[TotalDes1] = 3;  // 63: bonus
  EXPECT_EQ(totalFeuille(s), 98);
  s[Chance] = 20;
  EXPECT_EQ(totalFeuille(s), 118);
  // Hostile record values do not overflow.
  Scores grand{};
  grand.fill(INT32_MAX);
  EXPECT_EQ(totalFeuille(grand), int64_t{INT32_MAX} * 13 + BONUS);
}

}  // namespace
}  // namespace quorb
