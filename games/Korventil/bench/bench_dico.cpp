// Word-list benchmarks on the shipped French list: whole load, lookups, and a pattern scan over one length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/bench_commun.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "korventil_donnees.h"

namespace {

// Times the French word list: a whole load, a million lookups and a scan by pattern. One list,
// built on the first call of dico(), is shared; the lookups and the scan call Charge() on it
// before their timed loops.
const char* const DOSSIER_LISTE = DOSSIER_BIN "/Korventil";

const korventil::TDico& dico() {
  static const korventil::TDico d(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                                  DOSSIER_LISTE);
  return d;
}

// The mixed words change one letter for another of A..Z.
char autreLettre(uint32_t tirage) { return static_cast<char>('A' + tirage % 26); }

void Chargement(benchmark::State& etat) {
  korventil::bench::chargement(etat, korventil::Edition::francaise(),
                               korventil::donnees::LETTRES_PAR_LONGUEUR, DOSSIER_LISTE, dico());
}
BENCHMARK(Chargement)->Unit(benchmark::kMillisecond);

void EstValideMillion(benchmark::State& etat) {
  korventil::bench::estValideMillion(etat, dico(), autreLettre);
}
BENCHMARK(EstValideMillion)->Unit(benchmark::kMillisecond);

void FiltrerLongueur(benchmark::State& etat) {
  if (!dico().Charge()) etat.SkipWithError(dico().chargement().erreur().c_str());
  // Both patterns have ten characters, matching the length 10 counted below; the second fixes the
  // first letter and the last two.
  const std::string motif = etat.range(0) == 0 ? "??????????" : "A???????ES";
  int trouves = 0;
  for (auto _ : etat) {
    trouves = 0;
    // Each call resumes from the previous match; -1 starts the scan and a negative result ends it.
    for (int i = dico().Filtrer(-1, motif); i >= 0; i = dico().Filtrer(i, motif)) ++trouves;
    benchmark::DoNotOptimize(trouves);
  }
  // Counts the words of that length, not the matches, so the two patterns' rates can be compared.
  etat.SetItemsProcessed(etat.iterations() * dico().NombreMots(10));
  etat.counters["trouves"] = trouves;
}
BENCHMARK(FiltrerLongueur)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
