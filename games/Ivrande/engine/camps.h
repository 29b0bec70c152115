// Camps: score counters, hands of letters, thinking time and the words found in the turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/plateau.h"

namespace ivrande {

struct bilan {
  uint8_t camp = 0;
  int32_t points = 0;
  int32_t points_ajoutes = 0;
  std::array<int32_t, 7> points_pris{};
  std::array<int32_t, 7> lettres_prises{};
  std::array<int32_t, 7> points_perdus{};
  std::array<int32_t, 7> lettres_perdues{};

  void reinitialiser() {
    const uint8_t c = camp;
    *this = bilan{};
    camp = c;
  }
  bool operator==(const bilan&) const = default;
};

// A found word: its first letter in reading order, its reading direction and its effect.
struct proprietes_mot {
  std::string mot;
  int32_t ligne = 0;
  int32_t colonne = 0;
  uint8_t direction = 0;
  bilan effet;
};

struct joueur {
  uint8_t camp = 0;
  std::array<hexagone, 26> main{};
  bilan bilan_tour;
  bilan bilan_partie;
  double temps = 0;  // days
  std::vector<proprietes_mot> mots;

  // New game: the full hand (63 letters), no score, no time.
  void reinitialiser();
  void debut_de_tour() {
    bilan_tour.reinitialiser();
    mots.clear();
  }
  // The thinking time from `debut_tour` to `maintenant` (milliseconds of the game's clock) added to
  // `temps`.
  void ajouter_temps(int64_t maintenant, int64_t debut_tour) {
    temps += static_cast<double>(maintenant - debut_tour) / 86400000.0;
  }
  bool prendre_lettre(char lettre);
  void rendre_lettre(char lettre);
  int lettresEnMain() const;
};

}  // namespace ivrande
