// Team reset for a new game.
#include "engine/joueur.h"

namespace trivane {

// Builds a team with its pawns numbered and tied to it, then resets it for each race from the
// start cells of its Equipe.
TJoueur::TJoueur(int equipe) : Equipe(equipe) {
  for (int n = 1; n <= NB_PIONS; ++n) {
    pion(n).NumeroPion = n;
    pion(n).Equipe = equipe;
  }
  Degres.fill(1);
  Degres[0] = 0;
}

void TJoueur::Initialiser(int nbJoueurs) {
  // A caller that wants a computer team sets this after the reset.
  EstAutomate = false;
  NbArrives = 0;
  Prises = {};
  ListeCaptures = {};
  Degres.fill(1);
  Degres[0] = 0;
  ChoixPion = ChoixDirection = ChoixNbCases = 0;
  for (int n = 1; n <= NB_PIONS; ++n) {
    const Position depart = caseDepartPion(nbJoueurs, Equipe, n);
    pion(n).Initialiser(depart.ligne, depart.colonne);
  }
}

}  // namespace trivane
