// The word list: the edition's packed list file unpacked into one letter buffer, with its anagram index.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/progression.h"
#include "core/resultat.h"
#include "engine/edition.h"

namespace korventil {

class TRecherche;        // the anagram index, engine/dico/fichier_index.h
class FichierDemarrage;  // engine/dico/fichier_demarrage.h

// Letters of the list per word length, indexed by the length (2..15; entries 0 and 1 are 0). Each entry
// is the word count of that length times the length. The program passes the table generated with its
// shipped files; tests pass a fixture's.
using TableLettres = std::array<int32_t, 16>;

inline constexpr int LONGUEUR_MINIMALE = 2;
inline constexpr int LONGUEUR_MAXIMALE = 15;
// Caption of the box that reports a missing or damaged list; the text is the load's error.
inline constexpr const char* TITRE_ERREUR_DICO = "Erreur inattendue";

class TDico {
 public:
  // An unloaded list: no word, `Charge()` false.
  TDico();
  // Loads the edition's list file then its index file from `dossier` (the program folder), reporting the
  // two steps to `progression` when given. The packed list holds five letters per three bytes, every
  // letter of the table (last group padded), or all but a final 'E' when that letter would open a group
  // of its own; any other size, or a group worth 26^5 or more, is refused. A plain list (an edition with
  // two-letter tiles) holds one code byte per tile, exactly the table's count, each a letter of the
  // edition. Either way each length must be in ascending byte order, the order of the lookup.
  // When the start-up file beside them was made from these very files, it is mapped instead and none of
  // this runs again (engine/dico/fichier_demarrage.h).
  // Never throws for a bad file: check `Charge()`, and show `chargement().erreur()` (a French sentence
  // naming the file) with the caption `TITRE_ERREUR_DICO` when false.
  TDico(const Edition& edition, const TableLettres& lettres, const std::filesystem::path& dossier,
        commun::Progression* progression = nullptr);
  // A loaded list built in memory from upper-case A..Z words of 2 to 15 letters (duplicates ignored),
  // with its anagram index: for tests of the parts that check and search words. Other words are skipped.
  static TDico depuisMots(const std::vector<std::string>& mots);
  // The same for another edition: words of its letter codes.
  static TDico depuisMots(const std::vector<std::string>& mots, const Edition& edition);

  TDico(TDico&&) noexcept;
  TDico& operator=(TDico&&) noexcept;
  ~TDico();

  // The list and the anagram index are both loaded.
  bool Charge() const { return charge_; }
  const commun::Resultat& chargement() const { return chargement_; }

  // True when the upper-case word is in the list, and for any string shorter than 2 letters; false for
  // longer than 15 letters and for a length without words.
  bool EstValide(std::string_view mot) const;
  // Word `i` (0-based) of length `longueur`; empty when there is no such word.
  std::string Mot(int longueur, int i) const { return std::string(motVue(longueur, i)); }
  // The same without a copy: valid as long as the list lives.
  std::string_view motVue(int longueur, int i) const;
  // The first word after word `i` of the pattern's length that matches it ('?' any letter), or -1.
  // Start with i = -1; pass the previous answer to continue.
  int Filtrer(int i, std::string_view motif) const;

  int NombreMots(int longueur) const;
  int nombreMotsTotal() const;
  // Start of the words of length `longueur` in the letter stream.
  int32_t Debuts(int longueur) const;
  std::string_view Lettres() const { return lettres_; }
  const TableLettres& table() const { return table_; }
  // The edition whose letters the list holds.
  const Edition& edition() const { return *edition_; }
  // The anagram index (include "engine/dico/fichier_index.h" to use it), or null when it could not be loaded.
  const TRecherche* Recherche() const { return recherche_.get(); }
  // The start-up file the list, its index and its tree were mapped from, or null when they were read.
  const std::shared_ptr<const FichierDemarrage>& demarrage() const { return demarrage_; }
  // Why the start-up file was not used (empty when it was, or for a list built in memory).
  const std::string& refusDemarrage() const { return refusDemarrage_; }

 private:
  bool chargerListe(const std::filesystem::path& fichier, std::string_view texte,
                    commun::Progression* progression);
  bool chargerListePlate(const std::filesystem::path& fichier, std::string_view texte,
                         commun::Progression* progression);
  bool verifierOrdre(const std::filesystem::path& fichier);
  void classerLettres();
  int numeroPrefixe(const char* mot, int n) const;
  void indexerPrefixes();
  void adopter(std::shared_ptr<const FichierDemarrage> demarrage);
  void lierLettres() { lettres_ = std::string_view(stockLettres_.data(), stockLettres_.size()); }
  void viderLettres() {
    stockLettres_.clear();
    lierLettres();
  }

  const Edition* edition_ = &Edition::francaise();
  // Rank 1..nombreRangs_ of each letter byte in byte order (0 for any other byte): the prefixes of the
  // lookup number the letters in the order of the list.
  std::array<uint8_t, 256> rangs_{};
  int nombreRangs_ = 0;

  TableLettres table_{};
  std::array<int32_t, 17> debuts_{};
  // The letters as read (empty when mapped), and the view the reads go through.
  std::vector<char> stockLettres_;
  std::string_view lettres_;
  // Per length, the first word whose first three letters (two for length 2) are at least each prefix
  // (AAA..ZZZ for A..Z), then the word count: a lookup searches only among the words sharing its prefix.
  std::array<std::vector<int32_t>, 16> prefixes_;
  std::unique_ptr<TRecherche> recherche_;
  std::shared_ptr<const FichierDemarrage> demarrage_;
  std::string refusDemarrage_;
  bool charge_ = false;
  commun::Resultat chargement_ = commun::Resultat::Echec("Aucune liste de mots n'est chargée.");
};

}  // namespace korventil
