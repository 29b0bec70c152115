// Whole-file reads and atomic whole-file writes: a failed save never leaves a truncated file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"

namespace commun {

// Writes into a temporary file of the same folder, flushes it to disk, then renames it over
// `cible`. On failure the old file is untouched, the temporary removed, and the result says why.
Resultat ecrireFichierAtomique(const std::filesystem::path& cible, std::string_view contenu);

// Reads a whole file of at most `tailleMax` bytes. Missing, unreadable or too large: a failure
// with a French reason.
ResultatDe<std::string> lireFichier(const std::filesystem::path& chemin, size_t tailleMax = size_t{64} << 20);

}  // namespace commun
