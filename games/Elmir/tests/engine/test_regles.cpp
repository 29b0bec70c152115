// Placement, choice, move and shot rules on hand-built positions: every refusal, rebounds, goals.
#include <gtest/gtest.h>

#include "partie_essai.h"

namespace elmir {
namespace {

// Drives a Partie through jouer(col, ligne) and compares the returned Issue, and the state left
// behind, with results worked out by hand. Later tests skip the opening phases by loading a text
// position: a letter for the team to play, the action digit, then eleven rows in which an
// uppercase pion is the one chosen or already moved. The two table-driven tests also compare
// octets() before and after a refusal, because a refused play must leave the state untouched. This
// first test depends on that too: the refused rows must not pass the turn to the other team.
TEST(Placement, ZonesEtCasesOccupees) {
  Partie p;
  // Bleus on rows 1..4 only.
  for (int ligne : {0, 5, 6, 10}) EXPECT_EQ(p.jouer(2, ligne).refus, Refus::HorsZonePlacement) << ligne;
  ASSERT_TRUE(p.jouer(2, 1).accepte());
  EXPECT_EQ(p.etat().equipe, ROUGES);
  // Rouges on rows 6..9 only.
  for (int ligne : {1, 4, 5, 10}) EXPECT_EQ(p.jouer(2, ligne).refus, Refus::HorsZonePlacement) << ligne;
  ASSERT_TRUE(p.jouer(2, 9).accepte());
  // Bleus are to play again. (2, 1) lies inside their zone but holds their first pion, so the
  // refusal concerns the cell, not the zone.
  EXPECT_EQ(p.jouer(2, 1).refus, Refus::CaseDejaOccupee);
  EXPECT_EQ(p.jouer(2, 2).refus, Refus::Aucun);
  EXPECT_EQ(p.equipe(BLEUS).nbPionsPlaces, 2);
  EXPECT_EQ(p.equipe(ROUGES).nbPionsPlaces, 1);
  // Placements are stored in order of play: index 1 is the second Bleus pion, and the refused try
  // at (2, 1) left no entry in between.
  EXPECT_EQ(p.etat().tourDe(1, BLEUS).placements[1], (position{2, 2}));
  EXPECT_EQ(p.etat().tourDe(1, ROUGES).placements[0], (position{2, 9}));
  EXPECT_EQ(p.texte().substr(0, 3), "R1 ");
}

TEST(Placement, DouzePlacementsPuisLeJeuCommenceAuxBleus) {
  Partie p;
  // The teams alternate, so i / 2 gives both the same column: i = 0 and 1 play (0, 3) and (0, 7),
  // and i = 10 puts the sixth Bleus pion on (5, 3). Eleven plays leave exactly one pion to place,
  // which makes the next play the one that changes phase.
  for (int i = 0; i < 11; ++i) {
    const int e = p.etat().equipe;
    ASSERT_TRUE(p.jouer(i / 2, e == BLEUS ? 3 : 7).accepte());
    EXPECT_EQ(p.etat().action, ACTION_PLACEMENT);
    EXPECT_FALSE(p.chronoActif());
  }
  ASSERT_TRUE(p.jouer(5, 7).accepte());
  EXPECT_EQ(p.etat().action, ACTION_CHOIX);
  EXPECT_EQ(p.etat().equipe, BLEUS);
  // The clock stays off for the whole placement and starts with the first choice, with a full
  // minute by default.
  EXPECT_TRUE(p.chronoActif());
  EXPECT_EQ(p.etat().msRestantes, 60000u);
  // nbDemiTours has already reached 6 for both teams after their six placements, while numTour is
  // still 1.
  EXPECT_EQ(p.equipe(BLEUS).nbDemiTours, 6);
  EXPECT_EQ(p.equipe(ROUGES).nbDemiTours, 6);
  EXPECT_EQ(p.etat().numTour, 1);
}

TEST(Choix, SeulementUnPionDeLEquipe) {
  Partie p;
  auto l = essai::vide();
  l[3] = "..b......";
  l[7] = "..r......";
  ASSERT_TRUE(p.chargerTexte(essai::positionTexte('B', ACTION_CHOIX, l)));
  // The refusal carries no team of its own; the wording comes from combining it with the team to
  // play, which is still Bleus after the refused click.
  const Issue rouge = p.jouer(2, 7);
  EXPECT_EQ(texteRefus(rouge.refus, p.etat().equipe), "Vous devez choisir un pion bleu !");
  EXPECT_EQ(p.jouer(4, 5).refus, Refus::PionAChoisir);  // the puck
  EXPECT_EQ(p.jouer(0, 0).refus, Refus::PionAChoisir);
  ASSERT_TRUE(p.jouer(2, 3).accepte());
  EXPECT_EQ(p.etat().action, ACTION_DESTINATION);
  EXPECT_EQ(p.etat().tourDe(1, BLEUS).depart, (position{2, 3}));
  // The text has 3 characters of header and 10 per row (9 cells and a separator), so row 3 starts
  // at 3 + 3 * 10 = 33. The chosen pion is now written in uppercase.
  EXPECT_EQ(p.texte().substr(3 + 3 * 10, 9), "..B......");
}

// One destination tried by the chosen pion of the given team, with the answer expected from jouer.
struct CasDeplacement {
  char equipe;
  int col, ligne;
  Refus attendu;
};

TEST(Deplacement, ChaqueRefusEtLesDeplacementsPermis) {
  // Bleus: chosen pion (4, 3), a Bleus pion above it, a Rouges pion diagonally below.
  auto bleus = essai::vide();
  bleus[2] = "....b....";
  bleus[3] = "....B....";
  bleus[4] = ".....r...";
  // Rouges: chosen pion (4, 7).
  auto rouges = essai::vide();
  rouges[7] = "....R....";
  // Several destinations break more than one rule, so the table also fixes which refusal wins. (4,
  // 10) is seven rows away yet answers ZoneAdverse; (4, 0) has a pion in the way yet answers
  // ZoneDeBut; (4, 7) lies beyond the puck, and (8, 10) is off both straight and diagonal lines,
  // yet both answer DeplacementTropLong. The longest permitted move is 3 cells, as in (4, 3) to
  // (1, 0), which also shows that a team's own end row is open outside the goal columns. The puck
  // blocks a path just as a pion does: (4, 6) is refused because of it.
  const CasDeplacement cas[] = {
      {'B', 4, 2, Refus::CaseLibreAChoisir},
      {'B', 4, 5, Refus::CaseLibreAChoisir},
      {'B', 5, 4, Refus::CaseLibreAChoisir},
      {'B', 4, 3, Refus::CaseLibreAChoisir},
      {'B', 4, 10, Refus::ZoneAdverse},
      {'B', 4, 0, Refus::ZoneDeBut},
      {'B', 3, 0, Refus::ZoneDeBut},
      {'B', 0, 3, Refus::DeplacementTropLong},
      {'B', 4, 7, Refus::DeplacementTropLong},
      {'B', 5, 5, Refus::DirectionInterdite},
      {'B', 1, 4, Refus::DirectionInterdite},
      {'B', 6, 5, Refus::PionSurTrajectoire},
      {'B', 4, 6, Refus::PionSurTrajectoire},
      {'B', 1, 0, Refus::Aucun},
      {'B', 7, 3, Refus::Aucun},
      {'B', 1, 6, Refus::Aucun},
      {'B', 3, 4, Refus::Aucun},
      {'R', 4, 0, Refus::ZoneAdverse},
      {'R', 5, 10, Refus::ZoneDeBut},
      {'R', 8, 10, Refus::DeplacementTropLong},
      {'R', 7, 10, Refus::Aucun},
      {'R', 4, 4, Refus::PionSurTrajectoire},
      {'R', 1, 4, Refus::Aucun},
      {'R', 4, 9, Refus::Aucun},
  };
  for (const CasDeplacement& c : cas) {
    // A fresh game for each case, since an accepted move changes the board and the action.
    Partie p;
    ASSERT_TRUE(
        p.chargerTexte(essai::positionTexte(c.equipe, ACTION_DESTINATION, c.equipe == 'B' ? bleus : rouges)));
    const std::string avant = p.octets();
    const Issue i = p.jouer(c.col, c.ligne);
    EXPECT_EQ(i.refus, c.attendu) << c.equipe << " vers " << c.col << "," << c.ligne;
    if (c.attendu != Refus::Aucun) {
      EXPECT_EQ(p.octets(), avant);
      continue;
    }
    const int e = c.equipe == 'B' ? BLEUS : ROUGES;
    EXPECT_EQ(p.etat().action, ACTION_TIR);
    // Cell values are the team index plus one, so the same expression serves both teams.
    EXPECT_EQ(p.etat().caseA(c.col, c.ligne), e + 1);
    // The starting cell, row 3 for Bleus and row 7 for Rouges, must be emptied, otherwise the pion
    // would stand in two places.
    EXPECT_EQ(p.etat().caseA(4, e == BLEUS ? 3 : 7), CASE_VIDE);
    // The moved pion is remembered because it may not be the shooter in the action that follows.
    EXPECT_EQ(p.etat().colPionDeplace, c.col);
    EXPECT_EQ(p.etat().lignePionDeplace, c.ligne);
    EXPECT_EQ(p.etat().tourDe(1, e).arrivee, (position{c.col, c.ligne}));
  }
}

// One shot on a complete board. The target mirrors the shooter through the puck: shooter (4, 2)
// and puck (5, 5) give (6, 8). Past an edge it folds back around the last column, or around row 1
// or 9: shooter (2, 2) and puck (0, 4) give column -2, folded to 2, and a puck at (2, 9) sent to
// (3, 10) lands on (3, 8). Straight and diagonal shots need a free path, including the folded
// part; oblique ones pass over pions and need only a free target.
struct CasTir {
  const char* nom;
  char equipe;
  std::array<const char*, NB_LIGNES> lignes;
  int col, ligne;  // the shooter
  Refus refus;
  // 0 for no goal, 1 for Bleus, 2 for Rouges: the scoring team's index plus one. A goal wins over
  // an occupied target: with shooter (4, 6) and puck (4, 8), the fold brings row 10 back to 8, the
  // puck's own cell, and the shot still scores.
  int but;
  // Left empty for goals and refusals, where it is not read.
  position palet;  // where the puck lands when no goal
};

// clang-format off
const CasTir CAS_TIRS[] = {
    {"vertical, rebond sur sa propre case : but", 'B',
     {".........", ".........", ".........", ".........", ".........", "....b....",
      ".........", ".........", "....o....", ".........", "........."}, 4, 5, Refus::Aucun, 1, {}},
    {"diagonal bloqué par le rebond", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "..b......", ".....r...", "....o....", "........."}, 2, 7, Refus::PionEntrePaletEtCible, 0, {}},
    {"diagonal libre : but", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      ".........", "..b......", ".........", "....o....", "........."}, 2, 7, Refus::Aucun, 1, {}},
    {"pion derrière le palet", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      "....b....", ".........", "....o....", "....r....", "........."}, 4, 6, Refus::PionEntrePaletEtCible, 0, {}},
    {"rien derrière le palet : but", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      "....b....", ".........", "....o....", ".........", "........."}, 4, 6, Refus::Aucun, 1, {}},
    {"ligne de but franchie en 2,5 : pas de but", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      ".........", ".........", ".b.......", "..o......", "........."}, 1, 8, Refus::Aucun, 0, {3, 8}},
    {"ligne de but franchie en 4 : but", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      ".........", ".........", "..b......", "...o.....", "........."}, 2, 8, Refus::Aucun, 1, {}},
    {"ligne de but franchie en 5,5 : pas de but", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      ".........", ".........", ".......b.", "......o..", "........."}, 7, 8, Refus::Aucun, 0, {5, 8}},
    {"cible sur la case du palet", 'B',
     {".........", ".........", ".........", ".........", ".........", ".o.b.....",
      ".........", ".........", ".........", ".........", "........."}, 3, 5, Refus::CibleOccupee, 0, {}},
    {"oblique par-dessus les pions", 'B',
     {".........", ".........", "....b....", "....r....", ".....r...", ".....o...",
      ".....r...", ".........", ".........", ".........", "........."}, 4, 2, Refus::Aucun, 0, {6, 8}},
    {"oblique vers une case occupée", 'B',
     {".........", ".........", "....b....", ".........", ".........", ".....o...",
      ".........", ".........", "......r..", ".........", "........."}, 4, 2, Refus::CibleOccupee, 0, {}},
    {"horizontal près du but : jamais de but", 'B',
     {".........", ".........", ".........", ".........", ".........", ".........",
      ".........", ".........", ".........", "..b.o....", "........."}, 2, 9, Refus::Aucun, 0, {6, 9}},
    {"rebond sur la bande gauche", 'B',
     {".........", ".........", "..b......", ".........", "o........", ".........",
      ".........", ".........", ".........", ".........", "........."}, 2, 2, Refus::Aucun, 0, {2, 6}},
    {"rebond sur la bande gauche bloqué", 'B',
     {".........", ".........", "..b......", ".........", "o........", ".r.......",
      ".........", ".........", ".........", ".........", "........."}, 2, 2, Refus::PionEntrePaletEtCible, 0, {}},
    {"tir en arrière des Bleus", 'B',
     {".........", ".........", ".........", ".........", ".........", "....o....",
      "....b....", ".........", ".........", ".........", "........."}, 4, 6, Refus::TirEnArriere, 0, {}},
    {"tir en arrière des Rouges", 'R',
     {".........", ".........", ".........", ".........", "....r....", "....o....",
      ".........", ".........", ".........", ".........", "........."}, 4, 4, Refus::TirEnArriere, 0, {}},
    {"tireur trop loin", 'B',
     {".........", "....b....", ".........", ".........", ".........", "....o....",
      ".........", ".........", ".........", ".........", "........."}, 4, 1, Refus::TireurTropLoin, 0, {}},
    {"le pion déplacé ne tire pas", 'B',
     {".........", ".........", ".........", ".........", "....B....", "....o....",
      ".........", ".........", ".........", ".........", "........."}, 4, 4, Refus::TireurDejaDeplace, 0, {}},
    {"pion entre tireur et palet", 'B',
     {".........", ".........", "....b....", "....r....", ".........", "....o....",
      ".........", ".........", ".........", ".........", "........."}, 4, 2, Refus::PionEntreTireurEtPalet, 0, {}},
    {"pas un pion de l'équipe", 'R',
     {".........", ".........", ".........", ".........", "....b....", "....o....",
      ".........", ".........", ".........", ".........", "........."}, 4, 4, Refus::PionAChoisir, 0, {}},
    {"vertical des Rouges avec rebond : but", 'R',
     {".........", ".........", "....o....", ".........", ".........", "....r....",
      ".........", ".........", ".........", ".........", "........."}, 4, 5, Refus::Aucun, 2, {}},
    {"tir latéral permis", 'R',
     {".........", ".........", ".........", ".........", ".........", "..r.o....",
      ".........", ".........", ".........", ".........", "........."}, 2, 5, Refus::Aucun, 0, {6, 5}},
};
// clang-format on

