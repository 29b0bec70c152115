// The words a placement forms: its main word along its direction and the cross word through each tile it
// lays, found by one walk of the board that the word check and the scoring both read.
#pragma once

#include <array>
#include <cstdint>

#include "engine/partie/partie.h"
#include "engine/partie/plateau.h"

namespace korventil {

// One square of a word and its tile: a board tile, or one the placement lays there.
struct CaseMot {
  int colonne = 0, ligne = 0;
  uint8_t jeton = CASE_VIDE;
  bool posee = false;
};

// A word lying along a line of the board, its squares in reading order. One more square than a line
// holds: a cross word asked for just off the board may still reach across a whole line.
struct MotPose {
  std::array<CaseMot, TaillePlateau + 1> cases{};
  int longueur = 0;

  void ajouter(int colonne, int ligne, uint8_t jeton, bool posee) {
    cases[static_cast<size_t>(longueur++)] = {colonne, ligne, jeton, posee};
  }
  const CaseMot* begin() const { return cases.data(); }
  const CaseMot* end() const { return cases.data() + longueur; }
};

// The main word of a placement: the board tiles before its first square, then the selected tiles of
// slots premier..dernier on the free squares in order with the board tiles between, then the board tiles
// after. `complet` is false when a selected tile falls off the board: the word then stops before it.
// A direction other than horizontal or vertical gives an empty, incomplete word.
struct MotPrincipal {
  MotPose mot;
  bool complet = true;
};
MotPrincipal trouverMotPrincipal(const Grille& plateau, int colonne, int ligne, uint8_t direction,
                                 const SelectionJetons& selection, int premier, int dernier);

// The word along `direction` through (colonne, ligne) with `jeton` laid there: that square and the board
// tiles touching it on either side. Of length 1 when none touches it (no cross word is formed).
MotPose trouverMotCroise(const Grille& plateau, int colonne, int ligne, uint8_t direction, uint8_t jeton);

}  // namespace korventil
