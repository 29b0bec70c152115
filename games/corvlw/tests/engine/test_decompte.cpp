// The level score count-down: totals, the bar, the forfeited time bonus and the timer's pace.
#include "engine/decompte.h"

#include <gtest/gtest.h>

#include <tuple>

namespace corvlw {
namespace {

// The total starts at 1000, as if carried from earlier levels, so a test can tell the level's own
// score from the running total.
niveau fin(int immobiles, int effet, int limite, int tours, int n, int barre) {
  niveau nv;
  nv.nb_immobiles = immobiles;
  nv.effet = effet;
  nv.effet_limite = limite;
  nv.nb_tours_restants = tours;
  nv.nb_a_immobiliser = n;
  nv.barre = barre;
  nv.score_total = 1000;
  return nv;
}

// Points are 3 x 1000, 35 x 100 and 420 x 5. The bar of 5000 is passed during the effect count, at
// 3000 + 20 x 100, before a single turn is counted. The count-down drains the level itself, hence
// the three zeros at the end.
TEST(Decompte, TotauxEtBarreAtteintePendantLEffet) {
  niveau nv = fin(3, 35, 0, 420, 7, 5000);
  Decompte d(nv);
  bool barreAvantTemps = false;
  while (d.pas())
    if (d.phase() == 2 && d.toursComptes() == 0) barreAvantTemps = barreAvantTemps || d.barreAtteinte();
  EXPECT_TRUE(barreAvantTemps);
  EXPECT_EQ(nv.score_niveau, 3000 + 3500 + 2100);
  // The rows of the score window: each count and its points.
  EXPECT_EQ(std::tuple(d.betesComptees(), d.effetCompte(), d.toursComptes()), std::tuple(3, 35, 420));
  EXPECT_EQ(std::tuple(d.pointsBetes(), d.pointsEffet(), d.pointsTemps()), std::tuple(3000, 3500, 2100));
  EXPECT_EQ(nv.score_total, 1000 + 8600);
  EXPECT_EQ(nv.nb_immobiles, 0);
  EXPECT_EQ(nv.effet, 0);
  EXPECT_EQ(nv.nb_tours_restants, 0);
  EXPECT_STREQ(texteSuiteOuFin(d.barreAtteinte()), "Barre atteinte : NIVEAU SUIVANT.");
}

// With the effect equal to its limit (3 and 3), the 500 turns left pay nothing; under the limit (2
// and 20), 7 turns pay 35. The last row shows that the bar is compared with the level's score:
// 1000 misses 1100 although the total reaches 2000.
TEST(Decompte, Cas) {
  struct Cas {
    const char* nom;
    niveau nv;
    int32_t score;
    bool barre;
  } cas[] = {
      {"effet epuise: pas de temps", fin(2, 3, 3, 500, 2, 0), 2000, true},
      {"effet sous sa limite", fin(1, 2, 20, 7, 1, 0), 1000 + 35, true},
      {"score nul, barre nulle", fin(0, 0, 0, 0, 1, 0), 0, false},
      {"barre non atteinte", fin(1, 0, 0, 0, 1, 1100), 1000, false},
  };
  for (Cas& c : cas) {
    Decompte d(c.nv);
    d.jusquAuBout();
    EXPECT_EQ(c.nv.score_niveau, c.score) << c.nom;
    EXPECT_EQ(d.barreAtteinte(), c.barre) << c.nom;
  }
}

// An effect under its limit lets the turns count, and 5000 of them keep the count-down running
// past 90 steps. The extra step shows that 10 is a floor.
TEST(Decompte, LIntervalleAccelereJusquADixMillisecondes) {
  niveau nv = fin(0, 0, 5, 5000, 1, 0);
  Decompte d(nv);
  for (int i = 0; i < 90; ++i) d.pas();
  EXPECT_EQ(d.intervalleMs(), 10);
  d.pas();
  EXPECT_EQ(d.intervalleMs(), 10);
}

}  // namespace
}  // namespace corvlw
