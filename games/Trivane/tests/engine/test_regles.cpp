// Board geometry, move legality with its refusal texts, segments and captures.
#include <gtest/gtest.h>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fuzz/parties_jouees.h"
#include "position_essai.h"

namespace trivane {
namespace {

using test::position;

// The rows hold 6, 7, 8, 9, 10, 11, 10, 9, 8, 7 and 6 cells, 91 in all. The loops go one step
// beyond the board on each side, where no cell may be valid.
TEST(plateau, NombreDeCasesEtLignesDeDepart) {
  int n = 0;
  for (int l = 0; l <= 12; ++l)
    for (int c = 0; c <= 12; ++c) n += CaseValide(l, c) ? 1 : 0;
  EXPECT_EQ(n, 91);
  // Columns shift from row to row: row 1 has columns 1 to 6, and row 11 has columns 6 to 11.
  EXPECT_FALSE(CaseValide(1, 7));
  EXPECT_FALSE(CaseValide(11, 5));
  EXPECT_TRUE(CaseValide(6, 11));
}

TEST(plateau, EquipesDeDepartEtDArriveeATroisEquipes) {
  commun::AleatoireScripte alea{0};
  TPartie partie(alea);
  partie.NbJoueurs = 3;
  partie.DemarrerPartie();
  EXPECT_EQ(partie.joueur(1).pion(1).Ligne, 1);
  EXPECT_EQ(partie.joueur(1).pion(1).Colonne, 1);
  EXPECT_EQ(partie.caseEn(1, 6).Equipe, 3);
  EXPECT_EQ(partie.caseEn(1, 6).NumeroPion, 6);
  // A corner belongs to the later team of the tests.
  EXPECT_EQ(partie.EquipeCaseDepart(1, 1), 1);
  EXPECT_EQ(partie.EquipeCaseDepart(1, 6), 3);
  EXPECT_EQ(partie.EquipeCaseDepart(11, 6), 2);
  // Each team arrives on the side facing its start. Rouges leave from row 11, so both ends of row
  // 1 are theirs to reach.
  EXPECT_EQ(partie.EquipeCaseArrivee(1, 1), 2);
  EXPECT_EQ(partie.EquipeCaseArrivee(1, 6), 2);
  EXPECT_EQ(partie.EquipeCaseArrivee(11, 11), 1);
  EXPECT_EQ(partie.EquipeCaseArrivee(11, 6), 3);
  // A cell in the middle belongs to no side, which is told by 0.
  EXPECT_EQ(partie.EquipeCaseDepart(6, 6), 0);
  EXPECT_TRUE(partie.EstCaseArrivee(6, 11, 1));
  // This corner is an end of the side where Jaunes start, so it cannot be a goal for them.
  EXPECT_FALSE(partie.EstCaseArrivee(6, 11, 3));
}

TEST(plateau, EquipesDeDepartEtDArriveeADeuxEquipes) {
  // The scripted draw names the opening team counting from 0, so 1 lets Rouges begin.
  commun::AleatoireScripte alea{1};
  TPartie partie(alea);
  partie.DemarrerPartie();
  EXPECT_EQ(partie.plateau().EquipeCourante, 2);
  // With two teams the sides face each other: the start of one is the arrival of the other.
  EXPECT_EQ(partie.EquipeCaseDepart(6, 1), 1);
  EXPECT_EQ(partie.EquipeCaseArrivee(6, 1), 2);
  EXPECT_EQ(partie.EquipeCaseDepart(1, 6), 2);
  EXPECT_EQ(partie.EquipeCaseArrivee(1, 6), 1);
  EXPECT_EQ(partie.joueur(2).pion(6).Ligne, 1);
  EXPECT_EQ(partie.plateau().NumeroCoup, 1);
  EXPECT_EQ(partie.plateau().Etat, ChoisirPion);
}

// One move from (6,6), where B1 stands in every position used here.
struct CasDeplacement {
  const char* nom;
  std::string position;
  int versL, versC;
  const char* refus;  // nullptr when legal
  // Directions go round the six sides: 1 is (-1,-1), 2 is (-1,0), 3 is (0,+1), and 4, 5 and 6 are
  // their opposites in the same order.
  int direction;      // expected DirectionCoup when legal
};

class Deplacement : public ::testing::TestWithParam<CasDeplacement> {};

// Asks the same question twice, for a reason and for a yes or no, and requires the same verdict
// from both.
TEST_P(Deplacement, RegleEtTexteDeRefus) {
  const CasDeplacement& cas = GetParam();
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  const commun::Resultat charge = partie.chargerPosition(cas.position);
  ASSERT_TRUE(charge) << charge.erreur();
  const commun::Resultat verifie = partie.verifierDeplacement(6, 6, cas.versL, cas.versC);
  EXPECT_EQ(partie.DeplacementValide(6, 6, cas.versL, cas.versC), verifie.ok());
  const bool ok = verifie.ok();
  if (cas.refus) {
    EXPECT_FALSE(ok);
    EXPECT_EQ(verifie.erreur(), cas.refus);
  } else {
    EXPECT_TRUE(ok) << verifie.erreur();
    // The check also leaves the direction it found in the board state, beyond the result it
    // returns.
    EXPECT_EQ(partie.plateau().DirectionCoup, cas.direction);
  }
}

// The Rouge is five cells away on column 6, out of reach of a move of 3, so it blocks nothing.
const std::string Seul = position(2, 1, 1, {{6, 6, 'B', 1}, {1, 6, 'R', 1}});
// The Rouge touches B1 in direction 4: it occupies (7,7) and bars the way to (8,8).
const std::string Voisin = position(2, 1, 1, {{6, 6, 'B', 1}, {7, 7, 'R', 1}});
// Rouges on (4,7) and (8,7): their segment crosses (6,7) on axis 2.
const std::string SegmentAdverse = position(2, 1, 1, {{6, 6, 'B', 1}, {4, 7, 'R', 1}, {8, 7, 'R', 2}});
// Bleus on (4,5) and (8,9): their own segment crosses (6,7) on axis 1.
const std::string SegmentPropre =
    position(2, 1, 1, {{6, 6, 'B', 1}, {4, 5, 'B', 2}, {8, 9, 'B', 3}, {1, 6, 'R', 1}});
// Both segments cross (6,7), each on its own axis. The Bleus one must not hide the Rouges one that
// forbids the cell.
const std::string SegmentsMeles =
    position(2, 1, 1, {{6, 6, 'B', 1}, {4, 5, 'B', 2}, {8, 9, 'B', 3}, {4, 7, 'R', 1}, {8, 7, 'R', 2}});

// These are compared letter for letter with the texts of the rules.
const char* const Vide = "La case doit être vide.";
const char* const Trois = "3 cases maximum dans une des 6 directions.";
const char* const Chemin = "Un pion se trouve sur le chemin.";
const char* const Segment = "Aucun segment adverse ne doit passer sur la case.";

// The refusals also fix the order of the checks: (10,10) is four cells away, and when it is
// occupied the answer is the occupied cell, not the distance. (7,5) and (8,7) lie on none of the
// six directions.
INSTANTIATE_TEST_SUITE_P(
    Regles, Deplacement,
    ::testing::Values(CasDeplacement{"UneCaseNord", Seul, 5, 5, nullptr, 1},
                      CasDeplacement{"DeuxCasesNordEst", Seul, 4, 6, nullptr, 2},
                      CasDeplacement{"TroisCasesSudEst", Seul, 6, 9, nullptr, 3},
                      CasDeplacement{"DeuxCasesSud", Seul, 8, 8, nullptr, 4},
                      CasDeplacement{"TroisCasesSud", Seul, 9, 9, nullptr, 4},
                      CasDeplacement{"UneCaseSudOuest", Seul, 7, 6, nullptr, 5},
                      CasDeplacement{"TroisCasesNordOuest", Seul, 6, 3, nullptr, 6},
                      CasDeplacement{"QuatreCases", Seul, 10, 10, Trois, 0},
                      CasDeplacement{"PasDeCavalier", Seul, 7, 5, Trois, 0},
                      CasDeplacement{"HorsDesLignes", Seul, 8, 7, Trois, 0},
                      CasDeplacement{"CibleOccupee", Voisin, 7, 7, Vide, 0},
                      CasDeplacement{"OccupeeAvantDistance",
                                     position(2, 1, 1, {{6, 6, 'B', 1}, {10, 10, 'R', 1}}), 10, 10, Vide, 0},
                      CasDeplacement{"PionSurLeChemin", Voisin, 8, 8, Chemin, 0},
                      CasDeplacement{"SegmentAdverse", SegmentAdverse, 6, 7, Segment, 0},
                      CasDeplacement{"SegmentPropreAutorise", SegmentPropre, 6, 7, nullptr, 3},
                      CasDeplacement{"SegmentPropreEtAdverse", SegmentsMeles, 6, 7, Segment, 0}),
    [](const ::testing::TestParamInfo<CasDeplacement>& info) { return std::string(info.param.nom); });

// Segments is indexed by axis, 1 to 3, and holds the team whose two pawns enclose the cell, or 0.
// One cell can carry marks of different teams, as (6,7) does.
TEST(Segments, MarquesDeLaLigne) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(SegmentsMeles));
  EXPECT_EQ(partie.caseEn(6, 7).Segments[1], 1);
  EXPECT_EQ(partie.caseEn(6, 7).Segments[2], 2);
  EXPECT_EQ(partie.caseEn(6, 7).Segments[3], 0);
  EXPECT_EQ(partie.caseEn(5, 7).Segments[2], 2);
  EXPECT_EQ(partie.caseEn(5, 6).Segments[1], 1);
}

