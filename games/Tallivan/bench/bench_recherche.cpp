// Benchmarks of the solver: three fixed problems in both sort modes and one all-targets table, with
// the count of calculations explored and the peak memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "engine/recherche.h"

namespace {

struct Probleme {
  const char* nom;
  std::array<int64_t, 6> plaques;
  int64_t cible;
};

const Probleme problemes[] = {
    {"1 2 3 4 5 6 284", {1, 2, 3, 4, 5, 6}, 284},
    {"25 50 75 100 3 6 952", {25, 50, 75, 100, 3, 6}, 952},
    {"10 10 9 9 8 8 999", {10, 10, 9, 9, 8, 8}, 999},
};

double memoire_max_mo() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_Resoudre(benchmark::State& etat, int indice, int ordre) {
  const Probleme& p = problemes[indice];
  commun::HorlogeSysteme horloge;
  tallivan::etat_recherche e;
  for (auto _ : etat) {
    e.plaques = p.plaques;
    e.cible = p.cible;
    e.ordre_solutions = static_cast<uint8_t>(ordre);
    tallivan::RechercherSolutions(e, horloge);
    benchmark::DoNotOptimize(e.solutions.data());
  }
  etat.counters["nb_calculs"] = static_cast<double>(e.nb_calculs);
  etat.counters["solutions"] = static_cast<double>(e.nb_solutions[0]);
  etat.counters["trouve"] = e.trouve ? 1 : 0;
  etat.counters["memoire_max_Mo"] = memoire_max_mo();
  etat.SetLabel(p.nom);
}

void BM_ToutesCibles(benchmark::State& etat) {
  commun::HorlogeSysteme horloge;
  tallivan::etat_recherche e;
  for (auto _ : etat) {
    e.plaques = {2, 3, 7, 10, 25, 75};
    e.cible = 500;
    tallivan::RechercherToutesCibles(e, horloge);
  }
  etat.counters["nb_calculs"] = static_cast<double>(e.nb_calculs);
  etat.counters["comptes"] = static_cast<double>((*e.table)[0][0]);
  etat.counters["memoire_max_Mo"] = memoire_max_mo();
  etat.SetLabel("2 3 7 10 25 75");
}

}  // namespace

BENCHMARK_CAPTURE(BM_Resoudre, simple_284, 0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, tordu_284, 0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, simple_952, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, tordu_952, 1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, simple_999, 2, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Resoudre, tordu_999, 2, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToutesCibles)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
