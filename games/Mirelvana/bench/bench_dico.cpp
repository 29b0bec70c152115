// Word-list benchmarks on the shipped Creole list: whole load (plain layout and index) and lookups.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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

// A fixed mix of one million words: half taken from the list, half the same words with one tile changed
// to another of the 29 letters (two-letter tiles included), mostly not words.
std::vector<std::string> melangeMots() {
  std::vector<std::string> mots;
  mots.reserve(1000000);
  uint32_t x = 12345;
  auto suivant = [&x] { return x = x * 134775813u + 1u; };
  const int total = dico().nombreMotsTotal();
  while (mots.size() < 1000000) {
    int rang = static_cast<int>((suivant() >> 8) % static_cast<uint32_t>(total));
    int n = 2;
    while (rang >= dico().NombreMots(n)) rang -= dico().NombreMots(n++);
    std::string mot = dico().Mot(n, rang);
    if (mots.size() % 2 == 1)
      mot[(suivant() >> 8) % mot.size()] = EDITION.caractere[2 + (suivant() >> 8) % 29];
    mots.push_back(std::move(mot));
  }
  return mots;
}

void Chargement(benchmark::State& etat) {
  for (auto _ : etat) {
    korventil::TDico d(EDITION, mirelvana::donnees::LETTRES_PAR_LONGUEUR, DOSSIER_LISTE);
    if (!d.Charge()) etat.SkipWithError(d.chargement().erreur().c_str());
    benchmark::DoNotOptimize(d.Lettres().data());
  }
  etat.counters["mots"] = dico().nombreMotsTotal();
}
BENCHMARK(Chargement)->Unit(benchmark::kMillisecond);

void EstValideMillion(benchmark::State& etat) {
  if (!dico().Charge()) etat.SkipWithError(dico().chargement().erreur().c_str());
  static const std::vector<std::string> mots = melangeMots();
  int valides = 0;
  for (auto _ : etat) {
    valides = 0;
    for (const auto& mot : mots) valides += dico().EstValide(mot);
    benchmark::DoNotOptimize(valides);
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(mots.size()));
  etat.counters["valides"] = valides;
}
BENCHMARK(EstValideMillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
