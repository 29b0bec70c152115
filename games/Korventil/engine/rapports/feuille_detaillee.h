// The detailed match sheet: an HTML page with one row per finished turn (draw, proposal and solution
// coloured as the match sheet shows them, scores, thinking times, search figures and their means) and
// its legend; and the coloured word of a turn that the record texts also use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"

namespace korventil {

class TPartie;
class TFeuilleMatch;
struct Edition;

// The proposal's (mot 0) or the solution's (mot 1) main word of turn `tour`, each letter in the colour
// and style the sheet gives it: green for a tile that took a joker's place, dark grey for a joker the sheet
// greys, else the colour of its premium square (grey for none); letters spelled as the player reads them.
// The plain word, escaped, when the sheet has no row for the turn.
std::string MotColoreHtml(const TPartie& partie, const TFeuilleMatch& feuille, int tour, int mot);

// The whole page; `modeRapports` 0 for percentages, 1 for marks out of 20.
std::string feuilleMatchDetailleeHtml(const TPartie& partie, const TFeuilleMatch& feuille,
                                      uint8_t modeRapports);

// Where the page goes: the saved game's path with ".html" for its extension, or "<programme>.html" in
// `dossier` for a game never saved.
std::filesystem::path cheminFeuilleDetaillee(const std::filesystem::path& fichierPartie,
                                             const std::filesystem::path& dossier, const Edition& edition);

// Writes the page to `fichier` (ISO-8859-1, replacing the old file whole).
commun::Resultat GenererFeuilleMatchHtml(const TPartie& partie, const TFeuilleMatch& feuille,
                                         uint8_t modeRapports, const std::filesystem::path& fichier);

}  // namespace korventil
