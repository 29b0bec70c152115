// The settings file "Ivrande.ini": letter font and background colour.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"

namespace ivrande {

struct Options {
  static constexpr const char* NOM_FICHIER = "Ivrande.ini";
  static constexpr int32_t FOND_DEFAUT = 12632256;  // silver, as a Windows colour 0x00BBGGRR

  std::string police = "Comics Sans MS";
  int32_t fond = FOND_DEFAUT;

  // From the bytes of a settings file; a value out of range keeps its default.
  static Options depuisOctets(std::string_view octets);
  // Writes the [Options] section, keeping the rest of the file.
  static std::string versOctets(const Options& options, std::string_view existant = {});

  static Options lire(const std::filesystem::path& chemin);
  commun::Resultat ecrire(const std::filesystem::path& chemin) const;

  uint32_t fondRgb() const;  // 0xRRGGBB
  void definirFondRgb(uint32_t rgb);
  bool operator==(const Options&) const = default;
};

}  // namespace ivrande
