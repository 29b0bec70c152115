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
  std::array<int, 12> degres{};                           // [1..11]: exponents 0..3
  std::array<std::array<int32_t, 7>, 12> coefficients{};  // [criterion 1..11][pawn 1..6]
  std::array<int, 4> choix{};                             // [1..3]: pawn, direction, length modes

  bool operator==(const THeuristiques&) const = default;
};

// What a team holds now, and the team given those settings (values brought into their ranges).
THeuristiques heuristiquesDe(const TJoueur& joueur);
void appliquerHeuristiques(const THeuristiques& heuristiques, TJoueur& joueur);

// Reads the ini text of a heuristics file (cp1252 bytes). Missing keys read as 0; exponents and
// modes outside their ranges take the nearest allowed value. Returns the number of values that
// were present but unreadable (read as 0), or -1 when the text holds no heuristics section at all.
int lireHeuristiques(std::string_view octets, THeuristiques& heuristiques);
// Writes the settings into `existant` (the file's present bytes, possibly empty): the keys are
// replaced, every other line is kept.
std::string ecrireHeuristiques(const THeuristiques& heuristiques, std::string_view existant = {});

// A file that could be read: its settings, and a warning when part of it was damaged and read as 0
// (the settings are still usable, so this is no failure).
struct HeuristiquesLues {
  THeuristiques heuristiques;
  std::string avertissement;  // empty when the file was whole
};

// Loads a file; fails only when it cannot be read.
commun::ResultatDe<HeuristiquesLues> chargerFichierHeuristiques(const std::filesystem::path& chemin);
// Saves atomically, keeping the other text of an existing file.
commun::Resultat enregistrerFichierHeuristiques(const std::filesystem::path& chemin,
                                                const THeuristiques& heuristiques);

// A team name can serve as a file name in the heuristics folder (no "/", "\", "..").
bool nomEquipeValide(std::string_view nom);
// "<name>.has" in the user folder, where heuristics are saved; nullopt for an unsafe name.
std::optional<std::filesystem::path> cheminHeuristiques(std::string_view nom);
// The saved file of that name: the user folder first, then the program folder.
std::optional<std::filesystem::path> trouverHeuristiques(std::string_view nom);

// Team name from a chosen file: its name without folder and without its last four characters.
std::string nomDepuisFichier(const std::filesystem::path& chemin);

}  // namespace trivane
