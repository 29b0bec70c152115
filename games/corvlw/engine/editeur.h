// The level editor's rules: what may be placed where, with the warnings the editor shows, and the
// level parameters with their ranges.
#pragma once

#include <string>

#include "core/resultat.h"
#include "engine/niveau.h"

namespace corvlw {

// May the cell's present content be replaced? A failure carries the warning.
commun::Resultat retrait_valide(const niveau& n, int x, int y);
// Both neighbours in d1 and d2 are walls, a side off the board counting as a wall.
bool mur_de_chaque_cote(const niveau& n, int x, int y, int d1, int d2);
// Some neighbour on the board is a door.
bool porte_voisine(const niveau& n, int x, int y);

// Cell commands on (x, y). Success also when nothing had to change; a failure is the warning.
commun::Resultat poserMur(niveau& n, int x, int y);
commun::Resultat libererEspace(niveau& n, int x, int y);
commun::Resultat poserPorte(niveau& n, int x, int y, bool fermee);
commun::Resultat poserDeclencheur(niveau& n, int x, int y, bool rouge);
commun::Resultat poserRetirerBete(niveau& n, int x, int y);
// Turns the beast on the cell a quarter to the left (counter-clockwise) or to the right.
void orienterBete(niveau& n, int x, int y, bool aDroite);

// The level-parameters dialog's values, brought into its ranges when applied.
struct ParametresNiveau {
  int numero = 0;
  int nb_max_betes = 10;
  int delai = 500;
  int nb_max_tours = 1000;
  int barre = 0;
  int nb_a_immobiliser = 10;
  int effet_limite = 5;
};
ParametresNiveau lireParametres(const niveau& n);
// Applies the values (clamped to the dialog's ranges and steps). The slot count changes only
// while no beast is placed. Resets the turn counters and the effect to 5 x N.
void appliquerParametres(niveau& n, ParametresNiveau p);
// Walls all round the board (the 126 border cells), as a new level may ask.
void ajouterBordure(niveau& n);
// A new level: empty board, no beast slot.
niveau nouveauNiveau();

}  // namespace corvlw
