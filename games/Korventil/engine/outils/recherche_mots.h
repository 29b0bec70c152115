// The word search: every word of the list that fits a filter ("?" any letter), or every full anagram of
// a draw whose "?" are jokers, with the list of the edition's new words that marks them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progression.h"
#include "core/resultat.h"

namespace korventil {

class TDico;

inline constexpr int CRITERE_LONGUEUR_MINIMALE = 2;
inline constexpr int CRITERE_LONGUEUR_MAXIMALE = 15;
inline constexpr int JOKERS_MAX_TIRAGE = 7;
inline constexpr const char* FICHIER_NOUVEAUTES = "delta7.txt";
inline constexpr const char* TITRE_CRITERE_REFUSE = "Critère non autorisé";
inline constexpr const char* TEXTE_RECHERCHE_MOTS = "Recherche en cours. Veuillez patienter SVP...";
inline constexpr const char* STATUT_NOUVEAUTES = "(*) Nouveauté VLM7.";
// An edition with two-letter tiles: the criterion is typed in display form, up to two characters a tile.
inline constexpr const char* TITRE_RECHERCHE_IMPOSSIBLE = "Recherche impossible";
inline constexpr int CRITERE_CARACTERES_MAX_DIGRAMMES = 30;

enum class ModeRecherche : uint8_t { Filtre = 0, Tirage = 1 };

// The words new in the edition, one per line of "delta7.txt", compared without case.
class TNouveautes {
 public:
  // Replaces the list with the lines of `octets` (cp1252, any line end; blanks around a word dropped,
  // empty lines skipped, a word listed twice kept once).
  void depuisOctets(std::string_view octets);
  // A missing or unreadable file gives its French reason and leaves the list empty.
  commun::Resultat charger(const std::filesystem::path& fichier);
  // The list as it would be stored: one word per line in upper case and in order, CRLF after each.
  std::string versOctets() const;

  bool contient(std::string_view mot) const;
  int nombre() const { return static_cast<int>(mots_.size()); }

 private:
  std::vector<std::string> mots_;  // upper case, sorted, unique
};

// Multisets of k letters out of 26: C(25 + k, k), the lookups of a draw with k jokers.
int64_t nombreMultisets(int jokers);
// The same out of `lettres` letters: C(lettres - 1 + k, k).
int64_t nombreMultisets(int jokers, int lettres);

// The checks of a criterion before a search: at least two characters, at most fifteen, only letters and
// "?", and no more than seven "?" in draw mode. The failure's text is the message to show.
commun::Resultat verifierCritere(std::string_view critere, ModeRecherche mode);
// The checks of a display-form criterion (UTF-8) in an edition with two-letter tiles, in order: its
// two-letter spelling, 2 to 15 tiles, then the jokers of a draw. On success `codes` holds the criterion
// in code characters, "?" kept, ready for rechercherMots.
commun::Resultat verifierCritereAffichage(std::string_view affichage, ModeRecherche mode, std::string& codes);

struct BilanRecherche {
  int mots = 0;              // words listed
  int64_t recherches = 0;    // anagram lookups done (draw mode)
  bool interrompue = false;  // the progression asked to stop
};

// Runs the search on a checked criterion (letters in either case and "?"; in an edition with two-letter
// tiles, the code characters of verifierCritereAffichage). `surMot` receives each word
// found, in the order found, and whether `nouveautes` lists it. Progress goes to `progression` as a
// percentage, sent only when it changes.
BilanRecherche rechercherMots(const TDico& dico, std::string_view critere, ModeRecherche mode,
                              const TNouveautes* nouveautes,
                              const std::function<void(std::string_view mot, bool nouveau)>& surMot,
                              commun::Progression* progression = nullptr);

// The status text at the end of a search.
std::string statutRecherche(int mots);
// The same in an edition without a list of new words.
std::string statutRechercheSimple(int mots);

}  // namespace korventil
