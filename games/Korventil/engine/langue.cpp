// The Haitian Creole alphabet and its code / display conversions.
#include "engine/langue.h"

#include "core/texte.h"
#include "engine/edition.h"

namespace korventil {

// Each code is a single byte, so a two-letter unit such as "An" is still one character in a coded
// word. The order matters: the blank joker must stay at index 0, which the letter searches skip by
// starting at 1, and IndexLettre returns positions in this table.
const std::array<LettreCreole, NOMBRE_LETTRES_CREOLES> ALPHABET_CREOLE = {{
    {' ', " ", 0, CLASSE_JOKER, 2},        {'A', "A", 1, CLASSE_VOYELLE, 9},
    {'\xC2', "An", 4, CLASSE_VOYELLE, 2},  {'B', "B", 3, CLASSE_CONSONNE, 2},
    {'\xC7', "Ch", 3, CLASSE_CONSONNE, 2}, {'D', "D", 2, CLASSE_CONSONNE, 3},
    {'E', "E", 1, CLASSE_VOYELLE, 14},     {'\xCA', "En", 4, CLASSE_VOYELLE, 2},
    {'F', "F", 4, CLASSE_CONSONNE, 2},     {'G', "G", 3, CLASSE_CONSONNE, 2},
    {'H', "H", 10, CLASSE_CONSONNE, 1},    {'I', "I", 1, CLASSE_VOYELLE, 5},
    {'J', "J", 2, CLASSE_CONSONNE, 3},     {'K', "K", 3, CLASSE_CONSONNE, 4},
    {'L', "L", 1, CLASSE_CONSONNE, 5},     {'M', "M", 2, CLASSE_CONSONNE, 2},
    {'N', "N", 1, CLASSE_CONSONNE, 4},     {'\xD1', "Ng", 10, CLASSE_CONSONNE, 1},
    {'O', "O", 1, CLASSE_VOYELLE, 5},      {'\xD4', "On", 4, CLASSE_VOYELLE, 2},
    {'\xDB', "Ou", 3, CLASSE_VOYELLE, 3},  {'P', "P", 3, CLASSE_CONSONNE, 2},
    {'R', "R", 3, CLASSE_CONSONNE, 4},     {'S', "S", 1, CLASSE_CONSONNE, 4},
    {'T', "T", 1, CLASSE_CONSONNE, 5},     {'\xCE', "Ui", 10, CLASSE_VOYELLE, 1},
    {'V', "V", 4, CLASSE_VOYELLE, 2},      {'W', "W", 2, CLASSE_CONSONNE, 4},
    {'Y', "Y", 2, CLASSE_VOYELLE, 3},      {'Z', "Z", 2, CLASSE_CONSONNE, 3},
}};

namespace {

// The entry whose code is `c` among the letters (indexes 2..30), or null.
const LettreCreole* lettreDeCode(char c) {
  for (size_t i = 1; i < ALPHABET_CREOLE.size(); ++i)
    if (ALPHABET_CREOLE[i].code == c) return &ALPHABET_CREOLE[i];
  return nullptr;
}

// Plain A to Z only, so an accented capital is refused by VerifierDigrammes.
bool estMajuscule(char32_t c) { return c >= 'A' && c <= 'Z'; }

std::string guillemets(std::string_view lettre) { return "\"" + std::string(lettre) + "\""; }

// Readable or HTML spelling, `joker` writing a joker's letter given in its display spelling.
template <typename Joker>
std::string epeler(std::string_view codes, Joker joker) {
  // A lower-case code stands for a joker playing that letter. With MotLisible, the code of "An"
  // followed by 'b' gives "An(B)".
  std::string texte;
  for (char c : codes) {
    if (c >= 'a' && c <= 'z') {
      texte += joker(std::string(1, majusculeCode(c)));
      continue;
    }
    const char majuscule = majusculeCode(c);
    // Two-letter units have codes outside a..z, so their case is detected by comparing the code
    // with its capital. Any other character is copied unchanged.
    const LettreCreole* lettre = lettreDeCode(majuscule);
    if (lettre && lettre->texte.size() == 2)
      texte += majuscule != c ? joker(std::string(lettre->texte)) : std::string(lettre->texte);
    else
      texte += c;
  }
  return texte;
}

}  // namespace

// The cast to unsigned char comes first because a plain char may be signed, and codes such as 0xC2
// would then be negative.
char majusculeCode(char c) {
  return static_cast<char>(commun::majusculeCp1252(static_cast<unsigned char>(c)));
}
char minusculeCode(char c) {
  return static_cast<char>(commun::minusculeCp1252(static_cast<unsigned char>(c)));
}

// Each letter's display spelling holds exactly one capital, so counting capitals counts tiles:
// "AnB?" gives 3.
int NombreJetons(std::string_view affichage) {
  int n = 0;
  for (char c : affichage)
    if ((c >= 'A' && c <= 'Z') || c == '?' || c == ' ') ++n;
  return n;
}

// A code without an entry adds nothing to the text, lower-case codes included.
std::string CodesVersAffichage(std::string_view codes) {
  std::string texte;
  for (char c : codes) {
    // The joker's own code, a blank, is one of the thirty and is kept like '?'.
    if (c == '?' || c == ALPHABET_CREOLE[0].code) {
      texte += c;
    } else if (const LettreCreole* lettre = lettreDeCode(c)) {
      texte += lettre->texte;
    }
  }
  return texte;
}

std::string AffichageVersCodes(std::string_view affichage) {
  std::string codes;
  for (size_t i = 0; i < affichage.size(); ++i) {
    if (affichage[i] == '?') {
      codes += '?';
      continue;
    }
    // A character followed by a lower-case one is taken as a pair: "AnB" is tried as "An" first.
    // The index is not moved past the pair; the next turn starts on 'n', matches no entry and adds
    // nothing.
    const bool paire = i + 1 < affichage.size() && static_cast<unsigned char>(affichage[i + 1]) >= 'a';
    const std::string_view unite = affichage.substr(i, paire ? 2 : 1);
    for (size_t k = 1; k < ALPHABET_CREOLE.size(); ++k) {
      if (ALPHABET_CREOLE[k].texte == unite) {
        codes += ALPHABET_CREOLE[k].code;
        break;
      }
    }
  }
  return codes;
}

// Returns the message for the first error met, or an empty string when the spelling is accepted.
// The text is decoded first so that a message quotes a whole character and not one byte of it.
std::string VerifierDigrammes(std::string_view affichage) {
  const std::u32string texte = commun::decoderUtf8(affichage);
  for (size_t i = 0; i < texte.size(); ++i) {
    const char32_t c = texte[i];
    // Zero stands for a missing neighbour and equals no letter, so a leading "n" or a final "C"
    // fails its rule like any other misplaced one.
    const char32_t avant = i > 0 ? texte[i - 1] : 0;
    const char32_t apres = i + 1 < texte.size() ? texte[i + 1] : 0;
    const bool secondeLettre = c == 'g' || c == 'h' || c == 'i' || c == 'n' || c == 'u';
    // Q and X are capitals but have no entry in the alphabet.
    if (c != '?' && !secondeLettre && (!estMajuscule(c) || c == 'Q' || c == 'X')) {
      std::string lettre;
      commun::ajouterUtf8(lettre, c);
      return "Le caractère " + guillemets(lettre) + " est interdit !";
    }
    if (c == 'n' && avant != 'A' && avant != 'E' && avant != 'O')
      return "Tout caractère \"n\" doit suivre un \"A\" (An), un \"E\" (En) ou un \"O\" (On).";
    if (c == 'u' && avant != 'O') return "Tout caractère \"u\" doit suivre un \"O\" (Ou).";
    if (c == 'g' && avant != 'N') return "Tout caractère \"g\" doit suivre un \"N\" (Ng).";
    if (c == 'i' && avant != 'U') return "Tout caractère \"i\" doit suivre un \"U\" (Ui).";
    if (c == 'h' && avant != 'C') return "Tout caractère \"h\" doit suivre un \"C\" (Ch).";
    // C and U are also checked forwards because neither exists alone in the alphabet, unlike A, E,
    // O and N.
    if (c == 'C' && apres != 'h') return "Tout caractère \"C\" doit précéder un \"h\" (Ch).";
    if (c == 'U' && apres != 'i') return "Tout caractère \"U\" doit précéder un \"i\" (Ui).";
  }
  return {};
}

std::string MotLisible(std::string_view codes) {
  return epeler(codes, [](const std::string& lettre) { return "(" + lettre + ")"; });
}

// A two-letter unit played by a joker is coloured as a whole, inside one tag.
std::string MotHtml(std::string_view codes) {
  return epeler(codes, [](const std::string& lettre) {
    return "<FONT COLOR=\"" + std::string(COULEUR_JOKER_HTML) + "\">" + lettre + "</FONT>";
  });
}

// Positions count from 1 so that 0 can mean not found: the blank gives 1, "A" gives 2, and '?' or
// a two-character spelling such as "An" gives 0.
uint8_t IndexLettre(std::string_view code) {
  if (code.size() != 1) return 0;
  for (size_t i = 0; i < ALPHABET_CREOLE.size(); ++i)
    if (ALPHABET_CREOLE[i].code == code[0]) return static_cast<uint8_t>(i + 1);
  return 0;
}

}  // namespace korventil
