// A whole file mapped read-only: the word list's files are read once from front to back at start, and
// the search tree's is used as it lies, so neither is copied into memory of the program's own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/resultat.h"

namespace korventil {

class ProjectionFichier {
 public:
  // The file mapped, or why not (missing, not a plain file, larger than `tailleMax`, refused by the
  // system) in French. An empty file gives an empty mapping.
  static commun::ResultatDe<std::shared_ptr<const ProjectionFichier>> ouvrir(
      const std::filesystem::path& fichier, uint64_t tailleMax);
  ProjectionFichier(const void* adresse, size_t taille) : adresse_(adresse), taille_(taille) {}
  ~ProjectionFichier();
  ProjectionFichier(const ProjectionFichier&) = delete;
  ProjectionFichier& operator=(const ProjectionFichier&) = delete;

  std::string_view octets() const { return {static_cast<const char*>(adresse_), taille_}; }

 private:
  const void* adresse_;
  size_t taille_;
};

}  // namespace korventil
