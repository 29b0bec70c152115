// Word-list benchmarks on the shipped French list: whole load, lookups, and a pattern scan over one length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "korventil_donnees.h"

namespace {

const char* const DOSSIER_LISTE = DOSSIER_BIN "/Korventil";

const korventil::TDico& dico() {
  static const korventil::TDico d(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                                  DOSSIER_LISTE);
  return d;
}

// A fixed mix of one million words: half taken from the list, half the same words with one letter changed
// (mostly not words), every length 2..15 represented as the list holds them.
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
      mot[(suivant() >> 8) % mot.size()] = static_cast<char>('A' + (suivant() >> 8) % 26);
    mots.push_back(std::move(mot));
  }
  return mots;
}

void Chargement(benchmark::State& etat) {
  for (auto _ : etat) {
    korventil::TDico d(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                       DOSSIER_LISTE);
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

void FiltrerLongueur(benchmark::State& etat) {
  if (!dico().Charge()) etat.SkipWithError(dico().chargement().erreur().c_str());
  const std::string motif = etat.range(0) == 0 ? "??????????" : "A???????ES";
  int trouves = 0;
  for (auto _ : etat) {
    trouves = 0;
    for (int i = dico().Filtrer(-1, motif); i >= 0; i = dico().Filtrer(i, motif)) ++trouves;
    benchmark::DoNotOptimize(trouves);
  }
  etat.SetItemsProcessed(etat.iterations() * dico().NombreMots(10));
  etat.counters["trouves"] = trouves;
}
BENCHMARK(FiltrerLongueur)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
