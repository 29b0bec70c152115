// Small word-list files written by hand for the loader tests, and a progress recorder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/progression.h"
#include "engine/dico/dico.h"

namespace essai {

// Three bytes per five letters, the first letter being the least significant base-26 digit; the last
// group is padded with A.
inline std::string emballer(std::string_view lettres) {
  std::string octets;
  for (size_t debut = 0; debut < lettres.size(); debut += 5) {
    uint32_t v = 0;
    for (size_t k = 5; k-- > 0;) v = v * 26 + (debut + k < lettres.size() ? lettres[debut + k] - 'A' : 0);
    octets += {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v >> 16)};
  }
  return octets;
}

// Index file written section by section: `classes(longueur, {{key, {numbers}}...})` for each length 2..15.
class IndexEssai {
 public:
  using Classe = std::pair<std::string, std::vector<int>>;
  IndexEssai& classes(std::vector<Classe> liste, uint32_t compte = UINT32_MAX) {
    u32(compte == UINT32_MAX ? static_cast<uint32_t>(liste.size()) : compte);
    for (const auto& [cle, mots] : liste) {
      octets_ += cle;
      octets_ += static_cast<char>(mots.size());
      for (int m : mots) octets_ += {static_cast<char>(m & 0xFF), static_cast<char>(m >> 8)};
    }
    return *this;
  }
  IndexEssai& vides(int nombre) {
    for (int i = 0; i < nombre; ++i) u32(0);
    return *this;
  }
  std::string octets() const { return octets_; }

 private:
  void u32(uint32_t v) {
    for (int k = 0; k < 4; ++k) octets_ += static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  std::string octets_;
};

// Table of a list given as letters per length 2..15.
inline korventil::TableLettres table(std::initializer_list<std::pair<int, int32_t>> lettres) {
  korventil::TableLettres t{};
  for (auto [n, l] : lettres) t[static_cast<size_t>(n)] = l;
  return t;
}

struct ProgressionEnregistree : commun::Progression {
  struct Etape {
    std::string texte;
    int minimum, maximum;
    std::vector<int> positions;
  };
  std::vector<Etape> etapes;
  int fins = 0;
  bool avanceApresFin = false;
  void etape(const std::string& texte, int minimum, int maximum) override {
    avanceApresFin = avanceApresFin || fins > 0;
    etapes.push_back({texte, minimum, maximum, {}});
  }
  void avancer(int position) override {
    avanceApresFin = avanceApresFin || fins > 0;
    etapes.back().positions.push_back(position);
  }
  void terminer() override { ++fins; }
};

}  // namespace essai
