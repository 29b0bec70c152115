// The board: 121 cell objects (91 of them on the hexagon) and the state of the move in progress.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/case.h"
#include "engine/constantes.h"

namespace trivane {

enum EtatPlateau : int { PartieFinie = 0, ChoisirPion = 1, ChoisirDestination = 2 };

class TPlateau {
 public:
  TPlateau();

  int DirectionCoup = 1;    // 1..6, direction of the move being tested or made
  int EquipeCourante = 0;   // team to play
  int PionSelectionne = 0;  // pawn of the team to play chosen for the move, 0 for none
  int Etat = PartieFinie;   // 0 game over (or computer thinking), 1 choose a pawn, 2 choose the target
  int32_t NumeroCoup = 1;
  bool Modifie = false;  // a pawn has left the board since this was last cleared

  TCase& caseEn(int ligne, int colonne) {
    return Cases[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
  }
  const TCase& caseEn(int ligne, int colonne) const {
    return Cases[static_cast<size_t>(ligne)][static_cast<size_t>(colonne)];
  }

  // Empties all 121 cells and resets the move state (team to play 0, counter 1).
  void Initialiser();

 private:
  std::array<std::array<TCase, 12>, 12> Cases;  // [1..11][1..11]
};

}  // namespace trivane
