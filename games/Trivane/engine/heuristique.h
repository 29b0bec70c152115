// The eleven criteria A..K by which a computer team weighs a candidate move, and its score.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/partie.h"

namespace trivane {

// Raw values of one candidate, with the capture texts the main window can show.
struct TCriteres {
  std::array<int64_t, 12> valeurs{};    // [1..11] = A..K
  std::array<int, 4> prisesSimulees{};  // the pawn's PrisesSimulees after the evaluation
  // "J<team>(<row>,<col>): ..." texts, empty when nothing was found (only when asked for).
  std::string texteArrivee;     // pawns the arrival would capture
  std::string texteDepart;      // pawns the departure would expose
  std::string texteCapturable;  // ways an opponent could capture the pawn at its destination
};

// x to the power d for d = 1..3; 1 for any other exponent.
int64_t Puissance(int64_t x, int d);

// A: length of the move.
int NbCasesDeplacement(int deLigne, int deColonne, int versLigne, int versColonne);
// B: distance of a cell from the team's start line (0 on it, 10 on the arrival line).
int DistanceLigneDepart(int nbJoueurs, int ligne, int colonne, int equipe);
// C, D: directions in which the first pawn seen from the cell is an opponent (the pawn's own cell
// never blocks the view).
int LignesDeMire(const TPartie& partie, const TPion& pion, int ligne, int colonne);
// E, F: segments the pawn forms from the cell; `nbCases` receives the cells inside them (G, H).
int SegmentsDepuis(const TPartie& partie, const TPion& pion, int ligne, int colonne, int& nbCases);
// I, J: clears the scratch counts and marks, then counts the pawns the departure and the arrival
// would capture; the counts stay in the pawn's PrisesSimulees and the cells are marked.
void CapturesEngendrees(TPartie& partie, TPion& pion, int ligne, int colonne, TCriteres* textes = nullptr);
// K: ways an opponent could flank the pawn at the cell on its next move.
int CapturesDuPion(const TPartie& partie, const TPion& pion, int ligne, int colonne,
                   std::string* texte = nullptr);
// A pawn of team `equipe` other than `exclu` can reach (l, c) in one move of 1..3 cells.
bool CapturePossibleEn(const TPartie& partie, int equipe, int ligne, int colonne, const TPion& exclu);

// All eleven criteria of moving `pion` to the cell. DirectionCoup must hold the move's direction
// (DeplacementValide sets it).
TCriteres calculerCriteres(TPartie& partie, TPion& pion, int ligne, int colonne, bool avecTextes = false);
// The criteria of the pawn chosen by a team to play (board state 2) for a destination it may
// legally reach, as shown to a human hovering there; nullopt otherwise.
std::optional<TCriteres> criteresDuPionChoisi(TPartie& partie, int ligne, int colonne, bool avecTextes);
// Weighted sum of the criteria: per-pawn coefficients, per-team exponents, in 64 bits.
int64_t ValeurCoup(TPartie& partie, TPion& pion, int ligne, int colonne);

}  // namespace trivane
