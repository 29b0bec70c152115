/*
 * Draws come either from a 32-bit state scaled by multiplication or from a queue of preset values.
 */
#include "aleatoire.h"

#include <chrono>

namespace commun {

int AleatoireDefaut::Random(int n) {
  // The state advances even when n <= 0, so such a call still shifts the later draws.
  graine_ = graine_ * 134775813u + 1u;
  if (n <= 0) return 0;
  return static_cast<int>((static_cast<uint64_t>(graine_) * static_cast<uint32_t>(n)) >> 32);
}

void AleatoireDefaut::Randomize() {
  using namespace std::chrono;
  graine_ =
      static_cast<uint32_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

int AleatoireScripte::Random(int n) {
  ++appels_;
  if (suite_.empty() || n <= 0) return 0;
  const int v = suite_.front();
  suite_.pop_front();
  // The second modulo folds negatives into range: v = -1 with n = 6 gives -1, then 5.
  return ((v % n) + n) % n;
}

}  // namespace commun
