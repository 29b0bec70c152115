// Time of the best-placement search on the full Creole list with two jokers on the rack (841 letter
// pairs each time a combination holds both): on turn 1 and on a mid-game board. Each run reports the
// solutions counted and the placements listed, so that a change of behaviour shows beside the time.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "../fixtures/positions_recherche.h"
#include "bench/bench_commun.h"
#include "core/aleatoire.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/recherche/recherche_pose.h"
#include "mirelvana_donnees.h"

using namespace korventil;

namespace {

const TDico& dico() {
  static const TDico d(Edition::creole(), mirelvana::donnees::LETTRES_PAR_LONGUEUR, DOSSIER_BIN "/Mirelvana");
  return d;
}

// `position` with its rack replaced by `tirage`, a display text ('?' a joker).
void rechercher(benchmark::State& etat, std::string_view position, std::string_view tirage) {
  if (!dico().Charge()) {
    etat.SkipWithError(dico().chargement().erreur().c_str());
    return;
  }
  static TRecherchePose recherche(dico());
  commun::AleatoireScripte alea;
  TPartie partie(Edition::creole(), alea, &dico());
  partie.TypeTirage = 1;
  std::string texte(position);
  const size_t debutChevalet = texte.find(' ') + 1;
  texte.replace(debutChevalet, texte.find(' ', debutChevalet) - debutChevalet, AffichageVersCodes(tirage));
  const commun::Resultat chargement = partie.chargerTexte(texte);
  if (!chargement) {
    etat.SkipWithError(chargement.erreur().c_str());
    return;
  }
  TListeSolutions liste;
  bench::chronometrerRecherche(etat, recherche, partie, liste);
}

void construireRecherche(benchmark::State& etat) {
  for (auto _ : etat) {
    TRecherchePose recherche(dico());
    benchmark::DoNotOptimize(recherche.arbre().nombreNoeuds());
  }
}
BENCHMARK(construireRecherche)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(rechercher, tour1_deux_jokers, mirelvana::positions::DEBUT, "??ANEnSK")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu_deux_jokers, mirelvana::positions::MILIEU, "??AESTR")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rechercher, milieu_un_joker, mirelvana::positions::MILIEU, "?AChESTR")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
