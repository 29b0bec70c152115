// Report routines that read the game: the offset of a word's start and a placement's sort key.
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

// Steps back over the occupied squares before a placement, so that the key names the square where
// the word starts, not the one where the first tile lands: two occupied squares before it give -2.
// The key routine then takes value, score and position from the game and passes them to the
// formatter.
int DecalageDebutMot(const TPartie& partie, int colonne, int ligne, uint8_t direction) {
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  // With no step the loop would test the same square forever once it is occupied.
  if (dx == 0 && dy == 0) return 0;
  int d = 0;
  while (DansPlateau(colonne + (d - 1) * dx, ligne + (d - 1) * dy) &&
         partie.Plateau[colonne + (d - 1) * dx][ligne + (d - 1) * dy] != 0)
    --d;
  return d;
}

std::string CleSolution(TPartie& partie, std::string_view mot, int colonne, int ligne, uint8_t direction,
                        const std::array<uint8_t, 11>& selection, int premier, int dernier) {
  const int valeur = partie.ValeurJetonsChoisis(selection, premier, dernier);
  const std::string position = TPartie::TexteCaseDecalee(colonne, ligne, direction,
                                                         DecalageDebutMot(partie, colonne, ligne, direction));
  const int score = partie.CalculerScore(colonne, ligne, direction, selection, premier, dernier);
  // Slots count from 1: 2 to 4 gives 3 tiles, while slot 0 or a reversed range gives 0.
  const int jetons = premier > 0 && dernier >= premier ? dernier - premier + 1 : 0;
  return CleSolution(score, jetons, valeur, position, mot);
}

}  // namespace korventil
