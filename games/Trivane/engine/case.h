// One cell of the board: the pawn standing on it and the segments crossing it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace trivane {

class TCase {
 public:
  uint8_t Ligne = 0;
  uint8_t Colonne = 0;
  int Equipe = 0;                 // team of the pawn on the cell, 0 when empty
  int NumeroPion = 0;             // 1..6, 0 when empty
  std::array<int, 4> Segments{};  // [1..3]: team whose segment crosses the cell on that axis
  bool Marque = false;            // scratch flag of the move evaluation

  bool estVide() const { return Equipe == 0; }

  void RemettreAZero() {
    Equipe = 0;
    NumeroPion = 0;
    EffacerSegments();
    Marque = false;
  }
  void EffacerSegments() { Segments = {}; }
  void PoserSegment(int equipe, int axe) { Segments[static_cast<size_t>(axe)] = equipe; }

  // No axis carries a segment of a team other than 0 and `equipe`.
  bool SansSegmentAdverse(int equipe) const {
    for (int axe = 1; axe <= 3; ++axe) {
      const int s = Segments[static_cast<size_t>(axe)];
      if (s != 0 && s != equipe) return false;
    }
    return true;
  }
};

}  // namespace trivane
