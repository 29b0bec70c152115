// The computer player's move choice on a crowded six-player board, and a whole six-computer game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/automate/automate.h"
#include "fixtures/partie_chargee.h"

namespace ulvan {
namespace {

// Measures the computer player in two ways: one turn repeated from the same crowded position, and
// whole games played from start to end. The first prepares a position once, then restores it
// before each call of jouer_automate with the clock paused. The second also times each turn by
// itself to report the slowest.
void BM_TourAutomatePlateauCharge(benchmark::State& state) {
  fixtures::Banc banc(7);
  fixtures::jouerRounds(banc, 15, static_cast<int>(state.range(0)));
  // A copy, since each measured turn changes the game it was taken from.
  const EtatPartie position = banc.partie.etat();
  int occupees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!banc.partie.remplacer(position)) {
      state.SkipWithError("position refusée");
      break;
    }
    // The same seed before each turn gives the same draws, so the iterations stay comparable.
    banc.alea.definirGraine(11);
    state.ResumeTiming();
    jouer_automate(banc.partie, banc.alea, nullptr);
  }
  occupees = NB_CASES - position.grille.cases_libres;
  state.counters["cases_occupees"] = occupees;
  state.counters["tour"] = position.tour;
}
BENCHMARK(BM_TourAutomatePlateauCharge)->Arg(20)->Unit(benchmark::kMillisecond);

// A whole six-computer game with token moves (semi-final and final declined), with the slowest turn.
void BM_PartieSixOrdinateurs(benchmark::State& state) {
  const int taille_max = static_cast<int>(state.range(0));
  int coups = 0;
  double pire = 0;
  for (auto _ : state) {
    fixtures::Banc banc(99);
    banc.partie.configurer(6, fixtures::sixOrdinateurs(taille_max));
    banc.partie.nouvelle_partie();
    // Counts one game only, whereas `pire` keeps the maximum over all iterations.
    coups = 0;
    while (!banc.partie.terminee()) {
      const auto debut = std::chrono::steady_clock::now();
      banc.partie.jouerTourAutomate();
      pire = std::max(
          pire, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
      ++coups;
    }
  }
  state.counters["coups"] = coups;
  state.counters["pire_tour_ms"] = pire;
}
// The arguments 5 and 15 arrive as `taille_max`; a single iteration plays one whole game for each.
BENCHMARK(BM_PartieSixOrdinateurs)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ulvan

BENCHMARK_MAIN();
