// Score sheet: offers, kept and scratched categories, totals and bonus.
#include "engine/feuille.h"

#include <gtest/gtest.h>

namespace quorb {
namespace {

// Keeps `code` with the score these dice give it.
void garder(Feuille& f, int code, const Des& des) {
  f.proposer(des);
  // A fatal assertion in a helper returns from the helper only, so the calling test still runs on
  // to its own totals.
  ASSERT_EQ(f.etat(code), EtatCombinaison::Proposee);
  ASSERT_TRUE(f.marquerChoix(code));
}

TEST(Feuille, ChoixGardeLOffreEtRetireLesAutres) {
  Feuille f;
  f.proposer({2, 2, 2, 5, 5});
  EXPECT_EQ(f.etat(Full), EtatCombinaison::Proposee);
  // Brelan takes the sum of all five dice, 2+2+2+5+5, not just the three equal ones.
  EXPECT_EQ(f.score(Brelan), 16);
  EXPECT_EQ(f.etat(Quorb), EtatCombinaison::Libre);
  // Offers do not count in the totals.
  EXPECT_EQ(f.total(), 0);

  ASSERT_TRUE(f.marquerChoix(Full));
  EXPECT_EQ(f.etat(Full), EtatCombinaison::Gardee);
  EXPECT_EQ(f.score(Full), 25);
  // Brelan was offered at 16; choosing Full sets both its state and its score back, leaving it
  // free for a later turn.
  EXPECT_EQ(f.etat(Brelan), EtatCombinaison::Libre);
  EXPECT_EQ(f.score(Brelan), 0);
  EXPECT_EQ(f.cumulDroite(), 25);
  // A kept category is never offered or chosen again.
  f.proposer({3, 3, 3, 6, 6});
  // These dice form another Full, so only the kept state prevents a new offer.
  EXPECT_EQ(f.etat(Full), EtatCombinaison::Gardee);
  EXPECT_EQ(f.score(Full), 25);
  EXPECT_FALSE(f.marquerChoix(Full));
}

TEST(Feuille, CategorieNonOfferteBarreeAZeroPourToujours) {
  Feuille f;
  f.proposer({1, 2, 3, 4, 6});
  // Quorb is still free with these dice, and choosing a free category scratches it.
  ASSERT_TRUE(f.marquerChoix(Quorb));
  EXPECT_EQ(f.etat(Quorb), EtatCombinaison::Barree);
  EXPECT_EQ(f.score(Quorb), 0);
  EXPECT_EQ(f.etat(PetiteSuite), EtatCombinaison::Libre);

  // Five sixes would offer Quorb at 50 if it were still free.
  f.proposer({6, 6, 6, 6, 6});
  EXPECT_EQ(f.etat(Quorb), EtatCombinaison::Barree);
  EXPECT_EQ(f.score(Quorb), 0);
  EXPECT_FALSE(f.marquerChoix(Quorb));
  EXPECT_FALSE(f.marquerChoix(13));
  EXPECT_FALSE(f.marquerChoix(-1));
}

TEST(Feuille, BonusA63PasA62) {
  Feuille f;
  garder(f, TotalDes6, {6, 6, 6, 6, 1});  // 24
  garder(f, TotalDes5, {5, 5, 5, 1, 2});  // 15
  garder(f, TotalDes4, {4, 4, 4, 1, 2});  // 12
  garder(f, TotalDes3, {3, 3, 3, 1, 2});  // 9
  // The upper sum is now 24+15+12+9+2 = 62, one short of the threshold. The other dice in each
  // throw do not matter, because their offers are withdrawn by the choice.
  garder(f, TotalDes1, {1, 1, 2, 3, 5});  // 2
  EXPECT_EQ(f.totalGauche(), 62);
  EXPECT_EQ(f.bonus(), 0);
  EXPECT_EQ(f.cumulGauche(), 62);

  // One 2 is enough to cross the threshold: 64 plus 35 gives 99.
  garder(f, TotalDes2, {2, 6, 6, 6, 5});  // 2 -> 64
  EXPECT_EQ(f.totalGauche(), 64);
  EXPECT_EQ(f.bonus(), 35);
  EXPECT_EQ(f.cumulGauche(), 99);

  // The same dice also offer Full and Brelan, but only Chance enters the lower sum: 99 + 28 = 127.
  garder(f, Chance, {6, 6, 6, 5, 5});  // 28
  EXPECT_EQ(f.cumulDroite(), 28);
  EXPECT_EQ(f.total(), 127);
}

TEST(Feuille, BonusExactementA63) {
  Feuille f;
  garder(f, TotalDes6, {6, 6, 6, 6, 1});  // 24
  garder(f, TotalDes5, {5, 5, 5, 5, 1});  // 20
  garder(f, TotalDes4, {4, 4, 4, 4, 1});  // 16
  // A single 3 brings 24+20+16 to exactly 63, which shows that the threshold itself earns the
  // bonus, even with TotalDes1 and TotalDes2 unused.
  garder(f, TotalDes3, {3, 1, 1, 2, 2});  // 3
  EXPECT_EQ(f.totalGauche(), 63);
  EXPECT_EQ(f.bonus(), 35);
  EXPECT_EQ(f.total(), 98);
}

}  // namespace
}  // namespace quorb
