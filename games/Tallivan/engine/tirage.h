// Which tiles are shown, and the random draw: six tiles taken one per second from the pool while
// the three digit wheels of the target turn, slow down and stop.
#pragma once

#include <array>
#include <cstdint>

#include "core/aleatoire.h"
#include "engine/plaques.h"

namespace tallivan {

struct AffichagePlaques {
  std::array<uint8_t, NB_PLAQUES> plaque_cachee{1, 1, 1, 1, 1, 1};
  std::array<int, NB_PLAQUES> choix_reserve{};
  std::array<uint8_t, TAILLE_RESERVE> reserve_utilisee{};
  uint8_t type_tirage = 0;  // 1 drawn at random, 2 proposed

  void reinitialiser();
};

// The animation, advanced by the window's 50 ms timer.
struct animation_tirage {
  static constexpr uint32_t PERIODE = 50;
  std::array<uint32_t, 3> croissance{};  // percent, 110 to 159
  std::array<uint32_t, 3> intervalle{};  // ms
  std::array<uint32_t, 3> depart{};      // ms
  uint32_t ecoule = 0;

  struct Evenement {
    int plaqueFixee = -1;  // tile fixed by this step, -1 for none
    bool cibleChangee = false;
    bool fini = false;
  };

  void demarrer(commun::Aleatoire& alea);
  bool roueArretee(int roue) const;
  // One tick: `plaques` and `cible` are the search state's, changed in place.
  Evenement avancer(std::array<int64_t, NB_PLAQUES>& plaques, int64_t& cible, AffichagePlaques& affichage,
                    commun::Aleatoire& alea);
};

// One step of a wheel (0 hundreds, 1 tens, 2 units) of the target.
int64_t tournerRoue(int64_t cible, int roue);

}  // namespace tallivan
