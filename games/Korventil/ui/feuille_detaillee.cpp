/*
 * Derives the HTML page's path from the game file's path, or from a folder and programme name when
 * that path is empty.
 */
#include "ui/feuille_detaillee.h"

namespace korventil {

std::optional<std::filesystem::path> cheminFeuilleDetaillee(const std::filesystem::path& fichierPartie,
                                                            const std::filesystem::path& dossier,
                                                            bool automatique, std::string_view programme) {
  std::filesystem::path base = fichierPartie;
  if (base.empty()) {
    if (automatique) return std::nullopt;
    base = dossier / (std::string(programme) + ".html");
  }
  // Replaces the last extension only: "a.b.sav" gives "a.b.html".
  return base.replace_extension(".html");
}

}  // namespace korventil
