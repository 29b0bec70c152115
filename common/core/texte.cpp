/*
 * Converts text between UTF-8, cp1252 and Latin-1, and changes or compares case through cp1252.
 * Every UTF-8 input goes through lirePoint, which yields one code point at a time and turns
 * malformed bytes into U+FFFD; ajouterUtf8 does the reverse. Case rules exist only for single
 * cp1252 bytes, so the UTF-8 case functions map each character to its byte, change it and map it
 * back. No state is kept between calls.
 */
#include "texte.h"

#include <algorithm>
#include <array>

namespace commun {
namespace {

// Unicode code points of bytes 0x80..0x9F; the rest of cp1252 equals Latin-1.
constexpr std::array<char32_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t pointDeCp1252(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return kPlage80[c - 0x80];
  return c;
}

// Returns -1 when the point has no cp1252 byte.
int octetCp1252(char32_t p) {
  // Points 0x80 to 0x9F are not returned directly because cp1252 uses those bytes for other
  // characters. U+0081 is found in the table at its own place, but U+0080 is not there and gives
  // -1.
  if (p < 0x80 || (p >= 0xA0 && p <= 0xFF)) return static_cast<int>(p);
  for (size_t i = 0; i < kPlage80.size(); ++i)
    if (kPlage80[i] == p) return static_cast<int>(0x80 + i);
  return -1;
}

// Decodes one UTF-8 sequence at `i`; advances `i`. Malformed input gives U+FFFD and one byte.
char32_t lirePoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n = 0;
  char32_t p = 0;
  // The lead byte's high bits give n, the number of continuation bytes, and its low bits start the
  // value.
  if ((c & 0xE0) == 0xC0) {
    n = 1;
    p = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2;
    p = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3;
    p = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // i + n is the index of the last byte needed, so reaching size means the sequence is cut short.
  if (i + n >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      // Moving by one byte, not by the whole sequence, lets a valid character after a broken one
      // still be read: C3 followed by "a" gives U+FFFD, then "a".
      ++i;
      return 0xFFFD;
    }
    p = (p << 6) | (d & 0x3F);
  }
  // Smallest value allowed for each n, which rejects overlong forms: E0 80 80 decodes to 0, below
  // 0x800. Surrogates and values above 0x10FFFF are rejected as well.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (p < kMin[n] || p > 0x10FFFF || (p >= 0xD800 && p <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += n + 1;
  return p;
}

}  // namespace

// Splits the point into groups of six bits behind a length-marking lead byte: U+20AC becomes E2 82
// AC. The value is not checked, so callers must pass a valid code point.
void ajouterUtf8(std::string& sortie, char32_t p) {
  if (p < 0x80) {
    sortie += static_cast<char>(p);
  } else if (p < 0x800) {
    sortie += static_cast<char>(0xC0 | (p >> 6));
    sortie += static_cast<char>(0x80 | (p & 0x3F));
  } else if (p < 0x10000) {
    sortie += static_cast<char>(0xE0 | (p >> 12));
    sortie += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (p & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (p >> 18));
    sortie += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (p & 0x3F));
  }
}

std::u32string decoderUtf8(std::string_view utf8) {
  std::u32string r;
  r.reserve(utf8.size());
  // lirePoint moves i forward by at least one byte, even on an error, so the loop ends.
  for (size_t i = 0; i < utf8.size();) r += lirePoint(utf8, i);
  return r;
}

std::string encoderUtf8(std::u32string_view points) {
  std::string r;
  r.reserve(points.size());
  for (char32_t p : points) ajouterUtf8(r, p);
  return r;
}

std::string cp1252VersUtf8(std::string_view octets) {
  std::string r;
  // A starting guess for mostly ASCII text; accented letters take two bytes and the euro sign
  // three, and the string grows if needed.
  r.reserve(octets.size() + octets.size() / 8);
  for (char c : octets) ajouterUtf8(r, pointDeCp1252(static_cast<unsigned char>(c)));
  return r;
}

std::string utf8VersCp1252(std::string_view utf8, char remplacement) {
  std::string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    // U+FFFD has no cp1252 byte, so malformed input takes the replacement just like an unsupported
    // character.
    const int o = octetCp1252(lirePoint(utf8, i));
    r += o < 0 ? remplacement : static_cast<char>(o);
  }
  return r;
}

bool representableCp1252(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const char32_t p = lirePoint(utf8, i);
    // Malformed input and a real U+FFFD both give false; an empty string gives true.
    if (p == 0xFFFD || octetCp1252(p) < 0) return false;
  }
  return true;
}

std::string utf8VersLatin1(std::string_view utf8, char remplacement) {
  std::string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t p = lirePoint(utf8, i);
    // Latin-1 bytes equal their code points, so no table is needed: the euro sign, 0x80 in cp1252,
    // is replaced here.
    r += p <= 0xFF ? static_cast<char>(p) : remplacement;
  }
  return r;
}

unsigned char majusculeCp1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // 0xF7 is the division sign; subtracting 32 would turn it into the multiplication sign 0xD7. The
  // sharp s, 0xDF, lies outside the range and stays as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0x9A:
      return 0x8A;
    case 0x9C:
      return 0x8C;
    case 0x9E:
      return 0x8E;
    // ÿ needs its own case because 0xFF - 32 is 0xDF, the sharp s, while Ÿ sits at 0x9F.
    case 0xFF:
      return 0x9F;
    default:
      return c;
  }
}

unsigned char minusculeCp1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Mirrors majusculeCp1252: 0xD7 is left out as the multiplication sign, and the range stops
  // before the sharp s.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

int comparerSansCasseCp1252(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Both sides are folded to capitals, and the order is that of the resulting bytes: É, 0xC9,
    // sorts after Z. Going through unsigned char keeps accented letters above ASCII.
    const int x = majusculeCp1252(static_cast<unsigned char>(a[i]));
    const int y = majusculeCp1252(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

namespace {
template <typename F>
std::string changerCasse(std::string_view utf8, F f) {
  std::string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t p = lirePoint(utf8, i);
    const int o = octetCp1252(p);
    // A character without a cp1252 byte, such as a Greek letter, passes through unchanged. A
    // malformed byte comes out as an encoded U+FFFD, so the result is always valid UTF-8.
    ajouterUtf8(r, o < 0 ? p : pointDeCp1252(f(static_cast<unsigned char>(o))));
  }
  return r;
}
}  // namespace

std::string majusculesUtf8(std::string_view utf8) { return changerCasse(utf8, majusculeCp1252); }
std::string minusculesUtf8(std::string_view utf8) { return changerCasse(utf8, minusculeCp1252); }

}  // namespace commun
