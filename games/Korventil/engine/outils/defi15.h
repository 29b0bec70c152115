// The 15-letter challenge: lay a word of 15 letters with as few other tiles on the board as possible.
// Every 15-letter word of the list is a challenge of its own; the best performance met for each is kept
// in section [DefiM15L] of the settings file and listed in "Defis1M15L.html".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dateheure.h"
#include "core/resultat.h"

namespace commun {
class FichierIni;
}

namespace korventil {

class TDico;
class TPartie;
struct Edition;

inline constexpr const char* SECTION_DEFIS = "DefiM15L";
inline constexpr const char* FICHIER_DEFIS = "Defis1M15L.html";
inline constexpr const char* TITRE_DEFI =
    "Défi du mot de 15 lettres à former avec le moins de jetons possible";
// The same where the word counts tiles, some of two letters.
inline constexpr const char* TITRE_DEFI_JETONS =
    "Défi du mot de 15 jetons à former avec le moins de jetons possible";
// Edition of the list an entry was met with; entries of another are kept but not listed.
inline constexpr int EDITION_LISTE_DEFIS = 7;

// How a 15-letter word was laid: tiles on the board outside the word, turns played before, score of the
// turn, and the total of the placed solutions before it.
struct PerformanceDefi {
  int jetons = 0;
  int coups = 0;
  int score = 0;
  int cumul = 0;
  bool operator==(const PerformanceDefi&) const = default;
};

// True when `nouvelle` beats `stockee`: fewer tiles; then fewer turns; then a higher score; then a higher
// total. An equal performance does not.
bool meilleurePerformance(const PerformanceDefi& nouvelle, const PerformanceDefi& stockee);
// True when `candidate` is a harder challenge than `actuelle`: more tiles; then more turns; then a lower
// score; then a lower total. An equal one is not.
bool defiPlusDifficile(const PerformanceDefi& candidate, const PerformanceDefi& actuelle);

// One entry of [DefiM15L], numbered from 1 in the order the words were first met.
struct EntreeDefi {
  int numero = 0;
  int edition = 0;  // VD
  std::string mot;  // M, capitals
  int place = 0;    // NM: the word's place in the list when stored (kept for older files; see GenererHtml)
  int valeur = 0;   // VM
  PerformanceDefi performance;
  std::string nomPartie;  // NP, empty when absent
  std::string dateHeure;  // DH, empty when absent
  // VD when it holds the name of a word list instead of a number (the Creole list), empty otherwise.
  std::string liste;
  bool operator==(const EntreeDefi&) const = default;
};

// Every entry of the section (at most as many as it has keys, so that a damaged count cannot make the
// reading endless). Missing values read as 0 or empty.
std::vector<EntreeDefi> lireDefis(const commun::FichierIni& ini);
// Writes entry `entree.numero` (absent name and date are removed) without touching the count.
void ecrireDefi(commun::FichierIni& ini, const EntreeDefi& entree);

class TDefi15Lettres {
 public:
  // The list of the 15-letter words of `dico` with their values, by decreasing value then word.
  TDefi15Lettres(const TDico& dico, const Edition& edition);

  int nombreMots() const { return static_cast<int>(mots_.size()); }
  // Word at `place` (1-based), empty outside the list.
  std::string_view Mot(int place) const;
  // Place (1-based) of the word, 0 when it is not in the list; PointsMot: its value, 0 when not in it.
  int RangMot(std::string_view mot) const;
  int PointsMot(std::string_view mot) const;

  // The hardest challenge met among `defis` (every entry, whatever its edition): empty when none.
  static std::string MeilleurDefi(const std::vector<EntreeDefi>& defis);

  // What checking the move just played gave.
  struct Verification {
    bool enregistre = false;    // a new or better performance was stored
    bool nouveau = false;       // the word was met for the first time
    std::string message;        // the text of the box to show when stored
    commun::Resultat ecriture;  // the settings file or the page could not be written
  };
  // After the player's own proposal was laid as the turn's solution (the game's turn has moved on): when
  // the solution's main word is a 15-letter word of the list, compares the move with the entry of
  // `fichierIni` for it, stores it when new or better, and rewrites the page `fichierHtml`.
  Verification VerifierDefi(const TPartie& partie, const std::filesystem::path& fichierIni,
                            const std::filesystem::path& fichierHtml, const commun::Horloge& horloge) const;

  // The page of the challenges met, one row per entry whose word is still in the list, by the word's
  // current place.
  std::string pageHtml(const std::vector<EntreeDefi>& defis) const;
  commun::Resultat GenererHtml(const std::filesystem::path& fichierIni,
                               const std::filesystem::path& fichierHtml) const;

  // The list shipped as "html/top15.txt": one line per word with its place and value (cp1252, CRLF).
  std::string texteListe() const;

 private:
  struct Mot15 {
    std::string mot;
    int valeur = 0;
  };
  std::vector<Mot15> mots_;
  std::unordered_map<std::string, int> places_;  // word -> 1-based place
  const Edition* edition_ = nullptr;
  // The edition stores the name of its list as VD and counts tiles rather than letters.
  bool creole() const;
};

}  // namespace korventil
