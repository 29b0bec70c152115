// Accent folding table of the packer.
#include "pliage.h"

#include "core/texte.h"

namespace motspack {

namespace {

// Base letter of an accented Latin-1 letter (U+00C0..U+00FF), lower and upper case alike; 0 when the
// character is not a letter that folds to one letter of A..Z.
char lettreDeBase(char32_t c) {
  static constexpr std::u32string_view accentuees[] = {
      U"àáâãäå", U"ç", U"èéêë", U"ìíîï", U"ñ", U"òóôõö", U"ùúûü", U"ýÿ",
  };
  static constexpr char bases[] = {'A', 'C', 'E', 'I', 'N', 'O', 'U', 'Y'};
  char32_t minuscule = c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) minuscule = c + 0x20;
  if (c == U'Ÿ') minuscule = U'ÿ';
  for (size_t k = 0; k < std::size(bases); ++k)
    if (accentuees[k].find(minuscule) != std::u32string_view::npos) return bases[k];
  return 0;
}

}  // namespace

std::optional<std::string> plierMot(std::string_view utf8) {
  std::string mot;
  mot.reserve(utf8.size());
  for (char32_t c : commun::decoderUtf8(utf8)) {
    if (c >= U'a' && c <= U'z') {
      mot += static_cast<char>(c - U'a' + U'A');
    } else if (c >= U'A' && c <= U'Z') {
      mot += static_cast<char>(c);
    } else if (c == U'œ' || c == U'Œ') {
      mot += "OE";
    } else if (c == U'æ' || c == U'Æ') {
      mot += "AE";
    } else if (const char base = lettreDeBase(c)) {
      mot += base;
    } else {
      return std::nullopt;
    }
  }
  return mot;
}

}  // namespace motspack
