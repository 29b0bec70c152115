// The keypad's rules: what each key enters, takes back and enables.
#include "engine/pave_numerique.h"

#include <cctype>

namespace tallivan {

// Drives the typing of a proposed problem: tiles until all are set, then a target from 101 to 999.
// The keypad writes into the problem and its display while keeping its own counts of tiles, digits
// and key uses. Entering and taking back must therefore go through it, or those counts no longer
// match the problem.
PaveNumerique::PaveNumerique(std::array<int64_t, NB_PLAQUES>& plaques, int64_t& cible, AffichagePlaques& aff)
    : plaques_(plaques), cible_(cible), affichage_(aff) {}

int PaveNumerique::toucheDeCaractere(char caractere) {
  if (caractere >= '0' && caractere <= '9') return caractere - '0';
  switch (std::toupper(static_cast<unsigned char>(caractere))) {
    case 'D':
    case 'X':
      return 10;
    case 'V':
      return 11;
    case 'L':
      return 12;
    case 'S':
      return 13;
    case 'C':
      return 14;
    default:
      return -1;
  }
}

bool PaveNumerique::toucheActive(int tag) const {
  if (tag < 0 || tag >= NB_TOUCHES) return false;
  if (nb_plaques_ < NB_PLAQUES) {
    if (tag == 0) return false;
    // A key is spent after two uses up to tag 10 and after one above it.
    return utilisations_[static_cast<size_t>(tag)] < (tag <= 10 ? 2 : 1);
  }
  if (nb_chiffres_ >= 3) return false;
  // A first digit of 1 to 9 keeps the target at three digits.
  if (tag >= 1 && tag <= 9) return true;
  if (tag != 0) return false;
  // 0 needs a first digit, and may not make 100.
  return nb_chiffres_ >= 1 && !(nb_chiffres_ == 2 && cible_ / 10 == 10);
}

bool PaveNumerique::entrer(int tag) {
  if (!toucheActive(tag)) return false;
  if (nb_plaques_ < NB_PLAQUES) {
    const size_t i = static_cast<size_t>(nb_plaques_);
    plaques_[i] = valeurTouche(tag);
    affichage_.plaque_cachee[i] = 0;
    tagPlaque_[i] = tag;
    ++nb_plaques_;
    ++utilisations_[static_cast<size_t>(tag)];
    if (nb_plaques_ == NB_PLAQUES) cible_ = 0;
    return true;
  }
  const int64_t d = tag;
  // The digits fill hundreds, tens and units in turn, so 2, 8, 4 pass through 200 and 280 to 284.
  if (nb_chiffres_ == 0)
    cible_ = cible_ % 100 + 100 * d;
  else if (nb_chiffres_ == 1)
    cible_ = cible_ / 100 * 100 + 10 * d + cible_ % 10;
  else
    cible_ = cible_ / 10 * 10 + d;
  ++nb_chiffres_;
  return true;
}

bool PaveNumerique::retour() {
  if (!retourActif() || termine()) return false;
  if (nb_chiffres_ > 0) {
    --nb_chiffres_;
    // Taking back the second digit turns 280 into 200; taking back the first leaves 0.
    cible_ = nb_chiffres_ == 0 ? 0 : cible_ / 100 * 100;
    return true;
  }
  // Lowered first, so it becomes the index of the last tile entered, which is hidden and emptied.
  --nb_plaques_;
  const size_t i = static_cast<size_t>(nb_plaques_);
  affichage_.plaque_cachee[i] = 1;
  plaques_[i] = 0;
  --utilisations_[static_cast<size_t>(tagPlaque_[i])];
  return true;
}

}  // namespace tallivan
