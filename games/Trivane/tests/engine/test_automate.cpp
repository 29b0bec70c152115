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
TEST(estTourAutomate, ChoixAnnonceCoupPuisLHumainAttend) {
  commun::AleatoireScripte alea{1};
  TPartie partie(alea);
  partie.DemarrerPartie(2, {false, false, true, false});
  TJoueur& rouges = partie.joueur(2);
  rouges.ChoixPion = rouges.ChoixDirection = rouges.ChoixNbCases = 2;
  ASSERT_TRUE(partie.estTourAutomate());
  EXPECT_FALSE(partie.estTourHumain());

  ResultatPas pas = partie.PasAutomate();
  ASSERT_EQ(pas.genre, ResultatPas::Choix);
  EXPECT_EQ(pas.choix.pion, 1);
  EXPECT_EQ(pas.choix.direction, 5);
  EXPECT_EQ(pas.choix.nbCases, 1);
  EXPECT_EQ(partie.plateau().Etat, ChoisirPion);
  EXPECT_EQ(texteJeuAutomate(partie), "Les ROUGES jouent...");
  EXPECT_EQ(partie.cliquerCase(6, 11).genre, ResultatClic::Rien);

  pas = partie.PasAutomate();
  ASSERT_EQ(pas.genre, ResultatPas::Annonce);
  EXPECT_EQ(partie.plateau().PionSelectionne, 1);
  EXPECT_EQ(partie.plateau().Etat, ChoisirDestination);
  EXPECT_EQ(texteCoupAutomate(partie, pas.choix),
            "Les ROUGES jouent le pion n°1 (6,11) en (7, 11) : 1 case(s), Sud-Ouest (8h).");

  pas = partie.PasAutomate();
  ASSERT_EQ(pas.genre, ResultatPas::Coup);
  EXPECT_TRUE(pas.coup.joue);
  EXPECT_TRUE(pas.coup.partieContinue);
  EXPECT_EQ(partie.caseEn(7, 11).Equipe, 2);
  EXPECT_EQ(partie.plateau().EquipeCourante, 1);
  EXPECT_EQ(partie.plateau().Etat, ChoisirPion);
  EXPECT_TRUE(partie.estTourHumain());

  // The human's turn waits for clicks: the step does nothing.
  const std::string avant = partie.textePosition();
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Rien);
  EXPECT_EQ(partie.textePosition(), avant);

  // The human's move gives the turn back: the computer waits in state 0 for its choice.
  EXPECT_EQ(partie.cliquerCase(6, 1).genre, ResultatClic::PionChoisi);
  EXPECT_EQ(partie.cliquerCase(5, 1).genre, ResultatClic::Coup);
  EXPECT_TRUE(partie.estTourAutomate());
  EXPECT_EQ(partie.plateau().Etat, PartieFinie);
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
  EXPECT_FALSE(partie.estTourAutomate());
  const std::string avant = partie.textePosition();
  const int etat = partie.plateau().Etat;
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Rien);
  EXPECT_EQ(partie.textePosition(), avant);
  EXPECT_EQ(partie.plateau().Etat, etat);
}

INSTANTIATE_TEST_SUITE_P(
    estTourAutomate, PasSansEffet,
    ::testing::Values(
        CasSansEffet{"AvantLaPremierePartie", [](TPartie&) {}},
        CasSansEffet{"TourHumain",
                     [](TPartie& p) {
                       p.DemarrerPartie(2, {false, false, true, false});
                     }},
        CasSansEffet{"PartieFinie",
                     [](TPartie& p) {
                       ASSERT_TRUE(p.chargerPosition(position(2, 1, 5, {{2, 6, 'B', 1}, {8, 5, 'R', 1}})));
                       // Bleus bring their last pawn home: the game is over.
                       ASSERT_EQ(p.cliquerCase(2, 6).genre, ResultatClic::PionChoisi);
                       ASSERT_EQ(p.cliquerCase(2, 7).genre, ResultatClic::Coup);
                       p.joueur(2).EstAutomate = true;
                       ASSERT_TRUE(p.terminee());
                     }},
        // A move announced, then a new game of humans: the announced move is dropped.
        CasSansEffet{"NouvellePartieApresUneAnnonce",
                     [](TPartie& p) {
                       p.DemarrerPartie(2, {false, true, true, false});
                       ASSERT_EQ(p.PasAutomate().genre, ResultatPas::Choix);
                       ASSERT_EQ(p.PasAutomate().genre, ResultatPas::Annonce);
                       p.DemarrerPartie(2, {false, false, false, false});
                       ASSERT_EQ(p.plateau().PionSelectionne, 0);
                     }}),
    [](const ::testing::TestParamInfo<CasSansEffet>& info) { return std::string(info.param.nom); });

