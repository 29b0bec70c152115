// Time of the best-placement search on the full French list: a turn-1 rack, mid-game positions, racks
// with one and two jokers. Each run reports the solutions counted, the distinct placements (start
// square, direction and word with its jokers in lower case; a one-tile play once) and the time per
// thousand distinct placements, which the size of the list hardly moves.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "bench/bench_commun.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/recherche_pose.h"
#include "fixtures/positions_recherche.h"

using namespace korventil;

namespace {

// Distinct placements of the list: the key's position and word, or for one tile its square and letter.
int compterDistinctes(const TPartie& partie, const TListeSolutions& liste) {
  std::set<std::string> vues;
  for (int i = 0; i < liste.nombre(); ++i) {
    const std::string cle(liste.texte(i));
    const size_t finNombres = cle.find(';');
    const TSolution& solution = liste.Solution(i);
    if (solution.DernierChoisi != 1) {
      vues.insert(cle.substr(finNombres + 1));
      continue;
    }
    // The played letter sits after the board letters that precede the square.
    const int dx = pasColonne(solution.Direction), dy = pasLigne(solution.Direction);
    size_t avant = 0;
    for (int c = solution.Colonne - dx, l = solution.Ligne - dy; DansPlateau(c, l) && partie.Plateau[c][l];
         c -= dx, l -= dy)
      ++avant;
    const std::string mot = cle.substr(cle.find(';', finNombres + 1) + 1);
    vues.insert("1:" + std::to_string(solution.Colonne) + "," + std::to_string(solution.Ligne) + ":" +
                mot.substr(avant, 1));
  }
  return static_cast<int>(vues.size());
}

void rechercher(benchmark::State& etat, std::string_view position, const char* tirage) {
  const TDico& dico = positions::dicoComplet();
  if (!dico.Charge()) {
    etat.SkipWithError(dico.chargement().erreur().c_str());
    return;
  }
  static TRecherchePose recherche(dico);
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea, &dico);
  partie.TypeTirage = 1;
  const commun::Resultat chargement = positions::charger(partie, position, tirage);
  if (!chargement) {
    etat.SkipWithError(chargement.erreur().c_str());
    return;
  }
  TListeSolutions liste;
  const int solutions = bench::chronometrerRecherche(etat, recherche, partie, liste);
  const int distinctes = compterDistinctes(partie, liste);
  etat.counters["distinctes"] = distinctes;
  // Milliseconds per thousand distinct placements: the inverse of the rate of millions of them (the
  // library prints an inverted rate with an "s" after it; the figure is in milliseconds).
  etat.counters["ms/1000"] =
      benchmark::Counter(static_cast<double>(distinctes) / 1e6,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  etat.counters["sol/s"] = benchmark::Counter(
      static_cast<double>(solutions) * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}

// Building the search (its prefix tree), once per program run.
void construireRecherche(benchmark::State& etat) {
  const TDico& dico = positions::dicoComplet();
  for (auto _ : etat) {
    TRecherchePose recherche(dico);
    benchmark::DoNotOptimize(recherche.arbre().nombreNoeuds());
  }
}

// What the program waits for at start before the first search: the list and its index read from
// their files, then the search built.
void demarrer(benchmark::State& etat) {
  for (auto _ : etat) {
    const TDico dico(Edition::francaise(), donnees::LETTRES_PAR_LONGUEUR, DOSSIER_BIN "/Korventil");
    if (!dico.Charge()) {
      etat.SkipWithError(dico.chargement().erreur().c_str());
      return;
    }
    TRecherchePose recherche(dico);
    benchmark::DoNotOptimize(recherche.arbre().nombreNoeuds());
  }
}

// The hashed anagram classes, built only for the scan that writes the journal.
void construireIndex(benchmark::State& etat) {
  const TDico& dico = positions::dicoComplet();
  for (auto _ : etat) {
    const TIndexAnagrammes index(dico);
    benchmark::DoNotOptimize(index.nombreClasses());
  }
}

// Building the prefix tree of the search, with its size.
void construireArbre(benchmark::State& etat) {
  const TDico& dico = positions::dicoComplet();
  size_t noeuds = 0, octets = 0;
  for (auto _ : etat) {
    const TArbreMots arbre(dico);
    noeuds = arbre.nombreNoeuds();
    octets = arbre.octets();
    benchmark::DoNotOptimize(noeuds);
  }
  etat.counters["noeuds"] = static_cast<double>(noeuds);
  etat.counters["Mo"] = static_cast<double>(octets) / (1024.0 * 1024.0);
}

}  // namespace

BENCHMARK(construireArbre)->Unit(benchmark::kMillisecond);
BENCHMARK(construireRecherche)->Unit(benchmark::kMillisecond);
BENCHMARK(demarrer)->Unit(benchmark::kMillisecond);
BENCHMARK(construireIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_ESARINT, positions::DEBUT, "ESARINT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu1, positions::MILIEU_1, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2, positions::MILIEU_2, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_un_joker, positions::DEBUT, "ESA?INT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2_un_joker, positions::MILIEU_2, "RE?SONT")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, tour1_deux_jokers, positions::DEBUT, "??ELMTU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu1_deux_jokers, positions::MILIEU_1, "??ELMTU")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu2_deux_jokers, positions::MILIEU_2, "??ERSTA")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu3_deux_jokers, positions::MILIEU_3, "??AEINS")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu4_deux_jokers, positions::MILIEU_4, "??ELORS")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu5_deux_jokers, positions::MILIEU_5, "??EIRTU")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
