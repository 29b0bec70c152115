// Time of the best-placement search on the full French list: a turn-1 rack, two saved mid-game
// positions, racks with one and two jokers. Each run reports the solutions found and their rate.
#include <benchmark/benchmark.h>

#include "engine/recherche_pose.h"
#include "positions_recherche.h"

using namespace korventil;

namespace {

void rechercher(benchmark::State& etat, const char* fichier, const char* tirage) {
  const TDico& dico = positions::dicoComplet();
  if (!dico.Charge()) {
    etat.SkipWithError(dico.Erreur().c_str());
    return;
  }
  static TRecherchePose recherche(dico);
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea, &dico);
  partie.TypeTirage = 1;
  if (fichier) {
    EtatFenetres fenetres;
    std::string message;
    if (!partie.Charger(positions::fichierPosition(fichier), fenetres, message)) {
      etat.SkipWithError(message.c_str());
      return;
    }
  }
  if (tirage && !positions::chevalet(partie, tirage)) {
    etat.SkipWithError("tirage impossible");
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
  etat.counters["distinctes"] = liste.Count();
  etat.counters["sol/s"] = benchmark::Counter(static_cast<double>(solutions) * static_cast<double>(etat.iterations()),
                                              benchmark::Counter::kIsRate);
}

// Building the hashed anagram classes, once per program run.
void construireIndex(benchmark::State& etat) {
  const TDico& dico = positions::dicoComplet();
  for (auto _ : etat) {
    TRecherchePose recherche(dico);
    benchmark::DoNotOptimize(recherche.Index().NombreClasses());
  }
}

}  // namespace

BENCHMARK(construireIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_ESARINT, nullptr, "ESARINT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu1, "milieu_1.kvt", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2, "milieu_2.kvt", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_un_joker, nullptr, "ESA?INT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2_un_joker, "milieu_2.kvt", "RE?SONT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_deux_jokers, nullptr, "??ELMTU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu1_deux_jokers, "milieu_1.kvt", "??ELMTU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2_deux_jokers, "milieu_2.kvt", "??ERSTA")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