// Rouges' only pawn is walled in a corner: the computer passes at its first step, then the next
// team plays (a human waits; a computer goes on choosing).
TEST(estTourAutomate, EquipeBloqueePasse) {
  for (const bool bleusAutomates : {false, true}) {
    commun::AleatoireDefaut alea;
    TPartie partie(alea);
    ASSERT_TRUE(partie.chargerPosition(
        position(2, 2, 2, {{1, 1, 'R', 1}, {1, 2, 'B', 1}, {2, 2, 'B', 2}, {2, 1, 'B', 3}, {8, 8, 'B', 4}})));
    partie.joueur(1).EstAutomate = bleusAutomates;
    partie.joueur(2).EstAutomate = true;
    const ResultatPas pas = partie.PasAutomate();
    ASSERT_EQ(pas.genre, ResultatPas::Coup);
    EXPECT_FALSE(pas.choix.trouve);
    EXPECT_FALSE(pas.coup.joue);
    EXPECT_TRUE(pas.coup.partieContinue);
    EXPECT_EQ(pas.coup.equipesPassees, std::vector<int>{2});
    EXPECT_EQ(partie.plateau().EquipeCourante, 1);
    EXPECT_EQ(partie.plateau().NumeroCoup, 3);
    EXPECT_EQ(partie.estTourHumain(), !bleusAutomates);
    EXPECT_EQ(partie.PasAutomate().genre, bleusAutomates ? ResultatPas::Choix : ResultatPas::Rien);
  }
}

// Computers alone from a middle-game board to the end: every move takes choice, announcement and
// move in that order, the last move ends the game on a whole round, and then nothing moves.
class CourseJusquALaFin : public ::testing::TestWithParam<const char*> {};

TEST_P(CourseJusquALaFin, PasEnOrdreEtFinDePartie) {
  commun::AleatoireDefaut alea(11);
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(GetParam()));
  for (int t = 1; t <= partie.NbJoueurs; ++t) {
    partie.joueur(t).EstAutomate = true;
    fixtures::appliquerHeuristiquesDeCourse(partie.joueur(t));
  }
  ResultatPas::Genre attendu = ResultatPas::Choix;
  ResultatPas dernier;
  int pas = 0;
  for (; pas < 3000 && partie.estTourAutomate(); ++pas) {
    dernier = partie.PasAutomate();
    ASSERT_EQ(dernier.genre, attendu) << partie.textePosition();
    attendu = dernier.genre == ResultatPas::Choix     ? ResultatPas::Annonce
              : dernier.genre == ResultatPas::Annonce ? ResultatPas::Coup
                                                      : ResultatPas::Choix;
    if (dernier.genre == ResultatPas::Coup) {
      EXPECT_TRUE(dernier.coup.joue);
    }
  }
  ASSERT_TRUE(partie.terminee());
  EXPECT_EQ(dernier.genre, ResultatPas::Coup);
  EXPECT_FALSE(dernier.coup.partieContinue);
  EXPECT_EQ(partie.plateau().NumeroCoup % partie.NbJoueurs, 0);
  EXPECT_EQ(partie.plateau().Etat, PartieFinie);
  // A race's end: the team the counter stops on is named unless its pawns have all left the board.
  const int equipe = partie.plateau().EquipeCourante;
  EXPECT_EQ(texteEtat(partie), partie.joueur(equipe).aFini()
                                   ? std::string("Fin de jeu.")
                                   : "C'est au tour des " + nomMajuscules(equipe) + " de jouer. Fin de jeu.");
  EXPECT_EQ(partie.PasAutomate().genre, ResultatPas::Rien);
}

INSTANTIATE_TEST_SUITE_P(estTourAutomate, CourseJusquALaFin,
                         ::testing::Values(fixtures::POSITION_MILIEU_DEUX_EQUIPES,
                                           fixtures::POSITION_MILIEU_TROIS_EQUIPES));

}  // namespace
}  // namespace trivane
