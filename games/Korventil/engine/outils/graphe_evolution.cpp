// The score graph's formulas, turn by turn.
#include "engine/outils/graphe_evolution.h"

#include "engine/partie/partie.h"

namespace korventil {

namespace {

// a x b div c, multiplied first and truncated; nothing for a zero divisor.
std::optional<int64_t> proportion(int64_t a, int64_t b, int64_t c) {
  // proportion(30, 400, 120) gives 12000 / 120 = 100; dividing first would give 30 / 120 = 0 and
  // flatten the curve.
  if (c == 0) return std::nullopt;
  return a * b / c;
}

void ajouter(std::vector<PointGraphe>& points, int64_t x, std::optional<int64_t> y) {
  if (y) points.push_back({x, *y});
}

}  // namespace

std::optional<GeometrieGraphe> geometrieGraphe(const TPartie& partie, int largeur, int hauteur) {
  if (partie.Tour < 3 || partie.Tour > partie.edition().nombreJetons) return std::nullopt;
  GeometrieGraphe g;
  g.tours = partie.Tour - 1;
  // The test above leaves at least one interval, so the divisor is not 0. The division truncates:
  // 600 pixels for 8 turns give 85, and the last point falls at 595.
  g.dx = largeur / (g.tours - 1);
  g.h = hauteur / 10;
  return g;
}

TraceGraphe tracerCourbe(const TPartie& p, const GeometrieGraphe& g, CourbeGraphe courbe, bool relatif) {
  TraceGraphe trace;
  const int n = g.tours;
  const int64_t dix = 10 * g.h;
  const auto at = [](const ParTour<int32_t>& tableau, int t) -> int64_t {
    return tableau[static_cast<size_t>(t)];
  };
  // Maxima and totals of the whole game, the same for each turn, so that the absolute curves share
  // one scale.
  const int64_t topMax = p.TopMax, cumulTop = at(p.CumulTop, n), solMax = p.SolutionsMax,
                cumulSol = at(p.CumulSolutions, n);
  for (int t = 1; t <= n; ++t) {
    const int64_t x = (t - 1) * g.dx;
    const int64_t top = at(p.ScoreTop, t), propose = at(p.ScorePropose, t), cTop = at(p.CumulTop, t),
                  cPropose = at(p.CumulPropose, t), rang = at(p.Rang, t), nb = at(p.NbSolutions, t),
                  rangMoyen = at(p.RangMoyen, t), cSol = at(p.CumulSolutions, t);
    if (relatif) {
      switch (courbe) {
        case CourbeGraphe::ScorePropositions:
          // With a top of 80, a proposal of 60 and h = 40, y is 20 * 400 / 80 = 100: a quarter of
          // the height lost.
          ajouter(trace.joueur, x, proportion(top - propose, dix, top));
          break;
        case CourbeGraphe::ScorePartie:
          ajouter(trace.joueur, x, proportion(cTop - cPropose, dix, cTop));
          break;
        case CourbeGraphe::RangPropositions:
          // Rank 1 falls on the upper edge; the last rank stays one step short of the lower one.
          ajouter(trace.joueur, x, proportion(rang - 1, dix, nb));
          break;
        case CourbeGraphe::RangMoyen:
          ajouter(trace.joueur, x, proportion(rangMoyen - 1, dix, cSol));
          break;
      }
      continue;
    }
    switch (courbe) {
      case CourbeGraphe::ScorePropositions:
        // With topMax = 100, top = 80, a proposal of 60 and h = 40, the reference is at 80 and the
        // player at 160.
        ajouter(trace.reference, x, proportion(topMax - top, dix, topMax));
        ajouter(trace.joueur, x, proportion(topMax - propose, dix, topMax));
        break;
      case CourbeGraphe::ScorePartie:
        // At the last turn cTop equals cumulTop, so the reference ends at y = 0.
        ajouter(trace.reference, x, proportion(cumulTop - cTop, dix, cumulTop));
        ajouter(trace.joueur, x, proportion(cumulTop - cPropose, dix, cumulTop));
        break;
      case CourbeGraphe::RangPropositions:
        ajouter(trace.reference, x, proportion(solMax - nb, dix, solMax));
        // Rank 1 lies on the reference. With solMax = 200, nb = 150, rank 11 and h = 40, the
        // reference is at 100 and the player at 120.
        ajouter(trace.joueur, x, proportion(solMax - nb + rang - 1, dix, solMax));
        break;
      case CourbeGraphe::RangMoyen:
        ajouter(trace.reference, x, proportion((cumulSol - cSol) / t, dix, cumulSol));
        ajouter(trace.joueur, x, proportion((cumulSol - cSol + rangMoyen - t) / t, dix, cumulSol));
        break;
    }
  }
  return trace;
}

}  // namespace korventil
