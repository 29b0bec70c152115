// The eleven criteria, the weighted score and the computer's choice with its tie-break modes.
#include <gtest/gtest.h>

#include <vector>

#include "core/aleatoire.h"
#include "engine/choix.h"
#include "engine/heuristique.h"
#include "position_essai.h"

namespace trivane {
namespace {

using test::position;

struct CasChoix {
  const char* nom;
  int pion, direction, nbCases;  // modes
  std::vector<int> tirages;
  const char* texte;
};

class ChoixAuDebut : public ::testing::TestWithParam<CasChoix> {};

// A new game without editing: every coefficient 0, every legal move best, the modes decide.
TEST_P(ChoixAuDebut, ModesDeDepartage) {
  const CasChoix& cas = GetParam();
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  TJoueur& bleus = partie.joueur(1);
  bleus.ChoixPion = cas.pion;
  bleus.ChoixDirection = cas.direction;
  bleus.ChoixNbCases = cas.nbCases;
  commun::AleatoireScripte alea;
  for (int v : cas.tirages) alea.ajouter(v);
  const TCoupChoisi coup = ChoisirCoup(partie, alea);
  ASSERT_TRUE(coup.trouve);
  EXPECT_EQ(coup.nbLegaux, 36);
  EXPECT_EQ(coup.nbMeilleurs, 36);
  EXPECT_EQ(coup.meilleur, 0);
  EXPECT_EQ(texteCoupAutomate(partie, coup), cas.texte);
}

const char* const PlusPetit = "Les BLEUS jouent le pion n°1 (6,1) en (5, 1) : 1 case(s), Nord-Est (2h).";
const char* const PlusGrand = "Les BLEUS jouent le pion n°6 (11,6) en (11, 9) : 3 case(s), Sud-Est (4h).";

INSTANTIATE_TEST_SUITE_P(
    Heuristique, ChoixAuDebut,
    ::testing::Values(CasChoix{"PlusPetits", 2, 2, 2, {}, PlusPetit},
                      CasChoix{"PlusGrands", 1, 1, 1, {}, PlusGrand},
                      CasChoix{"MoinsDePossibilites", 3, 3, 2, {}, PlusPetit},
                      CasChoix{"PlusDePossibilites", 4, 4, 1, {}, PlusGrand},
                      // Pawn 4 drawn; direction 1 drawn first has no move, then 3; length 2.
                      CasChoix{"Hasard",
                               0,
                               0,
                               0,
                               {3, 0, 2, 1},
                               "Les BLEUS jouent le pion n°4 (9,4) en (9, 6) : 2 case(s), Sud-Est (4h)."}),
    [](const ::testing::TestParamInfo<CasChoix>& info) { return std::string(info.param.nom); });

TEST(Choix, AucunCoupLegal) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(2, 2, 1, {{1, 1, 'R', 1}, {1, 2, 'B', 1}, {2, 2, 'B', 2}, {2, 1, 'B', 3}})));
  EXPECT_FALSE(ChoisirCoup(partie, alea).trouve);
}

// The coefficients steer the choice: a weight on B sends the pawn as far as it can go.
TEST(Choix, LesCoefficientsOriententLeChoix) {
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  for (int p = 1; p <= 6; ++p) partie.joueur(1).pion(p).Coefficients[2] = p == 3 ? 10 : 1;
  commun::AleatoireScripte alea;
  const TCoupChoisi coup = ChoisirCoup(partie, alea);
  ASSERT_TRUE(coup.trouve);
  EXPECT_EQ(coup.pion, 3);
  EXPECT_EQ(coup.nbCases, 3);
  EXPECT_EQ(coup.meilleur, 10 * 3);
  EXPECT_EQ(coup.nbMeilleurs, 2);
}

TEST(Valeur, DegreZeroEtCube) {
  commun::AleatoireScripte depart{0};
  TPartie partie(depart);
  partie.DemarrerPartie();
  TPion& p = partie.joueur(1).pion(1);
  p.Coefficients[3] = 5;
  partie.joueur(1).Degres[3] = 0;
  ASSERT_TRUE(partie.DeplacementValide(6, 1, 5, 1));
  EXPECT_EQ(ValeurCoup(partie, p, 5, 1), 5);
  p.Coefficients[3] = 0;
  p.Coefficients[2] = -1;
  partie.joueur(1).Degres[2] = 3;
  ASSERT_TRUE(partie.DeplacementValide(6, 1, 3, 1));
  EXPECT_EQ(ValeurCoup(partie, p, 3, 1), -27);
  EXPECT_EQ(Puissance(7, 0), 1);
  EXPECT_EQ(Puissance(7, 5), 1);
}

