// Engine of the light-trail duel: crashes and moves on hand-built boards, wrap-round, scoring to the end of
// a match, the computer's steering with scripted draws, cubes, the keys and the replay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fixtures/positions.h"
#include "fuzz/parties_jouees.h"

using namespace zerd3dw;

namespace {

// A cell to write after the board is set. The value goes to definirCase unchanged, so one list can
// mix cubes and trails of either rider.
struct Case3 {
  int etage, x, y;
  uint8_t contenu;
};

// A running round on an empty 10 x 10 board with the given riders (no computer).
class PartieEssai : public ::testing::Test {
 protected:
  // With a second human, avancer makes no steering draw and the right rider runs straight unless a
  // test gives it a key.
  PartieEssai() : partie(alea) {
    Parametres p;
    p.deuxiemeHumain = true;
    partie.definirParametres(p);
  }

  // Goes through a position text, so each call starts a running round with an empty log. The text
  // carries x, y, floor, heading and skip flag, but not capVue. Everything else on the board is
  // written straight into the cells afterwards.
  void poser(Coureur gauche, Coureur droite, const std::vector<Case3>& cases = {}) {
    std::string vide = "10x10";
    for (int e = 0; e < 2; ++e) {
      vide += ';';
      // Rows are joined by "/" with none before the first, and each floor opens with ";". The text
      // is thus the size, two floors of ten rows, then the two riders.
      for (int y = 0; y < 10; ++y) vide += (y ? "/" : "") + std::string(10, '.');
    }
    const auto coureur = [](const Coureur& c) {
      return ";" + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.etage) + "," +
             std::to_string(c.cap) + "," + (c.saut ? "1" : "0");
    };
    ASSERT_TRUE(partie.chargerTexte(vide + coureur(gauche) + coureur(droite)));
    // Marks the cell under each rider, which is what makes two riders side by side and face to
    // face block each other. TRACE_GAUCHE + p gives the right rider's trail only while
    // TRACE_DROITE is the next value.
    for (int p = 0; p < 2; ++p) {
      const Coureur& c = partie.coureur(p);
      partie.definirCase(c.etage, c.x, c.y, static_cast<uint8_t>(TRACE_GAUCHE + p));
    }
    // Written last, so a listed cell wins over an empty one or a rider's own mark.
    for (const Case3& c : cases) partie.definirCase(c.etage, c.x, c.y, c.contenu);
  }

  // Declared before partie, because members are built in declaration order and partie's
  // constructor takes it. Draws added here later are the ones the game consumes.
  commun::AleatoireScripte alea;
  Partie partie;
};

// Sets the shown heading to match the real one. capVue is the heading plus one, as 0 means none
// shown yet: north (0) gives 1, west (3) gives 4.
Coureur coureur(int x, int y, int etage, int cap, bool saut = false) {
  return Coureur{cap, cap + 1, etage, x, y, saut};
}

// Clockwise from north, so a right turn adds 1 modulo 4 and a left turn takes 1 away. Rows grow
// southward: north lowers y.
constexpr int N = 0, E = 1, S = 2, O = 3;

