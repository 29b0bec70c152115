// A one-line text form of a position, for tests, benchmarks and bug reports:
// "<players> <current> <turn> <passes> | r,c:<letter><count>/<owner> ..." (occupied cells, board order).
#pragma once

#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/partie/etat_partie.h"

namespace ulvan {

std::string textePosition(const EtatPartie& etat);
// Reads the form over a copy of `base` (players keep their hands and scores); the board is replaced.
commun::ResultatDe<EtatPartie> lirePosition(std::string_view texte, const EtatPartie& base);

}  // namespace ulvan
