// Whole-file reads and atomic whole-file writes: a failed save never leaves a truncated file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace commun {

// Writes into a temporary file of the same folder, flushes it to disk, then renames it over
// `cible`. On failure the old file is untouched, the temporary removed, and `erreur` (if given)
// receives a French reason.
bool ecrireFichierAtomique(const std::filesystem::path& cible, std::string_view contenu,
                           std::string* erreur = nullptr);

// Reads a whole file of at most `tailleMax` bytes. Missing, unreadable or too large: nullopt and
// a French reason in `erreur`.
std::optional<std::string> lireFichier(const std::filesystem::path& chemin,
                                       size_t tailleMax = size_t{64} << 20,
                                       std::string* erreur = nullptr);

}  // namespace commun
