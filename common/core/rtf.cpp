#include "rtf.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "texte.h"

namespace commun {

void TexteStyle::ajouter(std::string_view texte, const StyleTexte& style) {
  if (texte.empty()) return;
  // Neighbours of equal style are merged, so the reader can add text one character at a time and
  // still produce whole segments.
  if (!segments_.empty() && segments_.back().style == style)
    segments_.back().texte.append(texte);
  else
    segments_.push_back({std::string(texte), style});
}

std::string TexteStyle::textePlat() const {
  std::string r;
  for (const auto& s : segments_) r += s.texte;
  return r;
}

namespace {

// \uN takes a signed 16-bit N; one '?' follows for readers that do not know it (\uc1).
void ajouterUnicode(std::string& r, char32_t p) {
  // Values above 32767 come out negative: 0xD83D, which is 55357, is written as -10179.
  r += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(p))) + "?";
}

void ecrireCaracteres(std::string& r, std::string_view utf8) {
  for (char32_t p : decoderUtf8(utf8)) {
    if (p == '\n') {
      r += "\\par\r\n";
      continue;
    }
    if (p == '\t') {
      // The blank ends the control word and is swallowed by the reader; it is not part of the
      // text.
      r += "\\tab ";
      continue;
    }
    if (p == '\\' || p == '{' || p == '}') {
      r += '\\';
      r += static_cast<char>(p);
      continue;
    }
    if (p < 0x80 && p >= 0x20) {
      r += static_cast<char>(p);
      continue;
    }
    std::string u;
    ajouterUtf8(u, p);
    char t[8];
    // `u` is a single cp1252 character here, hence one byte: "é" gives \'e9. A raw carriage return
    // would be skipped on reading.
    if (p < 0x20 || representableCp1252(u)) {
      // Control characters too, so that every character of the text reads back.
      std::snprintf(t, sizeof t, "\\'%02x", static_cast<unsigned char>(utf8VersCp1252(u)[0]));
      r += t;
    } else if (p < 0x10000) {
      ajouterUnicode(r, p);
    } else {
      // Outside the basic plane: a surrogate pair, as rich-text controls write it.
      ajouterUnicode(r, 0xD800 + ((p - 0x10000) >> 10));
      ajouterUnicode(r, 0xDC00 + ((p - 0x10000) & 0x3FF));
    }
  }
}

}  // namespace

std::string ecrireRtf(const TexteStyle& texte, std::string_view police, int taillePoints) {
  std::vector<uint32_t> couleurs;
  for (const auto& s : texte.segments())
    if (std::find(couleurs.begin(), couleurs.end(), s.style.couleur) == couleurs.end())
      couleurs.push_back(s.style.couleur);

  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  // The font name is escaped like text, so a brace in it cannot close the font group.
  ecrireCaracteres(r, police);
  // The lone ";" makes entry 0, the automatic colour, so the colours gathered above are numbered
  // from 1.
  r += ";}}\r\n{\\colortbl ;";
  for (uint32_t c : couleurs)
    r += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) + "\\blue" +
         std::to_string(c & 0xFF) + ";";
  r += "}\r\n\\viewkind4\\uc1\\pard\\f0\\fs" + std::to_string(taillePoints * 2) + " ";

  StyleTexte courant;
  bool premier = true;
  for (const auto& s : texte.segments()) {
    const StyleTexte& st = s.style;
    std::string ctl;
    const size_t indice =
        static_cast<size_t>(std::find(couleurs.begin(), couleurs.end(), st.couleur) - couleurs.begin()) + 1;
    // The first segment states its whole style; later ones state just what differs from the
    // segment before.
    if (premier || st.couleur != courant.couleur) ctl += "\\cf" + std::to_string(indice);
    if (premier || st.gras != courant.gras) ctl += st.gras ? "\\b" : "\\b0";
    if (premier || st.italique != courant.italique) ctl += st.italique ? "\\i" : "\\i0";
    if (premier || st.souligne != courant.souligne) ctl += st.souligne ? "\\ul" : "\\ulnone";
    // Without the blank, the first letters or digits of the text would be read as part of the last
    // control word.
    if (!ctl.empty()) r += ctl + " ";
    ecrireCaracteres(r, s.texte);
    courant = st;
    premier = false;
  }
  r += "\r\n}\r\n";
  return r;
}

namespace {

// Counts the base state too, so 255 groups can be open at once.
constexpr int kProfondeurMax = 256;

// What a group can change. It is copied at "{" and dropped at "}", which brings back the outer
// style.
struct Etat {
  StyleTexte style;
  bool ignorer = false;  // inside a destination we do not read
  bool tableCouleurs = false;
  int sautUnicode = 1;  // \ucN: characters that follow a \uN
};

// Reads one document: `lire` does not clear the fields it fills, so each document needs its own
// reader. It keeps a view, and the bytes must outlive it.
class Lecteur {
 public:
  explicit Lecteur(std::string_view s) : s_(s) {}

