// Turn results noted per turn, and the change of draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/partie/solution.h"
#include "partie_essai.h"

namespace korventil {
namespace {

using essai::PartieEssai;
using Entrees = SelectionJetons;

// Rack 1..7 (two jokers and five A) drawn from an identity bag, with the next position at `prochain`.
struct Chevalet : PartieEssai {
  explicit Chevalet(int prochain) {
    essai::sacIdentite(partie);
    partie.Chevalet = {0, 1, 2, 3, 4, 5, 6, 7};
    partie.TexteTirage[1] = "  AAAAA";
    // Tiles 1..7 sit at the end of the drawn part, as after a draw.
    for (int k = 1; k <= 7; ++k)
      std::swap(partie.Sac[static_cast<size_t>(k)], partie.Sac[static_cast<size_t>(prochain - 8 + k)]);
    partie.ProchainJeton = prochain;
  }
};

TEST(ResultatsTour, PropositionEtSolutionNotees) {
  PartieEssai p;
  p.partie.Tour = 4;
  p.partie.NoterPropositionTour(2, 9, DIRECTION_VERTICALE);
  const TSolution solution("ARBRE", 7, 3, DIRECTION_HORIZONTALE, {}, 1, 5, {0, 0, 0}, {0, 1, 1});
  p.partie.NoterSolutionTour(solution);
  EXPECT_EQ(p.partie.PropColonne[4], 2);
  EXPECT_EQ(p.partie.PropLigne[4], 9);
  EXPECT_EQ(p.partie.PropDirection[4], DIRECTION_VERTICALE);
  EXPECT_EQ(p.partie.SolColonne[4], 7);
  EXPECT_EQ(p.partie.SolLigne[4], 3);
  EXPECT_EQ(p.partie.SolDirection[4], DIRECTION_HORIZONTALE);
  EXPECT_EQ(p.partie.MotSolution[4], "ARBRE");
  EXPECT_EQ(p.partie.PropColonne[3], -1);
}

TEST(ChangerTirage, SeptJetonsContreLesSeptDerniersDuSac) {
  Chevalet p(96);
  for (int v : {6, 0, 5, 1, 4, 2, 3}) p.alea.ajouter(v);  // positions 102, 96, 101, 97, 100, 98, 99
  Entrees e{0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0};
  p.partie.ChangerTirage(e);
  EXPECT_EQ(e, (Entrees{0, 102, 96, 101, 97, 100, 98, 99, 0, 0, 0}));
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 102, 96, 101, 97, 100, 98, 99}));
  EXPECT_EQ(p.partie.TexteTirage[1], "ZUYVXVW");
  EXPECT_EQ(p.partie.ProchainJeton, 96);
  EXPECT_EQ(p.partie.PremierNouveau, 1);
  for (int pos = 96; pos <= 102; ++pos) EXPECT_LE(p.partie.Sac[static_cast<size_t>(pos)], 7);
  EXPECT_TRUE(essai::estPermutation(p.partie));
}

TEST(ChangerTirage, UnTirageDejaFaitEstRetente) {
  Chevalet p(96);
  for (int v : {3, 3, 3, 4}) p.alea.ajouter(v);
  Entrees e{0, 0, 0, 5, 0, 7, 0, 0, 0, 0, 0};
  p.partie.ChangerTirage(e);
  EXPECT_EQ(e[3], 99);
  EXPECT_EQ(e[5], 100);
  EXPECT_EQ(p.alea.appels(), 4);
}

TEST(ChangerTirage, RefuseQuandMoinsDeSeptJetonsRestent) {
  Chevalet p(97);
  const TableJetons sac = p.partie.Sac;
  Entrees e{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
  p.partie.ChangerTirage(e);
  EXPECT_EQ(e, (Entrees{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.partie.Sac, sac);
  EXPECT_EQ(p.alea.appels(), 0);
}

TEST(ChangerTirage, SeulesLesEntreesDonneesChangent) {
  Chevalet p(40);
  for (int v : {10, 20, 30}) p.alea.ajouter(v);
  Entrees e{0, 3, 0, 5, 0, 7, 0, 0, 0, 0, 0};
  p.partie.ChangerTirage(e);
  EXPECT_EQ(e, (Entrees{0, 50, 0, 60, 0, 70, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 1, 2, 50, 4, 60, 6, 70}));
  EXPECT_EQ(p.partie.TexteTirage[1], "  LANAP");
  EXPECT_TRUE(essai::estPermutation(p.partie));
}

TEST(ChangerTirage, LaPartieJokerRemetUnJokerEtLeDitDansLesEntrees) {
  Chevalet p(40);
  p.partie.TypeTirage = 2;
  // Both jokers leave the rack; the first goes to position 50, the second to 60; then slot 4 (1 + 3)
  // receives the joker found last in the bag.
  for (int v : {10, 20, 3}) p.alea.ajouter(v);
  Entrees e{0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  p.partie.ChangerTirage(e);
  EXPECT_EQ(p.partie.JokerForce, 2);
  EXPECT_EQ(p.partie.JetonRemplace, 4);
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 50, 60, 3, 2, 5, 6, 7}));
  EXPECT_EQ(e, (Entrees{0, 50, 60, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(essai::estPermutation(p.partie));

  // When the replaced tile was one of the entries, that entry names the joker.
  Chevalet q(40);
  q.partie.TypeTirage = 2;
  for (int v : {10, 20, 0}) q.alea.ajouter(v);
  Entrees f{0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  q.partie.ChangerTirage(f);
  EXPECT_EQ(q.partie.JetonRemplace, 50);
  EXPECT_EQ(f, (Entrees{0, 2, 60, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace korventil
