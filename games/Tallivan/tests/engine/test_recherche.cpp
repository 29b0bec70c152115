// The search against the brute-force oracle, then the search's own rules on small problems.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "core/aleatoire.h"
#include "fixtures/problemes.h"
#include "oracle_essai.h"
#include "recherche_essai.h"

using namespace tallivan;
using essai::Oracle;
using essai::resoudre;

namespace {

// The oracle receives the tiles without the target, since one oracle is asked about many targets.
std::vector<int64_t> plaquesDe(const etat_recherche& e) { return {e.plaques.begin(), e.plaques.end()}; }

// Replays a solution text: every line a valid step on numbers still available, every result used,
// the tiles used exactly those of the mask, the last line giving the target.
void verifierTexte(const etat_recherche& e, const Solution& s) {
  // Multisets keep equal tiles apart: with two 5s in the mask, the text must use two 5s. Bit k of
  // the mask stands for tile k.
  std::multiset<int64_t> tuiles;
  for (int k = 0; k < 6; ++k)
    if (s.calcul->masque_plaques & (1 << k)) tuiles.insert(e.plaques[static_cast<size_t>(k)]);
  std::multiset<int64_t> resultats;
  std::istringstream in(s.texte);
  std::string ligne;
  int64_t dernier = 0;
  // Takes one copy of v out of the stock, from the earlier results first, then from the tiles.
  // Erasing by iterator removes that single copy, whereas erasing by value would remove all the
  // equal ones. The answer is false when v is not available.
  auto prendre = [&](int64_t v) {
    auto it = resultats.find(v);
    if (it != resultats.end()) return resultats.erase(it), true;
    it = tuiles.find(v);
    if (it != tuiles.end()) return tuiles.erase(it), true;
    return false;
  };
  while (std::getline(in, ligne)) {
    long long a = 0, b = 0, r = 0;
    char op = 0;
    // All four fields must be read, so a line with another layout stops the replay here. The
    // ASSERT macros only leave this function, and they need it to return void.
    ASSERT_EQ(std::sscanf(ligne.c_str(), "%lld%c%lld=%lld", &a, &op, &b, &r), 4) << ligne;
    ASSERT_GE(a, b) << ligne;
    // An inexact division gives -1, as for 7/2. A text claiming -1 would match it, but the check
    // that r is above 0 then rejects the line.
    const int64_t attendu = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : (a % b ? -1 : a / b);
    ASSERT_EQ(attendu, r) << ligne;
    // A step whose result equals one of its operands brings nothing: 6-3=3 and 5/1=5 are refused,
    // while 5/5=1 is allowed.
    ASSERT_TRUE(r != a && r != b && r > 0) << ligne;
    // Each operand is taken separately, so 5+5 needs two available 5s. The result is added only
    // afterwards, so a line cannot use its own result.
    ASSERT_TRUE(prendre(b)) << s.texte;
    ASSERT_TRUE(prendre(a)) << s.texte;
    resultats.insert(r);
    dernier = r;
  }
  // At the end no tile of the mask may be left, otherwise the mask claims more than the text uses.
  // One result must remain, the target, otherwise some line was computed for nothing.
  EXPECT_EQ(dernier, e.cible) << s.texte;
  EXPECT_TRUE(tuiles.empty()) << s.texte;
  EXPECT_EQ(resultats.size(), 1u) << s.texte;
}

// No calculation is listed twice, and both sort orders list the same number of calculations.
void verifierSansDoublon(const std::string& probleme) {
  etat_recherche simple, elabore;
  // The same problem is solved once in each order, in separate states, so that the two lists can
  // be compared at the end.
  resoudre(simple, probleme, 1);
  resoudre(elabore, probleme, 2);
  for (const etat_recherche* e : {&simple, &elabore}) {
    EXPECT_EQ(static_cast<int64_t>(e->solutions.size()), e->nb_solutions[0]) << probleme;
    // Each pair of ranks is compared once. The comparison bears on the calculations and not on the
    // texts, because two equal tiles can rightly give two entries with the same text.
    for (size_t i = 0; i < e->solutions.size(); ++i)
      for (size_t j = i + 1; j < e->solutions.size(); ++j)
        EXPECT_FALSE(meme_calcul(*e->solutions[i].calcul, *e->solutions[j].calcul))
            << probleme << " ordre " << int{e->modeTri} << " rangs " << i << ", " << j << "\n"
            << e->solutions[i].texte;
  }
  EXPECT_EQ(simple.solutions.size(), elabore.solutions.size()) << probleme;
  // The whole array of counts is compared, so the order may change the ranks but neither the total
  // nor the split by number of tiles.
  EXPECT_EQ(simple.nb_solutions, elabore.nb_solutions) << probleme;
}

// The parameter is a string of six tiles followed by the target. Both tests below run once for
// each string of the list.
class ContreOracle : public ::testing::TestWithParam<const char*> {};

TEST_P(ContreOracle, AtteintEtPlusProchesCommeLaForceBrute) {
  etat_recherche e;
  resoudre(e, GetParam());
  const Oracle o(plaquesDe(e));
  // The two branches below depend on this answer, so a disagreement with the oracle ends the test
  // at once.
  ASSERT_EQ(e.trouve, o.atteint(e.cible));
  // Even when the target is out of reach the list is not empty: it then holds the nearest
  // calculations.
  ASSERT_FALSE(e.solutions.empty());
  EXPECT_EQ(static_cast<int64_t>(e.solutions.size()), e.nb_solutions[0]);
  if (e.trouve) {
    EXPECT_EQ(e.meilleur, e.cible);
    for (const Solution& s : e.solutions) verifierTexte(e, s);
  } else {
    // plusProches gives the nearest value below, then the nearest above, with a negative number
    // when that side has none. The search then repeats the side that exists: with {v, -1}, both
    // inferieur and superieur are v.
    const auto proches = o.plusProches(e.cible);
    EXPECT_EQ(e.inferieur, proches[0] >= 0 ? proches[0] : proches[1]);
    EXPECT_EQ(e.superieur, proches[1] >= 0 ? proches[1] : proches[0]);
    EXPECT_TRUE(e.meilleur == e.inferieur || e.meilleur == e.superieur);
  }
  verifierSansDoublon(GetParam());
}

TEST_P(ContreOracle, TableDeToutesLesCiblesCouvreLesResultatsAtteignables) {
  etat_recherche e;
  essai::lireProbleme(GetParam(), e);
  commun::HorlogeFixe h;
  ASSERT_TRUE(rechercherToutesCibles(e, h));
  const Oracle o(plaquesDe(e));
  int64_t total = 0;
  for (int t = 101; t <= 999; ++t) {
    // Row 0 holds the totals and target t is on row t - 100, so 101 is on row 1 and 999 on row
    // 899. Column 0 is the row's total, and the other five columns split it by number of tiles
    // used.
    const auto& ligne = (*e.table)[static_cast<size_t>(t - 100)];
    // The count must be positive exactly for the targets the oracle can reach, so both a forgotten
    // target and an invented one are caught.
    EXPECT_EQ(ligne[0] > 0, o.atteint(t)) << "cible " << t;
    EXPECT_EQ(ligne[0], ligne[1] + ligne[2] + ligne[3] + ligne[4] + ligne[5]) << "cible " << t;
    total += ligne[0];
  }
  EXPECT_EQ((*e.table)[0][0], total);
}

// The list mixes distinct and repeated tiles, targets that can be reached and others that cannot,
// and the two limits 101 and 999. A new string is enough to put one more problem through both
// tests.
INSTANTIATE_TEST_SUITE_P(Problemes, ContreOracle,
                         ::testing::Values("1 2 3 4 5 6 284", "25 50 75 100 3 6 952", "10 10 9 9 8 8 999",
                                           "1 1 2 2 3 3 999", "2 3 7 10 25 75 813", "5 5 5 5 5 5 777",
                                           "100 75 50 25 1 1 101", "1 1 1 1 1 1 101", "4 9 8 1 6 7 613",
                                           "9 9 10 10 100 75 997", "3 3 2 2 1 1 150", "50 25 7 7 2 1 419",
                                           "100 100 100 100 100 100 999", "2 8 2 4 5 4 322"));

}  // namespace

