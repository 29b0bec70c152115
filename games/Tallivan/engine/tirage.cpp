// The random draw: tiles from the pool and the target's slowing wheels.
#include "engine/tirage.h"

namespace tallivan {

// Draws six tiles and spins the target's three digits in steps of 50 ms. `demarrer` picks each
// wheel's start, interval and growth, then `avancer` runs once per tick until its event says
// `fini`. This reset must come before a new draw, because `avancer` marks pool tiles as used and
// never frees them.
void AffichagePlaques::reinitialiser() {
  plaque_cachee.fill(1);
  choix_reserve.fill(0);
  reserve_utilisee.fill(0);
}

void animation_tirage::demarrer(commun::Aleatoire& alea) {
  for (uint32_t w = 0; w < 3; ++w) {
    depart[w] = static_cast<uint32_t>(alea.Random(300)) + w * 1000;
    croissance[w] = static_cast<uint32_t>(alea.Random(50)) + 110;
    intervalle[w] = static_cast<uint32_t>(alea.Random(100)) + 50;
  }
  ecoule = 0;
}

// Stopped once the next lengthening would be a second or more: at 150 percent, an interval of 1999
// still turns (999) and 2000 does not (1000).
bool animation_tirage::roueArretee(int roue) const {
  return intervalle[static_cast<size_t>(roue)] * (croissance[static_cast<size_t>(roue)] - 100) / 100 >= 1000;
}

// Digits turn without carrying: tens take 195 to 105, and hundreds skip 0, taking 950 to 150. A
// turn landing on 100 is repeated once, so units take 109 to 101.
int64_t tournerRoue(int64_t cible, int roue) {
  for (int fois = 0; fois < 2; ++fois) {
    if (roue == 0) {
      cible += 100;
      if ((cible / 100) % 10 == 0) cible += 100;
      if (cible >= 1000) cible -= 1000;
    } else if (roue == 1) {
      cible += 10;
      if ((cible / 10) % 10 == 0) cible -= 100;
    } else {
      cible += 1;
      if (cible % 10 == 0) cible -= 10;
    }
    if (cible != 100) break;
  }
  return cible;
}

animation_tirage::Evenement animation_tirage::avancer(std::array<int64_t, NB_PLAQUES>& plaques,
                                                      int64_t& cible, AffichagePlaques& aff,
                                                      commun::Aleatoire& alea) {
  Evenement ev;
  ecoule += PERIODE;
  // Fixing comes before the choice below, so the tile just fixed is already excluded when the next
  // one is chosen.
  if (ecoule >= 1000 && ecoule <= 6000 && ecoule % 1000 == 0) {
    const size_t k = ecoule / 1000 - 1;
    aff.reserve_utilisee[static_cast<size_t>(aff.choix_reserve[k])] = 1;
    aff.plaque_cachee[k] = 0;
    ev.plaqueFixee = static_cast<int>(k);
  }
  const uint32_t a = ecoule / 1000;
  if (a < NB_PLAQUES) {
    int i = alea.Random(TAILLE_RESERVE);
    // A scripted or unlucky generator must not hang the draw: after many refusals take the first
    // free tile.
    for (int essai = 0; aff.reserve_utilisee[static_cast<size_t>(i)]; ++essai) {
      i = essai < 1000 ? alea.Random(TAILLE_RESERVE) : (i + 1) % TAILLE_RESERVE;
    }
    aff.choix_reserve[a] = i;
    plaques[a] = RESERVE[static_cast<size_t>(i)];
  }
  for (int w = 0; w < 3; ++w) {
    if (roueArretee(w)) continue;
    // The interval counts from `depart`, not from the last turn. With a start of 0, an interval of
    // 100 and 150 percent, the thresholds are 100, 150, 225 and 337, so the gaps widen.
    if (ecoule >= depart[static_cast<size_t>(w)] + intervalle[static_cast<size_t>(w)]) {
      intervalle[static_cast<size_t>(w)] =
          intervalle[static_cast<size_t>(w)] * croissance[static_cast<size_t>(w)] / 100;
      cible = tournerRoue(cible, w);
      ev.cibleChangee = true;
    }
  }
  // A wheel stops on the step that lengthened it past the limit: check again after stepping.
  const bool toutesArretees = roueArretee(0) && roueArretee(1) && roueArretee(2);
  ev.fini = toutesArretees && ecoule > 6000;
  return ev;
}

}  // namespace tallivan
