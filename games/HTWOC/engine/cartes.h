// The two 16-card decks: their order, the next card to draw and the jail cards held by players.
#pragma once

#include <array>

#include "core/aleatoire.h"

namespace htwoc {

inline constexpr int CARTES_PAR_PAQUET = 16;
inline constexpr int CARTE_SORTIE = 15;

struct Cartes {
  std::array<std::array<int, CARTES_PAR_PAQUET>, 2> ordre{};
  int paquetCourant = 0;
  int carteCourante = 0;
  std::array<bool, 2> sortieDetenue{};
  std::array<int, 2> suivante{};

  Cartes() {
    for (auto& paquet : ordre)
      for (int i = 0; i < CARTES_PAR_PAQUET; ++i) paquet[static_cast<size_t>(i)] = i;
  }

  void Reinitialise() {
    sortieDetenue = {false, false};
    suivante = {0, 0};
  }

  // Swaps two different cards of each deck; called again and again between games.
  void MelangeCartes(commun::Aleatoire& alea) {
    for (auto& paquet : ordre) {
      const int a = alea.Random(CARTES_PAR_PAQUET);
      int b = alea.Random(CARTES_PAR_PAQUET);
      if (b == a) b = (a + 1 + alea.Random(CARTES_PAR_PAQUET - 1)) % CARTES_PAR_PAQUET;
      std::swap(paquet[static_cast<size_t>(a)], paquet[static_cast<size_t>(b)]);
    }
  }

  // The next card of the deck; a held jail card is passed over.
  int TireCarte(int paquet) {
    const auto p = static_cast<size_t>(paquet);
    int carte = ordre[p][static_cast<size_t>(suivante[p])];
    suivante[p] = (suivante[p] + 1) % CARTES_PAR_PAQUET;
    if (sortieDetenue[p] && carte == CARTE_SORTIE) {
      carte = ordre[p][static_cast<size_t>(suivante[p])];
      suivante[p] = (suivante[p] + 1) % CARTES_PAR_PAQUET;
    }
    return carte;
  }
};

}  // namespace htwoc