// Bleus play: B2 comes down from (5,6) to (6,6), closing B . R . B on row 6.
TEST(Captures, PionEncadreSurUnAxeCrediteALEquipeQuiJoue) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(2, 1, 1, {{6, 2, 'B', 1}, {6, 4, 'R', 1}, {5, 6, 'B', 2}, {1, 6, 'R', 2}})));
  // Reading a position already runs captures. The Rouge has a Bleu on one side only, so it must
  // still be there before the click.
  ASSERT_EQ(partie.joueur(2).pion(1).Etat, SurPlateau);
  ASSERT_EQ(partie.cliquerCase(5, 6).genre, ResultatClic::PionChoisi);
  const ResultatClic r = partie.cliquerCase(6, 6);
  ASSERT_EQ(r.genre, ResultatClic::Coup);
  const TPion& rouge = partie.joueur(2).pion(1);
  EXPECT_EQ(rouge.Etat, Capture);
  EXPECT_EQ(rouge.CapturePar, 1);
  // A captured pawn no longer has a place: its row goes to 0.
  EXPECT_EQ(rouge.Ligne, 0);
  // The total at index 0 and the count for the captured team at index 2 rise together.
  EXPECT_EQ(partie.joueur(1).Prises[0], 1);
  EXPECT_EQ(partie.joueur(1).Prises[2], 1);
  // ListeCaptures keeps the captured teams in order; the first one here is team 2.
  EXPECT_EQ(partie.joueur(1).ListeCaptures[1], 2);
  // The losing team notes its loss at its own index.
  EXPECT_EQ(partie.joueur(2).Prises[2], 1);
  EXPECT_TRUE(partie.caseEn(6, 4).estVide());
  // With the Rouge gone, the Bleus on (6,2) and (6,6) see each other, so the segment marks must be
  // renewed after the capture.
  EXPECT_EQ(partie.caseEn(6, 3).Segments[3], 1);
  EXPECT_EQ(partie.caseEn(6, 5).Segments[3], 1);
  EXPECT_EQ(partie.plateau().EquipeCourante, 2);
}

