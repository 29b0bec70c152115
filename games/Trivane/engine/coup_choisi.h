// The computer's chosen move and how the choice went, kept by the game between the steps of its turn.
#pragma once

#include <cstdint>

namespace trivane {

struct TCoupChoisi {
  bool Trouve = false;
  int Pion = 0;
  int Direction = 0;
  int NbCases = 0;
  int NbLegaux = 0;        // legal moves scored
  int NbMeilleurs = 0;     // of them, those with the best score
  int64_t Meilleur = 0;    // the best score
};

}  // namespace trivane
