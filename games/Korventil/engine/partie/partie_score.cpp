// TPartie: the score of a placement and of its cross words, and laying a placement on the board.
#include <algorithm>

#include "engine/partie/mots_pose.h"
#include "engine/partie/partie.h"
#include "engine/partie/selection.h"

namespace korventil {

int TPartie::CalculerScore(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                           int premier, int dernier) {
  LongueurMax = 0;
  MotLePlusLong.clear();
  if (direction != DIRECTION_HORIZONTALE && direction != DIRECTION_VERTICALE) return 0;
  const uint8_t croisee = perpendiculaire(direction);
  // Tiles that do not fit on the board score the word up to them.
  const MotPose mot =
      trouverMotPrincipal(Plateau, colonne, ligne, direction, selection, premier, dernier).mot;
  int somme = 0, croises = 0, multiplicateur = 1, poses = 0;
  for (const CaseMot& place : mot) {
    if (!place.posee) {
      somme += valeurJeton(place.jeton);
      continue;
    }
    croises += ScoreMotCroise(place.colonne, place.ligne, croisee, place.jeton);
    const uint8_t prime = primeCase(place.colonne, place.ligne);
    somme += valeurJeton(place.jeton) * MULTIPLICATEUR_LETTRE[prime];
    multiplicateur *= MULTIPLICATEUR_MOT[prime];
    ++poses;
  }
  // The cross words come first: of equal lengths the first word found stays the longest.
  if (mot.longueur > LongueurMax) {
    LongueurMax = mot.longueur;
    MotLePlusLong = lettresMot(mot);
  }
  std::replace(MotLePlusLong.begin(), MotLePlusLong.end(), ' ', '?');
  return (mot.longueur > 1 ? somme * multiplicateur : 0) + croises +
         (poses == TAILLE_CHEVALET ? BONUS_SEPT_JETONS : 0);
}

int TPartie::ScoreMotCroise(int colonne, int ligne, uint8_t direction, int jeton) {
  const MotPose croise = trouverMotCroise(Plateau, colonne, ligne, direction, static_cast<uint8_t>(jeton));
  if (croise.longueur < 2) return 0;
  const uint8_t prime = primeCase(colonne, ligne);
  int somme = 0;
  for (const CaseMot& place : croise)
    somme += place.posee ? valeurJeton(place.jeton) * MULTIPLICATEUR_LETTRE[prime] : valeurJeton(place.jeton);
  if (croise.longueur > LongueurMax) {
    LongueurMax = croise.longueur;
    MotLePlusLong = lettresMot(croise);
  }
  return somme * MULTIPLICATEUR_MOT[prime];
}

void TPartie::PoserJetons(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                          int premier, int dernier, uint8_t marque) {
  DernierDecalage = 0;
  // The tiles that fit are laid; the offset is the last one's from the first square.
  const MotPose mot =
      trouverMotPrincipal(Plateau, colonne, ligne, direction, selection, premier, dernier).mot;
  for (const CaseMot& place : mot) {
    if (!place.posee) continue;
    Plateau[static_cast<size_t>(place.colonne)][static_cast<size_t>(place.ligne)] = place.jeton;
    Marques[static_cast<size_t>(place.colonne)][static_cast<size_t>(place.ligne)] = marque;
    DernierDecalage = (place.colonne - colonne) + (place.ligne - ligne);
  }
}

void TPartie::Jouer(int colonne, int ligne, uint8_t direction, SelectionJetons& selection, int premier,
                    int dernier) {
  if (TypeTirage == 2) RemplacerJokers(selection, premier, dernier);
  PoserJetons(colonne, ligne, direction, selection, premier, dernier, 0);
  RetirerJetons(selection, premier, dernier);
  if (Tour < 255) ++Tour;
  Tirer();
}

}  // namespace korventil
