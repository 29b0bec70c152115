// The score graph's points: both modes and the four curves as a table, the turns needed before
// anything is drawn, turns whose divisor is 0, and values past 32 bits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/outils/graphe_evolution.h"
#include "partie_essai.h"

namespace korventil {
namespace {

using essai::PartieEssai;
using Points = std::vector<PointGraphe>;

// Three completed turns: a top, a pass, then a turn whose top was worth nothing.
struct GrapheEssai : ::testing::Test {
  GrapheEssai() {
    TPartie& p = essai.partie;
    p.Tour = 4;
    const int top[] = {40, 20, 0}, propose[] = {40, 0, 0}, cumulTop[] = {40, 60, 60},
              cumulPropose[] = {40, 40, 40}, rang[] = {1, 30, 1}, nb[] = {50, 30, 0},
              rangMoyen[] = {1, 16, 31}, cumulSol[] = {50, 80, 80};
    for (size_t t = 1; t <= 3; ++t) {
      p.ScoreTop[t] = top[t - 1];
      p.ScorePropose[t] = propose[t - 1];
      p.CumulTop[t] = cumulTop[t - 1];
      p.CumulPropose[t] = cumulPropose[t - 1];
      p.Rang[t] = rang[t - 1];
      p.NbSolutions[t] = nb[t - 1];
      p.RangMoyen[t] = rangMoyen[t - 1];
      p.CumulSolutions[t] = cumulSol[t - 1];
    }
    p.TopMax = 40;
    p.SolutionsMax = 50;
  }
  PartieEssai essai;
};

TEST_F(GrapheEssai, RienAvantDeuxToursComplets) {
  essai.partie.Tour = 2;
  EXPECT_FALSE(geometrieGraphe(essai.partie, 200, 100));
  essai.partie.Tour = 3;
  const auto g = geometrieGraphe(essai.partie, 200, 100);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->dx, 200);  // two turns: the second at the right edge
}

TEST_F(GrapheEssai, LesQuatreCourbesDansLesDeuxModes) {
  const auto g = geometrieGraphe(essai.partie, 200, 105);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->tours, 3);
  EXPECT_EQ(g->dx, 100);  // the last turn lies at 2 dx
  EXPECT_EQ(g->h, 10);
  struct Cas {
    CourbeGraphe courbe;
    bool relatif;
    Points reference, joueur;
  };
  const Cas cas[] = {
      // The top at 0, a pass at 10 h, a turn worth nothing left out.
      {CourbeGraphe::ScorePropositions, true, {}, {{0, 0}, {100, 100}}},
      {CourbeGraphe::ScorePartie, true, {}, {{0, 0}, {100, 33}, {200, 33}}},
      {CourbeGraphe::RangPropositions, true, {}, {{0, 0}, {100, 96}}},
      {CourbeGraphe::RangMoyen, true, {}, {{0, 0}, {100, 18}, {200, 37}}},
      {CourbeGraphe::ScorePropositions,
       false,
       {{0, 0}, {100, 50}, {200, 100}},
       {{0, 0}, {100, 100}, {200, 100}}},
      {CourbeGraphe::ScorePartie, false, {{0, 33}, {100, 0}, {200, 0}}, {{0, 33}, {100, 33}, {200, 33}}},
      // A rank of 1 lies on the dark curve.
      {CourbeGraphe::RangPropositions,
       false,
       {{0, 0}, {100, 40}, {200, 100}},
       {{0, 0}, {100, 98}, {200, 100}}},
      {CourbeGraphe::RangMoyen, false, {{0, 37}, {100, 0}, {200, 0}}, {{0, 37}, {100, 8}, {200, 11}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.courbe) << (c.relatif ? " relatif" : " absolu"));
    const TraceGraphe t = tracerCourbe(essai.partie, *g, c.courbe, c.relatif);
    EXPECT_EQ(t.reference, c.reference);
    EXPECT_EQ(t.joueur, c.joueur);
  }
}

TEST_F(GrapheEssai, DiviseursNulsEtGrandesValeurs) {
  // A game whose every top was worth nothing draws no point at all, and divides by nothing.
  TPartie& p = essai.partie;
  PartieEssai vide;
  vide.partie.Tour = 4;
  const auto g = geometrieGraphe(vide.partie, 200, 100);
  ASSERT_TRUE(g);
  for (int c = 0; c < NOMBRE_COURBES_GRAPHE; ++c)
    for (bool relatif : {true, false}) {
      const TraceGraphe t = tracerCourbe(vide.partie, *g, static_cast<CourbeGraphe>(c), relatif);
      EXPECT_TRUE(t.reference.empty());
      EXPECT_TRUE(t.joueur.empty());
    }
  // A very tall area: the products pass 32 bits.
  const auto haut = geometrieGraphe(p, 200, 2147483647);
  ASSERT_TRUE(haut);
  const TraceGraphe t = tracerCourbe(p, *haut, CourbeGraphe::RangPropositions, false);
  ASSERT_EQ(t.joueur.size(), 3u);
  EXPECT_EQ(t.joueur[1].y, int64_t{49} * 2147483640 / 50);
}

}  // namespace
}  // namespace korventil
