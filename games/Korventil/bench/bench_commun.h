// Measures shared by the editions' benchmarks: loading the word list, looking up a fixed mix of words,
// and the best-placement search with the counters that show a change of behaviour beside the time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dateheure.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/partie/partie.h"
#include "engine/recherche/recherche_pose.h"

namespace korventil::bench {

// A fixed mix of one million words: half taken from the list, half the same words with one character
// replaced by `autre(tirage)` (mostly not words), every length represented as the list holds them.
inline std::vector<std::string> melangeMots(const TDico& dico, char (*autre)(uint32_t tirage)) {
  std::vector<std::string> mots;
  mots.reserve(1000000);
  uint32_t x = 12345;
  auto suivant = [&x] { return x = x * 134775813u + 1u; };
  const int total = dico.nombreMotsTotal();
  while (mots.size() < 1000000) {
    int rang = static_cast<int>((suivant() >> 8) % static_cast<uint32_t>(total));
    int n = 2;
    while (rang >= dico.NombreMots(n)) rang -= dico.NombreMots(n++);
    std::string mot = dico.Mot(n, rang);
    // The replacement is drawn before the position, as the right side of an assignment comes first.
    if (mots.size() % 2 == 1) mot[(suivant() >> 8) % mot.size()] = autre(suivant() >> 8);
    mots.push_back(std::move(mot));
  }
  return mots;
}

// The whole list read again from `dossier` each time; `reference` is that list, loaded once, for the count.
inline void chargement(benchmark::State& etat, const Edition& edition, const TableLettres& table,
                       const std::filesystem::path& dossier, const TDico& reference) {
  for (auto _ : etat) {
    TDico d(edition, table, dossier);
    if (!d.Charge()) etat.SkipWithError(d.chargement().erreur().c_str());
    benchmark::DoNotOptimize(d.Lettres().data());
  }
  etat.counters["mots"] = reference.nombreMotsTotal();
}

// One million lookups in `dico` of the mix `melangeMots(dico, autre)`, which is built on the first call:
// a benchmark program measures one list.
inline void estValideMillion(benchmark::State& etat, const TDico& dico, char (*autre)(uint32_t tirage)) {
  if (!dico.Charge()) etat.SkipWithError(dico.chargement().erreur().c_str());
  static const std::vector<std::string> mots = melangeMots(dico, autre);
  int valides = 0;
  for (auto _ : etat) {
    valides = 0;
    for (const auto& mot : mots) valides += dico.EstValide(mot);
    benchmark::DoNotOptimize(valides);
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(mots.size()));
  etat.counters["valides"] = valides;
}

// Times the search on `partie` and reports the solutions counted and the placements listed, left in
// `liste`; returns the solutions counted.
inline int chronometrerRecherche(benchmark::State& etat, TRecherchePose& recherche, TPartie& partie,
                                 TListeSolutions& liste) {
  const commun::HorlogeSysteme horloge;
  TListeSolutions retenues;
  int solutions = 0;
  for (auto _ : etat) {
    recherche.RechercherSolutions(partie, liste, retenues, ContexteRecherche(horloge));
    solutions = partie.NbSolutions[partie.Tour];
    benchmark::DoNotOptimize(solutions);
  }
  etat.counters["solutions"] = solutions;
  etat.counters["listees"] = liste.nombre();
  return solutions;
}

}  // namespace korventil::bench
