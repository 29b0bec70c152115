// Word tools on the shipped French list: the word search of draws with seven jokers (every multiset of
// seven letters looked up) and a filter, and full-range scans of the costly-letter lists in both modes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/dico/dico.h"
#include "engine/outils/lettres_cheres.h"
#include "engine/outils/recherche_mots.h"
#include "korventil_donnees.h"

namespace {

const korventil::TDico& dico() {
  static const korventil::TDico d(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                                  DOSSIER_BIN "/Korventil");
  return d;
}

// Counts the words, as the window lists them.
void recherche(benchmark::State& etat, const char* critere, korventil::ModeRecherche mode) {
  if (!dico().Charge()) {
    etat.SkipWithError(dico().chargement().erreur().c_str());
    return;
  }
  korventil::BilanRecherche bilan;
  int64_t lettres = 0;
  for (auto _ : etat) {
    lettres = 0;
    bilan = korventil::rechercherMots(dico(), critere, mode, nullptr, [&lettres](std::string_view mot, bool) {
      lettres += static_cast<int64_t>(mot.size());
    });
    benchmark::DoNotOptimize(lettres);
  }
  etat.counters["mots"] = bilan.mots;
  etat.counters["recherches"] = static_cast<double>(bilan.recherches);
}

void TirageE7Jokers(benchmark::State& etat) { recherche(etat, "E???????", korventil::ModeRecherche::Tirage); }
void TirageEssai7Jokers(benchmark::State& etat) {
  recherche(etat, "ESSAI???????", korventil::ModeRecherche::Tirage);
}
void FiltreQuinzeLettres(benchmark::State& etat) {
  recherche(etat, "???????????????", korventil::ModeRecherche::Filtre);
}

// Words of the list found by a full-range scan (2 to 15 letters).
void listeCheres(benchmark::State& etat, const korventil::CritereLettresCheres& critere) {
  if (!dico().Charge()) {
    etat.SkipWithError(dico().chargement().erreur().c_str());
    return;
  }
  std::string liste;
  for (auto _ : etat) {
    liste = korventil::listeMotsCheres(dico(), critere);
    benchmark::DoNotOptimize(liste.data());
  }
  const size_t p = liste.rfind(": ");
  etat.counters["mots"] = p == std::string::npos ? 0 : std::stod(liste.substr(p + 2));
}

void LettresCheresParLettres(benchmark::State& etat) {
  korventil::CritereLettresCheres c;
  c.mode = korventil::ModeLettresCheres::Lettres;
  c.lettres = {0, 0, 0, 0, 0, 0, 1};  // one Z
  listeCheres(etat, c);
}

void LettresCheresParValeurs(benchmark::State& etat) {
  korventil::CritereLettresCheres c;
  c.mode = korventil::ModeLettresCheres::Valeurs;
  c.huitPoints = 1;
  c.dixPoints = 1;
  listeCheres(etat, c);
}

}  // namespace

BENCHMARK(TirageE7Jokers)->Unit(benchmark::kMillisecond);
BENCHMARK(TirageEssai7Jokers)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltreQuinzeLettres)->Unit(benchmark::kMillisecond);
BENCHMARK(LettresCheresParLettres)->Unit(benchmark::kMillisecond);
BENCHMARK(LettresCheresParValeurs)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
