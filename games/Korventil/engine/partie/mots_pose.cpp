// The walk of the board that finds a placement's main word and its cross words.
#include "engine/partie/mots_pose.h"

#include "engine/partie/selection.h"

namespace korventil {

namespace {

// Rebuilds the words of a placement by stepping along a line of the board, without laying anything
// on it. Both searches count the occupied squares before the start, add them from the farthest to
// the nearest, then go forward, so the squares come out in reading order. The main word mixes
// selected tiles with those already on the board, while the cross word takes a single new tile.
// The edge of the board reads as not occupied, which ends every walk.
bool occupee(const Grille& plateau, int colonne, int ligne) {
  return surPlateau(colonne, ligne) &&
         plateau[static_cast<size_t>(colonne)][static_cast<size_t>(ligne)] != CASE_VIDE;
}

uint8_t jetonCase(const Grille& plateau, int colonne, int ligne) {
  return plateau[static_cast<size_t>(colonne)][static_cast<size_t>(ligne)];
}

}  // namespace

MotPrincipal trouverMotPrincipal(const Grille& plateau, int colonne, int ligne, uint8_t direction,
                                 const SelectionJetons& selection, int premier, int dernier) {
  MotPrincipal resultat;
  // Refused before the walk, which needs a step that moves: with no movement, an occupied square
  // would be tested forever.
  if (direction != DIRECTION_HORIZONTALE && direction != DIRECTION_VERTICALE) {
    resultat.complet = false;
    return resultat;
  }
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  MotPose& mot = resultat.mot;
  int avant = 0;
  while (occupee(plateau, colonne - (avant + 1) * dx, ligne - (avant + 1) * dy)) ++avant;
  for (int o = avant; o >= 1; --o)
    mot.ajouter(colonne - o * dx, ligne - o * dy, jetonCase(plateau, colonne - o * dx, ligne - o * dy),
                false);

  // Offset from the first square, shared by the loops below so that each resumes where the
  // previous one stopped.
  int o = 0;
  int a, b;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s) {
      const uint8_t jeton = selection[static_cast<size_t>(s)];
      if (jeton == 0) continue;
      // Passes over board tiles before laying the next one. Starting at column 3 with column 4
      // occupied, three selected tiles go to columns 3, 5 and 6, and the board tile enters the
      // word between the first two.
      for (; occupee(plateau, colonne + o * dx, ligne + o * dy); ++o)
        mot.ajouter(colonne + o * dx, ligne + o * dy, jetonCase(plateau, colonne + o * dx, ligne + o * dy),
                    false);
      const int x = colonne + o * dx, y = ligne + o * dy;
      // The word keeps the squares found so far, so callers must look at `complet` before using
      // it.
      if (!surPlateau(x, y)) {
        resultat.complet = false;
        return resultat;
      }
      mot.ajouter(x, y, jeton, true);
      ++o;
    }
  for (; occupee(plateau, colonne + o * dx, ligne + o * dy); ++o)
    mot.ajouter(colonne + o * dx, ligne + o * dy, jetonCase(plateau, colonne + o * dx, ligne + o * dy),
                false);
  return resultat;
}

MotPose trouverMotCroise(const Grille& plateau, int colonne, int ligne, uint8_t direction, uint8_t jeton) {
  MotPose mot;
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  // A direction without movement gives the laid tile alone, and the loops below would not end on
  // an occupied square.
  if (dx == 0 && dy == 0) {
    mot.ajouter(colonne, ligne, jeton, true);
    return mot;
  }
  int avant = 0;
  while (occupee(plateau, colonne - (avant + 1) * dx, ligne - (avant + 1) * dy)) ++avant;
  for (int o = avant; o >= 1; --o)
    mot.ajouter(colonne - o * dx, ligne - o * dy, jetonCase(plateau, colonne - o * dx, ligne - o * dy),
                false);
  // The square itself is not read from the board: `jeton` stands there whatever the board holds.
  mot.ajouter(colonne, ligne, jeton, true);
  for (int o = 1; occupee(plateau, colonne + o * dx, ligne + o * dy); ++o)
    mot.ajouter(colonne + o * dx, ligne + o * dy, jetonCase(plateau, colonne + o * dx, ligne + o * dy),
                false);
  return mot;
}

}  // namespace korventil
