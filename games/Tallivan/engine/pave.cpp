// The keypad's rules: what each key enters, takes back and enables.
#include "engine/pave.h"

#include <cctype>

namespace tallivan {

// Enters a problem key by key, the tiles first and then the three digits of the target, straight
// into the variables it is given. Two counters tell which phase is on, and every entry passes
// through touche_active, so the keys shown as enabled and those accepted follow one rule.
pave_numerique::pave_numerique(std::array<int64_t, NB_PLAQUES>& plaques, int64_t& cible, affichage_plaques& aff)
    : plaques_(plaques), cible_(cible), affichage_(aff) {}

int pave_numerique::touche_de_caractere(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because std::toupper is undefined for negative char values. The -1 for an
  // unknown character is refused by touche_active.
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'D':
    case 'X': return 10;
    case 'V': return 11;
    case 'L': return 12;
    case 'S': return 13;
    case 'C': return 14;
    default: return -1;
  }
}

bool pave_numerique::touche_active(int tag) const {
  if (tag < 0 || tag >= NB_TOUCHES) return false;
  if (nb_plaques_ < NB_PLAQUES) {
    if (tag == 0) return false;
    // Keys 1 to 10 can each be used twice, the higher ones once.
    return utilisations_[static_cast<size_t>(tag)] < (tag <= 10 ? 2 : 1);
  }
  if (nb_chiffres_ >= 3) return false;
  if (tag >= 1 && tag <= 9) return true;
  if (tag != 0) return false;
  // 0 needs a first digit, and may not make 100.
  return nb_chiffres_ >= 1 && !(nb_chiffres_ == 2 && cible_ / 10 == 10);
}

bool pave_numerique::entrer(int tag) {
  if (!touche_active(tag)) return false;
  if (nb_plaques_ < NB_PLAQUES) {
    const size_t i = static_cast<size_t>(nb_plaques_);
    plaques_[i] = valeur_touche(tag);
    affichage_.plaque_cachee[i] = 0;
    tag_plaque_[i] = tag;
    ++nb_plaques_;
    ++utilisations_[static_cast<size_t>(tag)];
    // The last tile opens the digit phase with a clean target.
    if (nb_plaques_ == NB_PLAQUES) cible_ = 0;
    return true;
  }
  const int64_t d = tag;
  // Each digit goes to its final place: 9, 5, 2 give 900, 950, 952.
  if (nb_chiffres_ == 0)
    cible_ = cible_ % 100 + 100 * d;
  else if (nb_chiffres_ == 1)
    cible_ = cible_ / 100 * 100 + 10 * d + cible_ % 10;
  else
    cible_ = cible_ / 10 * 10 + d;
  ++nb_chiffres_;
  return true;
}

bool pave_numerique::retour() {
  if (!retour_actif() || termine()) return false;
  if (nb_chiffres_ > 0) {
    --nb_chiffres_;
    cible_ = nb_chiffres_ == 0 ? 0 : cible_ / 100 * 100;
    return true;
  }
  --nb_plaques_;
  const size_t i = static_cast<size_t>(nb_plaques_);
  affichage_.plaque_cachee[i] = 1;
  plaques_[i] = 0;
  // The remembered key gets its use back and can be pressed again.
  --utilisations_[static_cast<size_t>(tag_plaque_[i])];
  return true;
}

}  // namespace tallivan
