// The computer player's turn: harvests, every placement and token move tried in simulation, the best
// ones kept and one of them drawn.
#pragma once

#include <array>
#include <string>

#include "core/aleatoire.h"
#include "core/progression.h"

namespace ulvan {

class Partie;

inline constexpr int CANDIDATS_MAX = 225;

// A number drawn in 0..n - 1; 0 when n is 0.
int hasard(commun::Aleatoire& alea, int n);

// The 114 first-round draws (never 'Q' nor 'Z'), in letter order.
const std::array<char, 114>& tableDepart();

// Status text of a search phase after k of the 169 cells.
enum class PhaseRecherche { Placement, Deplacement };
std::string texteRecherche(PhaseRecherche phase, int k);

// The progress of a search, told which phase each step is, so that a window can show a phase in its
// own way without reading the step's text.
class ProgressionRecherche : public commun::Progression {
 public:
  // Called just before the step of `phase`.
  virtual void phase(PhaseRecherche phase) = 0;
};

// Plays the current player's move (or counts its pass); the caller passes the turn on. The progress
// gets one step per phase and an advance per board cell (1..169).
void jouer_automate(Partie& partie, commun::Aleatoire& alea, ProgressionRecherche* progression);

}  // namespace ulvan
