// The random draw, the keypad and the player's calculation.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/pave_numerique.h"
#include "engine/saisie_calcul.h"
#include "engine/tirage.h"
#include "recherche_essai.h"

using namespace tallivan;

namespace {

// The first part checks both sides of the stopping limit: with these growth values, wheel 0 still
// turns at 9999 and stops at 10000, and wheel 1 turns at 1694 and stops at 1695.
TEST(Tirage, RouesQuiRalentissentEtSArretent) {
  animation_tirage a;
  a.croissance = {110, 159, 130};
  a.intervalle = {9999, 1694, 50};
  EXPECT_FALSE(a.roueArretee(0));
  EXPECT_FALSE(a.roueArretee(1));
  a.intervalle = {10000, 1695, 50};
  EXPECT_TRUE(a.roueArretee(0));
  EXPECT_TRUE(a.roueArretee(1));
  EXPECT_EQ(tournerRoue(0, 0), 200);  // 100 is skipped
  // Wheel 0 turns the hundreds, wheel 1 the tens, wheel 2 the units. A wheel passes from 9 to 0
  // without a carry, but a hundreds digit of 0 is skipped, so 950 goes to 150 and not to 050.
  EXPECT_EQ(tournerRoue(950, 0), 150);
  EXPECT_EQ(tournerRoue(990, 1), 900);
  // The units go from 9 to 0, which would show 100, so the wheel takes one more step to 101.
  EXPECT_EQ(tournerRoue(109, 2), 100 + 1);
  EXPECT_EQ(tournerRoue(190, 1), 110);  // 200 wraps to 100, which is stepped over
}

TEST(Tirage, TirageCompletSansPlaqueEnDouble) {
  // Each seed gets a new animation, display and target, so no draw starts with the tiles of the
  // one before.
  for (uint32_t graine : {1u, 7u, 12345u, 99u}) {
    commun::AleatoireDefaut alea(graine);
    animation_tirage a;
    AffichagePlaques aff;
    std::array<int64_t, 6> plaques{};
    int64_t cible = 0;
    a.demarrer(alea);
    int fixees = 0;
    bool fini = false;
    for (int tick = 0; tick < 10000 && !fini; ++tick) {
      const auto ev = a.avancer(plaques, cible, aff, alea);
      if (ev.plaqueFixee >= 0) ++fixees;
      // Once more than 300 has elapsed, any target shown must be possible: not 100, and with a
      // hundreds digit. A target of 0 is left out of the check.
      if (a.ecoule > 300 && cible != 0) {
        EXPECT_NE(cible, 100);
        EXPECT_NE(cible / 100, 0) << cible;
      }
      fini = ev.fini;
    }
    ASSERT_TRUE(fini);
    // The elapsed time has a lower limit too, so a draw that settled everything at once would fail
    // even with correct tiles.
    EXPECT_GT(a.ecoule, 6000u);
    EXPECT_EQ(fixees, 6);
    EXPECT_GE(cible, 101);
    EXPECT_LE(cible, 999);
    // choix_reserve holds positions in the pool, so six different entries mean that no pool tile
    // was taken twice. Comparing values would wrongly refuse two tiles of the same value.
    std::set<int> pris(aff.choix_reserve.begin(), aff.choix_reserve.end());
    EXPECT_EQ(pris.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(aff.plaque_cachee[static_cast<size_t>(i)], 0);
      EXPECT_EQ(plaques[static_cast<size_t>(i)],
                RESERVE[static_cast<size_t>(aff.choix_reserve[static_cast<size_t>(i)])]);
    }
  }
}

TEST(Tirage, GenerateurEpuiseNeBloquePas) {
  // With the same number coming back for ever, a draw that merely tried again at random on a taken
  // tile would never end. The values 1, 1 and 2 show that other pool tiles must be taken instead.
  commun::AleatoireScripte alea;  // always 0 once empty
  animation_tirage a;
  AffichagePlaques aff;
  std::array<int64_t, 6> plaques{};
  int64_t cible = 0;
  a.demarrer(alea);
  bool fini = false;
  for (int tick = 0; tick < 100000 && !fini; ++tick) fini = a.avancer(plaques, cible, aff, alea).fini;
  EXPECT_TRUE(fini);
  EXPECT_EQ(plaques[0], 1);
  EXPECT_EQ(plaques[1], 1);
  EXPECT_EQ(plaques[2], 2);
}

TEST(Pave, ReserveRespecteeEtRetour) {
  std::array<int64_t, 6> plaques{};
  int64_t cible = 0;
  AffichagePlaques aff;
  // The keypad works directly on the caller's tiles, target and display, which is why the test can
  // read them after each key.
  PaveNumerique p(plaques, cible, aff);
  EXPECT_FALSE(p.toucheActive(0));
  EXPECT_FALSE(p.retourActif());
  EXPECT_TRUE(p.entrer(5));
  EXPECT_TRUE(p.entrer(5));
  EXPECT_FALSE(p.toucheActive(5));
  EXPECT_FALSE(p.entrer(5));
  // Going back returns the tile to the pool and hides its place: with one 5 left in use, key 5 is
  // active again.
  EXPECT_TRUE(p.retour());
  EXPECT_TRUE(p.toucheActive(5));
  EXPECT_EQ(aff.plaque_cachee[1], 1);
  EXPECT_TRUE(p.entrer(PaveNumerique::toucheDeCaractere('c')));  // 100
  EXPECT_FALSE(p.toucheActive(14));
  // The letters are shortcuts for the larger tiles and are read in either case: v is 25, L is 50
  // and x is 10.
  for (char c : {'v', 'L', 'x'}) EXPECT_TRUE(p.entrer(PaveNumerique::toucheDeCaractere(c)));
  EXPECT_EQ(p.nb_plaques(), 5);
  EXPECT_TRUE(p.entrer(1));
  EXPECT_EQ((std::array<int64_t, 6>{5, 100, 25, 50, 10, 1}), plaques);
  // Digits now: 10 to 100 off, 0 off until a first digit, and off again on "10".
  EXPECT_FALSE(p.toucheActive(10));
  EXPECT_FALSE(p.toucheActive(0));
  // With six tiles entered, the keys give the digits of the target from the left. A first 1 is
  // worth 100, and a 0 after it leaves 100.
  EXPECT_TRUE(p.entrer(1));
  EXPECT_TRUE(p.toucheActive(0));
  EXPECT_TRUE(p.entrer(0));
  EXPECT_EQ(cible, 100);
  // After 1 and 0 another 0 would make 100, which is below the smallest target.
  EXPECT_FALSE(p.toucheActive(0));
  // Taking back the second digit goes from "10" to "1", both worth 100, so the target does not
  // change. Taking back the first digit brings it to 0.
  EXPECT_TRUE(p.retour());
  EXPECT_EQ(cible, 100);
  EXPECT_TRUE(p.retour());
  EXPECT_EQ(cible, 0);
  EXPECT_TRUE(p.retour());  // no digit left: the last tile goes
  EXPECT_EQ(p.nb_plaques(), 5);
  // Once the sixth tile is gone the keys stand for tiles again, and the 1 just returned can be
  // chosen.
  EXPECT_TRUE(p.toucheActive(1));
}

TEST(Pave, TroisiemeChiffreTermine) {
  std::array<int64_t, 6> plaques{};
  int64_t cible = 0;
  AffichagePlaques aff;
  PaveNumerique p(plaques, cible, aff);
  // The first six keys are the tiles 1 to 6, then 2, 8 and 4 make 284. The third digit ends the
  // entry without any confirmation.
  for (int t : {1, 2, 3, 4, 5, 6, 2, 8, 4}) EXPECT_TRUE(p.entrer(t));
  EXPECT_TRUE(p.termine());
  EXPECT_EQ(cible, 284);
}

class Saisie : public ::testing::Test {
 protected:
  etat_recherche e;
  commun::HorlogeFixe h;
  // The calculation is bound to the problem and the clock, so it is declared after them: members
  // are built in order of declaration.
  SaisieCalcul s{e, h};
  void SetUp() override {
    essai::lireProbleme("6 3 9 5 5 100 110", e);
    // The clock is set before initialiser, which starts the player's time. Durations in these
    // tests count from 1000 unless initialiser is called again.
    h.tick = 1000;
    s.initialiser();
  }
  // Plays one operation by button number. The result takes the place of the first number: after
  // 100 + 9 on buttons 5 and 2, button 5 holds 109.
  void jouer(int a, int op, int b, SaisieCalcul::Issue attendu = SaisieCalcul::Issue::Fait) {
    ASSERT_EQ(s.choisirNombre(a), SaisieCalcul::Issue::Fait);
    ASSERT_TRUE(s.choisirOperation(op));
    ASSERT_EQ(s.choisirNombre(b), attendu);
  }
};

TEST_F(Saisie, OperationsInutilesRefusees) {
  ASSERT_EQ(s.choisirNombre(0), SaisieCalcul::Issue::Fait);  // 6
  ASSERT_TRUE(s.choisirOperation(OP_MOINS));
  EXPECT_FALSE(s.nombreActif(2));                               // 9 is not smaller than 6
  EXPECT_EQ(s.choisirNombre(1), SaisieCalcul::Issue::Inutile);  // 6 - 3 = 3
  // A useless second number is turned down without losing the first number or the operation, so
  // the next choice directly completes 6 - 5.
  EXPECT_EQ(s.etape(), 2);
  EXPECT_EQ(s.choisirNombre(3), SaisieCalcul::Issue::Fait);  // 6 - 5 = 1
  jouer(4, OP_DIVISE, 0, SaisieCalcul::Issue::Inutile);      // 5 / 1 = 5
}

TEST_F(Saisie, CinqSurCinqPermisEtTexteAffiche) {
  jouer(3, OP_DIVISE, 4);  // 5 / 5 = 1
  EXPECT_EQ(s.valeur(3), 1);
  EXPECT_TRUE(s.compose(3));
  EXPECT_EQ(e.solutions.front().texte, "5/5=1\n");
  // The tiles are on buttons 3 and 4, hence bits 3 and 4. The mask follows the tiles used, not the
  // button that now holds the result.
  EXPECT_EQ(e.solutions.front().calcul->masque_plaques, 0b11000);
  EXPECT_TRUE(s.okActif());
  EXPECT_EQ(e.resultat_joueur, 1);
}

TEST_F(Saisie, CibleAtteinteTermineEtJoueurClasse) {
  jouer(5, OP_PLUS, 2);       // 100 + 9 = 109
  jouer(0, OP_MOINS, 3);      // 6 - 5 = 1
  EXPECT_FALSE(s.okActif());  // two computed numbers wait
  h.tick = 4500;
  jouer(5, OP_PLUS, 0, SaisieCalcul::Issue::Termine);  // 109 + 1 = 110
  // The time runs from initialiser at 1000 to the operation that reaches the target at 4500.
  EXPECT_EQ(e.temps_joueur, 3500);
  EXPECT_EQ(e.resultat_joueur, 110);
  // The sum counts the final 110, while the maximum leaves it out and stays at 109.
  EXPECT_EQ(e.somme_joueur, 109 + 1 + 110);
  EXPECT_EQ(e.max_joueur, 109);
  EXPECT_EQ(e.solutions.front().texte, "100+9=109\n6-5=1\n109+1=110\n");

  RechercherSolutions(e, h);
  ASSERT_TRUE(e.trouve);
  const int rang = rang_calcul_joueur(e);
  ASSERT_GE(rang, 0);
  // The tiles used are 6, 9, 5 and 100 on buttons 0, 2, 3 and 5, which gives bits 0, 2, 3 and 5.
  EXPECT_EQ(e.solutions[static_cast<size_t>(rang)].calcul->masque_plaques, 0b101101);
  // 100 + 5 + 5 (three tiles) and others beat four tiles; the player is not last either.
  EXPECT_GT(e.nb_meilleurs, 0);
  EXPECT_LT(e.nb_meilleurs, e.nb_calculs);
}

// The player's place among the calculations tried counts the tiles each one has used once its
// operation is made: a player who enters one of the six-tile solutions is not beaten by the same
// calculation met again in another order.
TEST(SaisieClassee, SolutionDuJoueurNonBattueParElleMeme) {
  struct Cas {
    const char* nom;
    std::vector<std::array<int, 3>> operations;  // button, operation, button
    int64_t meilleurs;
    int rang;
  };
  // Buttons: 0 = 25, 1 = 50, 2 = 75, 3 = 100, 4 = 3, 5 = 6.
  const Cas cas[] = {
      {"la plus simple",
       {{2, OP_FOIS, 5}, {2, OP_DIVISE, 1}, {3, OP_PLUS, 4}, {3, OP_FOIS, 2}, {3, OP_PLUS, 0}},
       0,
       0},
      {"la plus tordue",
       {{3, OP_PLUS, 5}, {3, OP_FOIS, 4}, {3, OP_FOIS, 2}, {3, OP_MOINS, 1}, {3, OP_DIVISE, 0}},
       0,
       1},
      {"approchée", {{3, OP_PLUS, 4}, {3, OP_FOIS, 5}}, 6253, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    etat_recherche e;
    essai::lireProbleme("25 50 75 100 3 6 952", e);
    commun::HorlogeFixe h;
    SaisieCalcul s(e, h);
    s.initialiser();
    for (const auto& [a, op, b] : c.operations) {
      ASSERT_EQ(s.choisirNombre(a), SaisieCalcul::Issue::Fait);
      ASSERT_TRUE(s.choisirOperation(op));
      // Both Fait and Termine are accepted, since the operation that reaches 952 ends the entry.
      // In the first case button 2 becomes 450 then 9, and button 3 becomes 103, 927 and 952.
      ASSERT_NE(s.choisirNombre(b), SaisieCalcul::Issue::Refuse);
    }
    RechercherSolutions(e, h);
    EXPECT_EQ(e.nb_meilleurs, c.meilleurs);
    // The rank is the place in the list of solutions, from 0. The third case stops at 103 x 6 =
    // 618, which is no solution, hence -1.
    EXPECT_EQ(rang_calcul_joueur(e), c.rang);
  }
}

TEST_F(Saisie, RefaireRelanceLHorlogeEtAnnulerEfface) {
  h.tick = 3000;
  jouer(5, OP_PLUS, 2);
  h.tick = 5000;
  // Starting again empties the calculation and restarts the time, so the result below is 6000 -
  // 5000 = 1000 and not the 5000 elapsed since SetUp.
  s.initialiser();
  EXPECT_TRUE(e.solutions.empty());
  EXPECT_FALSE(e.joueurACalcule());
  h.tick = 6000;
  jouer(3, OP_FOIS, 4);  // 5 x 5 = 25
  ASSERT_TRUE(s.valider());
  EXPECT_EQ(e.temps_joueur, 1000);
  s.annuler();
  EXPECT_EQ(e.situation_joueur, nullptr);
  EXPECT_FALSE(e.joueurACalcule());
  EXPECT_EQ(e.temps_joueur, 0);
}

TEST(SaisieTouches, ClavierFrancais) {
  EXPECT_EQ(SaisieCalcul::toucheDeCaractere('a'), 0);
  EXPECT_EQ(SaisieCalcul::toucheDeCaractere('W'), 4);
  EXPECT_EQ(SaisieCalcul::toucheDeCaractere('6'), 5);
  // Operations are returned with 10 added, which keeps them apart from buttons 0 to 5. A key with
  // no meaning gives -1.
  EXPECT_EQ(SaisieCalcul::toucheDeCaractere(':'), 10 + OP_DIVISE);
  EXPECT_EQ(SaisieCalcul::toucheDeCaractere('7'), -1);
}

}  // namespace
