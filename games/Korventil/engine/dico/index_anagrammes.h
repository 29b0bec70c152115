// A hashed view of the anagram index for the search: a multiset of letters, held as four-bit counts
// per letter index of the edition (up to 32), finds its class in one probe, and adding a letter to a multiset
// is one addition.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace korventil {

class TDico;

// Letter counts by letter index, four bits each (at most 15 of a letter in a word of 15): indexes
// 0..15 in `bas`, 16..31 in `haut` (A..P and Q..Z in the French edition). Two multisets are equal exactly
// when their keys are.
struct CleMultiset {
  uint64_t bas = 0;
  uint64_t haut = 0;
  bool operator==(const CleMultiset&) const = default;
  CleMultiset& operator+=(const CleMultiset& autre) {
    bas += autre.bas;
    haut += autre.haut;
    return *this;
  }
  friend CleMultiset operator+(CleMultiset gauche, const CleMultiset& droite) { return gauche += droite; }
};

// Key of one letter index (0..25 for A..Z in the French edition).
inline CleMultiset cleLettre(int lettre) {
  return lettre < 16 ? CleMultiset{uint64_t{1} << (4 * lettre), 0}
                     : CleMultiset{0, uint64_t{1} << (4 * (lettre - 16))};
}

class TIndexAnagrammes {
 public:
  // Builds the table from the dictionary's anagram index (empty when it has none).
  explicit TIndexAnagrammes(const TDico& dico);

  struct Classe {
    int longueur = 0;
    std::span<const int32_t> mots;  // word numbers for TDico::Mot(longueur, .), in the index's order
  };
  // The class spelled by the multiset, or an empty class.
  Classe chercher(const CleMultiset& cle) const;
  // False when no class holds the multiset plus one more letter (a probable true otherwise): lets the
  // expansion of two jokers skip a first letter that can lead nowhere.
  bool peutCompleter(const CleMultiset& cle) const {
    return !completions_.empty() && dansFiltre(completions_, masqueCompletions_, hacher(cle));
  }
  int nombreClasses() const { return nombre_; }

 private:
  struct Case {
    CleMultiset cle;
    int32_t debut = -1;  // into mots_, -1 for a free case
    int16_t nombre = 0;
    int16_t longueur = 0;
  };
  static uint64_t hacher(const CleMultiset& cle) {
    uint64_t h = cle.bas ^ (cle.haut * 0x9E3779B97F4A7C15ull);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
  }
  // Two bits per class in a table small enough to stay in cache: most multisets of a search spell no
  // word and are turned away here without touching the large table.
  // Both bits of a multiset fall in the same 64-bit word: one memory access per test or insertion.
  // `masque` selects a word of the filter.
  static uint64_t bitsFiltre(uint64_t h) { return uint64_t{1} << (h >> 52 & 63) | uint64_t{1} << (h >> 58); }
  static bool dansFiltre(const std::vector<uint64_t>& filtre, uint64_t masque, uint64_t h) {
    const uint64_t bits = bitsFiltre(h);
    return (filtre[h & masque] & bits) == bits;
  }
  static void ajouterAuFiltre(std::vector<uint64_t>& filtre, uint64_t masque, uint64_t h) {
    filtre[h & masque] |= bitsFiltre(h);
  }
  std::vector<Case> cases_;
  std::vector<int32_t> mots_;
  std::vector<uint64_t> filtre_;
  std::vector<uint64_t> completions_;  // every class less one of its letters
  uint64_t masque_ = 0;
  uint64_t masqueFiltre_ = 0;
  uint64_t masqueCompletions_ = 0;
  int nombre_ = 0;
};

}  // namespace korventil
