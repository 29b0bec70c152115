// The computer player's move choice on a crowded six-player board, and a whole six-computer game.
#include <benchmark/benchmark.h>

#include "engine/automate/automate.h"
#include "fixtures/partie_chargee.h"

namespace ulvan {
namespace {

void BM_TourAutomatePlateauCharge(benchmark::State& state) {
  fixtures::Banc banc(7);
  fixtures::jouerRounds(banc, 15, static_cast<int>(state.range(0)));
  const EtatPartie position = banc.partie.etat();
  const auto journal = banc.partie.journal();
  int occupees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    banc.partie.remplacer(position);
    banc.alea.definirGraine(11);
    state.ResumeTiming();
    jouerAutomate(banc.partie, banc.alea, nullptr);
  }
  occupees = NB_CASES - position.grille.casesLibres;
  state.counters["cases_occupees"] = occupees;
  state.counters["tour"] = position.tour;
}
BENCHMARK(BM_TourAutomatePlateauCharge)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_PartieSixOrdinateurs(benchmark::State& state) {
  int coups = 0;
  for (auto _ : state) {
    fixtures::Banc banc(99);
    banc.partie.configurer(6, fixtures::sixOrdinateurs(5));
    banc.partie.nouvellePartie();
    coups = 0;
    while (!banc.partie.terminee()) {
      banc.partie.jouerTourAutomate();
      ++coups;
    }
  }
  state.counters["coups"] = coups;
}
BENCHMARK(BM_PartieSixOrdinateurs)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ulvan

BENCHMARK_MAIN();
