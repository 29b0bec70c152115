// Benchmarks of the computer player (the race heuristics of the fixtures): one choice on fixed positions, and
// whole computer races. Counters print the legal moves scored and the moves played, so a change of behaviour
// shows.
#include <benchmark/benchmark.h>

#include "core/aleatoire.h"
#include "engine/choix.h"
#include "engine/partie.h"
#include "fixtures/course.h"

using namespace trivane;

namespace {

TPartie nouvellePartie(commun::Aleatoire& alea, int nb) {
  TPartie partie(alea);
  partie.NbJoueurs = nb;
  partie.DemarrerPartie();
  for (int t = 1; t <= nb; ++t) {
    partie.joueur(t).EstAutomate = true;
    fixtures::appliquerHeuristiquesDeCourse(partie.joueur(t));
  }
  return partie;
}

// Times one choice of the current team, and reports how many legal moves it weighed.
void mesurerChoix(benchmark::State& state, TPartie& partie, commun::Aleatoire& alea) {
  int legaux = 0;
  for (auto _ : state) {
    const TCoupChoisi c = ChoisirCoup(partie, alea);
    legaux = c.nbLegaux;
    benchmark::DoNotOptimize(c);
  }
  state.counters["coups_legaux"] = legaux;
}

void BM_ChoisirCoupDebut(benchmark::State& state) {
  commun::AleatoireDefaut alea(7);
  TPartie partie = nouvellePartie(alea, static_cast<int>(state.range(0)));
  mesurerChoix(state, partie, alea);
}
BENCHMARK(BM_ChoisirCoupDebut)->Arg(2)->Arg(3);

// One choice on the middle-game boards of the fixtures (argument: team count).
void BM_ChoisirCoupMilieu(benchmark::State& state) {
  commun::AleatoireDefaut alea(7);
  TPartie partie(alea);
  const bool trois = state.range(0) == 3;
  if (!partie.chargerPosition(trois ? fixtures::POSITION_MILIEU_TROIS_EQUIPES
                                    : fixtures::POSITION_MILIEU_DEUX_EQUIPES)) {
    state.SkipWithError("position illisible");
    return;
  }
  for (int t = 1; t <= partie.NbJoueurs; ++t) fixtures::appliquerHeuristiquesDeCourse(partie.joueur(t));
  mesurerChoix(state, partie, alea);
}
BENCHMARK(BM_ChoisirCoupMilieu)->Arg(2)->Arg(3);

void BM_CourseEntreAutomates(benchmark::State& state) {
  int coups = 0;
  for (auto _ : state) {
    commun::AleatoireDefaut alea(2024);
    TPartie partie = nouvellePartie(alea, static_cast<int>(state.range(0)));
    coups = 0;
    while (!partie.terminee() && coups < 5000) {
      const TCoupChoisi c = ChoisirCoup(partie, alea);
      if (c.trouve)
        partie.jouerCoupAnnonce(c.pion, c.direction, c.nbCases);
      else
        partie.passerTour();
      ++coups;
    }
  }
  state.counters["coups_joues"] = coups;
}
BENCHMARK(BM_CourseEntreAutomates)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
