// Score sheet rules: offers, choices and totals.
#include "engine/feuille.h"

namespace quorb {

// Keeps two parallel arrays, state and score, that change together for each category. A turn calls
// proposer() once the dice are final, then marquerChoix(), which uses up one category and frees
// the other offers for the next turn. Totals go through valeurs(), so a pending offer can be
// displayed without counting.
void Feuille::vider() {
  etats_.fill(EtatCombinaison::Libre);
  scores_.fill(0);
}

void Feuille::proposer(const Des& des) {
  for (int c = 0; c < NB_COMBINAISONS; ++c) {
    // A category already offered is skipped as well, so new dice change its score only after a
    // choice has withdrawn the offer.
    if (etats_[c] != EtatCombinaison::Libre || !combinaisonPermise(c, des)) continue;
    etats_[c] = EtatCombinaison::Proposee;
    scores_[c] = scoreCombinaison(c, des);
  }
}

bool Feuille::marquerChoix(int code) {
  if (code < 0 || code >= NB_COMBINAISONS) return false;
  if (etats_[code] == EtatCombinaison::Gardee || etats_[code] == EtatCombinaison::Barree) return false;
  for (int c = 0; c < NB_COMBINAISONS; ++c) {
    if (c == code) {
      if (etats_[c] == EtatCombinaison::Proposee) {
        etats_[c] = EtatCombinaison::Gardee;
      } else {
        etats_[c] = EtatCombinaison::Barree;
        scores_[c] = 0;
      }
    } else if (etats_[c] == EtatCombinaison::Proposee) {
      etats_[c] = EtatCombinaison::Libre;
      scores_[c] = 0;
    }
  }
  return true;
}

Scores Feuille::valeurs() const {
  Scores v{};
  // An offered category holds a nonzero score in scores_, so the state has to be checked here.
  for (int c = 0; c < NB_COMBINAISONS; ++c) v[c] = etats_[c] == EtatCombinaison::Gardee ? scores_[c] : 0;
  return v;
}

int32_t Feuille::totalGauche() const {
  const auto v = valeurs();
  int32_t s = 0;
  for (int c = TotalDes1; c <= TotalDes6; ++c) s += v[c];
  return s;
}

int32_t Feuille::cumulDroite() const {
  const auto v = valeurs();
  int32_t s = 0;
  for (int c = Full; c <= GrandeSuite; ++c) s += v[c];
  return s;
}

}  // namespace quorb
