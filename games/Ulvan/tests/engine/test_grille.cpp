// Board geometry and the remembered path lengths.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/plateau/grille.h"
#include "engine/plateau/joueur.h"

namespace ulvan {
namespace {

// Row 0 holds columns 0 to 7, row 7 holds 0 to 14 and row 14 holds 7 to 14, so the refused cells
// (0,8) and (14,6) each lie one step past an end of their row.
TEST(Grille, BornesEtCasesDuPlateau) {
  int total = 0;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) total += Grille::surPlateau(r, c);
  EXPECT_EQ(total, NB_CASES);
  EXPECT_EQ(Grille::colonne_max(0), 7);
  EXPECT_EQ(Grille::colonne_min(7), 0);
  EXPECT_EQ(Grille::colonne_max(7), 14);
  EXPECT_EQ(Grille::colonne_min(14), 7);
  EXPECT_FALSE(Grille::surPlateau(0, 8));
  EXPECT_FALSE(Grille::surPlateau(14, 6));
  EXPECT_FALSE(Grille::surPlateau(-1, 0));
}

// Taken from the corner (0,0), an offset is itself the neighbour's coordinates, so nothing is
// added to it. The vectors are compared in order: swapping these three directions in the tables
// fails the test even with the same neighbours.
TEST(Grille, UnCoinATroisVoisins) {
  Grille g;
  std::vector<std::pair<int, int>> voisins;
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int r = Grille::dligne[static_cast<size_t>(i)], c = Grille::dcolonne[static_cast<size_t>(i)];
    if (Grille::surPlateau(r, c)) voisins.emplace_back(r, c);
  }
  EXPECT_EQ(voisins, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {0, 1}}));
}

TEST(Grille, ValeursEtCasePleine) {
  EXPECT_EQ(Grille::valeur('A'), 5);
  EXPECT_EQ(Grille::valeur('O'), 4);
  EXPECT_EQ(Grille::valeur('T'), 3);
  EXPECT_EQ(Grille::valeur('M'), 2);
  EXPECT_EQ(Grille::valeur('Z'), 1);
  Grille g;
  // O is worth 4, so a count of 4 just fills the cell for its owner, and the count of 3 set below
  // is one short.
  g.at(3, 3) = {0, 0, 'O', 4, 1};
  EXPECT_TRUE(g.case_pleine(3, 3, 1));
  EXPECT_FALSE(g.case_pleine(3, 3, 2));  // another player's full cell
  g.at(3, 3).poids = 3;
  EXPECT_FALSE(g.case_pleine(3, 3, 1));
}

TEST(Grille, DistanceVersUneCibleVoisine) {
  Grille g;
  g.at(5, 5) = {0, 0, 'A', 1, 1};
  g.preparer_chemins(5, 6);
  EXPECT_EQ(g.distance_deplacement(5, 5), 1);
  // An occupied target with no other route gives 0.
  g.at(5, 6) = {0, 0, 'B', 1, 2};
  // Lengths are remembered per target, so they are prepared again once a cell has changed.
  g.preparer_chemins(5, 6);
  EXPECT_EQ(g.distance_deplacement(5, 5), 0);
}

// Breadth-first length of the shortest route of empty cells, for comparison.
int plusCourt(const Grille& g, int r0, int c0, int rc, int cc) {
  // The vector serves as the queue: the index moves forward while cells are added at the end. A
  // start equal to the target returns 0, like a missing route, because the start is already marked
  // as seen.
  std::vector<std::pair<int, int>> file = {{r0, c0}};
  std::map<std::pair<int, int>, int> vus = {{{r0, c0}, 0}};
  for (size_t i = 0; i < file.size(); ++i) {
    // Copied, not referenced, since emplace_back below may move the vector's elements.
    auto [r, c] = file[i];
    for (int d = 0; d < NB_DIRECTIONS; ++d) {
      const int rv = r + Grille::dligne[static_cast<size_t>(d)],
                cv = c + Grille::dcolonne[static_cast<size_t>(d)];
      if (!Grille::surPlateau(rv, cv) || vus.count({rv, cv})) continue;
      // Tested before occupancy, so an occupied target still counts as reached.
      if (rv == rc && cv == cc) return vus[{r, c}] + 1;
      if (g.at(rv, cv).proprietaire != 0) continue;
      vus[{rv, cv}] = vus[{r, c}] + 1;
      file.emplace_back(rv, cv);
    }
  }
  return 0;
}

TEST(Grille, LesLongueursNeSontPasToujoursLesPlusCourtes) {
  // Asked for every cell in board order, as the computer does, the remembered lengths of a
  // depth-first search are never shorter than the shortest route and sometimes longer.
  Grille g;
  // A wall of tokens just above the target's row. From (6,5) the shortest route is 2 steps,
  // through (7,6) to (7,7).
  for (int c = 2; c <= 9; ++c) g.at(6, c) = {0, 0, 'A', 5, 1};
  g.preparer_chemins(7, 7);
  int plusLongues = 0;
  for (int r = 0; r < TAILLE; ++r)
    for (int c = Grille::colonne_min(r); c <= Grille::colonne_max(r); ++c) {
      // Asked before the skip below, because the questions put for empty cells also fill the
      // memory and shape later answers.
      const int d = g.distance_deplacement(r, c);
      if (g.at(r, c).proprietaire == 0 || (r == 7 && c == 7)) continue;
      const int court = plusCourt(g, r, c, 7, 7);
      EXPECT_GE(d, court) << r << "," << c;
      plusLongues += d > court;
    }
  EXPECT_GT(plusLongues, 0);
  // A cell next to the target asked first gets 1, and its neighbour then 2.
  g.preparer_chemins(7, 7);
  EXPECT_EQ(g.distance_deplacement(8, 8), 1);
  EXPECT_EQ(g.distance_deplacement(9, 9), 2);
}

// Player indexes start at 0 but names and colours at 1, so Joueur(2) is "Joueur 3". Removing the E
// first shows that initialising restores a full hand of 26, one E included.
TEST(Joueurs, SommetsSelonLeNombreDeJoueurs) {
  auto sommet = [](int i, int n) {
    const auto& s = SOMMETS[static_cast<size_t>(numeroSommet(i, n))];
    return std::pair(s.ligne, s.colonne);
  };
  EXPECT_EQ(sommet(1, 2), std::pair(14, 14));
  EXPECT_EQ(sommet(1, 3), std::pair(14, 7));
  EXPECT_EQ(sommet(2, 3), std::pair(7, 14));
  EXPECT_EQ(sommet(5, 6), std::pair(0, 7));
  Joueur j(2);
  EXPECT_EQ(j.nom, "Joueur 3");
  j.retirer_lettre_main('E');
  j.initialiser_joueur("Zoé", true, false, 9);
  EXPECT_EQ(j.total_main, 26);
  EXPECT_EQ(j.compte('E'), 1);
  EXPECT_EQ(nomCouleur(1), "BLEU");
  EXPECT_EQ(nomCouleur(6), "JAUNE");
}

}  // namespace
}  // namespace ulvan
