// Turn order, passes and the end of the race; legal moves at the start of a game.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "engine/textes.h"
#include "position_essai.h"

namespace trivane {
namespace {

using test::position;

ResultatCoup jouer(TPartie& partie, int dl, int dc, int vl, int vc) {
  EXPECT_EQ(partie.cliquerCase(dl, dc).genre, ResultatClic::PionChoisi) << dl << "," << dc;
  const ResultatClic r = partie.cliquerCase(vl, vc);
  EXPECT_EQ(r.genre, ResultatClic::Coup) << r.refus;
  return r.coup;
}

// Bleus started (they play the odd counters) and bring their last pawn home: over at once.
TEST(FinDeCourse, LEquipeQuiACommenceFinitEtLaPartieSArrete) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(position(2, 1, 5, {{2, 6, 'B', 1}, {8, 5, 'R', 1}, {8, 8, 'R', 2}})));
  ASSERT_EQ(partie.caseEn(8, 6).Segments[3], 2);
  const ResultatCoup r = jouer(partie, 2, 6, 2, 7);
  EXPECT_TRUE(r.arrive);
  EXPECT_FALSE(r.partieContinue);
  EXPECT_TRUE(partie.terminee());
  EXPECT_EQ(partie.plateau().NumeroCoup, 6);
  EXPECT_EQ(partie.joueur(1).NbArrives, 6);
  EXPECT_EQ(partie.plateau().Etat, PartieFinie);
  EXPECT_EQ(texteEtat(partie), "C'est au tour des ROUGES de jouer. Fin de jeu.");
  EXPECT_EQ(partie.cliquerCase(8, 5).genre, ResultatClic::Rien);
  // Once the race is over no segment is left on the board.
  EXPECT_EQ(partie.caseEn(8, 6).Segments[3], 0);
  EXPECT_EQ(partie.caseEn(8, 7).Segments[3], 0);
}

// Rouges finish on an even counter: Bleus play once more, then the game ends.
TEST(FinDeCourse, LAutreEquipeFinitEtLaPremiereJoueEncoreUneFois) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(position(2, 2, 6, {{8, 4, 'R', 1}, {4, 4, 'B', 1}})));
  ResultatCoup r = jouer(partie, 8, 4, 8, 3);
  EXPECT_TRUE(r.arrive);
  EXPECT_TRUE(r.partieContinue);
  EXPECT_EQ(partie.plateau().EquipeCourante, 1);
  EXPECT_EQ(texteTour(partie), "Tour 4");
  r = jouer(partie, 4, 4, 4, 5);
  EXPECT_FALSE(r.partieContinue);
  EXPECT_EQ(partie.plateau().NumeroCoup, 8);
  // The counter stops on Rouges, who have no pawn left: no team is invited to play.
  EXPECT_EQ(partie.plateau().EquipeCourante, 2);
  EXPECT_EQ(texteEtat(partie), "Fin de jeu.");
}

// Three teams, Bleus done: Jaunes move, Bleus are skipped, Rouges play and the game ends at 6.
TEST(FinDeCourse, TroisEquipesUneEquipeFinieEstSautee) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(position(3, 3, 3, {{5, 5, 'J', 1}, {9, 6, 'R', 1}})));
  ASSERT_TRUE(partie.joueur(1).aFini());
  ResultatCoup r = jouer(partie, 5, 5, 5, 4);
  EXPECT_TRUE(r.partieContinue);
  EXPECT_EQ(partie.plateau().EquipeCourante, 2);
  EXPECT_EQ(partie.plateau().NumeroCoup, 5);
  r = jouer(partie, 9, 6, 8, 6);
  EXPECT_FALSE(r.partieContinue);
  EXPECT_EQ(partie.plateau().NumeroCoup, 6);
  EXPECT_EQ(texteEtat(partie), "C'est au tour des JAUNES de jouer. Fin de jeu.");
}

