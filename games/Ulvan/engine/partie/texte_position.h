// A one-line text form of a position, for tests, benchmarks and bug reports:
// "<players> <current> <turn> <passes> | r,c:<letter><count>/<owner> ..." (occupied cells, board order).
#pragma once

#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/partie/etat_partie.h"

namespace ulvan {

std::string textePosition(const EtatPartie& etat);
// Reads the form into a new game's players, on the vertices of their number, with the checks of a
// saved game. The text holds no players: their names, hands and scores are a new game's.
commun::ResultatDe<EtatPartie> lirePosition(std::string_view texte);

}  // namespace ulvan
