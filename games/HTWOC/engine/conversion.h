// The command line's conversion mode: "*file" loads the game silently, writes its text export, and
// the program ends without opening a window.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/resultat.h"
#include "engine/edition.h"

namespace htwoc {

// The game file named after the asterisk, or nothing when the argument is not a conversion.
std::optional<std::filesystem::path> argumentConversion(std::string_view argument);

// Loads `partie` and writes "<base>.TXT" beside it; answers the path written.
commun::ResultatDe<std::filesystem::path> convertirEnTexte(const std::filesystem::path& partie,
                                                           const Edition& edition);

}  // namespace htwoc
