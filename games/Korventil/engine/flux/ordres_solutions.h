// The preference numbers of the retained solutions in the window where the player picks one: fewer
// jokers first, then the tile count (every tile of a short rack, fewer tiles of a full one), then the
// smaller tile value; equal solutions share a number and the next one skips (1, 1, 3).
#pragma once

#include <vector>

#include "engine/partie/partie.h"
#include "engine/recherche/listesolutions.h"

namespace korventil {

std::vector<int> ordresSolutions(const TPartie& partie, const TListeSolutions& retenues);

}  // namespace korventil
