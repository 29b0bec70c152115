// The game log: coloured lines appended by the turn flow, kept as styled text and saved as RTF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "core/rtf.h"

namespace ivrande {

class Journal {
 public:
  static constexpr const char* SEPARATEUR = "===========================";

  const commun::TexteStyle& texte() const { return texte_; }
  void vider() { texte_.vider(); }
  // Appends `texte` in one style.
  void ajouter(std::string_view texte, const commun::StyleTexte& style = {}) { texte_.ajouter(texte, style); }
  void ajouterSeparateur();

  // "<file>.brd.rtf" beside the saved game.
  static std::filesystem::path cheminRtf(const std::filesystem::path& partie);
  commun::Resultat enregistrer(const std::filesystem::path& chemin) const;
  // On failure the log is left as it was.
  commun::Resultat charger(const std::filesystem::path& chemin);

 private:
  commun::TexteStyle texte_;
};

}  // namespace ivrande
