// Canonical forms, the normalised tree, `meme_calcul` and the solution texts.
#include <gtest/gtest.h>

#include "engine/forme.h"
#include "engine/plq_utl.h"
#include "engine/situation.h"

using namespace tallivan;

namespace {

// Tiles 2, 3, 7, 11, 13, 17 at indices 0 to 5 (a to f).
situation depart() {
  const int64_t v[6] = {2, 3, 7, 11, 13, 17};
  return situationInitiale(v);
}

// One operation on the numbers at indices i and j (the larger value taken as the larger operand).
situation jouer(const situation& s, uint8_t op, int i, int j) {
  const bool iGrand = s.nombres[i].valeur >= s.nombres[j].valeur;
  return situation_suivante(s, op, iGrand ? i : j, iGrand ? j : i);
}

// forme_canonique for "x op y" where x and y are indices, x the earlier in the available list.
bool garde(const situation& s, uint8_t op, int x, int y) {
  return forme_canonique(s, op, s.nombres[std::min(x, y)], s.nombres[std::max(x, y)]);
}

TEST(FormeCanonique, ReglesDesChaines) {
  const situation s0 = depart();
  struct Cas {
    const char* nom;
    situation s;
    uint8_t op;
    int x, y;
    bool garde;
  };
  const situation ab = jouer(s0, OP_PLUS, 0, 1);                           // 6: a + b
  const situation ac = jouer(s0, OP_PLUS, 0, 2);                           // 6: a + c
  const situation bc = jouer(s0, OP_PLUS, 1, 2);                           // 6: b + c
  const situation dMoinsA = jouer(s0, OP_MOINS, 3, 0);                     // 6: d - a
  const situation dMoinsB = jouer(s0, OP_MOINS, 3, 1);                     // 6: d - b
  const situation dPlusB = jouer(s0, OP_PLUS, 3, 1);                       // 6: d + b
  const situation cMoinsB = jouer(s0, OP_MOINS, 2, 1);                     // 6: c - b
  const situation efAb = jouer(jouer(s0, OP_PLUS, 4, 5), OP_FOIS, 0, 1);   // 6: e + f, 7: a x b
  const situation faBc = jouer(jouer(s0, OP_MOINS, 5, 0), OP_FOIS, 1, 2);  // 6: f - a, 7: b x c
  const situation abCd = jouer(jouer(s0, OP_FOIS, 0, 1), OP_PLUS, 2, 3);   // 6: a x b, 7: c + d
  const Cas cas[] = {
      {"(a + b) + c", ab, OP_PLUS, 2, 6, true},           {"(a + c) + b", ac, OP_PLUS, 1, 6, false},
      {"(b + c) + a", bc, OP_PLUS, 0, 6, false},          {"(d - a) + b", dMoinsA, OP_PLUS, 1, 6, false},
      {"(d + b) - a", dPlusB, OP_MOINS, 0, 6, true},      {"f - (b + c)", bc, OP_MOINS, 5, 6, false},
      {"f - (c - b)", cMoinsB, OP_MOINS, 5, 6, false},    {"(d - a) - b", dMoinsA, OP_MOINS, 1, 6, true},
      {"(d - b) - a", dMoinsB, OP_MOINS, 0, 6, false},    {"(e + f) - (a x b)", efAb, OP_MOINS, 6, 7, true},
      {"(f - a) - (b x c)", faBc, OP_MOINS, 6, 7, false}, {"(a x b) + (c + d)", abCd, OP_PLUS, 6, 7, false},
      {"(a x b) + e", abCd, OP_PLUS, 4, 6, true},         {"a + b, two tiles", s0, OP_PLUS, 0, 1, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(garde(c.s, c.op, c.x, c.y), c.garde) << c.nom;
}

TEST(FormeCanonique, ResultatsIndependantsDansLOrdreDeLeurPlusPetitePlaque) {
  const situation s0 = depart();
  // c + d made first, then an operation on a and b: a lower tile than c's must come first.
  const situation cd = jouer(s0, OP_PLUS, 2, 3);
  EXPECT_FALSE(ordre_independant(cd, 0, 0, 1));
  EXPECT_TRUE(ordre_independant(cd, 2, 4, 6));
  const situation ab = jouer(s0, OP_PLUS, 0, 1);
  EXPECT_TRUE(ordre_independant(ab, 2, 2, 3));
}

TEST(FormeCanonique, ApparenteesEtCommutatives) {
  EXPECT_TRUE(apparentees(OP_PLUS, OP_MOINS));
  EXPECT_TRUE(apparentees(OP_DIVISE, OP_FOIS));
  EXPECT_FALSE(apparentees(OP_MOINS, OP_FOIS));
  EXPECT_FALSE(apparentees(OP_PLUS, OP_PLUS));
  EXPECT_EQ(commutative(OP_MOINS), OP_PLUS);
  EXPECT_EQ(commutative(OP_DIVISE), OP_FOIS);
}

TEST(Forme, AplatirGardeLOrdreEtLesSignes) {
  // x - (a - b) becomes x, -a, +b: here 17 - (11 - 2).
  const situation s = jouer(jouer(depart(), OP_MOINS, 3, 0), OP_MOINS, 5, 6);
  const auto f = forme_de_noeud(s, s.nombres[7]);
  ASSERT_EQ(f->termes.size(), 3u);
  EXPECT_EQ(f->famille, 0);
  EXPECT_EQ(f->termes[0].valeur, 17);
  EXPECT_EQ(f->termes[0].inverse, 0);
  EXPECT_EQ(f->termes[1].valeur, 11);
  EXPECT_EQ(f->termes[1].inverse, 1);
  EXPECT_EQ(f->termes[2].valeur, 2);
  EXPECT_EQ(f->termes[2].inverse, 0);
  // (2 x 3) + 7: the product is one term holding its own sub-calculation.
  const situation p = jouer(jouer(depart(), OP_FOIS, 0, 1), OP_PLUS, 2, 6);
  const auto g = forme_de_noeud(p, p.nombres[7]);
  EXPECT_EQ(nb_imbriques(*g), 1);
  EXPECT_EQ(nb_operations(*g), 2);
}

plq_utl calcul(int masque, uint8_t fam, std::vector<operande_1ere_forme> termes) {
  plq_utl u;
  u.masque_plaques = masque;
  u.forme = std::make_unique<calcul_1ere_forme>();
  u.forme->famille = fam;
  u.forme->termes = std::move(termes);
  return u;
}

TEST(MemeCalcul, ListesComparéesSansEgardALOrdre) {
  const plq_utl u = calcul(7, 0, {{8, 0, nullptr}, {3, 0, nullptr}, {2, 1, nullptr}});
  const plq_utl v = calcul(7, 0, {{3, 0, nullptr}, {2, 1, nullptr}, {8, 0, nullptr}});
  EXPECT_TRUE(meme_calcul(u, v));
  EXPECT_FALSE(meme_calcul(u, calcul(11, 0, {{3, 0, nullptr}, {2, 1, nullptr}, {8, 0, nullptr}})));
  EXPECT_FALSE(meme_calcul(u, calcul(7, 0, {{3, 0, nullptr}, {2, 0, nullptr}, {8, 0, nullptr}})));
  EXPECT_FALSE(meme_calcul(u, calcul(7, 1, {{3, 0, nullptr}, {2, 1, nullptr}, {8, 0, nullptr}})));
  plq_utl sansArbre;
  sansArbre.masque_plaques = 7;
  EXPECT_FALSE(meme_calcul(u, sansArbre));
  // Sub-calculations are compared the same way, recursively.
  auto sous = [](int64_t a, int64_t b) {
    auto f = std::make_shared<calcul_1ere_forme>();
    f->famille = 1;
    f->termes = {{a, 0, nullptr}, {b, 0, nullptr}};
    return f;
  };
  const plq_utl p = calcul(15, 0, {{6, 0, sous(2, 3)}, {5, 0, nullptr}});
  EXPECT_TRUE(meme_calcul(p, calcul(15, 0, {{5, 0, nullptr}, {6, 0, sous(3, 2)}})));
  EXPECT_FALSE(meme_calcul(p, calcul(15, 0, {{5, 0, nullptr}, {6, 0, sous(6, 1)}})));
}

std::string texte(const calcul_1ere_forme& f, int64_t final, bool simple) {
  int64_t somme = 0, maximum = 0;
  return ecrire_calcul(f, final, somme, maximum, simple);
}

TEST(EcrireCalcul, SoustractionsRegroupeesQuandCestPlusSimple) {
  calcul_1ere_forme f;
  f.termes = {{100, 0, nullptr}, {3, 1, nullptr}, {7, 1, nullptr}};
  EXPECT_EQ(texte(f, 90, true), "7+3=10\n100-10=90\n");
  EXPECT_EQ(texte(f, 90, false), "100-3=97\n97-7=90\n");
}

TEST(EcrireCalcul, JamaisDeCinqSurCinq) {
  // 3 x 5 x 100 / 5 with two tiles of 5: 5 / 5 = 1 would leave 3, 1 and 100.
  calcul_1ere_forme f;
  f.famille = 1;
  f.termes = {{3, 0, nullptr}, {5, 0, nullptr}, {100, 0, nullptr}, {5, 1, nullptr}};
  for (bool simple : {true, false}) {
    const std::string t = texte(f, 300, simple);
    EXPECT_EQ(t.find("5/5=1"), std::string::npos) << t;
    EXPECT_FALSE(t.empty());
  }
  EXPECT_EQ(texte(f, 300, true), "5*3=15\n15/5=3\n100*3=300\n");
}

TEST(EcrireCalcul, TotauxEtSousCalculs) {
  // (2 x 3) + 7 + 8: the product is written first, its result then enters the sum.
  auto produit = std::make_shared<calcul_1ere_forme>();
  produit->famille = 1;
  produit->termes = {{3, 0, nullptr}, {2, 0, nullptr}};
  calcul_1ere_forme f;
  f.termes = {{6, 0, produit}, {7, 0, nullptr}, {8, 0, nullptr}};
  int64_t somme = 0, maximum = 0;
  EXPECT_EQ(ecrire_calcul(f, 21, somme, maximum, true), "3*2=6\n7+6=13\n13+8=21\n");
  EXPECT_EQ(maximum, 13);
  EXPECT_EQ(somme, 6 + 13 + 21);
  // A list of one term writes nothing.
  calcul_1ere_forme un;
  un.termes = {{5, 0, nullptr}};
  EXPECT_EQ(texte(un, 5, true), "");
}

}  // namespace

namespace {

TEST(EcrireCalcul, ResultatsAuDelaDe32Bits) {
  // 100 x 100 x 100 x 100 x 100 + 100 (six tiles of 100 are accepted on the command line): every
  // order of the product writes 10000000000, which must not hide the product's lines.
  auto produit = std::make_shared<calcul_1ere_forme>();
  produit->famille = 1;
  for (int i = 0; i < 5; ++i) produit->termes.push_back({100, 0, nullptr});
  calcul_1ere_forme f;
  f.termes = {{10000000000LL, 0, produit}, {100, 0, nullptr}};
  int64_t somme = 0, maximum = 0;
  const std::string t = ecrire_calcul(f, 10000000100LL, somme, maximum, true);
  EXPECT_EQ(t,
            "100*100=10000\n10000*100=1000000\n100*100=10000\n1000000*10000=10000000000\n"
            "10000000000+100=10000000100\n");
  EXPECT_EQ(maximum, 10000000000LL);
}

}  // namespace
