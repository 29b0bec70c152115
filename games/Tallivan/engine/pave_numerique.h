// The proposed-draw keypad: six tiles within the pool's limits, then three digits of a target
// from 101 to 999.
#pragma once

#include <array>
#include <cstdint>

#include "engine/tirage.h"

namespace tallivan {

class PaveNumerique {
 public:
  static constexpr int NB_TOUCHES = 15;  // tags 0 to 14: 0 to 10, then 25, 50, 75, 100

  // Starts an empty entry on the search state's tiles and target.
  PaveNumerique(std::array<int64_t, NB_PLAQUES>& plaques, int64_t& cible, AffichagePlaques& affichage);

  static int64_t valeurTouche(int tag) { return tag <= 10 ? tag : (tag - 10) * 25; }
  // The key of a typed character (either case), -1 when none; Backspace is handled apart.
  static int toucheDeCaractere(char caractere);

  // False when the button is disabled (nothing happens then).
  bool entrer(int tag);
  bool retour();
  bool toucheActive(int tag) const;
  bool retourActif() const { return nb_plaques_ > 0; }
  // The third digit has been entered.
  bool termine() const { return nb_chiffres_ == 3; }
  int nb_plaques() const { return nb_plaques_; }
  int nb_chiffres() const { return nb_chiffres_; }

 private:
  std::array<int64_t, NB_PLAQUES>& plaques_;
  int64_t& cible_;
  AffichagePlaques& affichage_;
  int nb_plaques_ = 0;
  int nb_chiffres_ = 0;
  std::array<int, NB_TOUCHES> utilisations_{};
  std::array<int, NB_PLAQUES> tagPlaque_{};
};

}  // namespace tallivan
