// Benchmarks of the duel: engine ticks on an 80 x 60 board (rounds restarted as they end), and one frame
// of both corridor views. Counters print the ticks and rounds played, so a change of behaviour shows.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fixtures/positions.h"
#include "ui/dessin.h"

using namespace zerd3dw;

namespace {

void BM_TicksGrandPlateau(benchmark::State& state) {
  commun::AleatoireDefaut alea(7);
  Partie partie(alea);
  partie.definirParametres(fixtures::grandPlateau());
  partie.nouvellePartie();
  int64_t ticks = 0;
  int64_t manches = 0;
  for (auto _ : state) {
    if (partie.etat() != Etat::MancheEnCours) {
      // Straight to the next round: the replay is drawing, not part of the tick.
      state.PauseTiming();
      partie.lancerResume();
      while (!partie.pasResume().fini) {
      }
      if (!partie.mancheSuivante()) partie.nouvellePartie();
      ++manches;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(partie.avancer());
    ++ticks;
  }
  state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  state.counters["manches"] = static_cast<double>(manches);
}
BENCHMARK(BM_TicksGrandPlateau);

void BM_ImageDesDeuxVues(benchmark::State& state) {
  commun::AleatoireDefaut alea(11);
  Partie partie(alea);
  fixtures::partieEnCours(partie, 6);
  QImage image(LARGEUR_ECRAN, HAUTEUR_ECRAN, QImage::Format_RGB32);
  image.fill(Qt::black);
  for (auto _ : state) {
    QPainter peintre(&image);
    for (int p = 0; p < 2; ++p) dessinerVue(peintre, partie, p, alea);
    dessinerDistance(peintre, partie.distance());
  }
  int murs = 0;
  for (int p = 0; p < 2; ++p)
    for (int u = 0; u <= 200; u += 8)
      for (int v = 0; v <= 200; v += 8) murs += image.pixelColor(pointVue(p, u, v)) != QColor(Qt::black);
  state.counters["points_non_noirs"] = murs;
}
BENCHMARK(BM_ImageDesDeuxVues);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
