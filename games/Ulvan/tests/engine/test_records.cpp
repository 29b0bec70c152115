// The four records of a turn: first run, strictly greater values, holders and dates.
#include <gtest/gtest.h>

#include "engine/records/records.h"

namespace ulvan {
namespace {

// The rows run against one store, so each expected mask depends on the holders left by the rows
// before it. It also checks that a first run has an empty word and a zero score before anything is
// played.
TEST(Records, PremierPassagePuisValeursStrictementSuperieures) {
  commun::Registre registre;
  Records records(registre);
  auto lus = records.lire();
  ASSERT_TRUE(lus);
  EXPECT_EQ((*lus)[0].valeur, "");
  EXPECT_EQ(registre.lireEntier(Records::cle(1), "Record"), 0);
  EXPECT_EQ(registre.lireChaine(Records::cle(0), "Nom"), "");

  struct Cas {
    const char* nom;
    const char* mot;
    int score, pris, lettres;
    int attendus;
  };
  // Order matters here. After Léa's 3 points, Max's equal 3 earns no bit, and only his 1 letter
  // taken beats her 0. TALON then replaces SEL though its score of 2 is lower, and Eve's 9, 4 and
  // 2 beat 3, 1 and 1.
  const Cas cas[] = {
      {"Léa", "SEL", 3, 1, 0, RECORD_MOT | RECORD_SCORE | RECORD_POINTS_PRIS},
      {"Max", "RAT", 3, 1, 1, RECORD_LETTRES_PRISES},  // equal values keep their holder
      {"Max", "TALON", 2, 0, 0, RECORD_MOT},
      {"Eve", "AI", 9, 4, 2, RECORD_SCORE | RECORD_POINTS_PRIS | RECORD_LETTRES_PRISES},
  };
  for (const auto& c : cas) {
    auto bits = records.verifier(c.nom, c.mot, c.score, c.pris, c.lettres, "17/12/2026 15:00");
    ASSERT_TRUE(bits);
    EXPECT_EQ(*bits, c.attendus) << c.mot;
  }
  lus = records.lire();
  ASSERT_TRUE(lus);
  EXPECT_EQ((*lus)[0].valeur, "TALON");
  EXPECT_EQ((*lus)[0].nom, "Max");
  EXPECT_EQ((*lus)[1].valeur, "9");
  EXPECT_EQ((*lus)[3].nom, "Eve");
  EXPECT_EQ((*lus)[3].date, "17/12/2026 15:00");
}

// Text stored where the score is read as an integer must make both reading and checking fail, not
// pass for a score of zero.
TEST(Records, ValeurDuMauvaisType) {
  commun::Registre registre;
  ASSERT_TRUE(registre.ecrireChaine(Records::cle(1), "Record", "beaucoup"));
  Records records(registre);
  EXPECT_FALSE(records.lire());
  EXPECT_FALSE(records.verifier("Léa", "SEL", 3, 1, 0, ""));
}

}  // namespace
}  // namespace ulvan
