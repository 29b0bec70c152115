#include "ui/feuille_detaillee.h"

namespace korventil {

std::optional<std::filesystem::path> cheminFeuilleDetaillee(const std::filesystem::path& fichierPartie,
                                                            const std::filesystem::path& dossier,
                                                            bool automatique) {
  std::filesystem::path base = fichierPartie;
  if (base.empty()) {
    if (automatique) return std::nullopt;
    base = dossier / "Korventil.kvt";
  }
  return base.replace_extension(".html");
}

}  // namespace korventil
