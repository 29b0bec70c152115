// TPartie: the score of a placement and of its cross words, and laying a placement on the board.
#include <algorithm>

#include "engine/partie/partie.h"
#include "engine/partie/selection.h"

namespace korventil {

int TPartie::CalculerScore(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                           int premier, int dernier) {
  LongueurMax = 0;
  MotLePlusLong.clear();
  if (direction != DirectionHorizontale && direction != DirectionVerticale) return 0;
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  const uint8_t croisee = perpendiculaire(direction);
  int somme = 0, lettres = 0, croises = 0, multiplicateur = 1, poses = 0;
  std::string mot;

  for (int x = colonne - dx, y = ligne - dy; estEnContact(x, y); x -= dx, y -= dy) {
    somme += ValeurJeton(Plateau[x][y]);
    ++lettres;
    mot.insert(mot.begin(), CaractereJeton(Plateau[x][y]));
  }
  int o = 0;
  int a, b;
  if (bornesSelection(premier, dernier, a, b))
    for (int s = a; s <= b; ++s) {
      const uint8_t jeton = selection[static_cast<size_t>(s)];
      if (jeton == 0) continue;
      for (; estEnContact(colonne + o * dx, ligne + o * dy); ++o) {
        somme += ValeurJeton(Plateau[colonne + o * dx][ligne + o * dy]);
        ++lettres;
        mot += CaractereJeton(Plateau[colonne + o * dx][ligne + o * dy]);
      }
      const int x = colonne + o * dx, y = ligne + o * dy;
      if (!surPlateau(x, y)) break;
      croises += ScoreMotCroise(x, y, croisee, jeton);
      const uint8_t prime = primeCase(x, y);
      somme += ValeurJeton(jeton) * MultiplicateurLettre[prime];
      multiplicateur *= MultiplicateurMot[prime];
      ++lettres;
      ++poses;
      mot += CaractereJeton(jeton);
      ++o;
    }
  for (; estEnContact(colonne + o * dx, ligne + o * dy); ++o) {
    somme += ValeurJeton(Plateau[colonne + o * dx][ligne + o * dy]);
    ++lettres;
    mot += CaractereJeton(Plateau[colonne + o * dx][ligne + o * dy]);
  }
  if (lettres > LongueurMax) {
    LongueurMax = lettres;
    MotLePlusLong = mot;
  }
  std::replace(MotLePlusLong.begin(), MotLePlusLong.end(), ' ', '?');
  return (lettres > 1 ? somme * multiplicateur : 0) + croises + (poses == TailleChevalet ? BonusSeptJetons : 0);
}

int TPartie::ScoreMotCroise(int colonne, int ligne, uint8_t direction, int jeton) {
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  int debutCol, debutLig, finCol, finLig;
  if (!etendueCroisee(colonne, ligne, direction, debutCol, debutLig, finCol, finLig)) return 0;
  const uint8_t prime = primeCase(colonne, ligne);
  int somme = 0;
  std::string mot;
  for (int x = debutCol, y = debutLig;; x += dx, y += dy) {
    if (x == colonne && y == ligne) {
      somme += ValeurJeton(jeton) * MultiplicateurLettre[prime];
      mot += CaractereJeton(jeton);
    } else {
      somme += ValeurJeton(Plateau[x][y]);
      mot += CaractereJeton(Plateau[x][y]);
    }
    if (x == finCol && y == finLig) break;
  }
  if (static_cast<int>(mot.size()) > LongueurMax) {
    LongueurMax = static_cast<int32_t>(mot.size());
    MotLePlusLong = mot;
  }
  return somme * MultiplicateurMot[prime];
}

void TPartie::PoserJetons(int colonne, int ligne, uint8_t direction, const SelectionJetons& selection,
                          int premier, int dernier, uint8_t marque) {
  DernierDecalage = 0;
  if (direction != DirectionHorizontale && direction != DirectionVerticale) return;
  const int dx = pasColonne(direction), dy = pasLigne(direction);
  int o = 0;
  int a, b;
  if (!bornesSelection(premier, dernier, a, b)) return;
  for (int s = a; s <= b; ++s) {
    const uint8_t jeton = selection[static_cast<size_t>(s)];
    if (jeton == 0) continue;
    while (estEnContact(colonne + o * dx, ligne + o * dy)) ++o;
    const int x = colonne + o * dx, y = ligne + o * dy;
    if (!surPlateau(x, y)) return;
    Plateau[x][y] = jeton;
    Marques[x][y] = marque;
    DernierDecalage = o;
    ++o;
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
