// The level score count-down: blocked beasts (1000 each), effect left above the limit (100 per
// unit) and turns left (5 each, by tens) move one step per tick into the level score, which is
// tested against the bar while something is counted.
#pragma once

#include <cstdint>

#include "engine/niveau.h"

namespace corvlw {

inline constexpr int POINTS_BETE = 1000;
inline constexpr int POINTS_EFFET = 100;
inline constexpr int POINTS_TOUR = 5;

class Decompte {
 public:
  // Remembers the counters as they are when the score window shows.
  explicit Decompte(niveau& n);

  // One tick; false once the count-down has ended (phase 4).
  bool pas();
  // Runs to the end; the number of ticks taken.
  int jusquAuBout();

  int phase() const { return phase_; }
  bool termine() const { return phase_ == 4; }
  bool barreAtteinte() const { return barreAtteinte_; }
  // The timer's interval for the next tick: 100 ms, one less per tick down to 10.
  int intervalleMs() const { return intervalle_; }
  int ticks() const { return ticks_; }

  // What the rows show: counts and their points, and the running level score.
  int betesComptees() const { return betes_; }
  int effetCompte() const { return effet_; }
  int toursComptes() const { return tours_; }
  int32_t pointsBetes() const { return betes_ * POINTS_BETE; }
  int32_t pointsEffet() const { return effet_ * POINTS_EFFET; }
  int32_t pointsTemps() const { return tours_ * POINTS_TOUR; }
  int32_t scoreNiveauAffiche() const { return affiche_; }

 private:
  void tester(int32_t valeur);

  niveau& n_;
  int phase_ = 0;
  int ticks_ = 0;
  int intervalle_ = 100;
  bool barreAtteinte_ = false;
  int32_t immobilesDepart_, effetDepart_, toursDepart_;
  int betes_ = 0, effet_ = 0, tours_ = 0;
  int32_t courant_ = 0;  // the running level score, between phases
  int32_t affiche_ = 0;
};

// "Barre atteinte : NIVEAU SUIVANT." or "Barre non atteinte : FIN DE JEU."
const char* texteSuiteOuFin(bool barreAtteinte);

}  // namespace corvlw
