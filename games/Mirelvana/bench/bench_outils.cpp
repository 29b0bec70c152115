// The word search of a draw with seven jokers on the shipped Creole list: each joker takes the 29
// letters, so every multiset of seven letters is looked up once (C(35, 7) = 6,724,520 lookups).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "engine/outils/recherche_mots.h"
#include "mirelvana_donnees.h"

namespace {

const korventil::TDico& dico() {
  static const korventil::TDico d(korventil::Edition::creole(), mirelvana::donnees::LETTRES_PAR_LONGUEUR,
                                  DOSSIER_BIN "/Mirelvana");
  return d;
}

// `affichage` as the player types it; the search runs on its codes, as the window runs it.
void recherche(benchmark::State& etat, const char* affichage) {
  if (!dico().Charge()) {
    etat.SkipWithError(dico().chargement().erreur().c_str());
    return;
  }
  const std::string critere = korventil::AffichageVersCodes(affichage);
  korventil::BilanRecherche bilan;
  for (auto _ : etat) {
    int64_t jetons = 0;
    bilan = korventil::rechercherMots(
        dico(), critere, korventil::ModeRecherche::Tirage, nullptr,
        [&jetons](std::string_view mot, bool) { jetons += static_cast<int64_t>(mot.size()); });
    benchmark::DoNotOptimize(jetons);
  }
  etat.counters["mots"] = bilan.mots;
  etat.counters["recherches"] = static_cast<double>(bilan.recherches);
}

void TirageA7Jokers(benchmark::State& etat) { recherche(etat, "A???????"); }
void TirageNg7Jokers(benchmark::State& etat) { recherche(etat, "Ng???????"); }

}  // namespace

BENCHMARK(TirageA7Jokers)->Unit(benchmark::kMillisecond);
BENCHMARK(TirageNg7Jokers)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
