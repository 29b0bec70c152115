// The start-up file the build writes beside the word list: the unpacked list, the anagram index and the
// search tree, laid out as the program uses them. At start it is mapped and used as
// it lies instead of unpacking the list, reading the index and building the tree.
//
// It records the size and fingerprint of the list and index files it was made from: when both files
// still match, every check of their readers already passed at build time on these same bytes, so only
// the file's own fingerprint, the check of its counts and those that keep each read of the mapped
// structures in bounds run at start. Anything else (a file missing, damaged, made from other files or for
// another edition) is refused with its reason, and the list is read and the tree built as if the file
// were not there; the file itself is never written by the program.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"

namespace korventil {

class ProjectionFichier;
class TArbreMots;

class FichierDemarrage {
 public:
  // The bytes of the file for `dico`, loaded in full from the list and index files of `dossier`, and for
  // `arbre`, its tree; fails when those files cannot be read again.
  static commun::ResultatDe<std::string> composer(const TDico& dico, const TArbreMots& arbre,
                                                  const std::filesystem::path& dossier);
  // The same written into `dossier` under the edition's name, atomically.
  static commun::Resultat ecrire(const TDico& dico, const TArbreMots& arbre,
                                 const std::filesystem::path& dossier);

  // The edition's start-up file of `dossier`, mapped, when it was made for this edition and `table` from
  // the list and index files lying there and its contents are whole and in bounds; else why not.
  static commun::ResultatDe<std::shared_ptr<const FichierDemarrage>> ouvrir(
      const Edition& edition, const TableLettres& table, const std::filesystem::path& dossier);

  // The words of each length back to back, lengths 2 to 15 in turn.
  std::string_view lettres() const { return lettres_; }
  // The anagram classes of a length: keys back to back, each class's range of `mots`, the word numbers.
  struct Classes {
    std::string_view cles;
    std::span<const int32_t> debuts;
    std::span<const int32_t> mots;
  };
  const Classes& classes(int longueur) const { return classes_[static_cast<size_t>(longueur)]; }
  // The search tree: per node its letters and first child, then the letters below the shallow nodes.
  std::span<const uint32_t> noeuds() const { return noeuds_; }
  uint32_t nombrePeuProfonds() const { return nombrePeuProfonds_; }
  std::span<const uint32_t> lettresSous() const { return lettresSous_; }

  // Layout of the header: 8-byte fields at these positions (exposed for the tests that forge files).
  static constexpr size_t TAILLE_ENTETE = 512;
  enum Champ : size_t {
    MAGIE,
    VERSION,
    EMPREINTE_EDITION,
    TAILLE_LISTE,
    EMPREINTE_LISTE,
    TAILLE_INDEX,
    EMPREINTE_INDEX,
    CONSTANTES_ARBRE,
    NOMBRE_NOEUDS,
    NOMBRE_PEU_PROFONDS,
    TAILLE_TOTALE,
    EMPREINTE,                  // of the whole file, this field counted as zero
    TABLE,                      // 8 fields: the 16 lengths' letter counts, two to a field
    CLASSES = TABLE + 8,        // 16 fields, one per length: class count, then word count << 32
    FIN_CHAMPS = CLASSES + 16,  // reserved up to the header's end, all zero
  };
  static constexpr uint64_t VERSION_FICHIER = 2;
  // The fingerprint the field EMPREINTE holds for these bytes: the header (that field taken as zero) and
  // the contents, so that no byte of the file changes unseen; 0 for bytes shorter than a header.
  static uint64_t empreinte(std::string_view octets);

  explicit FichierDemarrage(std::shared_ptr<const ProjectionFichier> projection)
      : projection_(std::move(projection)) {}

 private:
  commun::Resultat lier(const Edition& edition, const TableLettres& table,
                        const std::filesystem::path& dossier);
  commun::Resultat verifierBornes(const Edition& edition, const TableLettres& table) const;

  std::shared_ptr<const ProjectionFichier> projection_;
  std::string_view lettres_;
  std::array<Classes, LONGUEUR_MAXIMALE + 1> classes_{};
  std::span<const uint32_t> noeuds_;
  uint32_t nombrePeuProfonds_ = 0;
  std::span<const uint32_t> lettresSous_;
};

}  // namespace korventil
