// The detailed match sheet command's side in the windows: where the page goes and the writer it calls.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultat.h"

namespace korventil {

class TPartie;
class TFeuilleMatch;

// Writes the detailed match sheet of `partie` as the HTML page `page`.
using EcrivainFeuilleDetaillee = std::function<commun::Resultat(
    const TPartie& partie, const TFeuilleMatch& feuille, const std::filesystem::path& page)>;

// The page beside the saved game, with ".html" for its extension; for a game never saved, the edition's
// name with ".html" ("Korventil.html") in the program's folder when the player asks, and none after a
// turn (an unsaved game gets no automatic sheet).
std::optional<std::filesystem::path> cheminFeuilleDetaillee(const std::filesystem::path& fichierPartie,
                                                            const std::filesystem::path& dossier,
                                                            bool automatique,
                                                            std::string_view programme = "Korventil");

}  // namespace korventil
