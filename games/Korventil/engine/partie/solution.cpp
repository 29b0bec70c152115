// A placement's copy, slot ordering and joker letters.
#include "engine/partie/solution.h"

#include <utility>

namespace korventil {

TSolution::TSolution(std::string mot, uint8_t colonne, uint8_t ligne, uint8_t direction,
                     const SelectionJetons& selection, uint8_t premier, uint8_t dernier,
                     const PaireJokers& jokersUtilises, const PaireJokers& lettresJokers)
    : Mot(std::move(mot)),
      Colonne(colonne),
      Ligne(ligne),
      Direction(direction),
      Selection(selection),
      PremierChoisi(premier),
      DernierChoisi(dernier) {
  for (int k = 1; k <= 2; ++k) {
    const uint8_t t = jokersUtilises[k];
    // The letter is stored by joker number, not by entry: {0, 2, 0} fills entry 2. The test also
    // keeps the index in range.
    if (t == 1 || t == 2) LettresJokersSolution[t] = lettresJokers[t];
  }
}

// Swapping only reorders `cases`, so no tile is lost. If slot 1 here holds tile 9 and `cases`
// starts 5, 9, it becomes 9, 5.
void TSolution::OrdonnerSelection(SelectionJetons& cases) const {
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j)
      if (i != j && Selection[i] > 0 && cases[j] == Selection[i]) std::swap(cases[i], cases[j]);
}

void TSolution::AppliquerJokers(PaireJokers& lettres) const {
  // Code 1 means no letter, so only codes above 1 mark a joker as used.
  for (int t = 1; t <= 2; ++t)
    if (LettresJokersSolution[t] > 1) lettres[t] = LettresJokersSolution[t];
}

void TSolution::MarquerJokers(PaireJokers& marques) const {
  for (int t = 1; t <= 2; ++t)
    if (LettresJokersSolution[t] > 1) marques[t] = 1;
}

}  // namespace korventil