namespace {

TEST(Recherche, OrdreDesSolutionsDansLesDeuxModes) {
  for (const char* probleme : {"100 1 1 7 8 9 101", "25 50 75 100 3 6 952", "2 3 7 10 25 75 813"}) {
    for (int mode : {1, 2}) {
      etat_recherche e;
      resoudre(e, probleme, mode);
      ASSERT_TRUE(e.trouve) << probleme;
      for (size_t i = 1; i < e.solutions.size(); ++i) {
        const Solution& a = e.solutions[i - 1];
        const Solution& b = e.solutions[i];
        // The check is that b does not come before a, not that a comes before b, because two
        // entries may tie. The last argument tells whether b's text sorts first.
        EXPECT_FALSE(calcul_avant(*b.calcul, *a.calcul, mode, b.texte < a.texte))
            << probleme << " mode " << mode << " rang " << i << "\n"
            << a.texte << "--\n"
            << b.texte;
      }
      // Index n - 1 counts the solutions using n tiles, and the smallest calculation uses two. The
      // loop finds the first nonzero count: with 100 1 1 7 8 9 and 101 it stays at 2. It ends
      // because the target was reached.
      int moins = 2;
      while (e.nb_solutions[static_cast<size_t>(moins - 1)] == 0) ++moins;
      // Order 1 puts a solution with the fewest tiles first, order 2 puts it last.
      EXPECT_EQ(e.solutions[mode == 1 ? 0 : e.solutions.size() - 1].calcul->nb_plaques(), moins);
    }
  }
}

TEST(Recherche, DeuxPlaquesEgalesDonnentDeuxEntreesDeMemeTexte) {
  etat_recherche e;
  resoudre(e, "100 1 1 7 8 9 101");
  ASSERT_GE(e.solutions.size(), 2u);
  EXPECT_EQ(e.solutions[0].texte, "100+1=101\n");
  EXPECT_EQ(e.solutions[1].texte, "100+1=101\n");
  // Bit 0 is the 100, bits 1 and 2 are the two 1s. The masks are thus the only difference checked
  // between these two entries, which are both kept and both counted.
  EXPECT_EQ(e.solutions[0].calcul->masque_plaques, 0b000011);
  EXPECT_EQ(e.solutions[1].calcul->masque_plaques, 0b000101);
  EXPECT_EQ(e.nb_solutions[1], 2);
  int64_t parPlaques = 0;
  for (int k = 1; k < 6; ++k) parPlaques += e.nb_solutions[static_cast<size_t>(k)];
  EXPECT_EQ(parPlaques, e.nb_solutions[0]);
}

TEST(Recherche, TexteGoldenPetitProbleme) {
  etat_recherche e;
  resoudre(e, "25 50 75 100 3 6 952", 1);
  ASSERT_EQ(e.solutions.size(), 2u);
  EXPECT_EQ(e.solutions[0].texte, "75*6=450\n450/50=9\n100+3=103\n103*9=927\n927+25=952\n");
  EXPECT_EQ(e.solutions[0].calcul->maximum, 927);
  // The sum includes the final result: 450 + 9 + 103 + 927 + 952 = 2441. The maximum does not,
  // since it is 927 and not 952.
  EXPECT_EQ(e.solutions[0].calcul->somme, 2441);
  EXPECT_EQ(e.solutions[1].texte, "100+6=106\n106*3=318\n318*75=23850\n23850-50=23800\n23800/25=952\n");
  // The state is used again without being emptied. The size must still be 2, so a search replaces
  // the earlier solutions instead of adding to them.
  resoudre(e, "25 50 75 100 3 6 952", 2);
  ASSERT_EQ(e.solutions.size(), 2u);
  EXPECT_EQ(e.solutions[0].texte, "100+3=103\n103*75=7725\n7725*6=46350\n46350/50=927\n927+25=952\n");
  EXPECT_EQ(e.solutions[1].texte, "100+6=106\n106*75=7950\n7950*3=23850\n23850-50=23800\n23800/25=952\n");
}

TEST(Recherche, PlusProchesDesDeuxCotes) {
  etat_recherche e;
  // 284 cannot be reached, and 283 and 285 are equally near, so solutions of both values must be
  // listed.
  resoudre(e, "1 2 3 4 5 6 284");
  EXPECT_FALSE(e.trouve);
  EXPECT_EQ(e.meilleur, 285);  // the first one found
  EXPECT_EQ(e.inferieur, 283);
  EXPECT_EQ(e.superieur, 285);
  bool dessous = false, dessus = false;
  for (const Solution& s : e.solutions) {
    // The equals sign in the suffix ensures that the whole result is compared: a line ending in
    // 1283 would not match.
    dessous |= s.texte.ends_with("=283\n");
    dessus |= s.texte.ends_with("=285\n");
  }
  EXPECT_TRUE(dessous && dessus);
  EXPECT_EQ(static_cast<int64_t>(e.solutions.size()), e.nb_solutions[0]);
}

// The counters kept by level must add up to the overall count, so both have to be updated for each
// calculation tried.
TEST(Recherche, CompteursParNiveau) {
  etat_recherche e;
  resoudre(e, "1 2 3 4 5 6 284");
  int64_t total = 0;
  for (int64_t n : e.nb_calculs_niveau) total += n;
  EXPECT_EQ(total, e.nb_calculs);
  EXPECT_EQ(e.nb_meilleurs, 0);  // no player's calculation
}

// The all-targets count ends its progress once, after its last advance, whether it runs to the end or
// is stopped part-way.
TEST(Recherche, ToutesCiblesTermineSaProgression) {
  // Counts the advances and the ends, and notes any step or advance that comes after an end. With
  // arretApres at 0 it never asks to stop; with 10 it asks from the tenth advance onwards.
  struct Enregistreur : commun::Progression {
    int avances = 0, arretApres = 0, fins = 0;
    bool avanceApresFin = false;
    void etape(const std::string&, int, int) override { avanceApresFin = avanceApresFin || fins > 0; }
    void avancer(int) override {
      avanceApresFin = avanceApresFin || fins > 0;
      ++avances;
    }
    bool arreter() override { return arretApres > 0 && avances >= arretApres; }
    void terminer() override { ++fins; }
  };
  for (const int arretApres : {0, 10}) {
    SCOPED_TRACE(arretApres);
    etat_recherche e;
    essai::lireProbleme("25 50 75 100 3 6 952", e);
    Enregistreur enregistreur;
    enregistreur.arretApres = arretApres;
    commun::HorlogeFixe h;
    // The return value is true only for a complete count. When stopped, the number of advances
    // must be exactly 10, so the request is obeyed before another advance is made.
    EXPECT_EQ(rechercherToutesCibles(e, h, &enregistreur), arretApres == 0);
    EXPECT_EQ(enregistreur.avances, arretApres == 0 ? NB_PAS_TOUTES_CIBLES : arretApres);
    EXPECT_EQ(enregistreur.fins, 1);
    EXPECT_FALSE(enregistreur.avanceApresFin);
    // The count goes through all the targets but must leave the problem's own target as it was.
    EXPECT_EQ(e.cible, 952);
  }
}

// Pinned counts, shared with the benchmark: a change in the pruning shows up here.
TEST(Recherche, ComptesDesProblemesFixes) {
  commun::HorlogeFixe h;
  for (const auto& p : fixtures::PROBLEMES) {
    etat_recherche e;
    e.plaques = p.plaques;
    e.cible = p.cible;
    RechercherSolutions(e, h);
    EXPECT_EQ(e.nb_calculs, p.nbCalculs) << p.nom;
  }
  etat_recherche e;
  e.plaques = fixtures::TOUTES_CIBLES.plaques;
  e.cible = fixtures::TOUTES_CIBLES.cible;
  ASSERT_TRUE(rechercherToutesCibles(e, h));
  EXPECT_EQ(e.nb_calculs, fixtures::TOUTES_CIBLES.nbCalculs);
  // The whole row of totals is compared, so a shift from one number of tiles to another is seen
  // even if the grand total stays the same.
  EXPECT_EQ((*e.table)[0], fixtures::TOTAUX_TOUTES_CIBLES);
}

}  // namespace

