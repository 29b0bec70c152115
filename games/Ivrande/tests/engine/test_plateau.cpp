// Board geometry: cells per side, starting corners, legend, full cells and the hit test.
#include <gtest/gtest.h>

#include "engine/plateau.h"

using namespace ivrande;

// Checks the hexagonal board stored in a square of 2 * side - 1 rows and columns, whose cut-off
// corners are not valid cells. Boards are built directly, without a game, then asked about their
// cells, starting corners and full cells. The drawing tests first set the scales for a window
// size, then compare centres or turn pixels back into cells.
TEST(Plateau, CasesParCoteEtBords) {
  // A side of s gives 3 * s * (s - 1) + 1 cells: 127 for 7 and 397 for 12.
  const int attendu[] = {127, 169, 217, 271, 331, 397};
  for (int s = COTE_MIN; s <= COTE_MAX; ++s) {
    plateau p(s, 0, 6);
    int n = 0;
    // The loops go one step past each edge, so case_valide also has to refuse -1 and taille().
    for (int r = -1; r <= p.taille(); ++r)
      for (int c = -1; c <= p.taille(); ++c) n += p.case_valide(r, c);
    EXPECT_EQ(n, attendu[s - COTE_MIN]) << s;
    EXPECT_EQ(p.cases_libres, n);
  }
  plateau p(7, 0, 6);
  EXPECT_TRUE(p.case_valide(0, 6));
  EXPECT_FALSE(p.case_valide(0, 7));
  EXPECT_TRUE(p.case_valide(6, 12));
  EXPECT_TRUE(p.case_valide(12, 12));
  EXPECT_FALSE(p.case_valide(12, 13));
}

TEST(Plateau, CoinsDeDepart) {
  struct Cas {
    int cote, option, camp, r, c;
  } cas[] = {{9, 0, 1, 0, 0}, {9, 0, 2, 16, 16}, {9, 1, 2, 8, 16}, {9, 1, 3, 16, 8},
             {9, 2, 2, 0, 8}, {9, 2, 3, 8, 16},  {9, 2, 6, 8, 0},  {12, 2, 4, 22, 22}};
  for (const auto& k : cas) {
    plateau p(k.cote, k.option, 6);
    // The corner belongs to its camp before any letter lies there, which is what the first
    // placement relies on.
    EXPECT_EQ(p.cellule(k.r, k.c).camp, k.camp) << k.cote << " " << k.option << " " << k.camp;
    EXPECT_EQ(p.cellule(k.r, k.c).lettre, 0);
  }
  plateau six(7, 2, 6);
  EXPECT_EQ(six.casesDuCamp(1) + six.casesDuCamp(6), 2);
}

TEST(Plateau, CasePleineSelonLaValeur) {
  plateau p(7, 0, 6);
  // A reference into the board, so the changes below are what case_pleine sees.
  hexagone& h = p.cellule(3, 3);
  h.lettre = 'E';
  h.nombre = 5;
  EXPECT_TRUE(p.case_pleine(3, 3));
  h.nombre = 4;
  EXPECT_FALSE(p.case_pleine(3, 3));
}

TEST(Plateau, LegendeEtMainDePartEtDAutre) {
  plateau p(7, 0, 6);
  p.ajuster_echelles(640, 560);
  EXPECT_EQ(p.legende[25].lettre, 'Z');
  EXPECT_EQ(p.legende[25].nombre, 1);
  for (const hexagone& l : p.legende) EXPECT_LT(p.centre_x(l), p.centre_x(p.cellule(6, 0)));
  for (int i = 0; i < 26; ++i) EXPECT_GT(p.centre_x(lettreDeMain(i, 1, 0)), p.centre_x(p.cellule(0, 6)));
}

TEST(Plateau, ChaqueCentreRetombeSurSaCase) {
  // Odd and very small sizes are included because rounding to whole pixels is where a centre could
  // slip into a neighbouring cell.
  const std::pair<int, int> tailles[] = {{640, 560}, {648, 555}, {1001, 733}, {300, 200}, {2000, 1500}};
  for (int s = COTE_MIN; s <= COTE_MAX; ++s)
    for (auto [w, h] : tailles) {
      plateau p(s, 2, 6);
      p.ajuster_echelles(w, h);
      for (int r = 0; r < p.taille(); ++r)
        for (int c = 0; c < p.taille(); ++c) {
          if (!p.case_valide(r, c)) continue;
          const int x = p.centre_x(p.cellule(r, c)), y = p.centre_y(p.cellule(r, c));
          ASSERT_EQ(p.ligne_du_point(x, y), r) << s << " " << w << "x" << h << " (" << r << "," << c << ")";
          ASSERT_EQ(p.colonne_du_point(x, y), c) << s << " " << w << "x" << h << " (" << r << "," << c << ")";
        }
      // Far outside the hexagon: no valid cell, and no overflow.
      EXPECT_FALSE(p.case_valide(p.ligne_du_point(0, 0), p.colonne_du_point(0, 0)));
      // 1 << 30 fits in a 32-bit int but its double does not, so careless scaling would overflow
      // here.
      EXPECT_FALSE(
          p.case_valide(p.ligne_du_point(1 << 30, -(1 << 30)), p.colonne_du_point(1 << 30, -(1 << 30))));
    }
}
