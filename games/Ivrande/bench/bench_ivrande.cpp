// The word list's load, a million lookups, and an 11-letter placement on a side-12 board.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/dateheure.h"
#include "engine/dictionnaire.h"
#include "engine/partie.h"
#include "ivrande_donnees.h"

using namespace ivrande;

namespace {

const std::filesystem::path& fichierListe() {
  static const auto f = std::filesystem::path(DOSSIER_BIN) / "Ivrande" / dictionnaire::NOM_FICHIER;
  return f;
}

const dictionnaire& liste() {
  static const dictionnaire d = [] {
    dictionnaire x(donnees::LETTRES_PAR_LONGUEUR);
    (void)x.charger(fichierListe());
    return x;
  }();
  return d;
}

void chargementListe(benchmark::State& etat) {
  for (auto _ : etat) {
    dictionnaire d(donnees::LETTRES_PAR_LONGUEUR);
    const bool ok = d.charger(fichierListe()).ok();
    benchmark::DoNotOptimize(ok);
    etat.counters["lettres"] = static_cast<double>(d.totalLettres());
  }
}
BENCHMARK(chargementListe)->Unit(benchmark::kMillisecond);

// Half the probes are words of the list, half the same words with one letter changed.
void millionRecherches(benchmark::State& etat) {
  const dictionnaire& d = liste();
  std::vector<std::string> mots;
  for (int n = 2; n <= 15; ++n)
    for (int i = 0; i < d.nombreMots(n); i += 97) {
      std::string m(d.mot(n, i));
      mots.push_back(m);
      m[m.size() / 2] = static_cast<char>('A' + (m[m.size() / 2] - 'A' + 7) % 26);
      mots.push_back(m);
    }
  int64_t trouves = 0;
  for (auto _ : etat) {
    trouves = 0;
    for (size_t k = 0; k < 1000000; ++k) trouves += d.mot_existe(mots[k % mots.size()]);
    benchmark::DoNotOptimize(trouves);
  }
  etat.counters["trouves"] = static_cast<double>(trouves);
}
BENCHMARK(millionRecherches)->Unit(benchmark::kMillisecond);

// 11 letters laid across a side-12 board, every laid letter with neighbours on both other axes.
void placementOnzeLettres(benchmark::State& etat) {
  commun::HorlogeFixe horloge;
  int64_t mots = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    Partie partie(liste(), horloge);
    partie.nouvelle_partie(12, 0, 11);
    plateau& p = partie.plat();
    p.tour = 1;
    // Camp 1's letters on the row above and below the line make cross stretches to try.
    for (int c = 6; c <= 16; ++c) {
      for (int r : {10, 12}) {
        hexagone& h = p.cellule(r, c);
        h.lettre = "ESTRAN"[static_cast<size_t>(c % 6)];
        h.camp = 1;
        h.tour = 0;
        h.nombre = 1;
        --p.cases_libres;
      }
    }
    // An earlier letter of the camp closes the line: the main word is CONSTITUANTS.
    hexagone& s = p.cellule(11, 17);
    s.lettre = 'S';
    s.camp = 1;
    s.tour = 0;
    --p.cases_libres;
    for (char l : std::string("CONSTITUANT")) partie.taper(l);
    etat.ResumeTiming();
    const bool ok = partie.placer(11, 6, 3).ok();
    benchmark::DoNotOptimize(ok);
    mots = static_cast<int64_t>(partie.campCourant().mots.size());
  }
  etat.counters["mots"] = static_cast<double>(mots);
}
BENCHMARK(placementOnzeLettres)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
