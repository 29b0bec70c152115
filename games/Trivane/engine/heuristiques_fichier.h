// A team's heuristics (exponents, coefficients, tie-break modes) and the ".has" file that keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/joueur.h"

namespace trivane {

struct THeuristiques {
  std::array<int, 12> Degres{};                            // [1..11]: exponents 0..3
  std::array<std::array<int32_t, 7>, 12> Coefficients{};  // [criterion 1..11][pawn 1..6]
  std::array<int, 4> Choix{};                              // [1..3]: pawn, direction, length modes

  bool operator==(const THeuristiques&) const = default;
};

// What a team holds now, and the team given those settings (values brought into their ranges).
THeuristiques HeuristiquesDe(const TJoueur& joueur);
void AppliquerHeuristiques(const THeuristiques& h, TJoueur& joueur);

// Reads the ini text of a heuristics file (cp1252 bytes). Missing keys read as 0; exponents and
// modes outside their ranges take the nearest allowed value. Returns the number of values that
// were present but unreadable (read as 0), or -1 when the text holds no heuristics section at all.
int LireHeuristiques(std::string_view octets, THeuristiques& h);
// Writes the settings into `existant` (the file's present bytes, possibly empty): the keys are
// replaced, every other line is kept.
std::string EcrireHeuristiques(const THeuristiques& h, std::string_view existant = {});

// A file that could be read: its settings, and a warning when part of it was damaged and read as 0
// (the settings are still usable, so this is no failure).
struct HeuristiquesLues {
  THeuristiques heuristiques;
  std::string avertissement;  // empty when the file was whole
};

// Loads a file; fails only when it cannot be read.
commun::ResultatDe<HeuristiquesLues> ChargerFichierHeuristiques(const std::filesystem::path& chemin);
// Saves atomically, keeping the other text of an existing file.
commun::Resultat EnregistrerFichierHeuristiques(const std::filesystem::path& chemin, const THeuristiques& heuristiques);

// A team name can serve as a file name in the heuristics folder (no "/", "\", "..").
bool NomEquipeValide(std::string_view nom);
// "<name>.has" in the user folder, where heuristics are saved; nullopt for an unsafe name.
std::optional<std::filesystem::path> CheminHeuristiques(std::string_view nom);
// The saved file of that name: the user folder first, then the program folder.
std::optional<std::filesystem::path> TrouverHeuristiques(std::string_view nom);

// Team name from a chosen file: its name without folder and without its last four characters.
std::string NomDepuisFichier(const std::filesystem::path& chemin);

}  // namespace trivane
