// Helpers of the engine tests: positions written row by row, and a placement phase played out.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/partie.h"

namespace elmir::essai {

// The one-line form from a team letter, an action and the eleven rows (row 0 first).
inline std::string positionTexte(char equipe, int action, const std::array<const char*, NB_LIGNES>& lignes) {
  std::string s{equipe, static_cast<char>('0' + action), ' '};
  for (size_t r = 0; r < lignes.size(); ++r) {
    if (r > 0) s += '/';
    s += lignes[r];
  }
  return s;
}

// Settings given by their values, as a saved game holds them; values outside the choices throw.
inline Parametres parametres(int32_t nbPions, int32_t nbTours, int32_t msParTour) {
  return Parametres::depuis(nbPions, nbTours, msParTour).value();
}

// Rows 0..10 all empty but the puck at (4, 5).
inline std::array<const char*, NB_LIGNES> vide() {
  return {".........", ".........", ".........", ".........", ".........", "....o....",
          ".........", ".........", ".........", ".........", "........."};
}

// Places every pion of both teams: the team on turn places on its row nearest the middle line,
// column by column, until the phase ends.
inline void placerTout(Partie& p) {
  std::array<int, 2> suivant{0, 0};
  while (p.etat().action == ACTION_PLACEMENT && p.etat().finDeJeu == 0) {
    const int e = p.etat().equipe;
    int& k = suivant[static_cast<size_t>(e)];
    const int ligne = e == BLEUS ? 4 - k / NB_COLONNES : 6 + k / NB_COLONNES;
    const int col = k % NB_COLONNES;
    ++k;
    if (p.etat().caseA(col, ligne) != CASE_VIDE) continue;
    ASSERT_TRUE(p.jouer(col, ligne).accepte()) << p.texte();
  }
}

}  // namespace elmir::essai
