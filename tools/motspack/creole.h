// Haitian Creole spellings cut into the tiles of the Creole edition: one code byte per tile, the seven
// two-letter tiles being Latin-1 capitals (Â An, Ç Ch, Ê En, Î Ui, Ñ Ng, Ô On, Û Ou).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace motspack {

// The bytes a Creole tile can be: A..Z but C, Q, U and X, and the seven two-letter codes.
inline constexpr std::string_view CODES_CREOLES = "ABDEFGHIJKLMNOPRSTVWYZ\xC2\xC7\xCA\xCE\xD1\xD4\xDB";

// Why a spelling could be cut in two ways; the cut taken is the first reading named.
enum class Ambiguite {
  Aucune,
  OuPuisI,              // "oui": Ou + I rather than O + Ui
  NasalePuisG,          // "ang", "eng", "ong": An/En/On + G rather than A/E/O + Ng
  NPuisGDevantVoyelle,  // "ng" before a vowel: N + G rather than Ng
};

struct Decoupage {
  std::string codes;
  Ambiguite ambiguite = Ambiguite::Aucune;  // the first one met
};

// Cuts a plain lower-case spelling (UTF-8: a..z and the grave vowels à è ò only) into tiles, left to
// right, the first rule that applies at each letter winning:
//   1. "ch" is Ch; 2. "ou" is Ou; 3. "ui" is Ui;
//   4. a, e or o then n is the nasal tile An, En or On when that n ends the word or comes before a
//      consonant (any letter but a e i o u à è ò); before a vowel the two letters stay apart;
//   5. n then g is Ng when that g ends the word or comes before a consonant;
//   6. à, è, ò are the tiles A, E, O: the accent only tells that the n after them is a letter of its own;
//   7. any other letter is its capital, except c, q, u and x, which no tile spells alone.
// Nothing when the spelling holds another character (capital, other accent, hyphen, apostrophe, digit)
// or a letter rule 7 refuses.
std::optional<Decoupage> decouperCreole(std::string_view utf8);

// Display spelling of codes: two-letter tiles as a capital and a lower-case letter (An, Ch, ...).
std::string lisibleCreole(std::string_view codes);

const char* texteAmbiguite(Ambiguite ambiguite);

}  // namespace motspack
