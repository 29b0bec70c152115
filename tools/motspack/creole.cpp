// The cutting of Creole spellings into tiles.
#include "creole.h"

#include "core/texte.h"

namespace motspack {

namespace {

// Cuts a spelling in a single pass from left to right, looking at most two letters ahead and never
// going back on a tile already cut. Each step adds one code byte and uses up one or two letters,
// so the order of the tests settles which reading wins. Doubtful cuts do not stop the scan: the
// first is kept beside the codes, and the functions at the end turn codes and doubts into text for
// people.
constexpr char AN = '\xC2', CH = '\xC7', EN = '\xCA', UI = '\xCE', NG = '\xD1', ON = '\xD4', OU = '\xDB';

bool voyelle(char32_t c) {
  return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u' || c == U'à' || c == U'è' || c == U'ò';
}

// The letter ends the word or comes before a consonant.
bool finOuConsonne(const std::u32string& mot, size_t i) {
  return i + 1 >= mot.size() || !voyelle(mot[i + 1]);
}

}  // namespace

std::optional<Decoupage> decouperCreole(std::string_view utf8) {
  const std::u32string mot = commun::decoderUtf8(utf8);
  Decoupage d;
  auto noter = [&](Ambiguite a) {
    if (d.ambiguite == Ambiguite::Aucune) d.ambiguite = a;
  };
  for (size_t i = 0; i < mot.size(); ++i) {
    const char32_t c = mot[i];
    // Past the end of the word the look-ahead letters are 0, which equals none of the letters
    // tested below.
    const char32_t suivante = i + 1 < mot.size() ? mot[i + 1] : 0;
    const char32_t apres = i + 2 < mot.size() ? mot[i + 2] : 0;
    if (c == U'c' && suivante == U'h') {
      d.codes += CH;
      ++i;
    } else if (c == U'o' && suivante == U'u') {
      if (apres == U'i') noter(Ambiguite::OuPuisI);
      d.codes += OU;
      ++i;
    } else if (c == U'u' && suivante == U'i') {
      d.codes += UI;
      ++i;
    } else if ((c == U'a' || c == U'e' || c == U'o') && suivante == U'n' && finOuConsonne(mot, i + 1)) {
      // In "lang" the g after the n is a consonant, so An takes both letters and G follows alone;
      // the Ng test below never meets that n.
      if (apres == U'g') noter(Ambiguite::NasalePuisG);
      d.codes += c == U'a' ? AN : c == U'e' ? EN : ON;
      ++i;
    } else if (c == U'n' && suivante == U'g' && finOuConsonne(mot, i + 1)) {
      d.codes += NG;
      ++i;
    } else if (c == U'à' || c == U'è' || c == U'ò') {
      d.codes += c == U'à' ? 'A' : c == U'è' ? 'E' : 'O';
    } else if (c >= U'a' && c <= U'z' && c != U'c' && c != U'q' && c != U'u' && c != U'x') {
      // In "lingo" the g stands before a vowel, so the Ng test has failed: N is written now and G
      // on the next pass.
      if (c == U'n' && suivante == U'g') noter(Ambiguite::NPuisGDevantVoyelle);
      d.codes += static_cast<char>(c - U'a' + U'A');
    } else {
      return std::nullopt;
    }
  }
  return d;
}

std::string lisibleCreole(std::string_view codes) {
  std::string texte;
  for (char c : codes) {
    switch (c) {
      case AN:
        texte += "An";
        break;
      case CH:
        texte += "Ch";
        break;
      case EN:
        texte += "En";
        break;
      case UI:
        texte += "Ui";
        break;
      case NG:
        texte += "Ng";
        break;
      case ON:
        texte += "On";
        break;
      case OU:
        texte += "Ou";
        break;
      default:
        texte += c;
    }
  }
  return texte;
}

const char* texteAmbiguite(Ambiguite ambiguite) {
  switch (ambiguite) {
    case Ambiguite::OuPuisI:
      return "Ou + I plutôt que O + Ui";
    case Ambiguite::NasalePuisG:
      return "voyelle nasale + G plutôt que voyelle + Ng";
    case Ambiguite::NPuisGDevantVoyelle:
      return "N + G devant voyelle plutôt que Ng";
    case Ambiguite::Aucune:
      break;
  }
  return "";
}

}  // namespace motspack