namespace {

// Draws from the pool with a fixed seed, checked against the oracle like the table above.
TEST(ContreOracleTirages, TiragesAleatoiresFixes) {
  // The fixed seed makes each run draw the same problems, so the draw number in a message is
  // enough to find a failing case again.
  commun::AleatoireDefaut alea(20261217);
  for (int n = 0; n < 30; ++n) {
    std::vector<int> indices(TAILLE_RESERVE);
    for (int i = 0; i < TAILLE_RESERVE; ++i) indices[static_cast<size_t>(i)] = i;
    // The indices of the pool are shuffled, not its values. Taking the first six therefore never
    // uses one pool tile twice, though two tiles of equal value can come out together.
    commun::melanger(indices, alea);
    etat_recherche e;
    for (size_t k = 0; k < 6; ++k) e.plaques[k] = RESERVE[static_cast<size_t>(indices[k])];
    // There are 899 targets from 101 to 999, so a draw from 0 to 898 added to 101 covers them all.
    e.cible = 101 + alea.Random(899);
    commun::HorlogeFixe h;
    RechercherSolutions(e, h);
    const Oracle o(plaquesDe(e));
    ASSERT_EQ(e.trouve, o.atteint(e.cible)) << "tirage " << n;
    // The nearest values are only compared when the target is out of reach.
    if (e.trouve) continue;
    const auto proches = o.plusProches(e.cible);
    EXPECT_EQ(e.inferieur, proches[0] >= 0 ? proches[0] : proches[1]) << "tirage " << n;
    EXPECT_EQ(e.superieur, proches[1] >= 0 ? proches[1] : proches[0]) << "tirage " << n;
  }
}

// Two pairs of equal tiles from the small ones, where one calculation can be reached twice.
TEST(ContreOracleTirages, TiragesAvecPlaquesRepetees) {
  commun::AleatoireDefaut alea(20261218);
  for (int n = 0; n < 40; ++n) {
    // The numbers are drawn in separate declarators, each finished before the next begins, so the
    // seed always gives the same tiles in the same order.
    const int64_t a = 1 + alea.Random(10), b = 1 + alea.Random(10);
    const int64_t c = 1 + alea.Random(10), d = 1 + alea.Random(10);
    const int64_t cible = 101 + alea.Random(899);
    std::ostringstream probleme;
    // The equal tiles are kept apart by other ones: with a=3, b=7, c=1 and d=9 the tiles are 3 1 3
    // 7 9 7.
    probleme << a << ' ' << c << ' ' << a << ' ' << b << ' ' << d << ' ' << b << ' ' << cible;
    etat_recherche e;
    resoudre(e, probleme.str());
    const Oracle o(plaquesDe(e));
    ASSERT_EQ(e.trouve, o.atteint(e.cible)) << probleme.str();
    verifierSansDoublon(probleme.str());
  }
}

}  // namespace
