// The report "Solutions.html": the board of the turn and every solution of the last search, grouped by
// score, tiles laid and their value, on the common report frame.
#pragma once

#include <filesystem>
#include <string>

#include "core/resultat.h"

#include "engine/recherche/listesolutions.h"

namespace korventil {

class TPartie;

inline constexpr const char* NOM_FICHIER_SOLUTIONS = "Solutions.html";

// The board as a report table: column numbers, row letters, tiles (jokers in lower case) and premium
// squares in their colours.
std::string PlateauHtml(const TPartie& partie);

// The whole page as it is written (UTF-8 here; the file is ISO-8859-1 with CR line breaks).
std::string solutionsHtml(const TPartie& partie, const TListeSolutions& liste);

// Writes the page into `dossier` (replacing an older one whole). The caller opens the file.
commun::Resultat GenererSolutionsHtml(const TPartie& partie, const TListeSolutions& liste,
                                      const std::filesystem::path& dossier);

}  // namespace korventil
