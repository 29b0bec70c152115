// The dice events' values, the prime table and the square types' table.
#include "engine/evenements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/plateau.h"

namespace vmrel {
namespace {

// Checks the engine's fixed rules without a game: the value of a dice event for a throw, the prime
// table, and the tables of events and square types. Expected values are written out by hand,
// except where two tables must agree or a pot divisor can be recomputed from the 100 possible
// throws. The tests share no state. A CasDes lists only the events of interest for its throw, so
// an event left out of the map is simply not checked.
struct CasDes {
  int d1, d2;
  std::map<int, int> valeurs;  // event -> value
};

TEST(Evenements, ValeursPourUnLancer) {
  // For (3, 6), event 16 puts the larger digit first and gives 63, event 17 the smaller first and
  // gives 36; (6, 3) must give the same. For (0, 7) they give 70 and 7, so only event 25, the
  // prime test on the second number, counts 1. Event 13 is the exact quotient, 8 / 4 = 2, and 0
  // when the division leaves a remainder or a die is 0.
  const CasDes cas[] = {
      {0,
       0,
       {{0, 2},
        {10, 0},
        {11, 0},
        {19, 1},
        {12, 0},
        {13, 0},
        {14, 2},
        {15, 0},
        {22, 1},
        {16, 0},
        {17, 0},
        {24, 0},
        {25, 0},
        {21, 0}}},
      {3,
       6,
       {{13, 2},
        {21, 1},
        {20, 1},
        {18, 1},
        {16, 63},
        {17, 36},
        {24, 0},
        {25, 0},
        {12, 18},
        {3, 1},
        {6, 1},
        {14, 1},
        {15, 1},
        {22, 0},
        {23, 0}}},
      {6, 3, {{13, 2}, {21, 1}, {20, 1}, {18, 1}, {16, 63}, {17, 36}, {24, 0}, {25, 0}, {11, 3}}},
      {9, 7, {{16, 97}, {17, 79}, {24, 1}, {25, 1}, {23, 1}, {15, 2}, {13, 0}}},
      {0, 7, {{17, 7}, {25, 1}, {16, 70}, {24, 0}, {13, 0}}},
      {4, 0, {{13, 0}, {21, 0}, {11, 4}}},
      {4, 8, {{13, 2}, {21, 1}, {19, 0}}},
      {5, 5, {{5, 2}, {13, 1}, {19, 1}, {21, 0}}},
  };
  for (const CasDes& c : cas)
    for (auto [e, v] : c.valeurs)
      EXPECT_EQ(ValeurEvenement(e, c.d1, c.d2), v) << "dés " << c.d1 << "," << c.d2 << " événement " << e;
  // Events run from 0 to 25; the number just past each end must give 0.
  EXPECT_EQ(ValeurEvenement(-1, 3, 3), 0);
  EXPECT_EQ(ValeurEvenement(26, 3, 3), 0);
}

TEST(Evenements, Premiers) {
  int nb = 0;
  // Each entry adds 0 or 1, and there are 25 primes below 100. 91 is checked below because it
  // looks prime but is 7 x 13.
  for (int n = 0; n < 100; ++n) nb += EstPremier[n];
  EXPECT_EQ(nb, 25);
  EXPECT_FALSE(EstPremier[0]);
  EXPECT_FALSE(EstPremier[1]);
  EXPECT_TRUE(EstPremier[2]);
  EXPECT_TRUE(EstPremier[97]);
  EXPECT_FALSE(EstPremier[91]);
}

TEST(Evenements, TableDesEvenements) {
  const auto& ev = Evenements();
  EXPECT_EQ(ev[0].id, 101);
  EXPECT_EQ(ev[7].nom, "Nombre de 7");
  EXPECT_EQ(ev[7].image, 18);
  EXPECT_EQ(ev[7].prix(), montant(697296, 60));
  EXPECT_EQ(ev[16].nom, "MaxMin");
  EXPECT_EQ(ev[16].prix(), montant(2167, 20));
  EXPECT_EQ(ev[25].id, 126);
  EXPECT_EQ(ev[25].image, 39);
  EXPECT_EQ(ev[25].genre(), GenreCase::Evenement);
}

TEST(TypesCases, GenresNomsPrixEtImages) {
  const auto& types = TypesCases();
  std::map<GenreCase, int> parGenre;
  for (int i = 0; i < NB_CASES; ++i) {
    // Ids start at 1 while the table starts at 0, hence the TypesCases()[id - 1] further down.
    EXPECT_EQ(types[i].id, i + 1);
    ++parGenre[types[i].genre()];
    // A negative evenement means the type has no event, and must not be used as an index.
    if (types[i].evenement >= 0) {
      EXPECT_EQ(types[i].prix(), Evenements()[types[i].evenement].prix()) << types[i].nom;
      EXPECT_EQ(types[i].image, Evenements()[types[i].evenement].image) << types[i].nom;
    }
  }
  // The seven counts add up to 100, so no type falls outside these kinds.
  EXPECT_EQ(parGenre[GenreCase::Relance], 5);
  EXPECT_EQ(parGenre[GenreCase::BisRepetita], 5);
  EXPECT_EQ(parGenre[GenreCase::ChoixDeplacement], 10);
  EXPECT_EQ(parGenre[GenreCase::Chute], 18);
  EXPECT_EQ(parGenre[GenreCase::Lancer], 18);
  EXPECT_EQ(parGenre[GenreCase::Cagnotte], 18);
  EXPECT_EQ(parGenre[GenreCase::Fortune], 26);

  EXPECT_EQ(types[20].nom, "Somme");
  EXPECT_EQ(types[20].prix(), montant(15495, 48));
  EXPECT_EQ(types[20].image, 24);
  EXPECT_EQ(types[45].nom, "Contient 1");
  EXPECT_EQ(types[45].prix(), montant(697296, 60));
  EXPECT_EQ(types[45].image, 12);
  EXPECT_EQ(types[0].image, 40);
  EXPECT_EQ(types[5].image, 41);
  EXPECT_EQ(types[10].image, 42);
  EXPECT_TRUE(estNul(types[10].prix()));
  EXPECT_EQ(types[56].nom, "Cagnotte des sommes");
  EXPECT_EQ(types[73].nom, "Cagnotte des minmax");
  EXPECT_EQ(types[99].nom, "Fortune des minmax premiers");
  EXPECT_EQ(types[99].evenement, 25);
  EXPECT_EQ(nomGenre(GenreCase::ChoixDeplacement), "Choix Dépl.");
  EXPECT_EQ(nomGenre(GenreCase::Evenement), "");
}

TEST(TypesCases, DiviseursDesCagnottes) {
  // Each divisor is the largest value of its event, so that a share never exceeds the pot.
  for (int id = 57; id <= 74; ++id) {
    int plusGrand = 0;
    for (int d1 = 0; d1 < 10; ++d1)
      for (int d2 = 0; d2 < 10; ++d2)
        plusGrand = std::max(plusGrand, ValeurEvenement(TypesCases()[id - 1].evenement, d1, d2));
    // Ids 73 and 74 are the exceptions: 100 is expected whatever maximum the loop found. For the
    // others the maximum itself divides, such as 18 for the sums, reached by (9, 9).
    const int attendu = (id == 73 || id == 74) ? 100 : plusGrand;
    EXPECT_EQ(DiviseurCagnotte(id), attendu) << id;
  }
  // Id 21 is not a pot; a divisor of 1 leaves an amount unchanged.
  EXPECT_EQ(DiviseurCagnotte(21), 1);
}

}  // namespace
}  // namespace vmrel
