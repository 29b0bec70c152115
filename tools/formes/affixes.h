// Reading of a spelling dictionary's affix file (.aff) and word file (.dic), and the expansion of each
// entry into every form its flags allow: prefixes, suffixes, a second suffix on a suffixed form, suffixes
// brought by a prefix, and prefix with suffix where both allow it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace formes {

using Drapeau = uint32_t;
using Drapeaux = std::vector<Drapeau>;  // sorted

// One character position of a condition: a set of characters, or its complement ("." is the empty
// complement).
struct ClasseCondition {
  std::u32string caracteres;
  bool exclus = false;
  bool accepte(char32_t c) const;
};

struct RegleAffixe {
  std::u32string
      retire;  // characters stripped from the word (at its end for a suffix, its start for a prefix)
  std::u32string ajoute;                   // characters added in their place
  Drapeaux suite;                          // flags the affixed form carries (further affixes, needaffix, ...)
  std::vector<ClasseCondition> condition;  // checked on the word before stripping
};

struct Affixe {
  Drapeau drapeau = 0;
  bool prefixe = false;
  bool croise = false;  // may combine with an affix of the other kind
  std::vector<RegleAffixe> regles;
};

struct Entree {
  std::u32string mot;
  Drapeaux drapeaux;
  std::vector<std::string> morphologie;  // fields after the word, such as "po:nom"
};

class Affixes {
 public:
  // Reads the affix file (UTF-8). On a malformed file, false and a French message in `erreur`.
  bool lire(std::string_view texte, std::string& erreur);

  // Reads one line of the word file; false for an empty line. The first line of a .dic (the count) is
  // the caller's to skip.
  bool lireEntree(std::string_view ligne, Entree& entree) const;

  // Calls `sortie` with every form of `entree` (duplicates possible), the entry itself included unless it
  // needs an affix. Prefixes whose added text `prefixeUtile` refuses are skipped (with every form they
  // would begin): a way to spare forms the caller would throw away.
  void deplier(const Entree& entree, const std::function<void(const std::u32string&)>& sortie,
               const std::function<bool(const std::u32string&)>& prefixeUtile = {}) const;

  bool porte(const Entree& entree, Drapeau drapeau) const;

  Drapeau gardeCasse() const { return gardeCasse_; }
  Drapeau interdit() const { return interdit_; }
  Drapeau besoinAffixe() const { return besoinAffixe_; }
  bool depouillementComplet() const { return depouillementComplet_; }

  // The flags written in `texte` under the file's FLAG mode (or its AF aliases, for a number).
  Drapeaux lireDrapeaux(std::string_view texte) const;

 private:
  enum class Mode { Octet, Long, Utf8, Nombre };

  struct Forme {
    std::u32string texte;
    const RegleAffixe* suffixe = nullptr;  // last suffix applied, if any
    bool croise = true;                    // every suffix applied allows a prefix
    int affixes = 0;
    int affixesBesoin = 0;  // affixes applied that need another one
  };

  Drapeaux lireDrapeauxBruts(std::string_view texte) const;
  bool applicable(const RegleAffixe& r, const std::u32string& mot, bool prefixe) const;
  std::u32string appliquer(const RegleAffixe& r, const std::u32string& mot, bool prefixe) const;
  static bool contient(const Drapeaux& d, Drapeau f);

  Mode mode_ = Mode::Octet;
  std::map<Drapeau, Affixe> affixes_;
  std::vector<Drapeaux> alias_;
  Drapeau gardeCasse_ = 0, interdit_ = 0, besoinAffixe_ = 0;
  bool depouillementComplet_ = false;
};

}  // namespace formes
