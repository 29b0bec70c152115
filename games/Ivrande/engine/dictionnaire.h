// The packed word list, decoded once into memory, and the lookup of a word.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/progression.h"
#include "core/resultat.h"

namespace ivrande {

class dictionnaire {
 public:
  static constexpr const char* NOM_FICHIER = "L23456789ABCDEF";
  static constexpr int LONGUEUR_MIN = 2;
  static constexpr int LONGUEUR_MAX = 15;

  // `lettresParLongueur` is indexed by the length (2..15); it says how many letters each length
  // holds, so the file itself needs no counts.
  explicit dictionnaire(const std::array<int32_t, 16>& lettresParLongueur);

  // Reads the packed file. A missing file, or one whose size does not match the table (short or
  // foreign list), leaves the list empty: every lookup then fails.
  commun::Resultat charger(const std::filesystem::path& chemin, commun::Progression* progression = nullptr);
  // The same from bytes in memory.
  commun::Resultat decoder(std::string_view octets, commun::Progression* progression = nullptr);

  bool mot_existe(const char* mot, int n) const;
  bool mot_existe(std::string_view mot) const { return mot_existe(mot.data(), static_cast<int>(mot.size())); }
  bool charge() const { return charge_; }
  int nombreMots(int n) const { return charge_ ? lettresParLongueur_[static_cast<size_t>(n)] / n : 0; }
  std::string_view mot(int n, int i) const {
    return {
        lettres_.data() + debut_[static_cast<size_t>(n)] + static_cast<size_t>(i) * static_cast<size_t>(n),
        static_cast<size_t>(n)};
  }
  size_t totalLettres() const { return total_; }
  // Groups of three bytes the file must hold.
  size_t groupesAttendus() const { return (total_ + 4) / 5; }

 private:
  std::array<int32_t, 16> lettresParLongueur_{};
  std::array<size_t, 17> debut_{};
  size_t total_ = 0;
  std::string lettres_;
  bool charge_ = false;
};

}  // namespace ivrande
