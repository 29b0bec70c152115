// The game log and its RTF file.
#include "engine/journal.h"

#include "core/ecriture_atomique.h"

namespace ivrande {

// The bold part is cut at offset 21. substr(21) throws if SEPARATEUR is ever shorter than 21
// characters, so both cuts must follow a change to that constant.
void Journal::ajouterSeparateur() {
  const std::string_view s = SEPARATEUR;
  ajouter(s.substr(0, 21), {0, true, false, false});
  ajouter(s.substr(21));
  ajouter("\n");
}

std::filesystem::path Journal::cheminRtf(const std::filesystem::path& partie) {
  std::filesystem::path p = partie;
  p += ".rtf";
  return p;
}

commun::Resultat Journal::enregistrer(const std::filesystem::path& chemin) const {
  return commun::ecrireFichierAtomique(chemin, commun::ecrireRtf(texte_, "Courier New", 8));
}

commun::Resultat Journal::charger(const std::filesystem::path& chemin) {
  auto octets = commun::lireFichier(chemin, size_t{16} << 20);
  if (!octets) return octets.resultat();
  auto lu = commun::lireRtf(*octets);
  if (!lu) return lu.resultat();
  // Assigned only after reading and parsing have both succeeded, which is what keeps the old log
  // on failure.
  texte_ = std::move(*lu);
  return {};
}

}  // namespace ivrande
