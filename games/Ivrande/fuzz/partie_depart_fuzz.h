// The game the Ivrande targets load before each input, so that a partial load would show.
#pragma once

#include <array>
#include <cstdint>

#include "engine/fichier_brd.h"

namespace ivrande::fuzz {

struct PartieDeDepart {
  PartieDeDepart() : partie(dico(), horloge()) {
    partie.nouvelle_partie(8, 1, 7);
    partie.taper('E');
  }
  static const dictionnaire& dico() {
    static const dictionnaire d(std::array<int32_t, 16>{});
    return d;
  }
  static commun::HorlogeFixe& horloge() {
    static commun::HorlogeFixe h;
    return h;
  }
  Partie partie;
};

}  // namespace ivrande::fuzz
