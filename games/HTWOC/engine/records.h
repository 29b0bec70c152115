// The twelve rankings of ten finished players' results, kept in "HTW.RCD" (2520 bytes).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/edition.h"

namespace htwoc {

struct Position {
  std::string nom;  // UTF-8
  int32_t valeur = 0;
  bool operator==(const Position&) const = default;
};

struct Classement {
  std::array<Position, 10> positions;
  // How many entries are at least `valeur`: an equal value goes below the existing ones.
  int RangDe(int32_t valeur) const;
  void Insere(int place, const std::string& nom, int32_t valeur);
  bool operator==(const Classement&) const = default;
};

// The categories, in the order of the name table (the order of the checks and the dialog).
enum Categorie {
  RICHESSE,
  PARCOURS,
  SOMME,
  NATURE,
  LOYERS_RECUS,
  LOYERS_PAYES,
  CAGNOTTE,
  PRISON,
  CARTES_RECUES,
  CARTES_PAYEES,
  SALAIRES,
  TAXES,
  NB_CATEGORIES
};

class Records {
 public:
  static constexpr size_t TAILLE_FICHIER = 12 * 10 * 21;
  static constexpr const char* NOM_FICHIER = "HTW.RCD";
  // Position of each category (name-table order) in the file.
  static constexpr std::array<int, NB_CATEGORIES> RANG_FICHIER = {0, 3, 1, 2, 4, 5, 8, 9, 6, 7, 10, 11};

  Classement& classement(int categorie) { return classements_[static_cast<size_t>(categorie)]; }
  const Classement& classement(int categorie) const { return classements_[static_cast<size_t>(categorie)]; }

  std::string octets() const;
  // Takes the bytes only when they are a sound file; otherwise nothing changes.
  commun::Resultat lireOctets(std::string_view octets, const Edition& edition);
  // Reads the file, creating it with the rankings held when it is missing.
  commun::Resultat ChargeRecords(const std::filesystem::path& fichier, const Edition& edition);
  commun::Resultat ecrire(const std::filesystem::path& fichier, const Edition& edition) const;

  // Enters the results (indexed by category) and answers the report, empty when nothing entered.
  std::string VerifRecords(const std::string& nom, const std::array<int32_t, NB_CATEGORIES>& valeurs,
                           const Edition& edition);
  // The text form of the rankings.
  std::string texte(const Edition& edition) const;

  bool operator==(const Records&) const = default;

 private:
  // Default-initialised (each position sets its own value), not `{}`: clang 14 crashes evaluating a
  // value-initialised table as a constant when it instruments for fuzzing.
  std::array<Classement, NB_CATEGORIES> classements_;
};

}  // namespace htwoc