// Five team-mates at the corners around (6,6): 20 segmented cells, each weighted 2 000 000 000 cubed.
TEST(Valeur, GrandsCoefficientsSansDebordement) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(position(2, 1, 1,
                                              {{6, 5, 'B', 1},
                                               {1, 1, 'B', 2},
                                               {1, 6, 'B', 3},
                                               {6, 11, 'B', 4},
                                               {11, 11, 'B', 5},
                                               {11, 6, 'B', 6},
                                               {8, 4, 'R', 1}})));
  TPion& p = partie.joueur(1).pion(1);
  ASSERT_TRUE(partie.DeplacementValide(6, 5, 6, 6));
  const TCriteres c = calculerCriteres(partie, p, 6, 6);
  EXPECT_EQ(c.valeurs[5], 5);
  EXPECT_EQ(c.valeurs[7], 20);
  p.Coefficients[7] = 2000000000;
  p.Coefficients[5] = 2000000000;
  partie.joueur(1).Degres[7] = 3;
  partie.joueur(1).Degres[5] = 3;
  EXPECT_EQ(ValeurCoup(partie, p, 6, 6), int64_t{2000000000} * 8000 + int64_t{2000000000} * 125);
}

TEST(Criteres, ValeursEtTexteDUneCapture) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(2, 1, 1, {{6, 2, 'B', 1}, {6, 4, 'R', 1}, {5, 6, 'B', 2}, {1, 3, 'R', 2}})));
  TPion& p = partie.joueur(1).pion(2);
  ASSERT_TRUE(partie.DeplacementValide(5, 6, 6, 6));
  const TCriteres c = calculerCriteres(partie, p, 6, 6, true);
  // A B C D E F G H I J K
  const std::array<int64_t, 12> attendu = {0, 1, 5, 1, 0, 0, 0, 0, 0, 1, 0, 0};
  EXPECT_EQ(c.valeurs, attendu);
  EXPECT_EQ(c.texteArrivee, "J1(6,6): J2(6,4)avec(6,2) ");
  EXPECT_EQ(c.texteDepart, "");
  EXPECT_EQ(c.prisesSimulees[0], 1);
  EXPECT_EQ(c.prisesSimulees[2], 1);
}

// Behind the pawn's own cell the view goes on: the Rouge at (6,2) is seen from (6,6) through (6,5).
TEST(Criteres, LigneDeMireATraversLaCaseDuPion) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(position(2, 1, 1, {{6, 5, 'B', 1}, {6, 2, 'R', 1}})));
  const TPion& p = partie.joueur(1).pion(1);
  EXPECT_EQ(LignesDeMire(partie, p, 6, 6), 1);
  EXPECT_EQ(LignesDeMire(partie, p, 6, 5), 1);
  EXPECT_EQ(LignesDeMire(partie, p, 5, 5), 0);
}

// Jaunes leave (6,4) between R B . R B: both B(6,3) and R(6,5) would be flanked; only the earlier
// counts, as the real capture pass takes it.
TEST(Criteres, DepartDeuxCandidatsUnSeulCompte) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(3, 3, 3, {{6, 2, 'R', 1}, {6, 3, 'B', 1}, {6, 4, 'J', 1}, {6, 5, 'R', 2}, {6, 6, 'B', 2}})));
  TPion& p = partie.joueur(3).pion(1);
  ASSERT_TRUE(partie.DeplacementValide(6, 4, 5, 4));
  const TCriteres c = calculerCriteres(partie, p, 5, 4, true);
  EXPECT_EQ(c.valeurs[9], 1);
  EXPECT_EQ(c.valeurs[10], 0);
  EXPECT_EQ(c.texteDepart, "J3(6,4): J1(6,3)avec(6,2)+(6,5)");
  partie.cliquerCase(6, 4);
  ASSERT_EQ(partie.cliquerCase(5, 4).genre, ResultatClic::Coup);
  EXPECT_EQ(partie.joueur(1).pion(1).Etat, Capture);
  EXPECT_EQ(partie.joueur(1).pion(1).CapturePar, 3);
  EXPECT_EQ(partie.joueur(2).pion(2).Etat, SurPlateau);
}

// An opponent that can reach the far side of the destination in one move threatens the pawn.
TEST(Criteres, CapturesPossiblesDuPion) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  // B1 goes (8,8) -> (6,6), facing R1 at (6,3) along row 6; R2 at (4,8) can close the row
  // behind it at (6,8) (two cells down its column) or at (6,10) (two cells on its diagonal).
  ASSERT_TRUE(partie.chargerPosition(position(2, 1, 1, {{8, 8, 'B', 1}, {6, 3, 'R', 1}, {4, 8, 'R', 2}})));
  TPion& p = partie.joueur(1).pion(1);
  ASSERT_TRUE(partie.DeplacementValide(8, 8, 6, 6));
  const TCriteres c = calculerCriteres(partie, p, 6, 6, true);
  EXPECT_EQ(c.valeurs[11], 2);
  EXPECT_EQ(c.texteCapturable, "J1(6,6): J2(6,3)+1en(6,8) J2(6,3)+1en(6,10) ");
}

}  // namespace
}  // namespace trivane
