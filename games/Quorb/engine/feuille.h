// The score sheet: state and score of each category, and the totals with the bonus.
#pragma once

#include <array>
#include <cstdint>

#include "engine/combinaisons.h"

namespace quorb {

// Free: not yet used; offered: allowed by the dice of the choice; kept: chosen with its score;
// scratched: chosen while not offered, worth 0 for good.
enum class EtatCombinaison { Libre, Proposee, Gardee, Barree };

class Feuille {
 public:
  Feuille() { vider(); }

  // Every category free at 0.
  void vider();

  // Offers each free category that the dice allow, with its score. Kept and scratched ones stay.
  void proposer(const Des& des);

  // Writes the choice into `code`: kept with its offered score, or scratched at 0 when it was not
  // offered; every other offer is withdrawn. False (and nothing changes) for a category already
  // used or a code out of range.
  bool marquerChoix(int code);

  EtatCombinaison etat(int code) const { return etats_[code]; }
  // The score shown in the category: the offered or kept score, else 0.
  int32_t score(int code) const { return scores_[code]; }
  // The thirteen scores as the records see them (offers not counted).
  Scores valeurs() const;

  int32_t totalGauche() const;
  int32_t bonus() const { return totalGauche() >= SEUIL_BONUS ? BONUS : 0; }
  int32_t cumulGauche() const { return totalGauche() + bonus(); }
  int32_t cumulDroite() const;
  int32_t total() const { return cumulGauche() + cumulDroite(); }

 private:
  std::array<EtatCombinaison, NB_COMBINAISONS> etats_{};
  Scores scores_{};
};

}  // namespace quorb
