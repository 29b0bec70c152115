// The computer's choice of a move: best weighted score, ties broken by the team's three modes.
#pragma once

#include <cstdint>
#include <string>

#include "core/aleatoire.h"
#include "engine/coup_choisi.h"
#include "engine/partie.h"

namespace trivane {

// Scores every legal move of the team to play and picks one by its tie-break modes; `alea` serves
// the "Hasard" modes. Not found when the team has no legal move.
TCoupChoisi ChoisirCoup(TPartie& partie, commun::Aleatoire& alea);

// "Les BLEUS jouent le pion n°3 (8,3) en (7, 3) : 1 case(s), Nord-Est (2h)."
std::string texteCoupAutomate(const TPartie& partie, const TCoupChoisi& coup);

}  // namespace trivane
