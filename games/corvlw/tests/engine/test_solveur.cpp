// The reacting player: what it sees in a plan, and that it never moves faster than a player can.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures/solveur.h"
#include "niveau_essai.h"

namespace corvlw {
namespace {

TEST(Solveur, TrouveLesPochesDerriereUnePorte) {
  // A niche with a door the player works, a niche closed by its blue trigger, a dead end with a beast
  // (not a pocket) and the cursor's corridor (not a pocket either).
  niveau n = essai::petitNiveau({
      "#########",
      "#...@...#",
      "#.#####.#",
      "#.#.#b#.#",
      "#.#o#o#.#",
      "#.......#",
      "#...v...#",
      "#########",
  });
  const auto poches = essai::trouverPoches(n);
  ASSERT_EQ(poches.size(), 2u);
  EXPECT_EQ(poches[0].porte, (essai::Case{3, 4}));
  EXPECT_EQ(poches[0].entree, (essai::Case{3, 5}));
  EXPECT_EQ(poches[0].dir, NORD);
  EXPECT_FALSE(poches[0].fermeeParDeclencheur);
  EXPECT_EQ(poches[1].porte, (essai::Case{5, 4}));
  EXPECT_TRUE(poches[1].fermeeParDeclencheur);
}

// The cursor never goes further than one cell per 150 ms of play allows, steps kept or not: at a 50 ms
// period it walks from the corner to the niche's lure cell one cell every third turn.
TEST(Solveur, NeDepassePasUnPasToutesLes150Ms) {
  for (const bool report : {true, false}) {
    niveau n = essai::petitNiveau({
        "#############",
        "#@..........#",
        "#.#########.#",
        "#.####b####.#",
        "#.####o####.#",
        "#...........#",
        "#.....v.....#",
        "#...........#",
        "#############",
    });
    n.delai = 50;
    essai::Solveur solveur(n, {150, report});
    commun::AleatoireDefaut alea(7);
    int parcouru = 0;
    for (int tour = 0; tour < 300; ++tour) {
      const int x = n.curseur_x, y = n.curseur_y;
      solveur.agir(n, tour);
      const int pas = std::abs(n.curseur_x - x) + std::abs(n.curseur_y - y);
      parcouru += pas;
      ASSERT_LE(parcouru, tour * 50 / 150) << "tour " << tour;
      if (!report) {
        ASSERT_LE(pas, 1) << "tour " << tour;
      }
      if (jouer_tour(n, alea) != FinNiveau::AucuneFin) break;
    }
    EXPECT_EQ(n.curseur_x, 6) << report;
    EXPECT_LE(parcouru, solveur.pasFaits());
  }
}

}  // namespace
}  // namespace corvlw
