// Conversion of a saved game to text, without windows.
#include "engine/conversion.h"

#include "core/dateheure.h"
#include "engine/partie.h"

namespace htwoc {

// A lone asterisk is refused because it names no file; "*a.htw" gives "a.htw".
std::optional<std::filesystem::path> argumentConversion(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '*') return std::nullopt;
  return std::filesystem::path(std::string(argument.substr(1)));
}

commun::ResultatDe<std::filesystem::path> convertirEnTexte(const std::filesystem::path& fichier,
                                                           const Edition& edition) {
  // These helpers are declared before the game so that they outlive it.
  DialoguesMuets muets;
  commun::AleatoireDefaut alea;
  commun::HorlogeFixe horloge;
  SelSysteme sel;
  Partie partie(edition, muets, alea, horloge, sel);
  // A failed load returns its error here, before the text export is attempted.
  if (auto r = partie.ChargePartie(fichier); !r) return r;
  return partie.ConvertitTexte(fichier.parent_path());
}

}  // namespace htwoc
