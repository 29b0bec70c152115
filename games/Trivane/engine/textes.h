// Status texts of the turn flow, as the main window's status bar shows them.
#pragma once

#include <string>

#include "engine/partie.h"

namespace trivane {

// Panel 0 for a human team to play, by board state. Once the game is over, the turn text of the
// team to play followed by " Fin de jeu.", or "Fin de jeu." alone when that team could not move.
std::string texteEtat(const TPartie& partie);
// "Tour %d": the move counter divided by the team count, plus one.
std::string texteTour(const TPartie& partie);
// "C'est au tour des ROUGES..." while a computer team chooses.
std::string texteReflexionAutomate(const TPartie& partie);
// "Les ROUGES jouent..." once it has chosen, until the move is announced.
std::string texteJeuAutomate(const TPartie& partie);
// "Les ROUGES ne peuvent déplacer aucun pion et passent leur tour."
std::string textePasse(int equipe);
// Team name in capitals, as the status texts show it.
std::string nomMajuscules(int equipe);

}  // namespace trivane
