// Small levels for the engine tests, drawn on a board of walls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/niveau.h"

namespace corvlw::essai {

// `rangees` are drawn from the top-left corner; the rest of the board is wall.
inline niveau petitNiveau(const std::vector<std::string>& rangees, int n = 1) {
  std::string plateau;
  for (int y = 0; y < HAUTEUR; ++y) {
    std::string ligne(LARGEUR, '#');
    if (y < static_cast<int>(rangees.size()))
      ligne.replace(0, rangees[static_cast<size_t>(y)].size(), rangees[static_cast<size_t>(y)]);
    plateau += ligne + "\n";
  }
  niveau nv;
  if (!lireDessin(nv, plateau)) ADD_FAILURE() << "dessin refusé :\n" << plateau;
  nv.nb_a_immobiliser = n;
  nv.nb_max_tours = nv.nb_tours_restants = 1000;
  nv.effet = nv.effetInitial();
  init_tour_niveau(nv);
  return nv;
}

}  // namespace corvlw::essai
