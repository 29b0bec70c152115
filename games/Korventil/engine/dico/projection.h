// A whole file mapped read-only: the list files are only read once to check their fingerprints, and the
// start-up file is used as it lies, so none of them is copied into the program's own memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/resultat.h"

namespace korventil {

class ProjectionFichier {
 public:
  // The file mapped, or why not in French (missing, not a plain file, larger than `tailleMax`, refused by
  // the system). An empty file gives an empty mapping. The file is opened for reading only.
  static commun::ResultatDe<std::shared_ptr<const ProjectionFichier>> ouvrir(
      const std::filesystem::path& fichier, uint64_t tailleMax);
  ProjectionFichier(const void* adresse, size_t taille) : adresse_(adresse), taille_(taille) {}
  ~ProjectionFichier();
  ProjectionFichier(const ProjectionFichier&) = delete;
  ProjectionFichier& operator=(const ProjectionFichier&) = delete;

  // Page-aligned: the sections of a file laid out at multiples of eight bytes are aligned too.
  std::string_view octets() const { return {static_cast<const char*>(adresse_), taille_}; }

 private:
  const void* adresse_;
  size_t taille_;
};

}  // namespace korventil
