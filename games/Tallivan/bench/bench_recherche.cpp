// Benchmarks of the solver: the fixed problems of fixtures/ in both sort modes and one all-targets table,
// with the count of calculations explored and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/recherche.h"
#include "fixtures/problemes.h"

namespace {

using tallivan::fixtures::PROBLEMES;

// Times the solver with Google Benchmark and reports, beside the timings, how much work each
// search did. The solve benchmark takes its problem by index and runs it in one of the two sort
// modes; the other fills the whole all-targets table. Both keep one search state across their
// iterations and read the counters after the loop, so those describe the last pass. The memory
// figure is the peak of the whole process, so it can only stay level or rise from one benchmark to
// the next.
double memoireMaxMo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_Resoudre(benchmark::State& etat, int indice, int ordre) {
  const tallivan::fixtures::ProblemeFixe& p = PROBLEMES[indice];
  commun::HorlogeSysteme horloge;
  tallivan::etat_recherche e;
  for (auto _ : etat) {
    e.plaques = p.plaques;
    e.cible = p.cible;
    e.modeTri = static_cast<uint8_t>(ordre);
    tallivan::RechercherSolutions(e, horloge);
    // Makes the compiler treat the solution list as used, so the search cannot be dropped as dead
    // work.
    benchmark::DoNotOptimize(e.solutions.data());
  }
  etat.counters["nb_calculs"] = static_cast<double>(e.nb_calculs);
  etat.counters["solutions"] = static_cast<double>(e.nb_solutions[0]);
  etat.counters["trouve"] = e.trouve ? 1 : 0;
  etat.counters["memoire_max_Mo"] = memoireMaxMo();
  etat.SetLabel(p.nom);
}

void BM_ToutesCibles(benchmark::State& etat) {
  commun::HorlogeSysteme horloge;
  tallivan::etat_recherche e;
  for (auto _ : etat) {
    e.plaques = tallivan::fixtures::TOUTES_CIBLES.plaques;
    e.cible = tallivan::fixtures::TOUTES_CIBLES.cible;
    tallivan::rechercherToutesCibles(e, horloge);
  }
  etat.counters["nb_calculs"] = static_cast<double>(e.nb_calculs);
  etat.counters["comptes"] = static_cast<double>((*e.table)[0][0]);
  etat.counters["memoire_max_Mo"] = memoireMaxMo();
  etat.SetLabel(tallivan::fixtures::TOUTES_CIBLES.nom);
}

}  // namespace

// The last two arguments are the index in PROBLEMES and the sort mode, 1 or 2.
BENCHMARK_CAPTURE(BM_Resoudre, simple_284, 0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, tordu_284, 0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, simple_952, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, tordu_952, 1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, simple_999, 2, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, tordu_999, 2, 2)->Unit(benchmark::kMillisecond);
// One pass only, instead of letting the library choose the iteration count.
BENCHMARK(BM_ToutesCibles)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
