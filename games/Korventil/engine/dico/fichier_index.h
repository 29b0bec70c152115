// The anagram index file: per word length, sorted-letter keys with the numbers of the words
// they spell.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/progression.h"
#include "core/resultat.h"
#include "engine/dico/dico.h"

namespace korventil {

// One anagram class: the numbers (for `TDico::Mot` of the class's length) of the words written with the
// same letters, in file order. A view into its `TRecherche`, valid as long as the index lives.
class TAnagrammes {
 public:
  TAnagrammes() = default;
  explicit TAnagrammes(std::span<const int32_t> mots) : mots_(mots) {}
  int32_t Nombre() const { return static_cast<int32_t>(mots_.size()); }
  std::span<const int32_t> Mots() const { return mots_; }
  int32_t operator[](int k) const { return mots_[static_cast<size_t>(k)]; }

 private:
  std::span<const int32_t> mots_;
};

class FichierDemarrage;

class TRecherche {
 public:
  // An unloaded index: every lookup answers -1.
  TRecherche() = default;
  // The lookups read views, into the tables held here or into a mapped file: never copied, and a move
  // keeps the tables where they are.
  TRecherche(const TRecherche&) = delete;
  TRecherche& operator=(const TRecherche&) = delete;
  TRecherche(TRecherche&&) noexcept = default;
  TRecherche& operator=(TRecherche&&) noexcept = default;
  // Reads the index file, checking every key and word number against `dico` (already unpacked). Reports
  // one gauge step per length to `progression`, under `texte`. Never throws: check `Charge()` and
  // `chargement()`.
  TRecherche(const std::filesystem::path& fichier, const TDico& dico, std::string_view texte,
             commun::Progression* progression = nullptr);
  // The index of every word of `dico`, built in memory.
  static TRecherche indexer(const TDico& dico);
  // The index held by a mapped start-up file, whose bounds it checked.
  static TRecherche depuisDemarrage(std::shared_ptr<const FichierDemarrage> demarrage);

  bool Charge() const { return charge_; }
  const commun::Resultat& chargement() const { return chargement_; }

  // Entry of the class whose key is `cle` (its letters in ascending order; the key's length is the word
  // length, 2..15), or -1. Lower-case letters are taken as capitals.
  int indiceDe(std::string_view cle) const;
  int nombreClasses(int longueur) const;
  // Key and class of an entry of a length's list (0 <= index < nombreClasses).
  std::string_view cle(int longueur, int index) const;
  TAnagrammes anagrammes(int longueur, int index) const;

 private:
  // One length's list: keys back to back in ascending byte order, and for each the range of its word
  // numbers in `mots`.
  struct Liste {
    std::vector<char> cles;
    std::vector<int32_t> debuts{0};
    std::vector<int32_t> mots;
  };
  // What the lookups read: a `Liste` of this index or a length of the mapped file.
  struct Vue {
    std::string_view cles;
    std::span<const int32_t> debuts;
    std::span<const int32_t> mots;
  };
  void lierVues();
  bool lire(std::string_view octets, const std::filesystem::path& fichier, const TDico& dico,
            std::string_view texte, commun::Progression* progression);
  static void trier(Liste& liste, int longueur);

  std::array<Liste, 16> listes_;
  std::array<Vue, 16> vues_{};
  std::shared_ptr<const FichierDemarrage> demarrage_;
  bool charge_ = false;
  commun::Resultat chargement_ = commun::Resultat::Echec("Aucun index d'anagrammes n'est chargé.");
};

}  // namespace korventil
