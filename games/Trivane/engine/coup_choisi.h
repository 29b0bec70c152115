// The computer's chosen move and how the choice went, kept by the game between the steps of its turn.
#pragma once

#include <cstdint>

namespace trivane {

struct TCoupChoisi {
  bool trouve = false;
  int pion = 0;
  int direction = 0;
  int nbCases = 0;
  int nbLegaux = 0;      // legal moves scored
  int nbMeilleurs = 0;   // of them, those with the best score
  int64_t meilleur = 0;  // the best score
};

}  // namespace trivane
