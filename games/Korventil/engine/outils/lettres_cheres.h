// The lists of words with costly letters: every word of a range of lengths holding an exact number of
// each of J, K, Q, W, X, Y, Z, or an exact number of 8-point (J, Q) and 10-point (K, W, X, Y, Z) letters,
// written to "listemots.txt".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/progression.h"
#include "core/resultat.h"

namespace korventil {

class TDico;
struct Edition;

inline constexpr const char* FICHIER_LISTE_MOTS = "listemots.txt";
inline constexpr int NB_LETTRES_CHERES = 7;
// The costly letters in the order of the dialog and of the summary.
inline constexpr char LETTRES_CHERES[NB_LETTRES_CHERES + 1] = "JKQWXYZ";
// Highest count each letter's choice offers (two for J, Q, W, X, Y; three for K and Z), then the classes'.
inline constexpr int MAX_PAR_LETTRE[NB_LETTRES_CHERES] = {2, 3, 2, 2, 2, 2, 3};
inline constexpr int MAX_HUIT_POINTS = 3;
inline constexpr int MAX_DIX_POINTS = 4;
// The most costly tiles any edition lists (eight in Creole).
inline constexpr int MAX_LETTRES_CHERES = 8;

// An edition's costly tiles, in the order of the dialog and of the summary, with their classes: the
// lower class (8 points in French, 4 in Creole) and the upper one (10 points).
struct LettresCheresEdition {
  int nombre = 0;
  std::array<std::string_view, MAX_LETTRES_CHERES> noms{};  // display spelling
  std::array<char, MAX_LETTRES_CHERES> codes{};             // code character in words
  std::array<int, MAX_LETTRES_CHERES> maximums{};           // highest count each choice offers
  std::array<uint8_t, MAX_LETTRES_CHERES> classes{};        // 1 lower class, 2 upper class
  int valeurBasse = 8;
  int valeurHaute = 10;
  int maxBasse = MAX_HUIT_POINTS;
  int maxHaute = MAX_DIX_POINTS;
  bool jetons = false;  // the texts count tiles ("jetons") and words are written in readable form
};
// The costly tiles of the edition (its programme name picks them).
const LettresCheresEdition& lettresCheres(const Edition& edition);

// Counts per costly tile; the seven counts of a French criterion assign into it as they stand.
struct ComptesCheres : std::array<int, MAX_LETTRES_CHERES> {
  template <size_t N>
  requires(N <= MAX_LETTRES_CHERES) ComptesCheres& operator=(const std::array<int, N>& comptes) {
    fill(0);
    for (size_t k = 0; k < N; ++k) (*this)[k] = comptes[k];
    return *this;
  }
};

enum class ModeLettresCheres : uint8_t { Aucun = 0, Lettres = 1, Valeurs = 2 };

struct CritereLettresCheres {
  int minimum = 2;  // lengths, 2..15
  int maximum = 15;
  ModeLettresCheres mode = ModeLettresCheres::Aucun;
  // Exact count of each costly tile in the edition's order (J, K, Q, W, X, Y, Z in French; letters mode).
  ComptesCheres lettres{};
  int huitPoints = 0;  // exact count of the lower class together (J and Q in French; values mode)
  int dixPoints = 0;   // exact count of the upper class together (values mode)

  // Some count is asked for: the list can be generated.
  bool generable() const;
};

// "1 J + 2 K.", "2 lettres à 8 pts et 1 lettre à 10 pts.", or empty when nothing is asked.
std::string resumeLettresCheres(const CritereLettresCheres& critere);
// The same with an edition's tiles ("1 An + 2 F.", "2 jetons à 4 pts et 1 jeton à 10 pts.").
std::string resumeLettresCheres(const CritereLettresCheres& critere, const LettresCheresEdition& jeu);

// The whole list as it is stored (UTF-8 here, lines ending with CRLF). Progress goes to `progression`
// as a percentage of the letters scanned, sent only when it changes.
std::string listeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                            commun::Progression* progression = nullptr);

// Writes the list into `fichier` in cp1252, replacing the old file whole.
commun::Resultat genererListeMotsCheres(const TDico& dico, const CritereLettresCheres& critere,
                                        const std::filesystem::path& fichier,
                                        commun::Progression* progression = nullptr);

}  // namespace korventil
