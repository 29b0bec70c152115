// Rents, stations, companies, the building stock, mortgages and arrival places.
#include <gtest/gtest.h>

#include "engine/plateau.h"

using namespace htwoc;

namespace {

struct CasLoyer {
  const char* nom;
  std::vector<std::tuple<int, int, int, bool>> cases;  // square, owner, buildings, mortgaged
  int caseJeu;
  int des;
  int32_t attendu;
};

class Loyers : public ::testing::TestWithParam<CasLoyer> {};

TEST_P(Loyers, Montant) {
  Plateau p;
  for (auto [c, proprio, b, h] : GetParam().cases) {
    p[c].proprietaire = proprio;
    p[c].constructions = b;
    p[c].hypotheque = h;
  }
  EXPECT_EQ(p.Loyer(GetParam().caseJeu, GetParam().des), GetParam().attendu);
}

// Street 1 (square 1) and 2 (square 3) form group 1; streets 3..5 are squares 6, 8, 9.
INSTANTIATE_TEST_SUITE_P(
    Plateau, Loyers,
    ::testing::Values(
        CasLoyer{"nu", {{1, 1, 0, false}}, 1, 7, 200},
        CasLoyer{"groupeEntierDouble", {{1, 1, 0, false}, {3, 1, 0, false}}, 1, 7, 400},
        CasLoyer{"groupeHypothequeSimple", {{1, 1, 0, false}, {3, 1, 0, true}}, 1, 7, 200},
        CasLoyer{"uneMaison", {{6, 1, 1, false}, {8, 1, 0, false}, {9, 1, 0, false}}, 6, 7, 3000},
        CasLoyer{"voisinNuDouble", {{6, 1, 1, false}, {8, 1, 0, false}, {9, 1, 0, false}}, 8, 7, 1200},
        CasLoyer{"hotel", {{39, 2, 5, false}, {37, 2, 5, false}}, 39, 7, 200000},
        CasLoyer{"troisGaresEtUneHypothequee",
                 {{5, 1, 0, false}, {15, 1, 0, false}, {25, 1, 0, false}, {35, 1, 0, true}},
                 5,
                 7,
                 10000},
        CasLoyer{"uneGare", {{5, 1, 0, false}, {15, 2, 0, false}}, 5, 7, 2500},
        CasLoyer{"deuxCompagnies", {{12, 1, 0, false}, {28, 1, 0, false}}, 12, 12, 12000},
        CasLoyer{"uneCompagnie", {{12, 1, 0, false}}, 12, 12, 4800}),
    [](const auto& info) { return info.param.nom; });

TEST(Plateau, StockDeConstructions) {
  Plateau p;
  p[37].constructions = 5;
  p[39].constructions = 5;
  p[6].constructions = 3;
  EXPECT_EQ(p.MaisonsDisponibles(), 29);
  EXPECT_EQ(p.HotelsDisponibles(), 10);
  for (int c : {1, 3, 6, 8, 9, 11, 13, 14}) p[c].constructions = 4;
  EXPECT_EQ(p.MaisonsDisponibles(), 0);
  EXPECT_FALSE(p.ConstructionPossible(16, true));
  EXPECT_TRUE(p.ConstructionPossible(16, false));
  EXPECT_TRUE(p.ConstructionPossible(1, true));  // a hotel on 4 houses: hotels are left
}

TEST(Plateau, CessibleEtManquantes) {
  Plateau p;
  p[6].proprietaire = p[8].proprietaire = p[9].proprietaire = 1;
  EXPECT_TRUE(p.Cessible(6, 0));
  p[9].constructions = 1;
  EXPECT_FALSE(p.Cessible(6, 0));  // a built-up complete group cannot change hands
  EXPECT_TRUE(p.Cessible(5, 0));
  EXPECT_EQ(p.CasesManquantes(6, 0), 0);
  EXPECT_EQ(p.CasesManquantes(6, 1), 3);
  EXPECT_EQ(p.CasesManquantes(5, -1), 4);
  EXPECT_EQ(p.PrixMaxGroupe(6), 12000);
  EXPECT_EQ(p.PrixMaxGroupe(28), 15000);
}

TEST(Plateau, PlacesDArrivee) {
  Plateau p;
  // A (player 0) first, then B (player 1) in group 2.
  p.MajArrivees(6, 0, 1);
  p.MajArrivees(8, 0, 2);
  EXPECT_EQ(p.arrivee(2, 0), 1);
  EXPECT_EQ(p.arrivee(2, 1), 2);
  Plateau q = p;
  q.MajArrivees(8, 2, 3);  // B sells: A keeps place 1
  EXPECT_EQ(q.arrivee(2, 0), 1);
  EXPECT_EQ(q.arrivee(2, 1), 0);
  EXPECT_EQ(q.arrivee(2, 2), 2);
  p.MajArrivees(6, 1, 0);  // A sells to the bank: B moves up
  EXPECT_EQ(p.arrivee(2, 0), 0);
  EXPECT_EQ(p.arrivee(2, 1), 1);
  // An owner without a place (he already sold another square of the group) moves nobody.
  p.MajArrivees(8, 1, 0);
  EXPECT_EQ(p.arrivee(2, 1), 1);
}

TEST(Plateau, NomsEtTablesDesDeuxEditions) {
  Plateau oc(Edition::occitane()), fr(Edition::francaise());
  EXPECT_EQ(oc.nomCase(39), "Passejada dei Inglés");
  EXPECT_EQ(fr.nomCase(39), "Rue de la Paix");
  EXPECT_EQ(fr.nomCase(12), "Compagnie de distribution d'électricité");
  EXPECT_EQ(oc[0].prix, -20000);
  EXPECT_EQ(oc[10].prix, 5000);
  EXPECT_EQ(oc[4].prix, 20000);
  EXPECT_EQ(fr[38].prix, 10000);
  EXPECT_EQ(Plateau::coutConstruction(9), 5000);
  EXPECT_EQ(Plateau::coutConstruction(31), 20000);
  EXPECT_EQ(Plateau::valeurVenteConstruction(21), 7500);
}

}  // namespace
