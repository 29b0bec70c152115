// The computer's turn step by step, without a window: choice, announcement, move, passes, the end
// of a race between computers, and the steps that must do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "engine/choix.h"
#include "engine/partie.h"
#include "engine/textes.h"
#include "fixtures/course.h"
#include "position_essai.h"

namespace trivane {
namespace {

using test::position;

// Bleus human, Rouges computer with the "lowest" tie-breaks: the computer's turn takes three steps
// and hands back to the human, whose clicks it refused meanwhile.
TEST(TourAutomate, ChoixAnnonceCoupPuisLHumainAttend) {
  commun::AleatoireScripte alea{1};
  TPartie partie(alea);
  partie.DemarrerPartie(2, {false, false, true, false});
  TJoueur& rouges = partie.Joueur(2);
  rouges.ChoixPion = rouges.ChoixDirection = rouges.ChoixNbCases = 2;
  ASSERT_TRUE(partie.TourAutomate());
  EXPECT_FALSE(partie.TourHumain());

  ResultatPas pas = partie.PasAutomate();
  ASSERT_EQ(pas.genre, ResultatPas::Choix);
  EXPECT_EQ(pas.choix.Pion, 1);
  EXPECT_EQ(pas.choix.Direction, 5);
  EXPECT_EQ(pas.choix.NbCases, 1);
  EXPECT_EQ(partie.Plateau().Etat, ChoisirPion);
  EXPECT_EQ(TexteJeuAutomate(partie), "Les ROUGES jouent...");
  EXPECT_EQ(partie.CliquerCase(6, 11).genre, ResultatClic::Rien);

  pas = partie.PasAutomate();
  ASSERT_EQ(pas.genre, ResultatPas::Annonce);
  EXPECT_EQ(partie.Plateau().PionSelectionne, 1);
  EXPECT_EQ(partie.Plateau().Etat, ChoisirDestination);
  EXPECT_EQ(TexteCoupAutomate(partie, pas.choix),
            "Les ROUGES jouent le pion n°1 (6,11) en (7, 11) : 1 case(s), Sud-Ouest (8h).");

  pas = partie.PasAutomate();
  ASSERT_EQ(pas.genre, ResultatPas::Coup);
  EXPECT_TRUE(pas.coup.joue);
  EXPECT_TRUE(pas.coup.partieContinue);
  EXPECT_EQ(partie.Case(7, 11).Equipe, 2);
  EXPECT_EQ(partie.Plateau().EquipeCourante, 1);
  EXPECT_EQ(partie.Plateau().Etat, ChoisirPion);
  EXPECT_TRUE(partie.TourHumain());

  // The human's turn waits for clicks: the step does nothing.
  const std::string avant = partie.TextePosition();
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Rien);
  EXPECT_EQ(partie.TextePosition(), avant);

  // The human's move gives the turn back: the computer waits in state 0 for its choice.
  EXPECT_EQ(partie.CliquerCase(6, 1).genre, ResultatClic::PionChoisi);
  EXPECT_EQ(partie.CliquerCase(5, 1).genre, ResultatClic::Coup);
  EXPECT_TRUE(partie.TourAutomate());
  EXPECT_EQ(partie.Plateau().Etat, PartieFinie);
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Choix);
}

struct CasSansEffet {
  const char* nom;
  std::function<void(TPartie&)> preparer;
};

class PasSansEffet : public ::testing::TestWithParam<CasSansEffet> {};

TEST_P(PasSansEffet, RienNeChange) {
  commun::AleatoireScripte alea{0, 0, 0};
  TPartie partie(alea);
  GetParam().preparer(partie);
  EXPECT_FALSE(partie.TourAutomate());
  const std::string avant = partie.TextePosition();
  const int etat = partie.Plateau().Etat;
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Rien);
  EXPECT_EQ(partie.TextePosition(), avant);
  EXPECT_EQ(partie.Plateau().Etat, etat);
}

