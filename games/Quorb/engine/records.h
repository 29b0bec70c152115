// The records store: best game sheet and best score per category, kept in "records.qrb".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/combinaisons.h"

namespace quorb {

// Caption of the boxes that report a records-file problem.
inline constexpr const char* TITRE_ERREUR_RECORDS = "Erreur inattendue";

// The file: 104 bytes, no header, the 13 int32 of the record sheet then the 13 int32 of the best
// score per category, by category code, little-endian.
class Records {
 public:
  static constexpr size_t TAILLE_FICHIER = 2 * NB_COMBINAISONS * 4;
  static constexpr const char* NOM_FICHIER = "records.qrb";

  // Creates the file with zeros when it is missing, then reads it. A problem does not throw: the
  // records stay at zero and `chargement()` says why.
  explicit Records(std::filesystem::path fichier);

  // Reads the whole file into fresh arrays and takes them only when the file is sound (exactly
  // 104 bytes); otherwise the records keep their values.
  commun::Resultat lire();
  // Writes both arrays atomically: a failed write leaves the old file as it was.
  commun::Resultat ecrire();

  // Stores `valeur` when it beats the category's record strictly, then writes; true on a new record.
  bool maj_record_combinaison(int code, int32_t valeur);
  // Takes `feuille` as the record game when its total beats the record game's strictly, then
  // writes; true on a new record.
  bool maj_record_partie(const Scores& feuille);

  const Scores& feuille_record() const { return feuille_record_; }
  const Scores& record_combinaison() const { return record_combinaison_; }
  const std::filesystem::path& fichier() const { return fichier_; }

  // What the creation or reading of the file gave at start-up.
  const commun::Resultat& chargement() const { return chargement_; }
  // The outcome of the last write, and whether it is a failure after a success (or the first
  // write): a file that keeps failing is reported once, not at every record.
  const commun::Resultat& derniereEcriture() const { return derniereEcriture_; }
  bool echecEcritureNouveau() const { return echecNouveau_; }

  // The file's bytes for given arrays, and the reverse (false on a wrong size).
  static std::string encoder(const Scores& feuille, const Scores& combinaisons);
  static bool decoder(std::string_view octets, Scores& feuille, Scores& combinaisons);

 private:
  std::filesystem::path fichier_;
  Scores feuille_record_{};
  Scores record_combinaison_{};
  commun::Resultat chargement_;
  commun::Resultat derniereEcriture_;
  bool echecNouveau_ = false;
};

}  // namespace quorb
