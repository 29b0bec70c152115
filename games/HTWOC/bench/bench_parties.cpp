// Soak of the turn engine: 1,000 seeded all-computer games per edition and building rule, with what a
// property game must never lose checked after every turn (fixtures/controle_partie.h: money against
// the bank's ledger, bankrupt players, buildings, pot, owners, jail cards, the Occitan stock) and
// save -> load -> save identical; a game at the turn cap must be blocked. The counts per edition and
// rule are printed beside the time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "fixtures/parties_automates.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

constexpr int NB_PARTIES = 1000;
constexpr int PLAFOND = 5000;

void parties(benchmark::State& state, const Edition& edition, bool limitees) {
  BilanParties bilan;
  double secondes = 0;
  for (auto _ : state) {
    bilan = {};
    const auto debut = std::chrono::steady_clock::now();
    for (uint32_t graine = 1; graine <= NB_PARTIES; ++graine)
      jouerPartie(edition, limitees, graine, PLAFOND, bilan);
    secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  }
  state.counters["ms_par_partie"] = secondes * 1000.0 / NB_PARTIES;
  state.counters["parties"] = bilan.parties;
  state.counters["tours"] = static_cast<double>(bilan.tours);
  state.counters["plafonnees"] = bilan.plafonnees;
  state.counters["violations"] = bilan.violations;
  if (bilan.violations) state.SkipWithError(bilan.premiereViolation.c_str());
}

}  // namespace

BENCHMARK_CAPTURE(parties, occitan_libre, Edition::occitane(), false)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(parties, occitan_limite, Edition::occitane(), true)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(parties, francais_libre, Edition::francaise(), false)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(parties, francais_limite, Edition::francaise(), true)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

BENCHMARK_MAIN();
