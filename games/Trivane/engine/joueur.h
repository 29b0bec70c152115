// One team: its six pawns, its captures and arrivals, and its computer heuristics settings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/constantes.h"
#include "engine/pion.h"

namespace trivane {

class TJoueur {
 public:
  explicit TJoueur(int equipe = 0);

  int Equipe = 0;
  bool EstAutomate = false;
  int NbArrives = 0;
  // [0] pawns captured in all; [t] pawns of team t captured; [Equipe] own pawns lost.
  std::array<uint8_t, 4> Prises{};
  std::array<int, 13> ListeCaptures{};  // [1..12]: team of each captured pawn, in order
  std::array<TPion, 7> Pions;           // [1..6]
  std::array<int, 12> Degres{};         // [1..11]: exponents 0..3 of criteria A..K
  int ChoixPion = 0;                    // 0..4
  int ChoixDirection = 0;               // 0..4
  int ChoixNbCases = 0;                 // 0..2

  // New-game reset: flags and counts cleared, degrees 1, modes 0, pawns on their start cells.
  void Initialiser(int nbJoueurs);

  TPion& pion(int numero) { return Pions[static_cast<size_t>(numero)]; }
  const TPion& pion(int numero) const { return Pions[static_cast<size_t>(numero)]; }
  // None of its pawns is left on the board.
  bool aFini() const { return Prises[static_cast<size_t>(Equipe)] + NbArrives >= NB_PIONS; }
};

}  // namespace trivane
