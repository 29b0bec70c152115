// One pawn: its cell, its state and the weights the computer gives it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace trivane {

enum EtatPion : int { SurPlateau = 1, EnDeplacement = 2, Capture = 3, Arrive = 4 };

class TPion {
 public:
  int NumeroPion = 0;  // 1..6, fixed at creation
  int Equipe = 0;      // fixed at creation
  int Ligne = 0;       // 0 once off the board
  int Colonne = 0;
  int Etat = SurPlateau;
  int CapturePar = 0;                       // team credited with its capture
  std::array<uint8_t, 4> PrisesSimulees{};  // scratch counts of the move evaluation
  std::array<int32_t, 12> Coefficients{};   // [1..11]: weights of criteria A..K

  // Back to a start cell, on the board, with scratch counts and weights cleared.
  void Initialiser(int ligne, int colonne) {
    Ligne = ligne;
    Colonne = colonne;
    Etat = SurPlateau;
    CapturePar = 0;
    PrisesSimulees = {};
    Coefficients = {};
  }

  bool horsJeu() const { return Etat != SurPlateau || (Ligne == 0 && Colonne == 0); }
};

}  // namespace trivane