// The mask has bit 0 for the left rider and bit 1 for the right, so 3 means both crashed. The four
// numbers after it are the riders' cells after the tick.
TEST_F(PartieEssai, CollisionsEtDeplacementsDUnPas) {
  struct Cas {
    const char* nom;
    Coureur gauche, droite;
    std::vector<Case3> cases;
    int masque;
    int gx, gy, dx, dy;
  };
  // Both riders are tested against the board as it stood before either moved. From (3,5) and (5,5)
  // both aim at (4,5), still empty, so neither crashes and they share it; at (4,5) and (5,5) each
  // faces the other's marked cell, so both crash.
  const std::vector<Cas> cas = {
      {"rien devant", coureur(2, 2, 0, E), coureur(7, 7, 1, O), {}, 0, 3, 2, 6, 7},
      {"face a face colles", coureur(4, 5, 0, E), coureur(5, 5, 0, O), {}, 3, 4, 5, 5, 5},
      {"face a face colles sur deux etages", coureur(4, 5, 0, E), coureur(5, 5, 1, O), {}, 0, 5, 5, 4, 5},
      {"meme case vide en un pas", coureur(3, 5, 0, E), coureur(5, 5, 0, O), {}, 0, 4, 5, 4, 5},
      {"trace adverse devant",
       coureur(2, 2, 0, S),
       coureur(7, 7, 1, O),
       {{0, 2, 3, TRACE_DROITE}},
       1,
       2,
       2,
       6,
       7},
      {"sa propre trace devant",
       coureur(2, 2, 0, S),
       coureur(7, 7, 1, O),
       {{0, 2, 3, TRACE_GAUCHE}},
       1,
       2,
       2,
       6,
       7},
      {"cube devant", coureur(2, 2, 0, E), coureur(7, 7, 1, N), {{1, 7, 6, CUBE}}, 2, 3, 2, 7, 7},
      {"cube sur l'autre etage", coureur(2, 2, 0, E), coureur(7, 7, 1, O), {{1, 3, 2, CUBE}}, 0, 3, 2, 6, 7},
      {"saut : pas d'avance", coureur(2, 2, 1, E, true), coureur(7, 7, 1, O), {}, 0, 2, 2, 6, 7},
      {"saut : le test regarde devant sur le nouvel etage",
       coureur(2, 2, 1, E, true),
       coureur(7, 7, 1, O),
       {{1, 3, 2, CUBE}},
       1,
       2,
       2,
       6,
       7},
      {"tour par l'ouest", coureur(0, 5, 0, O), coureur(5, 0, 1, N), {}, 0, 9, 5, 5, 9},
      {"tour par l'est et le sud", coureur(9, 5, 0, E), coureur(5, 9, 1, S), {}, 0, 0, 5, 5, 0},
      {"tour : obstacle de l'autre bord",
       coureur(0, 5, 0, O),
       coureur(5, 9, 1, S),
       {{0, 9, 5, CUBE}, {1, 5, 0, CUBE}},
       3,
       0,
       5,
       5,
       9},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    poser(c.gauche, c.droite, c.cases);
    EXPECT_EQ(partie.avancer(), c.masque);
    EXPECT_EQ(partie.coureur(0).x, c.gx);
    // Coordinates wrap on the 10 x 10 board: west from x = 0 leads to 9, south from y = 9 to 0.
    // The obstacle test wraps the same way, as the last case shows.
    EXPECT_EQ(partie.coureur(0).y, c.gy);
    EXPECT_EQ(partie.coureur(1).x, c.dx);
    EXPECT_EQ(partie.coureur(1).y, c.dy);
    // A crashed rider stays where it is, skip flag included.
    EXPECT_EQ(partie.coureur(0).saut, c.gauche.saut && (c.masque & 1) != 0);
    // Every rider, crashed or not, marks the cell it stands on.
    EXPECT_EQ(partie.grille(partie.coureur(0).etage, c.gx, c.gy) != VIDE, true);
    // A single crash is enough to end the round, and the game then waits for its replay.
    EXPECT_EQ(partie.etat(), c.masque ? Etat::Resume : Etat::MancheEnCours);
  }
}

// After the first tick both stand on (4,5). The left rider then faces (5,5), marked by the right
// one at its start, and the right rider faces (3,5), marked by the left, so both crash and nobody
// scores.
TEST_F(PartieEssai, DeuxCoureursDansLaMemeCaseSeHeurtentAuPasSuivant) {
  poser(coureur(3, 5, 0, E), coureur(5, 5, 0, O));
  ASSERT_EQ(partie.avancer(), 0);
  EXPECT_EQ(partie.avancer(), 3);
  EXPECT_EQ(partie.points(0) + partie.points(1), 0);
}