// Jaunes play: J1 leaves row 6, and the Rouge left alone between two Bleus is taken, for Jaunes.
TEST(Captures, DepartQuiExposeUnPionCrediteALEquipeQuiJoue) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(3, 3, 3, {{6, 2, 'B', 1}, {6, 4, 'R', 1}, {6, 5, 'J', 1}, {6, 6, 'B', 2}, {1, 1, 'J', 2}})));
  // Before the move the Rouge has a Bleu on one side and J1 on the other: two different teams do
  // not capture.
  ASSERT_EQ(partie.joueur(2).pion(1).Etat, SurPlateau);
  partie.cliquerCase(6, 5);
  ASSERT_EQ(partie.cliquerCase(5, 5).genre, ResultatClic::Coup);
  EXPECT_EQ(partie.joueur(2).pion(1).Etat, Capture);
  EXPECT_EQ(partie.joueur(2).pion(1).CapturePar, 3);
  EXPECT_EQ(partie.joueur(3).Prises[2], 1);
  // The flanking pawns are Bleus, yet they gain nothing, as the move was not theirs.
  EXPECT_EQ(partie.joueur(1).Prises[0], 0);
}

// Bleus play: B2 leaves row 6 and its team-mate B1 is left between two Rouges, credited to Rouges.
TEST(Captures, PionPropreExposeCrediteALAdversaire) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(2, 1, 1, {{6, 2, 'R', 1}, {6, 4, 'B', 1}, {6, 5, 'B', 2}, {6, 6, 'R', 2}})));
  partie.cliquerCase(6, 5);
  ASSERT_EQ(partie.cliquerCase(5, 5).genre, ResultatClic::Coup);
  EXPECT_EQ(partie.joueur(1).pion(1).Etat, Capture);
  // A team is not credited with its own pawn, so the capture goes to the team that flanks it.
  EXPECT_EQ(partie.joueur(1).pion(1).CapturePar, 2);
  EXPECT_EQ(partie.joueur(2).Prises[1], 1);
  // This is not a gain for Bleus: index 1 is their own, where losses are counted.
  EXPECT_EQ(partie.joueur(1).Prises[1], 1);
}

