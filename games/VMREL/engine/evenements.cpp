/*
 * Builds the table of the 26 dice events and computes what each is worth for a pair of dice. The
 * event index ties the parts together: it places the event in the table, gives its id, and selects
 * the rule in ValeurEvenement(). Indexes 0 to 9 count the dice showing that digit; the others take
 * their name, price and image from a model list. Two of the rules also read a table of primes
 * computed beforehand.
 */
#include "engine/evenements.h"

#include <algorithm>

namespace vmrel {

namespace {

struct ModeleEvenement {
  const char* nom;
  uint32_t unites, centimes;
  int image;
};

// Entry k describes event k + 10, so this order must match the cases of ValeurEvenement():
// "Produit", at 2, goes with case 12.
constexpr ModeleEvenement MODELES[NB_EVENEMENTS - 10] = {
    {"Somme", 15495, 48, 24},
    {"Ecart", 42260, 40, 25},
    {"Produit", 6886, 88, 26},
    {"Max divise min", 108108, 0, 27},
    {"Nombre de dés pairs", 139459, 32, 28},
    {"Nombre de dés impairs", 139459, 32, 29},
    {"MaxMin", 2167, 20, 30},
    {"MinMax", 4024, 80, 31},
    {"Somme = 9", 1394593, 20, 32},
    {"Ecart = 0", 1394593, 20, 33},
    {"Produit = 18", 3486483, 0, 34},
    {"Max = 2 Min", 1743241, 50, 35},
    {"Tous Pairs", 557837, 28, 36},
    {"Tous Impairs", 557837, 28, 37},
    {"MaxMin Premier", 871620, 75, 38},
    {"MinMax Premier", 1394593, 20, 39},
};

std::array<TypeCase, NB_EVENEMENTS> construireEvenements() {
  std::array<TypeCase, NB_EVENEMENTS> table{};
  for (int e = 0; e < NB_EVENEMENTS; ++e) {
    TypeCase& t = table[e];
    t.id = PREMIER_ID_EVENEMENT + e;
    // The kind sits in the second byte, where genre() looks for it: 8 << 8 gives 0x800, and
    // shifting back gives 8.
    t.motType = static_cast<int32_t>(GenreCase::Evenement) << 8;
    t.evenement = e;
    if (e < 10) {
      t.nom = "Nombre de " + std::to_string(e);
      t.prixUnites = 697296;
      t.prixCentimes = 60;
      t.image = 11 + e;
    } else {
      const ModeleEvenement& m = MODELES[e - 10];
      t.nom = m.nom;
      t.prixUnites = m.unites;
      t.prixCentimes = m.centimes;
      t.image = m.image;
    }
  }
  return table;
}

// Trial division up to the square root: 91 is rejected at k = 7. Starting at 2 leaves 0 and 1
// marked as not prime.
constexpr std::array<bool, 100> construirePremiers() {
  std::array<bool, 100> p{};
  for (int n = 2; n < 100; ++n) {
    bool premier = true;
    for (int k = 2; k * k <= n; ++k)
      if (n % k == 0) premier = false;
    p[n] = premier;
  }
  return p;
}

}  // namespace

const std::array<TypeCase, NB_EVENEMENTS>& Evenements() {
  static const std::array<TypeCase, NB_EVENEMENTS> table = construireEvenements();
  return table;
}

// The initializer is a constant expression, so the flags are ready before any static object built
// at run time could read them.
const std::array<bool, 100> EstPremier = construirePremiers();

int ValeurEvenement(int evenement, int d1, int d2) {
  const int grand = std::max(d1, d2), petit = std::min(d1, d2);
  const auto pair = [](int d) { return d % 2 == 0; };
  const auto premier = [](int n) { return n >= 0 && n < 100 && EstPremier[n]; };
  if (evenement >= 0 && evenement <= 9) return (d1 == evenement) + (d2 == evenement);
  switch (evenement) {
    case 10:
      return d1 + d2;
    case 11:
      return grand - petit;
    case 12:
      return d1 * d2;
    case 13:
      // Testing petit first avoids a remainder by zero. Dice 9 and 3 give 3; 9 and 4, or any pair
      // with a 0, give 0.
      return petit > 0 && grand % petit == 0 ? grand / petit : 0;
    case 14:
      return pair(d1) + pair(d2);
    case 15:
      return !pair(d1) + !pair(d2);
    case 16:
      // The dice are read as a two-digit number, larger first: 3 and 7 give 73 here and 37 in the
      // next case. Both are prime, so events 24 and 25 are each worth 1 on that throw.
      return 10 * grand + petit;
    case 17:
      return 10 * petit + grand;
    case 18:
      return d1 + d2 == 9;
    case 19:
      return d1 == d2;
    case 20:
      return d1 * d2 == 18;
    case 21:
      return petit > 0 && grand == 2 * petit;
    case 22:
      return pair(d1) && pair(d2);
    case 23:
      return !pair(d1) && !pair(d2);
    case 24:
      return premier(10 * grand + petit);
    case 25:
      return premier(10 * petit + grand);
    default:
      return 0;
  }
}

}  // namespace vmrel
