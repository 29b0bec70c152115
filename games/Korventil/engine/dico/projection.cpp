// Mapping a file read-only.
#include "engine/dico/projection.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/format.h"

namespace korventil {

// A file goes from path to readable bytes in one static call, which opens it, checks its kind and
// size, maps it and hands back a shared owner. The mapping lasts as long as that owner, whose
// destruction unmaps it.
ProjectionFichier::~ProjectionFichier() {
  // Size 0 marks a mapping that was never made, so there is nothing to give back.
  if (taille_ > 0) munmap(const_cast<void*>(adresse_), taille_);
}

commun::ResultatDe<std::shared_ptr<const ProjectionFichier>> ProjectionFichier::ouvrir(
    const std::filesystem::path& fichier, uint64_t tailleMax) {
  const std::string nom = fichier.filename().string();
  const int descripteur = open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0)
    return commun::Resultat::Echec(commun::formater("Le fichier %s est introuvable !", {nom}));
  struct stat etat {};
  if (fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    close(descripteur);
    return commun::Resultat::Echec(commun::formater("Le fichier %s n'est pas un fichier ordinaire.", {nom}));
  }
  const auto taille = static_cast<uint64_t>(etat.st_size);
  if (taille > tailleMax) {
    close(descripteur);
    return commun::Resultat::Echec(commun::formater("Le fichier %s est trop volumineux.", {nom}));
  }
  // mmap refuses a length of zero, so an empty file gets a null address and size 0 instead.
  if (taille == 0) {
    close(descripteur);
    return std::make_shared<const ProjectionFichier>(nullptr, 0);
  }
  void* adresse =
      mmap(nullptr, static_cast<size_t>(taille), PROT_READ, MAP_PRIVATE | MAP_POPULATE, descripteur, 0);
  // The mapping outlives its descriptor, so closing here serves both success and failure.
  close(descripteur);
  if (adresse == MAP_FAILED)
    return commun::Resultat::Echec(commun::formater("La lecture du fichier %s a échoué.", {nom}));
  return std::make_shared<const ProjectionFichier>(adresse, static_cast<size_t>(taille));
}

}  // namespace korventil