  ResultatDe<TexteStyle> lire() {
    size_t i = 0;
    while (i < s_.size() && (s_[i] == ' ' || s_[i] == '\r' || s_[i] == '\n' || s_[i] == '\t')) ++i;
    if (s_.substr(i, 5) != "{\\rtf") return Resultat::Echec("Ce n'est pas un document RTF.");
    // A base state under the document's own group: the stack is back to one entry exactly when
    // that group closes, so `back()` is valid throughout.
    pile_.push_back(Etat{});
    int sautRestant = 0;
    while (i < s_.size()) {
      const char c = s_[i];
      if (c == '{') {
        if (static_cast<int>(pile_.size()) >= kProfondeurMax)
          return Resultat::Echec("Document RTF trop imbriqué.");
        pile_.push_back(pile_.back());
        pile_.back().tableCouleurs = false;
        ++i;
        // "\*" marks a destination that a reader may skip. Groups inside it inherit the flag.
        if (s_.substr(i, 2) == "\\*") pile_.back().ignorer = true;
        continue;
      }
      if (c == '}') {
        // Done before the pop, so that a replacement character takes the style of the group being
        // closed.
        finirSurrogat();
        if (pile_.back().tableCouleurs) finirCouleur(true);
        pile_.pop_back();
        ++i;
        // The document's own group is closed: what follows it is not part of the text.
        if (pile_.size() == 1) return resultat_;
        continue;
      }
      if (c == '\r' || c == '\n') {
        ++i;
        continue;
      }
      if (c == '\\') {
        // `controle` returns the index of the first byte after the whole control, its parameter
        // and blank included.
        i = controle(i + 1, sautRestant);
        continue;
      }
      if (sautRestant > 0) {
        --sautRestant;
        ++i;
        continue;
      }
      if (pile_.back().tableCouleurs && c == ';') {
        finirCouleur(false);
        ++i;
        continue;
      }
      texte(std::string(1, c));
      ++i;
    }
    return Resultat::Echec("Document RTF incomplet.");
  }

 private:
  void texte(const std::string& octetsCp) { texteUtf8(cp1252VersUtf8(octetsCp)); }

  void texteUtf8(const std::string& utf8) {
    // A waiting high surrogate is settled before any other text, to keep the order of characters.
    finirSurrogat();
    const Etat& e = pile_.back();
    if (e.ignorer || e.tableCouleurs) return;
    resultat_.ajouter(utf8, e.style);
  }

  // One \uN: a high surrogate waits for the low one that completes the character; a surrogate
  // without its other half is a replacement character.
  void unicode(char32_t p) {
    if (p >= 0xDC00 && p <= 0xDFFF && hautEnAttente_ != 0) {
      const char32_t point = 0x10000 + ((hautEnAttente_ - 0xD800) << 10) + (p - 0xDC00);
      // Cleared before the text is added, or `texteUtf8` would put a replacement character in
      // front of the completed one.
      hautEnAttente_ = 0;
      std::string u;
      ajouterUtf8(u, point);
      texteUtf8(u);
    } else if (p >= 0xD800 && p <= 0xDBFF) {
      finirSurrogat();
      hautEnAttente_ = p;
    } else {
      std::string u;
      ajouterUtf8(u, (p >= 0xD800 && p <= 0xDFFF) ? char32_t{0xFFFD} : p);
      texteUtf8(u);
    }
  }

  void finirSurrogat() {
    if (hautEnAttente_ == 0) return;
    // `texteUtf8` calls this method again: clearing first is what ends the recursion.
    hautEnAttente_ = 0;
    texteUtf8("\uFFFD");
  }

  void finirCouleur(bool fin) {
    // At the closing brace, only an entry left without its ";" remains to be added. "{\colortbl
    // ;\red255;}" thus gives two entries, 0 and 0xFF0000.
    if (fin && !couleurEnCours_) return;
    couleurs_.push_back(couleurEnCours_ ? (r_ << 16 | g_ << 8 | b_) : 0);
    r_ = g_ = b_ = 0;
    couleurEnCours_ = false;
  }

