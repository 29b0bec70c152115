// Board reset.
#include "engine/plateau.h"

namespace trivane {

TPlateau::TPlateau() { Initialiser(); }

void TPlateau::Initialiser() {
  for (int l = 1; l <= NbLignes; ++l)
    for (int c = 1; c <= NbLignes; ++c) {
      TCase& k = Case(l, c);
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
