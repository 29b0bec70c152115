// Turn flow: team turns, goals restarting placement, halves, the end, the clock and settings
// changed during a game.
#include <gtest/gtest.h>

#include "partie_essai.h"

namespace elmir {
namespace {

// Every team passes until turn `numero` begins (or the game changes phase).
void passerJusquAuTour(Partie& p, int numero) {
  // Needs the placement phase finished: a game still placing stops the loop before the first pass.
  // A goal number the game can't reach, such as 61, plays on until placement or the end. A failed
  // ASSERT leaves this helper and not the calling test, so callers check numTour again.
  while (p.etat().numTour < numero && p.etat().action != ACTION_PLACEMENT && p.etat().finDeJeu == 0)
    ASSERT_TRUE(p.passerTour().accepte());
}

TEST(Deroulement, UnTourComplet) {
  Partie p;
  essai::placerTout(p);
  // Bleus: (3, 4) moves beside the puck, may not shoot with it, and skip the shot.
  ASSERT_TRUE(p.jouer(3, 4).accepte());
  ASSERT_TRUE(p.jouer(3, 5).accepte());
  // The shooter is refused because it is the pion that just moved. The refusal keeps the turn at
  // the shot, which passerAction then skips to hand over to the Rouges.
  EXPECT_EQ(p.jouer(3, 5).refus, Refus::TireurDejaDeplace);
  ASSERT_TRUE(p.passerAction().accepte());
  EXPECT_EQ(p.etat().equipe, ROUGES);
  EXPECT_EQ(p.etat().action, ACTION_CHOIX);
  // One team turn is only half of a turn: numTour stays at 1 until the Rouges have played too.
  EXPECT_EQ(p.etat().numTour, 1);
  // The end of a team turn credits ground by the puck's row, here the middle row 5, which gives 5.
  EXPECT_EQ(p.equipe(BLEUS).occupation, 5);
  EXPECT_EQ(p.etat().colPionDeplace, -1);
  // Rouges: choose, skip the move, then an oblique shot from (2, 6) sends the puck to (6, 4).
  ASSERT_TRUE(p.jouer(4, 6).accepte());
  ASSERT_TRUE(p.passerAction().accepte());
  EXPECT_EQ(p.etat().action, ACTION_TIR);
  // A skipped move leaves no moved pion, so the chosen (4, 6) bars nobody from shooting.
  EXPECT_EQ(p.etat().colPionDeplace, -1);
  ASSERT_TRUE(p.jouer(2, 6).accepte());
  // The shot keeps the line from shooter to puck: (2, 6) to (4, 5) is two columns right and one
  // row down in number, and the same step again ends at (6, 4).
  EXPECT_EQ(p.etat().colPalet, 6);
  EXPECT_EQ(p.etat().lignePalet, 4);
  EXPECT_EQ(p.etat().numTour, 2);
  EXPECT_EQ(p.etat().equipe, BLEUS);
  // The record keeps the chosen cell even though the move was skipped; only the arrival stays
  // unset.
  const tour& r = p.etat().tourDe(1, ROUGES);
  EXPECT_EQ(r.depart, (position{4, 6}));
  EXPECT_TRUE(r.arrivee.aucune());
  EXPECT_EQ(r.tir, (position{2, 6}));
  EXPECT_EQ(p.etat().tourDe(1, BLEUS).arrivee, (position{3, 5}));
}

// The phase needs each pion on the board, so neither the single step nor the whole team turn can
// be skipped.
TEST(Deroulement, PasserPendantLePlacementEstRefuse) {
  Partie p;
  EXPECT_EQ(p.passerAction().refus, Refus::PlacementObligatoire);
  EXPECT_EQ(p.passerTour().refus, Refus::PlacementObligatoire);
}

TEST(Deroulement, MiTempsPuisFinEnDeuxFoisDixTours) {
  Partie p;
  p.definirParametres(essai::parametres(6, 20, 60000));
  essai::placerTout(p);
  // Twenty turns make halves of ten. Nine full turns of two passes each, 18 in all, lead to turn
  // 10 with the Bleus on turn.
  passerJusquAuTour(p, 10);
  ASSERT_EQ(p.etat().numTour, 10);
  ASSERT_EQ(p.etat().equipe, BLEUS);
  // Only the team that starts the half's last turn plays it.
  ASSERT_TRUE(p.passerTour().accepte());
  EXPECT_EQ(p.etat().numTour, 11);
  EXPECT_EQ(p.etat().action, ACTION_PLACEMENT);
  EXPECT_EQ(p.etat().equipe, ROUGES);
  // The half-time board is cleared of pions and the puck is back at (4, 5).
  EXPECT_EQ(p.texte(), essai::positionTexte('R', 1, essai::vide()));
  EXPECT_EQ(p.equipe(BLEUS).nbPionsPlaces, 0);
  // The second half: the Rouges place and play first, and each turn is played by both teams.
  essai::placerTout(p);
  EXPECT_EQ(p.etat().equipe, ROUGES);
  ASSERT_TRUE(p.passerTour().accepte());
  EXPECT_EQ(p.etat().numTour, 11);
  ASSERT_TRUE(p.passerTour().accepte());
  EXPECT_EQ(p.etat().numTour, 12);
  passerJusquAuTour(p, 20);
  ASSERT_EQ(p.etat().numTour, 20);
  // The Rouges started this half, so they alone play turn 20. With turn 10 played by the Bleus
  // alone, each team gets 19 team turns.
  EXPECT_EQ(p.etat().equipe, ROUGES);
  const Issue fin = p.passerTour();
  EXPECT_TRUE(fin.finDeJeu);
  EXPECT_EQ(p.etat().finDeJeu, 1);
  EXPECT_FALSE(p.chronoActif());
  // Nothing moves once the game is over.
  const std::string apres = p.octets();
  EXPECT_TRUE(p.jouer(0, 4).ignore);
  EXPECT_TRUE(p.passerTour().ignore);
  EXPECT_TRUE(p.passerAction().ignore);
  EXPECT_TRUE(p.tic().ignore);
  EXPECT_EQ(p.octets(), apres);
}

TEST(Deroulement, UnButRelanceLePlacementParLEquipeQuiLEncaisse) {
  // The two cases mirror each other: the Bleus shoot toward row 10 and the Rouges toward row 0,
  // with the puck three rows straight ahead of the shooter.
  for (const char equipe : {'B', 'R'}) {
    SCOPED_TRACE(equipe);
    Partie p;
    auto l = essai::vide();
    l[5] = ".........";
    if (equipe == 'B') {
      l[5] = "....b....";
      l[8] = "....o....";
    } else {
      l[2] = "....o....";
      l[5] = "....r....";
    }
    ASSERT_TRUE(p.chargerTexte(essai::positionTexte(equipe, ACTION_TIR, l)));
    const Issue i = p.jouer(4, 5);
    ASSERT_EQ(i.but, equipe == 'B' ? 1 : 2);
    EXPECT_FALSE(i.finDeJeu);
    // The board as the shot left it, for the announcement: the shooter on the puck's cell.
    ASSERT_TRUE(i.etatAuBut);
    EXPECT_EQ(i.etatAuBut->caseA(4, equipe == 'B' ? 8 : 2), equipe == 'B' ? CASE_BLEUS : CASE_ROUGES);
    EXPECT_EQ(i.etatAuBut->caseA(4, 5), CASE_VIDE);
    // A goal closes the whole turn: numTour goes from 1 to 2 although the other team has not
    // played.
    EXPECT_EQ(p.etat().numTour, 2);
    EXPECT_EQ(p.etat().equipe, equipe == 'B' ? ROUGES : BLEUS);
    EXPECT_EQ(p.etat().action, ACTION_PLACEMENT);
    // The goal is reported by the returned Issue and cleared from the state, since the game goes
    // on.
    EXPECT_EQ(p.etat().but, 0);
    // The first three characters hold the team, the action and a space. Dropping them compares the
    // boards alone, whichever team places.
    EXPECT_EQ(p.texte().substr(3), essai::positionTexte('B', 1, essai::vide()).substr(3));
    // Only one team played before the goal, yet both must leave it with equal counts.
    EXPECT_EQ(p.equipe(BLEUS).nbDemiTours, p.equipe(ROUGES).nbDemiTours);
  }
}

TEST(Deroulement, UnButAuDernierTourFinitLaPartie) {
  Partie p;
  auto l = essai::vide();
  l[5] = "....b....";
  l[8] = "....o....";
  ASSERT_TRUE(p.chargerTexte(essai::positionTexte('B', ACTION_TIR, l)));
  std::string octets = p.octets();
  // The field is little-endian and held 1, so its upper three bytes are already zero and the low
  // byte is enough.
  octets[8] = 40;  // numTour = nbTours
  ASSERT_TRUE(p.charger(octets));
  const Issue i = p.jouer(4, 5);
  EXPECT_EQ(i.but, 1);
  EXPECT_TRUE(i.finDeJeu);
  EXPECT_EQ(p.etat().finDeJeu, 1);
  EXPECT_EQ(p.equipe(BLEUS).nbButs, 1);
  // The game stops on the turn of the goal, with no step to turn 41 and no new placement.
  EXPECT_EQ(p.etat().numTour, 40);
}

TEST(Horloge, DecompteEtTempsEcoule) {
  Partie p;
  // The clock stands still during placement, so a tick is ignored instead of eating into the first
  // turn.
  EXPECT_TRUE(p.tic().ignore);
  essai::placerTout(p);
  ASSERT_TRUE(p.chronoActif());
  // A tick takes 200 ms, so 60000 ms last 300 ticks. The 299 played here leave 200 ms, and the
  // next tick ends the turn.
  for (int i = 1; i < 300; ++i) ASSERT_FALSE(p.tic().tempsEcoule) << i;
  EXPECT_EQ(p.etat().msRestantes, 200u);
  ASSERT_TRUE(p.jouer(0, 4).accepte());  // the clock runs through the steps of the turn
  const Issue i = p.tic();
  EXPECT_TRUE(i.tempsEcoule);
  EXPECT_EQ(i.equipeEcoulee, BLEUS);
  EXPECT_EQ(p.etat().equipe, ROUGES);
  EXPECT_EQ(p.etat().action, ACTION_CHOIX);
  EXPECT_EQ(p.etat().msRestantes, 60000u);
  EXPECT_TRUE(p.chronoActif());
  EXPECT_EQ(p.equipe(BLEUS).occupation, 5);
  // The end of a single team turn credits both teams, so the Rouges have their 5 before playing.
  EXPECT_EQ(p.equipe(ROUGES).occupation, 5);
}

TEST(Horloge, UnTempsRestantHorsCadenceNePasseJamaisSousZero) {
  Partie p;
  essai::placerTout(p);
  std::string octets = p.octets();
  octets[37] = 50;  // msRestantes = 50
  // The saved 60000 is 0xEA60, so its second byte must be cleared too: with the low byte alone
  // changed, the field would read 59954.
  octets[38] = octets[39] = octets[40] = 0;
  ASSERT_TRUE(p.charger(octets));
  ASSERT_TRUE(p.chronoActif());
  // Taking 200 from 50 would give -150, or a huge count in an unsigned field. The turn has to end
  // instead.
  EXPECT_TRUE(p.tic().tempsEcoule);
}

TEST(Parametres, PlusDePionsPendantLaPartie) {
  Partie p;
  p.definirParametres(essai::parametres(7, 40, 30000));
  essai::placerTout(p);
  EXPECT_EQ(p.equipe(BLEUS).nbPionsPlaces, 7);
  EXPECT_EQ(p.equipe(ROUGES).nbPionsPlaces, 7);
  EXPECT_EQ(p.etat().msRestantes, 30000u);
}

TEST(Parametres, SeulesLesValeursProposeesOntDesChoix) {
  struct Cas {
    int32_t pions, tours, ms;
  };
  // Each case spoils one value and keeps the other two valid, so a refusal can come from that
  // value alone.
  for (const Cas& c :
       {Cas{8, 40, 30000}, Cas{4, 40, 30000}, Cas{6, 30, 30000}, Cas{6, 0, 30000}, Cas{6, 80, 30000},
        Cas{6, -20, 30000}, Cas{6, 40, 45000}, Cas{6, 40, 0}, Cas{6, 40, 120000}, Cas{6, 40, -30000}})
    EXPECT_FALSE(Parametres::depuis(c.pions, c.tours, c.ms)) << c.pions << " " << c.tours << " " << c.ms;
  // Every offered combination gives back its values, and a game takes them as they are.
  for (int32_t pions : {5, 6, 7})
    for (int32_t tours : {20, 40, 60})
      for (int32_t ms : {30000, 60000, 90000}) {
        const std::optional<Parametres> choix = Parametres::depuis(pions, tours, ms);
        ASSERT_TRUE(choix);
        Partie p;
        p.definirParametres(*choix);
        EXPECT_EQ(p.etat().nbPions, pions);
        EXPECT_EQ(p.etat().nbTours, tours);
        EXPECT_EQ(p.etat().msParTour, ms);
        EXPECT_EQ(p.parametres(), *choix);
      }
}

TEST(Parametres, MoinsDePionsQueDejaPlacesFinitLePlacement) {
  Partie p;
  // The teams alternate, and i / 2 gives both the same column: i = 0 and 1 use column 0. After 11
  // placements the Bleus have 6 pions and the Rouges 5.
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(p.jouer(i / 2, p.etat().equipe == BLEUS ? 2 : 8).accepte());
  ASSERT_EQ(p.etat().equipe, ROUGES);
  p.definirParametres(essai::parametres(5, 40, 60000));
  // With 5 pions asked for, both teams have enough and placement ends at once. Otherwise the
  // Rouges would be left waiting to place a pion they no longer need.
  EXPECT_EQ(p.etat().action, ACTION_CHOIX);
  EXPECT_EQ(p.etat().equipe, ROUGES);
  EXPECT_TRUE(p.chronoActif());
}

TEST(Parametres, TrenteToursChoisisAuTourDouzeDUnePartieDeVingt) {
  Partie p;
  p.definirParametres(essai::parametres(5, 20, 60000));
  essai::placerTout(p);
  // Half-time of a game of 20 comes at turn 11, where the helper stops on the placement phase.
  passerJusquAuTour(p, 11);
  essai::placerTout(p);
  passerJusquAuTour(p, 12);
  ASSERT_EQ(p.etat().numTour, 12);
  // With 60 turns the half ends at turn 30, so turn 12 is in the first half again and a second
  // half-time is due at turn 31.
  p.definirParametres(essai::parametres(5, 60, 60000));
  passerJusquAuTour(p, 31);
  EXPECT_EQ(p.etat().numTour, 31);
  EXPECT_EQ(p.etat().action, ACTION_PLACEMENT);
  essai::placerTout(p);
  // The game ends at turn 60, so 61 is never reached and the loop stops on finDeJeu.
  passerJusquAuTour(p, 61);
  EXPECT_EQ(p.etat().finDeJeu, 1);
  EXPECT_EQ(p.etat().numTour, 60);
}

TEST(Parametres, MoinsDeToursQueLeTourEnCoursFinitLaPartie) {
  Partie p;
  essai::placerTout(p);
  passerJusquAuTour(p, 15);
  ASSERT_EQ(p.etat().numTour, 15);
  p.definirParametres(essai::parametres(6, 20, 60000));
  // Turn 15 of 20 is now in the second half: the game runs on to turn 20, never past it.
  passerJusquAuTour(p, 61);
  // A half-time placed by mistake on the way would stop the helper in the placement phase, and
  // this check would fail.
  EXPECT_EQ(p.etat().finDeJeu, 1);
  EXPECT_EQ(p.etat().numTour, 20);

  Partie q;
  q.definirParametres(essai::parametres(6, 60, 60000));
  essai::placerTout(q);
  passerJusquAuTour(q, 25);
  q.definirParametres(essai::parametres(6, 20, 60000));
  // Turn 25 already lies past the new last turn. The next team turn to end closes the game, and
  // numTour keeps the turn really played.
  EXPECT_TRUE(q.passerTour().finDeJeu);
  EXPECT_EQ(q.etat().numTour, 25);
}

TEST(Nouvelle, RemetTousLesCompteursMaisGardeLesParametres) {
  Partie p;
  p.definirParametres(essai::parametres(5, 20, 90000));
  essai::placerTout(p);
  passerJusquAuTour(p, 4);
  // Called in mid-game so that turn number, counters, clock and records all hold something to
  // reset.
  p.nouvelle();
  EXPECT_EQ(p.etat().numTour, 1);
  EXPECT_EQ(p.etat().equipe, BLEUS);
  EXPECT_EQ(p.etat().action, ACTION_PLACEMENT);
  EXPECT_EQ(p.etat().nbPions, 5);
  EXPECT_EQ(p.etat().nbTours, 20);
  EXPECT_EQ(p.etat().msParTour, 90000);
  EXPECT_FALSE(p.chronoActif());
  for (int e : {BLEUS, ROUGES}) {
    EXPECT_EQ(p.equipe(e).occupation, 0);
    EXPECT_EQ(p.equipe(e).nbDemiTours, 0);
    EXPECT_EQ(p.equipe(e).nbPionsPlaces, 0);
  }
  // The first placement of turn 1 was recorded by placerTout, so an unset cell shows that the
  // records are wiped too.
  EXPECT_TRUE(p.etat().tourDe(1, BLEUS).placements[0].aucune());
}

}  // namespace
}  // namespace elmir