  size_t controle(size_t i, int& sautRestant) {
    if (i >= s_.size()) return i;
    const char c = s_[i];
    if (c == '\\' || c == '{' || c == '}') {
      if (sautRestant > 0)
        --sautRestant;
      else
        texte(std::string(1, c));
      return i + 1;
    }
    if (c == '\'') {
      unsigned v = 0;
      if (i + 3 <= s_.size()) {
        auto [p, ec] = std::from_chars(s_.data() + i + 1, s_.data() + i + 3, v, 16);
        if (ec == std::errc() && p == s_.data() + i + 3) {
          if (sautRestant > 0)
            --sautRestant;
          else
            texte(std::string(1, static_cast<char>(v)));
          return i + 3;
        }
      }
      return i + 1;
    }
    if (c == '~') {
      texteUtf8("\u00A0");
      return i + 1;
    }
    if (c == '\r' || c == '\n') {
      // A backslash before a line break is a paragraph end. With "\r\n", the main loop skips the
      // "\n", so only one break is added.
      texte("\n");
      return i + 1;
    }
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return i + 1;  // \*, \-, \_ ...
    size_t j = i;
    while (j < s_.size() && ((s_[j] >= 'a' && s_[j] <= 'z') || (s_[j] >= 'A' && s_[j] <= 'Z')) && j - i < 32)
      ++j;
    const std::string_view mot = s_.substr(i, j - i);
    bool aParam = false;
    long param = 0;
    size_t k = j;
    if (k < s_.size() && (s_[k] == '-' || (s_[k] >= '0' && s_[k] <= '9'))) {
      size_t fin = k + 1;
      while (fin < s_.size() && s_[fin] >= '0' && s_[fin] <= '9' && fin - k < 10) ++fin;
      std::from_chars(s_.data() + k, s_.data() + fin, param);
      aParam = true;
      k = fin;
    }
    // One blank belongs to the control word; a second one is text.
    if (k < s_.size() && s_[k] == ' ') ++k;
    appliquer(mot, aParam, param, sautRestant);
    return k;
  }

  void appliquer(std::string_view mot, bool aParam, long param, int& sautRestant) {
    Etat& e = pile_.back();
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool actif = !aParam || param != 0;
    if (mot == "fonttbl" || mot == "stylesheet" || mot == "info" || mot == "pict" || mot == "header" ||
        mot == "footer" || mot == "object" || mot == "filetbl" || mot == "listtable" ||
        mot == "listoverridetable" || mot == "rsidtbl" || mot == "generator" || mot == "themedata" ||
        mot == "latentstyles" || mot == "datastore" || mot == "xmlnstbl") {
      // Set on the current group, so it lasts until its brace closes, nested groups included.
      e.ignorer = true;
    } else if (mot == "colortbl") {
      e.tableCouleurs = true;
      couleurs_.clear();
    } else if (e.tableCouleurs) {
      // Clamped so that each component fits its eight bits when `finirCouleur` packs them.
      const uint32_t v = static_cast<uint32_t>(std::clamp(param, 0L, 255L));
      if (mot == "red") {
        r_ = v;
        couleurEnCours_ = true;
      } else if (mot == "green") {
        g_ = v;
        couleurEnCours_ = true;
      } else if (mot == "blue") {
        b_ = v;
        couleurEnCours_ = true;
      }
    } else if (mot == "par" || mot == "line") {
      texte("\n");
    } else if (mot == "tab") {
      texte("\t");
    } else if (mot == "b") {
      e.style.gras = actif;
    } else if (mot == "i") {
      e.style.italique = actif;
    } else if (mot == "ul") {
      e.style.souligne = actif;
    } else if (mot == "ulnone") {
      e.style.souligne = false;
    } else if (mot == "cf") {
      // Entry 0 of the colour table is the automatic colour.
      e.style.couleur = (param >= 0 && static_cast<size_t>(param) < couleurs_.size())
                            ? couleurs_[static_cast<size_t>(param)]
                            : 0;
    } else if (mot == "plain") {
      e.style = StyleTexte{};
    } else if (mot == "uc") {
      e.sautUnicode = static_cast<int>(std::clamp(param, 0L, 8L));
    } else if (mot == "u") {
      // Undoes the signed form: -10179 gives 55357, the high surrogate 0xD83D.
      const long p = param < 0 ? param + 65536 : param;
      unicode(static_cast<char32_t>(std::clamp(p, 1L, 0xFFFFL)));
      sautRestant = e.sautUnicode;
    } else if (mot == "emdash") {
      texteUtf8("\u2014");
    } else if (mot == "endash") {
      texteUtf8("\u2013");
    } else if (mot == "bullet") {
      texteUtf8("\u2022");
    } else if (mot == "lquote") {
      texteUtf8("\u2018");
    } else if (mot == "rquote") {
      texteUtf8("\u2019");
    } else if (mot == "ldblquote") {
      texteUtf8("\u201C");
    } else if (mot == "rdblquote") {
      texteUtf8("\u201D");
    }
  }

  std::string_view s_;
  std::vector<Etat> pile_;
  // In table order, so that the number given to \cf is the index here.
  std::vector<uint32_t> couleurs_;
  uint32_t r_ = 0, g_ = 0, b_ = 0;
  bool couleurEnCours_ = false;
  char32_t hautEnAttente_ = 0;  // high surrogate of a \u pair, until its low half
  TexteStyle resultat_;
};

}  // namespace

ResultatDe<TexteStyle> lireRtf(std::string_view rtf) { return Lecteur(rtf).lire(); }

}  // namespace commun
