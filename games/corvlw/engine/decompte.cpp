// The level score count-down.
#include "engine/decompte.h"

namespace corvlw {

// Runs the level's own counters down tick by tick and turns what was removed into points, through
// phases 0 (blocked beasts), 1 (effect), 2 (turns), 3 (totals) and 4 (ended). The amounts counted
// are differences from the values taken at construction, so nothing else may change those counters
// meanwhile. Phases 0 to 2 gather their points in courant_, and the level's scores are written
// only in phase 3.
Decompte::Decompte(niveau& n)
    : n_(n), immobilesDepart_(n.nb_immobiles), effetDepart_(n.effet), toursDepart_(n.nb_tours_restants) {}

void Decompte::tester(int32_t valeur) {
  affiche_ = valeur;
  if (!barreAtteinte_ && valeur >= n_.barre) barreAtteinte_ = true;
}

bool Decompte::pas() {
  if (phase_ == 4) return false;
  ++ticks_;
  if (intervalle_ > 10) --intervalle_;
  switch (phase_) {
    case 0:
      if (n_.nb_immobiles <= 0) {
        phase_ = 1;
        break;
      }
      n_.nb_immobiles -= 1;
      betes_ = immobilesDepart_ - n_.nb_immobiles;
      tester(pointsBetes());
      if (n_.nb_immobiles == 0) {
        courant_ = pointsBetes();
        phase_ = 1;
      }
      break;
    case 1:
      // Taken only when no effect is left to count on entry. A count that reaches the limit tick
      // by tick leaves through the test further down and keeps its turns.
      if (n_.effet <= n_.effet_limite) {
        phase_ = 2;
        // A cursor that ran out of effect forfeits the time bonus.
        if (n_.effet == n_.effet_limite && n_.effet_limite < n_.effetInitial()) n_.nb_tours_restants = 0;
        break;
      }
      n_.effet -= 1;
      effet_ = effetDepart_ - n_.effet;
      tester(pointsEffet() + courant_);
      if (n_.effet == n_.effet_limite) {
        courant_ += pointsEffet();
        phase_ = 2;
      }
      break;
    case 2:
      if (n_.nb_tours_restants <= 0) {
        n_.nb_tours_restants = 0;
        phase_ = 3;
        break;
      }
      // The last step takes whatever is left: 25 turns go to 15, 5, then 0, and all 25 are
      // counted, for 125 points.
      n_.nb_tours_restants = n_.nb_tours_restants < 10 ? 0 : n_.nb_tours_restants - 10;
      tours_ = toursDepart_ - n_.nb_tours_restants;
      tester(pointsTemps() + courant_);
      if (n_.nb_tours_restants == 0) {
        courant_ += pointsTemps();
        phase_ = 3;
      }
      break;
    case 3:
      n_.score_niveau = courant_;
      n_.score_total += courant_;
      courant_ = 0;
      phase_ = 4;
      break;
  }
  return phase_ != 4;
}

int Decompte::jusquAuBout() {
  while (pas()) {
  }
  return ticks_;
}

const char* texteSuiteOuFin(bool barreAtteinte) {
  return barreAtteinte ? "Barre atteinte : NIVEAU SUIVANT." : "Barre non atteinte : FIN DE JEU.";
}

}  // namespace corvlw