TEST(Tir, PositionsConstruitesALaMain) {
  // The trace prints the name of the failing case, as the assertions below are shared by the whole
  // table.
  for (const CasTir& c : CAS_TIRS) {
    SCOPED_TRACE(c.nom);
    Partie p;
    ASSERT_TRUE(p.chargerTexte(essai::positionTexte(c.equipe, ACTION_TIR, c.lignes)));
    const int e = p.etat().equipe;
    // Read before the shot, because the puck's old cell is where the shooter must be found
    // afterwards.
    const position paletAvant{p.etat().colPalet, p.etat().lignePalet};
    const std::string avant = p.octets();
    const Issue i = p.jouer(c.col, c.ligne);
    EXPECT_EQ(i.refus, c.refus);
    EXPECT_EQ(i.but, c.but);
    if (c.refus != Refus::Aucun) {
      EXPECT_EQ(p.octets(), avant);
      continue;
    }
    EXPECT_EQ(p.etat().tourDe(1, e).tir, (position{c.col, c.ligne}));
    if (c.but != 0) {
      EXPECT_EQ(p.equipe(c.but - 1).nbButs, 1);
      // A goal counts as full occupation for the scorer. With but = 1, index 0 gets 10 and index 2
      // - 1 = 1 gets 0; with but = 2 the two indexes swap.
      EXPECT_EQ(p.equipe(c.but - 1).occupation, 10);
      EXPECT_EQ(p.equipe(2 - c.but).occupation, 0);
      continue;
    }
    // The shooter takes the puck's place; the puck lands on its target.
    EXPECT_EQ(p.etat().caseA(paletAvant.col, paletAvant.ligne), e + 1);
    EXPECT_EQ((position{p.etat().colPalet, p.etat().lignePalet}), c.palet);
    EXPECT_EQ(p.etat().caseA(c.palet.col, c.palet.ligne), CASE_PALET);
    // Occupation follows the puck's row, and the two shares add up to 10: a puck landing on row 8
    // gives Bleus 8 and Rouges 2.
    EXPECT_EQ(p.equipe(BLEUS).occupation, c.palet.ligne);
    EXPECT_EQ(p.equipe(ROUGES).occupation, 10 - c.palet.ligne);
  }
}

