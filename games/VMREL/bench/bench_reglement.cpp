// Time of one throw's settlement (owners' fees, pots, bet winnings, with their report rows) on a
// busy fixed position; the rows listed and the totals are printed so that a change shows.
#include <benchmark/benchmark.h>

#include "core/aleatoire.h"
#include "fixtures/position_reglement.h"

namespace vmrel {
namespace {

void BM_ReglementDUnLancer(benchmark::State& etat) {
  commun::AleatoireScripte alea;
  fixtures::DialoguesMuets dialogues;
  Partie modele(alea, dialogues);
  fixtures::preparerPositionReglement(modele);
  size_t lignes = 0;
  score totalLancers, totalParis;
  for (auto _ : etat) {
    etat.PauseTiming();
    Partie partie = modele;
    etat.ResumeTiming();
    partie.CompterParis(0);
    const Bilan lancers = partie.ReglerLancers(0);
    const Bilan cagnottes = partie.AlimenterCagnottes();
    const Bilan paris = partie.PayerParis(0);
    lignes = lancers.lignes.size() + cagnottes.lignes.size() + paris.lignes.size();
    totalLancers = lancers.total;
    totalParis = paris.total;
    benchmark::DoNotOptimize(partie.joueur(0).argent);
  }
  etat.counters["lignes"] = static_cast<double>(lignes);
  etat.counters["droits"] = totalLancers.unites;
  etat.counters["gains"] = totalParis.unites;
}
BENCHMARK(BM_ReglementDUnLancer);

}  // namespace
}  // namespace vmrel

BENCHMARK_MAIN();