// The move is tested against the same x and y on the other floor. A refusal leaves floor, skip
// flag and log alone; a success sets the flag, which costs the rider its next advance.
TEST_F(PartieEssai, ToucheDEtageSurUneCaseOccupeeNeFaitRien) {
  poser(coureur(2, 2, 0, E), coureur(7, 7, 1, O), {{1, 2, 2, CUBE}});
  EXPECT_FALSE(partie.changerEtage(0));
  EXPECT_EQ(partie.coureur(0).etage, 0);
  EXPECT_FALSE(partie.coureur(0).saut);
  EXPECT_EQ(partie.historique(0, 0), AUCUNE);
  ASSERT_TRUE(partie.changerEtage(1));
  EXPECT_EQ(partie.coureur(1).etage, 0);
  EXPECT_TRUE(partie.coureur(1).saut);
  EXPECT_EQ(partie.historique(1, 0), CHANGE_ETAGE);
}

// No tick is played here, so the computer never steers and the keys alone explain the heading:
// west (3) turned right wraps to north (0), then two left turns give 3 and 2, south.
TEST_F(PartieEssai, LesTouchesPilotentAussiLeCoureurDeLOrdinateur) {
  Parametres p = partie.parametres();
  p.deuxiemeHumain = false;
  partie.definirParametres(p);
  poser(coureur(2, 2, 0, E), coureur(7, 7, 1, O));
  partie.tournerDroite(1);
  EXPECT_EQ(partie.coureur(1).cap, N);
  partie.tournerGauche(1);
  partie.tournerGauche(1);
  EXPECT_EQ(partie.coureur(1).cap, S);
  // Of two commands between two ticks only the later is logged.
  EXPECT_EQ(partie.historique(1, 0), A_GAUCHE);
}

// Plays points by putting a cube before the loser, each in the next round of the same match (a
// position text would start a new match).
class Score : public PartieEssai {
 public:
  // The replay must reach its end before mancheSuivante can open the next round. For the first
  // point after nouvellePartie a round is already running, so there is no replay to play.
  void point(int gagnant) {
    if (partie.etat() == Etat::Resume) {
      partie.lancerResume();
      while (!partie.pasResume().fini) {
      }
    }
    partie.mancheSuivante();
    // The loser heads east from (2,2) into a cube at (3,2) on floor 0, while the other moves
    // freely on floor 1. Swapping their sides chooses who scores; any value but 0 or 1 makes both
    // crash.
    const Coureur perdant = coureur(2, 2, 0, E);
    const Coureur libre = coureur(7, 7, 1, O);
    if (gagnant == 0)
      placer(libre, perdant, {{0, 3, 2, CUBE}});
    else if (gagnant == 1)
      placer(perdant, libre, {{0, 3, 2, CUBE}});
    else
      placer(coureur(4, 5, 0, E), coureur(5, 5, 0, O), {});
    partie.avancer();
  }

 private:
  // Rebuilds the board by hand instead of loading a text, which keeps the score. Every cell is
  // emptied first, or cubes drawn for the new round could cause another crash.
  void placer(Coureur gauche, Coureur droite, const std::vector<Case3>& cases) {
    for (int e = 0; e < NB_ETAGES; ++e)
      for (int x = 0; x < partie.colonnes(); ++x)
        for (int y = 0; y < partie.lignes(); ++y) partie.definirCase(e, x, y, VIDE);
    partie.coureurModifiable(0) = gauche;
    partie.coureurModifiable(1) = droite;
    partie.definirCase(gauche.etage, gauche.x, gauche.y, TRACE_GAUCHE);
    partie.definirCase(droite.etage, droite.x, droite.y, TRACE_DROITE);
    for (const Case3& c : cases) partie.definirCase(c.etage, c.x, c.y, c.contenu);
  }
};

