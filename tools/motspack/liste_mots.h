// A word list as the games ship it: words of 2 to 15 letters A..Z, each length sorted by byte order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motspack {

inline constexpr int LongueurMinimale = 2;
inline constexpr int LongueurMaximale = 15;

inline constexpr std::string_view LettresAZ = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Turns one entry of a source list into the game's letters, nothing when the entry has no place there.
using Plieur = std::function<std::optional<std::string>(std::string_view)>;

class ListeMots {
 public:
  // An empty list whose words are made of the bytes of `alphabet`.
  explicit ListeMots(std::string_view alphabet = LettresAZ) : alphabet_(alphabet) {}

  // Reads a plain list (UTF-8, one entry per line, optional byte-order mark, CR LF or LF): each entry is
  // folded; entries that do not fold to letters, and words outside 2..15 letters, are left out.
  static ListeMots depuisTexte(std::string_view texte);
  // The same with another folding and alphabet (one byte per tile).
  static ListeMots depuisTexte(std::string_view texte, const Plieur& plieur, std::string_view alphabet);

  // Adds a folded word (bytes of the alphabet); false, and nothing added, for another length or another
  // character.
  bool ajouter(std::string_view mot);
  // Sorts each length and drops duplicates; to call once every word is in.
  void terminer();

  // Applies a project's corrections to the list: one word a line, "+WORD" added, "-WORD" removed, "#"
  // starting a comment. False, and the list unchanged, on a malformed line (message in `erreur`);
  // corrections that change nothing (word already there, or missing) are listed in `sansEffet`.
  bool retoucher(std::string_view texte, std::string& erreur, std::vector<std::string>& sansEffet);

  const std::vector<std::string>& mots(int longueur) const { return parLongueur_[longueur]; }
  int nombreMots(int longueur) const;
  int nombreMotsTotal() const;
  // Letters per length, indexed by the length (entries 0 and 1 are 0).
  std::array<int32_t, 16> table() const;
  // Every word back to back, length 2 first: the plain layout, one byte per tile.
  std::string flux() const;
  // Entries of the source left out by `depuisTexte`.
  int entreesEcartees() const { return ecartees_; }

 private:
  std::string alphabet_;
  std::array<std::vector<std::string>, LongueurMaximale + 1> parLongueur_;
  int ecartees_ = 0;
};

}  // namespace motspack