INSTANTIATE_TEST_SUITE_P(
    TourAutomate, PasSansEffet,
    ::testing::Values(CasSansEffet{"AvantLaPremierePartie", [](TPartie&) {}},
                      CasSansEffet{"TourHumain", [](TPartie& p) { p.DemarrerPartie(2, {false, false, true, false}); }},
                      CasSansEffet{"PartieFinie",
                                   [](TPartie& p) {
                                     ASSERT_TRUE(p.ChargerPosition(position(2, 1, 5, {{2, 6, 'B', 1}, {8, 5, 'R', 1}})));
                                     // Bleus bring their last pawn home: the game is over.
                                     ASSERT_EQ(p.CliquerCase(2, 6).genre, ResultatClic::PionChoisi);
                                     ASSERT_EQ(p.CliquerCase(2, 7).genre, ResultatClic::Coup);
                                     p.Joueur(2).EstAutomate = true;
                                     ASSERT_TRUE(p.Terminee());
                                   }},
                      // A move announced, then a new game of humans: the announced move is dropped.
                      CasSansEffet{"NouvellePartieApresUneAnnonce",
                                   [](TPartie& p) {
                                     p.DemarrerPartie(2, {false, true, true, false});
                                     ASSERT_EQ(p.PasAutomate().genre, ResultatPas::Choix);
                                     ASSERT_EQ(p.PasAutomate().genre, ResultatPas::Annonce);
                                     p.DemarrerPartie(2, {false, false, false, false});
                                     ASSERT_EQ(p.Plateau().PionSelectionne, 0);
                                   }}),
    [](const ::testing::TestParamInfo<CasSansEffet>& info) { return std::string(info.param.nom); });

// Rouges' only pawn is walled in a corner: the computer passes at its first step, then the next
// team plays (a human waits; a computer goes on choosing).
TEST(TourAutomate, EquipeBloqueePasse) {
  for (const bool bleusAutomates : {false, true}) {
    commun::AleatoireDefaut alea;
    TPartie partie(alea);
    ASSERT_TRUE(partie.ChargerPosition(
        position(2, 2, 2, {{1, 1, 'R', 1}, {1, 2, 'B', 1}, {2, 2, 'B', 2}, {2, 1, 'B', 3}, {8, 8, 'B', 4}})));
    partie.Joueur(1).EstAutomate = bleusAutomates;
    partie.Joueur(2).EstAutomate = true;
    const ResultatPas pas = partie.PasAutomate();
    ASSERT_EQ(pas.genre, ResultatPas::Coup);
    EXPECT_FALSE(pas.choix.Trouve);
    EXPECT_FALSE(pas.coup.joue);
    EXPECT_TRUE(pas.coup.partieContinue);
    EXPECT_EQ(pas.coup.equipesPassees, std::vector<int>{2});
    EXPECT_EQ(partie.Plateau().EquipeCourante, 1);
    EXPECT_EQ(partie.Plateau().NumeroCoup, 3);
    EXPECT_EQ(partie.TourHumain(), !bleusAutomates);
    EXPECT_EQ(partie.PasAutomate().genre, bleusAutomates ? ResultatPas::Choix : ResultatPas::Rien);
  }
}

// Computers alone from a middle-game board to the end: every move takes choice, announcement and
// move in that order, the last move ends the game on a whole round, and then nothing moves.
class CourseJusquALaFin : public ::testing::TestWithParam<const char*> {};

TEST_P(CourseJusquALaFin, PasEnOrdreEtFinDePartie) {
  commun::AleatoireDefaut alea(11);
  TPartie partie(alea);
  ASSERT_TRUE(partie.ChargerPosition(GetParam()));
  for (int t = 1; t <= partie.NbJoueurs; ++t) {
    partie.Joueur(t).EstAutomate = true;
    fixtures::appliquerHeuristiquesDeCourse(partie.Joueur(t));
  }
  ResultatPas::Genre attendu = ResultatPas::Choix;
  ResultatPas dernier;
  int pas = 0;
  for (; pas < 3000 && partie.TourAutomate(); ++pas) {
    dernier = partie.PasAutomate();
    ASSERT_EQ(dernier.genre, attendu) << partie.TextePosition();
    attendu = dernier.genre == ResultatPas::Choix     ? ResultatPas::Annonce
              : dernier.genre == ResultatPas::Annonce ? ResultatPas::Coup
                                                      : ResultatPas::Choix;
    if (dernier.genre == ResultatPas::Coup) {
      EXPECT_TRUE(dernier.coup.joue);
    }
  }
  ASSERT_TRUE(partie.Terminee());
  EXPECT_EQ(dernier.genre, ResultatPas::Coup);
  EXPECT_FALSE(dernier.coup.partieContinue);
  EXPECT_EQ(partie.Plateau().NumeroCoup % partie.NbJoueurs, 0);
  EXPECT_EQ(partie.Plateau().Etat, PartieFinie);
  EXPECT_EQ(TexteEtat(partie), "Fin de jeu.");
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Rien);
}

INSTANTIATE_TEST_SUITE_P(TourAutomate, CourseJusquALaFin,
                         ::testing::Values(fixtures::POSITION_MILIEU_DEUX_EQUIPES,
                                           fixtures::POSITION_MILIEU_TROIS_EQUIPES));

}  // namespace
}  // namespace trivane
