// The lists of words with costly letters: every word of a range of lengths holding an exact number of
// each of J, K, Q, W, X, Y, Z, or an exact number of 8-point (J, Q) and 10-point (K, W, X, Y, Z) letters,
// written to "listemots.txt".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/progression.h"
#include "core/resultat.h"

namespace korventil {

class TDico;

inline constexpr const char* FICHIER_LISTE_MOTS = "listemots.txt";
inline constexpr int NB_LETTRES_CHERES = 7;
// The costly letters in the order of the dialog and of the summary.
inline constexpr char LETTRES_CHERES[NB_LETTRES_CHERES + 1] = "JKQWXYZ";
// Highest count each letter's choice offers (two for J, Q, W, X, Y; three for K and Z), then the classes'.
inline constexpr int MAX_PAR_LETTRE[NB_LETTRES_CHERES] = {2, 3, 2, 2, 2, 2, 3};
inline constexpr int MAX_HUIT_POINTS = 3;
inline constexpr int MAX_DIX_POINTS = 4;

enum class ModeLettresCheres : uint8_t { Aucun = 0, Lettres = 1, Valeurs = 2 };

struct CritereLettresCheres {
  int minimum = 2;  // lengths, 2..15
  int maximum = 15;
  ModeLettresCheres mode = ModeLettresCheres::Aucun;
  std::array<int, NB_LETTRES_CHERES> lettres{};  // exact count of J, K, Q, W, X, Y, Z (letters mode)
  int huitPoints = 0;                            // exact count of J and Q together (values mode)
  int dixPoints = 0;                             // exact count of K, W, X, Y, Z together (values mode)

  // Some count is asked for: the list can be generated.
  bool generable() const;
};

// "1 J + 2 K.", "2 lettres à 8 pts et 1 lettre à 10 pts.", or empty when nothing is asked.
std::string resumeLettresCheres(const CritereLettresCheres& critere);

// The whole list as it is stored (UTF-8 here, lines ending with CRLF). Progress goes to `progression`
// as a percentage of the letters scanned, sent only when it changes.
std::string listeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                            commun::Progression* progression = nullptr);

// Writes the list into `fichier` in cp1252, replacing the old file whole.
commun::Resultat genererListeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                                        const std::filesystem::path& fichier,
                                        commun::Progression* progression = nullptr);

}  // namespace korventil
