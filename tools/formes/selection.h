// Which dictionary entries and forms go into a game's word list.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "affixes.h"

namespace formes {

// Spellings of the entries that are abbreviations ("janv", "fig", "tél"...). The dictionary writes them as
// plain invariable nouns or adverbs, field for field like "abribus", so they are named in a file of the
// project's: one spelling per line, '#' starts a comment.
using Abreviations = std::set<std::u32string>;
Abreviations lireAbreviations(std::string_view texte);

// False for entries no player would play: with a capital (proper nouns, acronyms), carrying the keep-case
// flag (units, symbols), forbidden, abbreviations, or whose only parts of speech are errors, pieces of a
// locution, word elements (prefixes, suffixes), proper nouns or Roman numerals. An abbreviation is dropped
// as an entry, so a form that another entry gives stays ("tél" goes, "tel" keeps TEL).
bool entreeRetenue(const Entree& entree, const Affixes& affixes, const Abreviations& abreviations = {});

// True for a form made of lower-case letters only (a..z, the Latin-1 accented ones, œ): the forms the
// lists fold to A..Z. Hyphens, apostrophes, digits and capitals are refused.
bool formeRetenue(std::u32string_view forme);

}  // namespace formes
