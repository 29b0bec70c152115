// Board reset.
#include "engine/plateau.h"

namespace trivane {

// Construction runs the same reset as later set-ups: cells get their own coordinates, and the
// state stays game over until a caller changes it.
TPlateau::TPlateau() { Initialiser(); }

void TPlateau::Initialiser() {
  for (int l = 1; l <= NB_LIGNES; ++l)
    for (int c = 1; c <= NB_LIGNES; ++c) {
      TCase& k = caseEn(l, c);
      k.Ligne = static_cast<uint8_t>(l);
      k.Colonne = static_cast<uint8_t>(c);
      k.RemettreAZero();
    }
  DirectionCoup = 1;
  EquipeCourante = 0;
  PionSelectionne = 0;
  Etat = PartieFinie;
  NumeroCoup = 1;
  Modifie = false;
}

}  // namespace trivane
