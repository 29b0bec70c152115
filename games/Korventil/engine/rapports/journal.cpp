// Search journal file handling.
#include "engine/rapports/journal.h"

#include "core/texte.h"

namespace korventil {

TJournal::~TJournal() {
  // The class can't be copied, so no second object closes this handle.
  if (fichier_) std::fclose(fichier_);
}

commun::Resultat TJournal::demarrer(const std::filesystem::path& chemin) {
  if (fichier_) {
    std::fclose(fichier_);
    fichier_ = nullptr;
  }
  // Set before the file is opened: after a failed creation JournalActif is true and JournalOuvert
  // false, which is why Journaliser tests both.
  actif_ = true;
  chemin_ = chemin;
  // Binary mode keeps the CR LF pairs exactly as Journaliser writes them.
  fichier_ = std::fopen(chemin.c_str(), "wb");
  if (!fichier_)
    return commun::Resultat::Echec("Impossible de créer le journal de recherche " + chemin.string() + ".");
  return {};
}

bool TJournal::arreter() {
  actif_ = false;
  if (!fichier_) return false;
  std::fclose(fichier_);
  fichier_ = nullptr;
  return true;
}

void TJournal::Journaliser(bool finLigne, std::string_view texte) {
  if (!actif_ || !fichier_) return;
  const std::string octets = commun::utf8VersCp1252(texte);
  std::fwrite(octets.data(), 1, octets.size(), fichier_);
  if (finLigne)
    std::fwrite("\r\n", 1, 2, fichier_);
  else
    std::fflush(fichier_);
}

}  // namespace korventil
