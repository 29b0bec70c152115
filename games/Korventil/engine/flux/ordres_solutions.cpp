/*
 * Ranks in two passes: the three criteria are measured once per solution, then each solution is
 * compared with the whole list, and its rank is one plus the number strictly ahead of it. The
 * result follows the order of `retenues`, which is not sorted.
 */
#include "engine/flux/ordres_solutions.h"

#include "engine/partie/solution.h"

namespace korventil {

std::vector<int> ordresSolutions(const TPartie& partie, const TListeSolutions& retenues) {
  struct Mesure {
    int tuiles, jokers, valeur;
  };
  const int n = retenues.nombre();
  std::vector<Mesure> mesures;
  mesures.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const TSolution& s = retenues.Solution(i);
    mesures.push_back({s.DernierChoisi - s.PremierChoisi + 1,
                       TPartie::NombreJokersChoisis(s.Selection, s.PremierChoisi, s.DernierChoisi),
                       partie.ValeurJetonsChoisis(s.Selection, s.PremierChoisi, s.DernierChoisi)});
  }
  const int rack = partie.JetonsSurChevalet();
  // Whether a is ahead of b on the tile criterion, and whether they are level on it.
  auto avantTuiles = [rack](const Mesure& a, const Mesure& b) {
    // At equal jokers and 5 tiles on the rack, moves laying 4 and 3 are level, so tile value
    // separates them, and one laying 5 is ahead of both; with 7, laying 3 is ahead of laying 4.
    return rack < 7 ? (a.tuiles == rack && b.tuiles != rack) : a.tuiles < b.tuiles;
  };
  auto egauxTuiles = [rack](const Mesure& a, const Mesure& b) {
    return rack < 7 ? ((a.tuiles == rack) == (b.tuiles == rack)) : a.tuiles == b.tuiles;
  };
  std::vector<int> ordres(static_cast<size_t>(n), 1);
  for (int i = 0; i < n; ++i)
    for (int s = 0; s < n; ++s) {
      const Mesure& ms = mesures[static_cast<size_t>(s)];
      const Mesure& mi = mesures[static_cast<size_t>(i)];
      const bool avant = ms.jokers < mi.jokers || (ms.jokers == mi.jokers && avantTuiles(ms, mi)) ||
                         (ms.jokers == mi.jokers && egauxTuiles(ms, mi) && ms.valeur < mi.valeur);
      if (avant) ++ordres[static_cast<size_t>(i)];
    }
  return ordres;
}

}  // namespace korventil
