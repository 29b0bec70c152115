// Word-list benchmarks on the shipped Creole list: whole load (plain layout and index) and lookups.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_commun.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "mirelvana_donnees.h"

namespace {

const char* const DOSSIER_LISTE = DOSSIER_BIN "/Mirelvana";
const korventil::Edition& EDITION = korventil::Edition::creole();

const korventil::TDico& dico() {
  static const korventil::TDico d(EDITION, mirelvana::donnees::LETTRES_PAR_LONGUEUR, DOSSIER_LISTE);
  return d;
}

// The mixed words change one tile for another of the 29 letters, two-letter tiles included.
char autreLettre(uint32_t tirage) { return EDITION.caractere[2 + tirage % 29]; }

void Chargement(benchmark::State& etat) {
  korventil::bench::chargement(etat, EDITION, mirelvana::donnees::LETTRES_PAR_LONGUEUR, DOSSIER_LISTE,
                               dico());
}
BENCHMARK(Chargement)->Unit(benchmark::kMillisecond);

void EstValideMillion(benchmark::State& etat) {
  korventil::bench::estValideMillion(etat, dico(), autreLettre);
}
BENCHMARK(EstValideMillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
