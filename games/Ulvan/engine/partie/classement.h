// The ranking of the players: points, then cells owned, then the sum of their counts.
#pragma once

#include <array>
#include <string>

#include "engine/partie/etat_partie.h"

namespace ulvan {

struct Classement {
  std::array<int, NB_JOUEURS_MAX> rang{};           // position of each player, 0 = first
  std::array<int, NB_JOUEURS_MAX> ordre{};          // player at each position, -1 for none
  std::array<int, NB_JOUEURS_MAX> jetons{};         // cells owned
  std::array<int, NB_JOUEURS_MAX> points_jetons{};  // sum of their counts
};

// Fully tied players keep their index order.
Classement classer_joueurs(const EtatPartie& etat);

// "mm:ss" of whole seconds.
std::string texteTemps(double secondes);

}  // namespace ulvan