// Rouges' only pawn is walled in a corner: they pass, and Bleus play on.
TEST(Passe, UneEquipeSansCoupPasseSonTour) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(2, 1, 1, {{1, 1, 'R', 1}, {1, 2, 'B', 1}, {2, 2, 'B', 2}, {2, 1, 'B', 3}, {8, 8, 'B', 4}})));
  const ResultatCoup r = jouer(partie, 8, 8, 8, 9);
  EXPECT_TRUE(r.partieContinue);
  EXPECT_EQ(r.equipesPassees, std::vector<int>{2});
  EXPECT_EQ(partie.plateau().EquipeCourante, 1);
  EXPECT_EQ(partie.plateau().NumeroCoup, 3);
  EXPECT_EQ(partie.plateau().Etat, ChoisirPion);
  EXPECT_EQ(textePasse(2), "Les ROUGES ne peuvent déplacer aucun pion et passent leur tour.");
}

TEST(Passe, LAutomateSuivantAttendDansLEtatZero) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(position(2, 1, 1, {{4, 4, 'B', 1}, {8, 8, 'R', 1}})));
  partie.joueur(2).EstAutomate = true;
  jouer(partie, 4, 4, 4, 5);
  EXPECT_EQ(partie.plateau().EquipeCourante, 2);
  EXPECT_EQ(partie.plateau().Etat, PartieFinie);
  EXPECT_FALSE(partie.terminee());
  EXPECT_EQ(texteReflexionAutomate(partie), "C'est au tour des ROUGES...");
}

using Coup = std::tuple<int, int, int>;  // pawn, direction, length

std::vector<Coup> coupsLegaux(TPartie& partie) {
  std::vector<Coup> coups;
  partie.pourChaqueCoup([&](int p, int d, int k, int, int) { coups.emplace_back(p, d, k); });
  return coups;
}

std::vector<Coup> attendus(int d1, int d2) {
  std::vector<Coup> v;
  for (int p = 1; p <= 6; ++p)
    for (int d : {d1, d2})
      for (int k = 1; k <= 3; ++k) v.emplace_back(p, d, k);
  return v;
}

// At the start every pawn of a two-team game can go 1 to 3 cells in two directions only.
TEST(CoupsLegaux, DebutDePartieADeuxEquipes) {
  for (int equipe : {1, 2}) {
    commun::AleatoireScripte alea{equipe - 1};
    TPartie partie(alea);
    partie.DemarrerPartie();
    ASSERT_EQ(partie.plateau().EquipeCourante, equipe);
    const std::vector<Coup> coups = coupsLegaux(partie);
    EXPECT_EQ(coups.size(), 36u);
    EXPECT_EQ(coups, equipe == 1 ? attendus(2, 3) : attendus(5, 6));
    EXPECT_EQ(texteEtat(partie), std::string("C'est au tour des ") + (equipe == 1 ? "BLEUS" : "ROUGES") +
                                     " de jouer. Cliquez sur le pion à déplacer.");
    EXPECT_EQ(texteTour(partie), "Tour 1");
  }
}

TEST(CoupsLegaux, NouvellePartieRemetTout) {
  commun::AleatoireScripte alea{0, 0};
  TPartie partie(alea);
  partie.DemarrerPartie();
  partie.joueur(1).EstAutomate = true;
  partie.joueur(1).Degres[3] = 0;
  partie.joueur(1).pion(2).Coefficients[4] = 9;
  partie.joueur(1).ChoixPion = 3;
  partie.DemarrerPartie();
  EXPECT_FALSE(partie.joueur(1).EstAutomate);
  EXPECT_EQ(partie.joueur(1).Degres[3], 1);
  EXPECT_EQ(partie.joueur(1).pion(2).Coefficients[4], 0);
  EXPECT_EQ(partie.joueur(1).ChoixPion, 0);
}

}  // namespace
}  // namespace trivane
