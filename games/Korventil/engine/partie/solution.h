// One complete placement held as a value: main word, square, direction, tiles laid and its jokers' letters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korventil {

// Ten slots of tile numbers, 1-based (index 0 unused), 0 = empty slot.
using SelectionJetons = std::array<uint8_t, 11>;
// One byte per joker tile 1 and 2, 1-based (index 0 unused).
using PaireJokers = std::array<uint8_t, 3>;

class TSolution {
 public:
  TSolution() = default;
  // `jokersUtilises` holds, in either entry, the number (1 or 2) of a joker tile the placement may use, 0
  // otherwise; each such joker t keeps `lettresJokers`[t] as its letter code, the others get 1 (none).
  TSolution(std::string mot, uint8_t colonne, uint8_t ligne, uint8_t direction,
            const SelectionJetons& selection, uint8_t premier, uint8_t dernier,
            const PaireJokers& jokersUtilises, const PaireJokers& lettresJokers);
  // A copy is independent of its original (the copy constructor is the original's CreateCopie).
  TSolution(const TSolution&) = default;
  TSolution& operator=(const TSolution&) = default;

  // Moves each tile of this solution found among `cases` into the slot it occupies here; tiles this
  // solution does not use keep the remaining slots.
  void OrdonnerSelection(SelectionJetons& cases) const;
  // Gives each joker this solution uses its letter code in `lettres`; other entries are left alone.
  void AppliquerJokers(PaireJokers& lettres) const;
  // Sets `marques`[t] to 1 for each joker t this solution uses; other entries are left alone.
  void MarquerJokers(PaireJokers& marques) const;

  std::string Mot;
  uint8_t Colonne = 0;
  uint8_t Ligne = 0;
  uint8_t Direction = 0;  // 1 horizontal, 2 vertical
  SelectionJetons Selection{};
  uint8_t PremierChoisi = 0;
  uint8_t DernierChoisi = 0;
  PaireJokers LettresJokersSolution{0, 1, 1};
};

}  // namespace korventil