// Two pawns that flank each other (B . R B . R on row 6): the pass takes only the first in
// reading order, then starts again and finds the other one free.
TEST(Captures, UneSeuleCaptureDansLOrdreDeLecture) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(
      position(2, 1, 1, {{6, 2, 'B', 1}, {6, 4, 'R', 1}, {6, 5, 'B', 3}, {6, 7, 'R', 2}})));
  // No click is needed, as the capture happens while the text is read. R1 on (6,4) comes before B3
  // on (6,5); once R1 is gone, B3 has B1 on one side and R2 on the other, so it stays.
  EXPECT_EQ(partie.joueur(2).pion(1).Etat, Capture);
  EXPECT_EQ(partie.joueur(1).pion(3).Etat, SurPlateau);
  EXPECT_EQ(partie.joueur(1).Prises[2], 1);
}

// Follows one selection through its states. A refused click changes nothing: after two refused
// destinations the pawn is still selected, and a click on it cancels the choice.
TEST(Clics, RefusEtAnnulation) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(Voisin));
  // With no pawn selected, a click on an empty cell asks for a pawn first.
  ResultatClic r = partie.cliquerCase(6, 7);
  EXPECT_EQ(r.refus, "Vous devez choisir un pion.");
  r = partie.cliquerCase(7, 7);
  EXPECT_EQ(r.refus, "Ce pion n'appartient pas aux Bleus.");
  EXPECT_EQ(partie.cliquerCase(6, 6).genre, ResultatClic::PionChoisi);
  EXPECT_EQ(partie.plateau().Etat, ChoisirDestination);
  r = partie.cliquerCase(7, 7);
  EXPECT_EQ(r.refus, "La case doit être vide.");
  r = partie.cliquerCase(8, 8);
  EXPECT_EQ(r.refus, "Un pion se trouve sur le chemin.");
  EXPECT_EQ(partie.cliquerCase(6, 6).genre, ResultatClic::Annulation);
  EXPECT_EQ(partie.plateau().Etat, ChoisirPion);
  // 0 means that no pawn is selected.
  EXPECT_EQ(partie.plateau().PionSelectionne, 0);
}

