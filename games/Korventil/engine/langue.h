// The Haitian Creole alphabet: thirty entries, seven of them two-letter tiles, each held in words as one
// Latin-1 code byte, and the conversions between those codes and the spelling shown to the player.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korventil {

struct LettreCreole {
  char code;               // one byte in words and keys (Latin-1); the joker's is a blank
  std::string_view texte;  // display spelling: a capital, then the lower-case second letter if any
  uint8_t valeur;
  uint8_t classe;  // CLASSE_* of engine/edition.h
  uint8_t nombre;  // tiles of that letter among the 103
};

inline constexpr int NOMBRE_LETTRES_CREOLES = 30;
inline constexpr std::string_view NOM_LISTE_CREOLE = "Selvarin";
// The colour of a joker's letter in the reports.
inline constexpr std::string_view COULEUR_JOKER_HTML = "#606060";

// Entry i is alphabet index i + 1 (index 1, the joker, first).
extern const std::array<LettreCreole, NOMBRE_LETTRES_CREOLES> ALPHABET_CREOLE;

// Case of one code byte, by a fixed Latin-1 table whatever the locale: A..Z and the Latin-1 capitals
// (Â Ç Ê Î Ñ Ô Û among them) against their lower-case forms; any other byte unchanged.
char majusculeCode(char c);
char minusculeCode(char c);

// Tiles in a display text: each of 'A'..'Z', '?' and blank counts one, any other character none.
int NombreJetons(std::string_view affichage);
// Codes to display text: a two-letter code becomes its two letters, '?' and the other codes (the
// joker's blank among them) are copied, anything else is dropped.
std::string CodesVersAffichage(std::string_view codes);
// Display text to codes: a capital followed by a character 'a' or above is read as a pair first; a
// unit that spells no letter gives nothing. Check the text with VerifierDigrammes first.
std::string AffichageVersCodes(std::string_view affichage);
// The first fault of a display text (UTF-8) as a French sentence, empty when the text is sound.
std::string VerifierDigrammes(std::string_view affichage);
// Readable spelling of codes: two-letter codes spelled out, a joker's letter (lower-case code) in
// brackets in capitals; other bytes copied.
std::string MotLisible(std::string_view codes);
// As MotLisible, a joker's letter written in the reports' joker colour instead of brackets.
std::string MotHtml(std::string_view codes);
// The alphabet index (1..30) whose code is the one-byte text `code`, 0 for none.
uint8_t IndexLettre(std::string_view code);

}  // namespace korventil
