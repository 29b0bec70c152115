// What a rider sees: the cells around and ahead of it on both floors, turned to its heading.
#pragma once

#include <array>
#include <cstdint>

#include "engine/partie.h"

namespace zerd3dw {

constexpr int LATERAL_MAX = 3;
constexpr int PROFONDEUR_MIN = -1;
constexpr int PROFONDEUR_MAX = 3;

// Half-width of the view at each depth from -1 to 3.
constexpr std::array<int, 5> DEMI_LARGEUR = {0, 1, 2, 3, 3};

class Vue {
 public:
  // Depth counts cells ahead (0 the rider's own), lateral cells to its right (negative: left).
  uint8_t at(int etage, int lateral, int profondeur) const {
    return cases_[static_cast<size_t>(etage)][static_cast<size_t>(lateral + LATERAL_MAX)]
                 [static_cast<size_t>(profondeur - PROFONDEUR_MIN)];
  }
  bool occupee(int etage, int lateral, int profondeur) const {
    return at(etage, lateral, profondeur) != VIDE;
  }

  // From the rider's position and the heading it last showed (none before any round: north).
  void remplir(const Partie& partie, int p) {
    const Coureur& c = partie.coureur(p);
    const int cap = c.capVue > 0 ? c.capVue - 1 : 0;
    const int avantX = PAS_COLONNE[static_cast<size_t>(cap)];
    const int avantY = PAS_LIGNE[static_cast<size_t>(cap)];
    const int droiteX = PAS_COLONNE[static_cast<size_t>((cap + 1) % 4)];
    const int droiteY = PAS_LIGNE[static_cast<size_t>((cap + 1) % 4)];
    const int w = partie.colonnes();
    const int h = partie.lignes();
    for (auto& etage : cases_)
      for (auto& rang : etage) rang.fill(VIDE);
    for (int f = 0; f < NB_ETAGES; ++f)
      for (int e = PROFONDEUR_MIN; e <= PROFONDEUR_MAX; ++e) {
        const int demi = DEMI_LARGEUR[static_cast<size_t>(e - PROFONDEUR_MIN)];
        for (int l = -demi; l <= demi; ++l) {
          const int x = ((c.x + l * droiteX + e * avantX) % w + w) % w;
          const int y = ((c.y + l * droiteY + e * avantY) % h + h) % h;
          cases_[static_cast<size_t>(f)][static_cast<size_t>(l + LATERAL_MAX)]
                [static_cast<size_t>(e - PROFONDEUR_MIN)] = partie.grille(f, x, y);
        }
      }
  }

 private:
  std::array<std::array<std::array<uint8_t, 5>, 2 * LATERAL_MAX + 1>, NB_ETAGES> cases_{};
};

}  // namespace zerd3dw