// The same click selects the pawn when Bleus are human; here it is ignored, without a refusal
// text.
TEST(Clics, RienQuandUnAutomateDoitJouer) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(Voisin));
  partie.joueur(1).EstAutomate = true;
  EXPECT_EQ(partie.cliquerCase(6, 6).genre, ResultatClic::Rien);
  EXPECT_EQ(partie.plateau().PionSelectionne, 0);
}

TEST(Position, TexteRelu) {
  commun::AleatoireScripte alea{0};
  TPartie partie(alea);
  partie.NbJoueurs = 3;
  partie.DemarrerPartie();
  const std::string texte = partie.textePosition();
  TPartie copie(alea);
  ASSERT_TRUE(copie.chargerPosition(texte));
  EXPECT_EQ(copie.textePosition(), texte);
  // The text starts with the number of teams, the team to play and the move number. Then come the
  // rows, separated by a slash, with a dot for each empty cell: B1, four dots and J6 fill the six
  // cells of row 1.
  EXPECT_EQ(texte.substr(0, 20), "3:1:1:B1....J6/B2...");
}

TEST(Position, TexteMalFormeSansEffet) {
  commun::AleatoireDefaut alea;
  TPartie partie(alea);
  ASSERT_TRUE(partie.chargerPosition(Seul));
  const std::string avant = partie.textePosition();
  // The list goes from an empty text to a missing board, four teams, team 3 to play among two, and
  // a pawn numbered 7.
  for (const char* t : {"", "2:1:1:", "4:1:1:......", "2:3:1:......", "x", "2:1:1:B7"}) {
    const commun::Resultat charge = partie.chargerPosition(t);
    EXPECT_FALSE(charge) << t;
    EXPECT_FALSE(charge.erreur().empty());
  }
  // A counter at the top of its type would overflow at the next move.
  for (const int32_t coup : {1'000'000'001, 2'147'483'647})
    EXPECT_FALSE(partie.chargerPosition(position(2, 1, coup, {{6, 6, 'B', 1}, {1, 6, 'R', 1}})));
  // The highest counter accepted. It is read into a temporary game, so that partie keeps its first
  // position for the last comparison.
  EXPECT_TRUE(TPartie(alea).chargerPosition(position(2, 1, 1'000'000'000, {{6, 6, 'B', 1}, {1, 6, 'R', 1}})));
  std::string double_ = Seul;
  // Turns R1 into a second B1, since the same pawn may not stand on two cells.
  double_[double_.find("R1")] = 'B';
  EXPECT_FALSE(partie.chargerPosition(double_));
  // Every read into partie since avant was refused, so this one comparison covers them all.
  EXPECT_EQ(partie.textePosition(), avant);
}

// A position read into a game already played gives the game it gives to a fresh one (a team the text
// leaves out keeps nothing of the earlier race), and the next turn is the same.
TEST(Position, UnTexteDonneLaMemePartieQuelleQueSoitLaPartieOuIlEstLu) {
  const auto& parties = essai::partiesJouees();
  // These checks keep the shared games varied: three teams with a computer to play, a finished
  // race, and a two-team game.
  ASSERT_EQ(parties.size(), 4U);
  EXPECT_EQ(parties[1].second.NbJoueurs, 3);
  EXPECT_TRUE(parties[1].second.estTourAutomate());
  EXPECT_TRUE(parties[2].second.terminee());
  EXPECT_EQ(parties[3].second.NbJoueurs, 2);
  // In the fourth text B1 stands between R1 and R2 on axis 1, so reading it begins with a capture.
  for (const std::string& texte :
       {std::string(fixtures::POSITION_MILIEU_DEUX_EQUIPES),
        std::string(fixtures::POSITION_MILIEU_TROIS_EQUIPES), std::string(Seul),
        position(2, 2, 7, {{6, 6, 'B', 1}, {5, 5, 'R', 1}, {7, 7, 'R', 2}}), std::string("3:1:1:B1")}) {
    SCOPED_TRACE(texte);
    // An empty result means that no promise about the text was broken; otherwise it says which one
    // was.
    EXPECT_EQ(essai::promesseRompue(texte), "");
  }
}

}  // namespace
}  // namespace trivane
