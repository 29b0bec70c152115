// Which dictionary entries and forms go into a game's word list.
#pragma once

#include <string>

#include "affixes.h"

namespace formes {

// False for entries no player would play: with a capital (proper nouns, acronyms), carrying the keep-case
// flag (units, symbols), forbidden, or whose only parts of speech are errors, pieces of a locution, word
// elements (prefixes, suffixes), proper nouns or Roman numerals.
bool entreeRetenue(const Entree& entree, const Affixes& affixes);

// True for a form made of lower-case letters only (a..z, the Latin-1 accented ones, œ): the forms the
// lists fold to A..Z. Hyphens, apostrophes, digits and capitals are refused.
bool formeRetenue(std::u32string_view forme);

}  // namespace formes
