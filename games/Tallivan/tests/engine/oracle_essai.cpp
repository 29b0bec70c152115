// Brute-force oracle: every pair, every operation, recursively, nothing pruned.
#include "oracle_essai.h"

#include <algorithm>

namespace tallivan::essai {

namespace {

// Searches exhaustively from the constructor, recording results below BORNE in a bit set and
// keeping only the smallest one beyond; the two queries then just read these records. Each
// recursion replaces two numbers by their result, so the list shrinks by one until a single number
// is left.
void parcourir(std::vector<int64_t>& nombres, Oracle& o) {
  const size_t n = nombres.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const int64_t a = std::max(nombres[i], nombres[j]), b = std::min(nombres[i], nombres[j]);
      // An inexact division is entered as 0, which the test on `r` below then drops.
      const int64_t resultats[4] = {a + b, a - b, a * b, a % b == 0 ? a / b : 0};
      for (int64_t r : resultats) {
        if (r <= 0 || r == a || r == b) continue;
        if (r < Oracle::BORNE)
          o.atteints.set(static_cast<size_t>(r));
        else if (o.plusPetitAuDela < 0 || r < o.plusPetitAuDela)
          o.plusPetitAuDela = r;
        std::vector<int64_t> suite;
        for (size_t k = 0; k < n; ++k)
          if (k != i && k != j) suite.push_back(nombres[k]);
        suite.push_back(r);
        if (suite.size() > 1) parcourir(suite, o);
      }
    }
}

}  // namespace

Oracle::Oracle(const std::vector<int64_t>& plaques) {
  std::vector<int64_t> n = plaques;
  parcourir(n, *this);
}

// From BORNE up only the smallest result is known, so larger reachable values answer false.
bool Oracle::atteint(int64_t v) const {
  if (v < BORNE) return v > 0 && atteints.test(static_cast<size_t>(v));
  return v == plusPetitAuDela;
}

// Equal distances keep both sides: for 100, results 98 and 102 are both returned, while 98 and 103
// give 98 and -1. A target reached exactly appears on both sides.
std::array<int64_t, 2> Oracle::plusProches(int64_t cible) const {
  int64_t dessous = -1, dessus = -1;
  for (int64_t v = std::min<int64_t>(cible, BORNE - 1); v > 0; --v)
    if (atteints.test(static_cast<size_t>(v))) {
      dessous = v;
      break;
    }
  for (int64_t v = cible; v < BORNE; ++v)
    if (atteints.test(static_cast<size_t>(v))) {
      dessus = v;
      break;
    }
  if (dessus < 0) dessus = plusPetitAuDela;
  const int64_t dd = dessous < 0 ? INT64_MAX : cible - dessous;
  const int64_t du = dessus < 0 ? INT64_MAX : dessus - cible;
  if (dd < du) dessus = -1;
  if (du < dd) dessous = -1;
  return {dessous, dessus};
}

}  // namespace tallivan::essai