TEST(Tir, CibleSurLaCaseQuitteeParLeTireur) {
  // Against the side: the puck comes back onto the shooter's cell, emptied first.
  Partie p;
  auto l = essai::vide();
  // This row replaces the one that holds the puck in vide(), so the board still has a single puck.
  // From column 0 the shot aims at column -1, which folds to 1.
  l[5] = "ob.......";
  ASSERT_TRUE(p.chargerTexte(essai::positionTexte('B', ACTION_TIR, l)));
  ASSERT_TRUE(p.jouer(1, 5).accepte());
  EXPECT_EQ((position{p.etat().colPalet, p.etat().lignePalet}), (position{1, 5}));
  EXPECT_EQ(p.etat().caseA(0, 5), CASE_BLEUS);
}

// With the puck on its starting cell (4, 5), a shooter two rows above sends it two rows down, to
// row 7. The test also checks that an ordinary shot hands the turn to the other team, at the
// choice of a pion.
TEST(Tir, OccupationApresUnTirVersLaLigneSept) {
  Partie p;
  auto l = essai::vide();
  l[3] = "....b....";
  ASSERT_TRUE(p.chargerTexte(essai::positionTexte('B', ACTION_TIR, l)));
  ASSERT_TRUE(p.jouer(4, 3).accepte());
  EXPECT_EQ(p.etat().lignePalet, 7);
  EXPECT_EQ(p.equipe(BLEUS).occupation, 7);
  EXPECT_EQ(p.equipe(ROUGES).occupation, 3);
  EXPECT_EQ(p.etat().equipe, ROUGES);
  EXPECT_EQ(p.etat().action, ACTION_CHOIX);
}

TEST(Textes, RefusEtPanneaux) {
  EXPECT_EQ(texteRefus(Refus::PionAChoisir, ROUGES), "Vous devez choisir un pion rouge !");
  EXPECT_EQ(texteRefus(Refus::PlacementObligatoire, BLEUS), "Vous êtes obligé de placer vos pions !");
  EXPECT_EQ(texteRefus(Refus::TireurDejaDeplace, BLEUS),
            "Le pion qui vient d'être déplacé ne peut pas être le pion-tireur !");
  // Seconds are cut off, not rounded: 59.8 seconds still reads 0:59.
  EXPECT_EQ(texteTemps(59800), "0:59");
  EXPECT_EQ(texteTemps(90000), "1:30");
  EXPECT_EQ(texteTemps(0), "0:00");
  // Row 10 is written X so that a position keeps to two characters, and the trailing space lets
  // positions be joined directly.
  EXPECT_EQ(formaterPosition(4, 1) + formaterPosition(4, 10), "41 4X ");
  EXPECT_EQ(nomAction(ACTION_DESTINATION), "Déplacement");
  EXPECT_EQ(indiceSequence(ACTION_TIR), "Pion-tireur");
}

}  // namespace
}  // namespace elmir
