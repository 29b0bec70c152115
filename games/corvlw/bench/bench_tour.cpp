// Turns of the engine with 100 beasts: 10,000 headless turns per run, the cursor moving between two
// spots every 100 turns so that the herd keeps walking. Counts: blocked beasts summed over the turns,
// moves started, and the effect left.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/aleatoire.h"
#include "engine/tour.h"
#include "fixtures/troupeau.h"

namespace {

void BM_DixMilleTours(benchmark::State& state) {
  const corvlw::niveau depart = corvlw::essai::troupeau();
  int64_t immobiles = 0, departs = 0, effet = 0, betes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto n = std::make_unique<corvlw::niveau>(depart);
    commun::AleatoireDefaut alea(0);
    immobiles = departs = 0;
    state.ResumeTiming();
    for (int t = 0; t < 10000; ++t) {
      if (t % 100 == 0) {
        n->curseur_x = (t / 100) % 2 ? 6 : 33;
        n->curseur_y = (t / 100) % 2 ? 20 : 4;
      }
      (void)corvlw::jouer_tour(*n, alea);
      n->nb_tours_restants = 9900;
      immobiles += n->nb_immobiles;
      for (const corvlw::bete& b : n->betes) departs += b.phase == 1;
    }
    effet = n->effet;
    betes = n->nb_betes;
    benchmark::DoNotOptimize(n->betes.data());
  }
  state.counters["betes"] = static_cast<double>(betes);
  state.counters["immobiles"] = static_cast<double>(immobiles);
  state.counters["departs"] = static_cast<double>(departs);
  state.counters["effet"] = static_cast<double>(effet);
  state.counters["us_par_tour"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DixMilleTours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