// Three points make a game, three games a set and three sets the match, so an unbroken run needs 9
// points per set and 27 in all. No two-game lead is needed: the last set here ends 3 to 2.
TEST_F(Score, PointsJeuxEtSetsJusquAuBoutDuMatch) {
  struct Cas {
    const char* nom;
    std::vector<int> gagnants;  // 2: both crash
    int pointsG, pointsD;
    std::vector<int> jeuxG, jeuxD;
    int set;
    int vainqueur;
  };
  // Expands pairs of winner and count into one winner per point: {{1, 9}, {0, 9}} gives nine 1s
  // and then nine 0s.
  const auto repete = [](std::vector<std::pair<int, int>> blocs) {
    std::vector<int> v;
    for (auto [qui, n] : blocs) v.insert(v.end(), static_cast<size_t>(n), qui);
    return v;
  };
  const std::vector<Cas> cas = {
      {"deux points", {0, 0}, 2, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, -1},
      {"double collision : personne", {0, 2, 2}, 1, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, -1},
      {"troisieme point : les deux remis a zero",
       {0, 0, 1, 1, 1},
       0,
       0,
       {0, 0, 0, 0, 0},
       {1, 0, 0, 0, 0},
       0,
       -1},
      {"troisieme jeu : set suivant", repete({{0, 9}}), 0, 0, {3, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 1, -1},
      {"trois sets de suite", repete({{0, 27}}), 0, 0, {3, 3, 3, 0, 0}, {0, 0, 0, 0, 0}, 3, 0},
      {"cinq sets",
       repete({{1, 9}, {0, 9}, {1, 9}, {0, 9}, {1, 6}, {0, 9}}),
       0,
       0,
       {0, 3, 0, 3, 3},
       {3, 0, 3, 0, 2},
       4,
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Clears the score left by the previous case, including a match already won.
    partie.nouvellePartie();
    for (int g : c.gagnants) point(g);
    EXPECT_EQ(partie.points(0), c.pointsG);
    EXPECT_EQ(partie.points(1), c.pointsD);
    for (int s = 0; s < NB_SETS; ++s) {
      EXPECT_EQ(partie.jeux(0, s), c.jeuxG[static_cast<size_t>(s)]) << "set " << s;
      EXPECT_EQ(partie.jeux(1, s), c.jeuxD[static_cast<size_t>(s)]) << "set " << s;
    }
    // A won set moves the index on even when it decides the match, so three straight sets end at
    // 3. The fifth set has none after it and the index stays at 4.
    EXPECT_EQ(partie.setCourant(), c.set);
    // The winner is -1 for as long as the match is undecided.
    EXPECT_EQ(partie.vainqueurMatch(), c.vainqueur);
  }
}

// The computer plays the right rider; draws: swap index, swap offset, then per try level, [passivity].
class Pilotage : public PartieEssai {
 protected:
  // Runs after the base constructor and hands the right rider back to the computer. Under these
  // settings the scripted level draws 5 and 9 let a try go on and 0 ends it; a passivity draw of 0
  // turns the rider and 3 leaves it.
  void SetUp() override {
    Parametres p = partie.parametres();
    p.deuxiemeHumain = false;
    p.niveau = 60;
    p.passivite = 15;
    partie.definirParametres(p);
  }
};

// In the order, 0 is a left turn, 1 a right turn and 2 a floor change. The first two draws i and d
// swap entry i with entry (i + 1 + d) % 3: draws 0, 1 turn {0, 1, 2} into {2, 1, 0}, and draws 2,
// 1 swap entries 2 and 1 into {0, 2, 1}.
TEST_F(Pilotage, EssaisDansLOrdreMelange) {
  struct Cas {
    const char* nom;
    std::vector<int> tirages;
    std::vector<Case3> cases;
    int cap, etage;
    bool saut;
    uint8_t note;
    std::array<int, 3> ordre;
  };
  // The right rider at (5,5) floor 1 heading north (ahead: (5,4); right of it (6,5), left (4,5)).
  const std::vector<Cas> cas = {
      {"obstacle : tourne a droite puis renonce",
       {0, 0, 5, 0},
       {{1, 5, 4, CUBE}},
       E,
       1,
       false,
       A_DROITE,
       {1, 0, 2}},
      {"obstacle : tourne a droite, route libre, reste",
       {0, 0, 5, 5, 3},
       {{1, 5, 4, CUBE}},
       E,
       1,
       false,
       A_DROITE,
       {1, 0, 2}},
      {"droite bloquee : deuxieme essai a gauche depuis le cap initial",
       {0, 0, 5, 5, 0},
       {{1, 5, 4, CUBE}, {1, 6, 5, CUBE}},
       O,
       1,
       false,
       A_GAUCHE,
       {1, 0, 2}},
      {"changement d'etage : fin des essais",
       {0, 1, 5, 5},
       {{1, 5, 4, CUBE}},
       N,
       0,
       true,
       CHANGE_ETAGE,
       {2, 1, 0}},
      {"etage occupe : rien, essai suivant",
       {0, 1, 5, 5, 0},
       {{1, 5, 4, CUBE}, {0, 5, 5, CUBE}},
       E,
       1,
       false,
       A_DROITE,
       {2, 1, 0}},
      {"route libre, passivite : vire", {1, 0, 5, 0, 9, 3}, {}, O, 1, false, A_GAUCHE, {0, 2, 1}},
      {"niveau : renonce d'emblee", {2, 1, 0}, {{1, 5, 4, CUBE}}, N, 1, false, AUCUNE, {0, 2, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    poser(coureur(2, 8, 0, E), coureur(5, 5, 1, N), c.cases);
    partie.nouvellePartie();  // resets the order of actions to 0, 1, 2
    // nouvellePartie has put its own board and riders in place, so the position is set again. The
    // script is filled only after this, so that starting the game cannot use up its draws.
    poser(coureur(2, 8, 0, E), coureur(5, 5, 1, N), c.cases);
    for (int t : c.tirages) alea.ajouter(t);
    const int avant = alea.appels();
    partie.piloterOrdinateur();
    // An exhausted script goes on giving 0, so an extra draw would pass unnoticed without this
    // count. The check after it catches the reverse, draws left unused.
    EXPECT_EQ(alea.appels() - avant, static_cast<int>(c.tirages.size()));
    EXPECT_EQ(alea.restants(), 0u);
    EXPECT_EQ(partie.coureur(1).cap, c.cap);
    EXPECT_EQ(partie.coureur(1).etage, c.etage);
    EXPECT_EQ(partie.coureur(1).saut, c.saut);
    // One entry is kept per tick: when a right turn is tried and then replaced by a left one, only
    // the left turn is logged.
    EXPECT_EQ(partie.historique(1, 0), c.note);
    EXPECT_EQ(partie.ordreActions(), c.ordre);
  }
}

// Steering comes first within the tick: from (5,5) heading north into a cube, the rider turns
// east, is tested against (6,5) and moves there. The shown heading follows in the same tick.
TEST_F(Pilotage, LOrdinateurEviteLObstacleAvantLeTestDeCollision) {
  poser(coureur(2, 8, 0, E), coureur(5, 5, 1, N), {{1, 5, 4, CUBE}});
  for (int t : {0, 0, 5, 5, 3}) alea.ajouter(t);
  EXPECT_EQ(partie.avancer(), 0);
  EXPECT_EQ(partie.coureur(1).x, 6);
  EXPECT_EQ(partie.coureur(1).capVue, E + 1);
}

// Each axis takes the shorter way round: columns 3 and 17 of 20 are 14 apart directly but 6 across
// the edge. The result is cut to two decimals, since the square root of 2 must equal 1.41 here.
TEST(Distance, PlusCourteSurLeTore) {
  struct Cas {
    int x0, y0, x1, y1, colonnes, lignes;
    double d;
  };
  for (const Cas& c : std::vector<Cas>{{0, 0, 19, 0, 20, 20, 1.0},
                                       {3, 10, 17, 10, 20, 20, 6.0},
                                       {0, 0, 1, 1, 20, 20, 1.41},
                                       {0, 0, 40, 30, 80, 60, 50.0},
                                       {5, 5, 5, 5, 10, 10, 0.0}})
    EXPECT_DOUBLE_EQ(Partie::distanceTore(c.x0, c.y0, c.x1, c.y1, c.colonnes, c.lignes), c.d);
}

// nbCubes counts one floor, hence 80 for 40. Both starts, (3,10) and (17,10), are kept clear on
// both floors, although each rider begins on only one of them.
TEST(Cubes, LoinDesDepartsEtAuNombreDemande) {
  commun::AleatoireDefaut alea(12345);
  Partie partie(alea);
  Parametres p;
  p.nbCubes = 40;
  partie.definirParametres(p);
  partie.nouvellePartie();
  EXPECT_EQ(partie.cubesPoses(), 80);
  int cubes = 0;
  for (int e = 0; e < 2; ++e)
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y)
        if (partie.grille(e, x, y) == CUBE) {
          ++cubes;
          EXPECT_GT(Partie::distanceTore(x, y, 3, 10, 20, 20), 4.0);
          EXPECT_GT(Partie::distanceTore(x, y, 17, 10, 20, 20), 4.0);
        }
  EXPECT_EQ(cubes, 80);
}

TEST(Cubes, PlacementBorneSurUnPetitPlateauEncombre) {
  struct Cas {
    int colonnes, lignes, nbCubes, vitesse, attendus;
  };
  // 10 x 10 at 100 ms: no cell is farther than 10 cells from a start, so no cube at all.
  // 10 x 10 at 1000 ms: every cell beyond one cell of both starts (80 per floor here) is allowed.
  for (const Cas& c : std::vector<Cas>{{10, 10, 10, 100, 0}, {10, 10, 10, 1000, 20}}) {
    commun::AleatoireScripte alea;  // always 0 once empty: the same cell drawn again and again
    Partie partie(alea);
    Parametres p;
    p.colonnes = c.colonnes;
    p.lignes = c.lignes;
    p.nbCubes = c.nbCubes;
    p.vitesse = c.vitesse;
    partie.definirParametres(p);
    partie.nouvellePartie();
    EXPECT_EQ(partie.cubesPoses(), c.attendus);
  }
}

// The riders start on different floors and head for each other across the side edge, 6 columns
// apart that way. capVue is already set, so the view is turned properly before the first tick.
TEST(Manche, DepartsSurUnPlateauDeVingt) {
  commun::AleatoireScripte alea;
  Partie partie(alea);
  partie.nouvellePartie();
  const Coureur& g = partie.coureur(0);
  const Coureur& d = partie.coureur(1);
  EXPECT_EQ(std::vector<int>({g.x, g.y, g.etage, g.cap, g.capVue}), std::vector<int>({3, 10, 0, O, 4}));
  EXPECT_EQ(std::vector<int>({d.x, d.y, d.etage, d.cap, d.capVue}), std::vector<int>({17, 10, 1, E, 2}));
  EXPECT_EQ(partie.grille(0, 3, 10), TRACE_GAUCHE);
  EXPECT_EQ(partie.grille(1, 17, 10), TRACE_DROITE);
}

TEST(Resume, RejoueLaMancheEtLeCubeHeurteDevientTrace) {
  commun::AleatoireScripte alea;
  Partie partie(alea);
  Parametres p;
  p.deuxiemeHumain = true;
  p.nbCubes = 1;
  partie.definirParametres(p);
  partie.nouvellePartie();
  // The one cube of each floor; move floor 0's in front of the left rider.
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (partie.grille(0, x, y) == CUBE) partie.definirCase(0, x, y, VIDE);
  // Four cells west of the left start: 3, 2, 1, 0, then 19 across the edge. Three ticks are free
  // and the fourth crashes.
  partie.definirCase(0, 19, 10, CUBE);
  partie.tournerDroite(1);  // right rider: south
  ASSERT_EQ(partie.avancer(), 0);
  ASSERT_TRUE(partie.changerEtage(1));  // to floor 0, then one tick without advance
  ASSERT_EQ(partie.avancer(), 0);
  ASSERT_EQ(partie.avancer(), 0);
  ASSERT_EQ(partie.avancer(), 1);  // left rider, at (0,10), hits the cube beyond the edge
  EXPECT_EQ(partie.points(1), 1);
  // Kept as a copy, because the replay moves the game's own riders again. The right rider went to
  // row 11, lost a tick to the floor change, then reached 12 and 13; it still advances on the tick
  // where the other crashes.
  const Coureur finDroite = partie.coureur(1);
  EXPECT_EQ(std::vector<int>({finDroite.x, finDroite.y, finDroite.etage}), std::vector<int>({17, 13, 0}));

  partie.lancerResume();
  EXPECT_EQ(partie.grille(0, 1, 10), VIDE);  // trails removed, cubes kept
  EXPECT_EQ(partie.grille(0, 19, 10), CUBE);
  int pas = 0;
  PasResume r;
  // The bound stops the test from hanging if the replay never reports its end. r keeps the last
  // step for the checks on its painted cells.
  do {
    r = partie.pasResume();
    ++pas;
  } while (!r.fini && pas < 100);
  // One replay step per tick played, the crash included. Unlike avancer, which leaves a crashed
  // rider in place, the last step carries it into the obstacle.
  EXPECT_EQ(pas, 4);
  EXPECT_EQ(partie.coureur(1).x, finDroite.x);
  EXPECT_EQ(partie.coureur(1).y, finDroite.y);
  EXPECT_EQ(partie.coureur(1).etage, 0);
  EXPECT_EQ(partie.coureur(0).x, 19);  // moved into what it hit
  EXPECT_EQ(partie.grille(0, 19, 10), TRACE_GAUCHE);
  // The last step paints the right rider on floor 0 in dark blue.
  EXPECT_EQ(r.nbCases, 4);
  EXPECT_EQ(r.cases[3].couleur, 12);
  EXPECT_EQ(partie.etat(), Etat::EntreManches);

  // Accepted because the replay has ended. The new round starts with its own board, the tick count
  // at 0 and an empty log.
  ASSERT_TRUE(partie.mancheSuivante());
  EXPECT_EQ(partie.grille(0, 19, 10), VIDE);
  EXPECT_EQ(partie.numeroPas(), 0);
  EXPECT_EQ(partie.historique(1, 0), AUCUNE);
}

// A new game's first round replays its own ticks only, whatever the previous round logged.
TEST(Resume, UneNouvellePartieOublieLeJournalPrecedent) {
  commun::AleatoireScripte alea;
  Partie partie(alea);
  Parametres p;
  p.deuxiemeHumain = true;
  partie.definirParametres(p);
  partie.nouvellePartie();
  int tic = 0;
  // The turns and floor changes fill the log at many ticks, so that any leftover entry would bend
  // the replay below. The limit of 100 ends the loop should no crash come.
  while (partie.etat() == Etat::MancheEnCours && tic < 100) {
    if (tic % 3 == 0) partie.tournerDroite(0);
    if (tic % 5 == 0) partie.changerEtage(1);
    partie.avancer();
    ++tic;
  }
  ASSERT_EQ(partie.etat(), Etat::Resume);
  const int avant = partie.numeroPas();
  partie.nouvellePartie();
  // Includes index avant itself: a key is logged under the number of the tick to come, so that
  // slot can be filled too.
  for (int k = 0; k <= avant; ++k) {
    EXPECT_EQ(partie.historique(0, k), AUCUNE) << k;
    EXPECT_EQ(partie.historique(1, k), AUCUNE) << k;
  }
  partie.avancer();
  partie.avancer();
  // Starts the replay after two ticks with no crash. Going straight, the left rider has gone from
  // column 3 to 1 and the right one from 17 to 19.
  partie.lancerResume();
  for (int k = 0; k < 2; ++k) partie.pasResume();
  // Straight on as in the game: no turn or floor change of the old log replayed.
  EXPECT_EQ(partie.coureur(0).x, 1);
  EXPECT_EQ(partie.coureur(0).cap, 3);
  EXPECT_EQ(partie.coureur(1).etage, 1);
  EXPECT_EQ(partie.coureur(1).x, 19);
}

// Before any game the heading stays 0 and avancer returns 0, the same value as for a tick without
// a crash; only the state tells the two apart.
TEST(Manche, HorsDUneMancheLesTouchesSontSansEffet) {
  commun::AleatoireScripte alea;
  Partie partie(alea);
  partie.tournerDroite(0);
  EXPECT_EQ(partie.coureur(0).cap, 0);
  EXPECT_EQ(partie.avancer(), 0);
  EXPECT_EQ(partie.etat(), Etat::AucunePartie);
}

// The position holds a set skip flag, a cube and a trail away from both riders, so each must
// survive the round trip. A refused text has to leave the earlier position whole, checked after
// each bad one.
TEST_F(PartieEssai, TexteRelu) {
  poser(coureur(2, 3, 0, E), coureur(7, 7, 1, O, true), {{0, 5, 5, CUBE}, {1, 9, 9, TRACE_GAUCHE}});
  const std::string t = partie.texte();
  Partie autre(alea);
  ASSERT_TRUE(autre.chargerTexte(t));
  EXPECT_EQ(autre.texte(), t);
  for (const char* mauvais :
       {"", "10x10", "9x10;;;;", "10x10;a;b;1,1,0,0,0;1,1,0,0,0", "10x10;.;.;1,1,0,0,0;1,1,0,0,0"}) {
    EXPECT_FALSE(autre.chargerTexte(mauvais)) << mauvais;
    EXPECT_EQ(autre.texte(), t);
  }
  // Row 10 is the first one outside a board of 10. The search runs from the end, where the right
  // rider is written.
  std::string horsPlateau = t;
  horsPlateau.replace(horsPlateau.rfind(";7,7"), 4, ";7,10");
  EXPECT_FALSE(autre.chargerTexte(horsPlateau));
  // One spelling per number, or a text would read back to another one.
  for (const char* zero : {";02,3", ";-0,3", ";+2,3"}) {
    std::string autreEcriture = t;
    autreEcriture.replace(autreEcriture.find(";2,3"), 4, zero);
    EXPECT_FALSE(autre.chargerTexte(autreEcriture)) << zero;
  }
}

// A position read into a game already played gives the game it gives to a fresh one (no score, no
// order of the computer's actions, no replay left of the earlier match), and the next tick is the same.
TEST(Lecture, UnTexteDonneLaMemePartieQuelleQueSoitLaPartieOuIlEstLu) {
  const auto& parties = essai::partiesJouees();
  // These checks make sure the games really are in the states the comparison needs: a replay under
  // way, a match decided, and 20 columns, which only the loaded position has, as the others use
  // 12.
  ASSERT_EQ(parties.size(), 5U);
  EXPECT_EQ(parties[1].second.etat(), Etat::MancheEnCours);
  EXPECT_EQ(parties[2].second.etat(), Etat::Resume);
  EXPECT_GT(parties[2].second.pasResumeCourant(), 0);
  EXPECT_GE(parties[3].second.vainqueurMatch(), 0);
  EXPECT_EQ(parties[4].second.colonnes(), 20);

  commun::AleatoireDefaut alea(3);
  Partie vingt(alea);
  fixtures::partieEnCours(vingt, 6);
  // A size none of the played games has, with a mark in row 4 of both floors. Its last digit is
  // the right rider's skip flag, replaced by 2 in the final text, where the tests' own positions
  // write 0 or 1.
  std::string petite = "10x10";
  for (int e = 0; e < 2; ++e) {
    petite += ';';
    for (int y = 0; y < 10; ++y) petite += (y ? "/" : "") + std::string(y == 4 ? "..#......." : "..........");
  }
  petite += ";2,2,0,1,0;7,7,1,3,1";
  for (const std::string& texte :
       {parties[1].second.texte(), vingt.texte(), petite, petite.substr(0, petite.size() - 1) + "2"}) {
    SCOPED_TRACE(texte.substr(0, 30));
    EXPECT_EQ(essai::promesseRompue(texte), "");
  }
}

}  // namespace
