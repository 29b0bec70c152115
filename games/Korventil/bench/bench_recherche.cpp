// Time of the best-placement search on the full French list: a turn-1 rack, two mid-game positions,
// racks with one and two jokers. Each run reports the solutions found and their rate.
#include <benchmark/benchmark.h>

#include "engine/recherche/recherche_pose.h"
#include "fixtures/positions_recherche.h"

using namespace korventil;

namespace {

void rechercher(benchmark::State& etat, std::string_view position, const char* tirage) {
  const TDico& dico = positions::dicoComplet();
  if (!dico.Charge()) {
    etat.SkipWithError(dico.chargement().erreur().c_str());
    return;
  }
  static TRecherchePose recherche(dico);
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea, &dico);
  partie.TypeTirage = 1;
  const commun::Resultat chargement = positions::charger(partie, position, tirage);
  if (!chargement) {
    etat.SkipWithError(chargement.erreur().c_str());
    return;
  }
  const commun::HorlogeSysteme horloge;
  TListeSolutions liste, retenues;
  int solutions = 0;
  for (auto _ : etat) {
    recherche.RechercherSolutions(partie, liste, retenues, ContexteRecherche(horloge));
    solutions = partie.NbSolutions[partie.Tour];
    benchmark::DoNotOptimize(solutions);
  }
  etat.counters["solutions"] = solutions;
  etat.counters["distinctes"] = liste.nombre();
  etat.counters["sol/s"] = benchmark::Counter(
      static_cast<double>(solutions) * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}

// Building the hashed anagram classes, once per program run.
void construireIndex(benchmark::State& etat) {
  const TDico& dico = positions::dicoComplet();
  for (auto _ : etat) {
    TRecherchePose recherche(dico);
    benchmark::DoNotOptimize(recherche.index().nombreClasses());
  }
}

}  // namespace

BENCHMARK(construireIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_ESARINT, positions::DEBUT, "ESARINT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu1, positions::MILIEU_1, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2, positions::MILIEU_2, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_un_joker, positions::DEBUT, "ESA?INT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2_un_joker, positions::MILIEU_2, "RE?SONT")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_deux_jokers, positions::DEBUT, "??ELMTU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu1_deux_jokers, positions::MILIEU_1, "??ELMTU")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2_deux_jokers, positions::MILIEU_2, "??ERSTA")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
