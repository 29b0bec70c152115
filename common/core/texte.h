// Text conversions: UTF-8 in memory, Windows-1252 on disk.
#pragma once

#include <string>
#include <string_view>

namespace commun {

// Every byte maps to one character; the five bytes cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control of the same value, as Windows does, so any byte string round-trips.
std::string cp1252VersUtf8(std::string_view octets);

// Characters without a cp1252 byte, and malformed UTF-8 sequences, become `remplacement`.
std::string utf8VersCp1252(std::string_view utf8, char remplacement = '?');

// True when every character of `utf8` has a cp1252 byte.
bool representableCp1252(std::string_view utf8);

// ISO-8859-1 (the reports' encoding): characters above U+00FF become `remplacement`.
std::string utf8VersLatin1(std::string_view utf8, char remplacement = '?');

// Case mapping of one cp1252 byte (ASCII and the Latin-1 letters, plus the Š/Œ/Ž/Ÿ pairs).
unsigned char majusculeCp1252(unsigned char c);
unsigned char minusculeCp1252(unsigned char c);

// Case-insensitive comparison of two cp1252 strings: < 0, 0 or > 0, byte order after folding.
int comparerSansCasseCp1252(std::string_view a, std::string_view b);

// Upper and lower case of UTF-8 text, for the Latin letters cp1252 knows; other characters unchanged.
std::string majusculesUtf8(std::string_view utf8);
std::string minusculesUtf8(std::string_view utf8);

// Decodes UTF-8 into code points (malformed bytes give U+FFFD) and back.
std::u32string decoderUtf8(std::string_view utf8);
std::string encoderUtf8(std::u32string_view points);
void ajouterUtf8(std::string& sortie, char32_t point);

}  // namespace commun
