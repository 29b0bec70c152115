// Money arithmetic: carries, refusals, division remainders, saturation and the report text.
#include "engine/score.h"

#include <gtest/gtest.h>

namespace vmrel {
namespace {

// Runs the in-place money operations on tables of amounts and compares each result with one worked
// out by hand. An amount is a number of whole units plus hundredths. The operations change their
// first argument, so the loops work on a copy and keep the table's own amount for the failure
// message. The main concern is the edges: carries, refused withdrawals, truncated divisions and
// results past UNITES_MAX. The last tests cover building from uncarried pairs, comparing and
// printing.
struct CasOperation {
  score a;
  char operation;  // '+', '-', '*', '/'
  score b;         // the other amount for + and -
  int n;           // the factor or divisor for * and /
  score attendu;
  bool reussi;  // for '-'
};

TEST(Score, OperationsEnPlace) {
  const CasOperation cas[] = {
      {montant(12, 60), '+', montant(0, 45), 0, montant(13, 5), true},
      {montant(0, 99), '+', montant(0, 1), 0, montant(1, 0), true},
      {montant(7, 0), '-', montant(7, 0), 0, montant(0, 0), true},
      {montant(7, 0), '-', montant(7, 1), 0, montant(7, 0), false},
      {montant(7, 0), '-', montant(8, 0), 0, montant(7, 0), false},
      {montant(10, 5), '-', montant(2, 50), 0, montant(7, 55), true},
      {montant(12, 60), '*', {}, 3, montant(37, 80), true},
      {montant(12, 60), '*', {}, 1, montant(12, 60), true},
      {montant(12, 60), '*', {}, 0, montant(0, 0), true},
      {montant(12, 60), '*', {}, -4, montant(0, 0), true},
      {montant(7, 0), '/', {}, 2, montant(3, 50), true},
      {montant(10, 1), '/', {}, 3, montant(3, 33), true},
      {montant(69729660, 0), '/', {}, 100, montant(697296, 60), true},
      {montant(5, 55), '/', {}, 0, montant(5, 55), true},
      // Past the largest amount the result stays at the largest amount instead of wrapping.
      {montant(UNITES_MAX, 50), '+', montant(0, 60), 0, montant(UNITES_MAX, 99), true},
      {montant(UNITES_MAX / 2 + 1, 0), '*', {}, 2, montant(UNITES_MAX, 99), true},
      {montant(3000000000u, 0), '*', {}, 2000000000, montant(UNITES_MAX, 99), true},
  };
  for (const CasOperation& c : cas) {
    score a = c.a;
    // Stays true for the operations whose result is not read here, so their rows must expect true;
    // the subtraction alone can turn it false.
    bool reussi = true;
    switch (c.operation) {
      case '+':
        AjouterMontant(a, c.b);
        break;
      case '-':
        // A withdrawal larger than the amount returns false and leaves the amount as it was: 7,00
        // - 7,01 stays at 7,00.
        reussi = RetirerMontant(a, c.b);
        break;
      case '*':
        MultiplierMontant(a, c.n);
        break;
      default:
        DiviserMontant(a, c.n);
        break;
    }
    EXPECT_EQ(a, c.attendu) << texteMontant(c.a) << " " << c.operation << " " << texteMontant(c.b) << " / "
                            << c.n;
    EXPECT_EQ(reussi, c.reussi) << texteMontant(c.a) << " - " << texteMontant(c.b);
  }
}

// Every operation that multiplies, at, below and above the largest amount: a result that fits is
// exact whatever the product on the way, only one that does not fit stops at the largest amount.
TEST(Score, ProduitsEtPartsAutourDeLaLimite) {
  // The bounds show on 60000000,00 x 80 / 81: the product, 4800000000, is past UNITES_MAX, yet the
  // share fits and is exact, cut down to 59259259,25.
  const score MAX = montant(UNITES_MAX, 99);
  const struct {
    score a;
    int facteur, diviseur;
    score attendu;
  } cas[] = {
      {montant(60000000, 0), 81, 81, montant(60000000, 0)},
      {montant(60000000, 0), 80, 81, montant(59259259, 25)},
      {MAX, 81, 81, MAX},
      {MAX, 2147483647, 2147483647, MAX},
      {MAX, 17, 18, montant(4056358001, 76)},
      {montant(UNITES_MAX, 98), 100, 100, montant(UNITES_MAX, 98)},
      {montant(2147483647, 99), 2, 1, montant(4294967295, 98)},
      {montant(2147483648, 0), 2, 1, MAX},
      {MAX, 3, 2, MAX},
      {MAX, 2147483647, 2147483646, MAX},
      {montant(1431655765, 33), 3, 1, montant(4294967295, 99)},
      {montant(1431655765, 34), 3, 1, MAX},
      {montant(1431655765, 34), 3, 2, montant(2147483648, 1)},
      {montant(6972966, 0), 300, 100, montant(20918898, 0)},
      {MAX, 0, 1, montant(0, 0)},
      {MAX, 5, 0, MAX},
  };
  for (const auto& c : cas) {
    score a = c.a;
    MultiplierDiviserMontant(a, c.facteur, c.diviseur);
    EXPECT_EQ(a, c.attendu) << texteMontant(c.a) << " x " << c.facteur << " / " << c.diviseur;
    // A divisor of 1 is a plain product, so MultiplierMontant must agree, limit included:
    // 1431655765,33 x 3 is exactly 4294967295,99, and one hundredth more stops at MAX.
    if (c.diviseur == 1) {
      score b = c.a;
      MultiplierMontant(b, c.facteur);
      EXPECT_EQ(b, c.attendu) << texteMontant(c.a) << " x " << c.facteur;
    }
  }
}

TEST(Score, MultiplicationCommeAdditionsRepetees) {
  // The product must equal adding the amount to itself with carries.
  for (int n : {2, 7, 81, 99}) {
    score somme = montant(6886, 88), produit = somme;
    // Starts at 1 because somme already holds the amount once: n = 2 adds it one time and gives
    // 13773,76.
    for (int i = 1; i < n; ++i) AjouterMontant(somme, montant(6886, 88));
    MultiplierMontant(produit, n);
    EXPECT_EQ(produit, somme) << n;
  }
}

TEST(Score, PairesBrutesEtComparaisons) {
  score a;
  // Hundredths past 99 are carried: 250 of them make 2,50, added to the 1 unit. definirMontant
  // carries 199 into 1,99 in the same way, but replaces what was there.
  ajouterMontant(a, 1, 250);
  EXPECT_EQ(a, montant(3, 50));
  definirMontant(a, 0, 199);
  EXPECT_EQ(a, montant(1, 99));
  EXPECT_FALSE(estNul(a));
  EXPECT_TRUE(estNul(score{}));
  EXPECT_TRUE(estInferieur(a, 2, 0));
  EXPECT_TRUE(estInferieur(a, montant(2, 0)));
  EXPECT_FALSE(estInferieur(a, 1, 99));
  // Units are compared first and the hundredths given are not carried: 999 hundredths under 0
  // units do not outrank 1,99.
  EXPECT_FALSE(estInferieur(a, 0, 999));
}

TEST(Score, Textes) {
  // The padded text is 13 characters wide, just enough for the largest amount, so that amounts
  // line up and compare as text. The short form drops the padding.
  EXPECT_EQ(texteMontant(montant(6972966, 0)), "   6972966,00");
  EXPECT_EQ(texteMontant(montant(0, 5)), "         0,05");
  EXPECT_EQ(texteMontant(montant(UNITES_MAX, 99)), "4294967295,99");
  EXPECT_EQ(texteMontantCourt(montant(2091889, 80)), "2091889,80");
}

}  // namespace
}  // namespace vmrel
