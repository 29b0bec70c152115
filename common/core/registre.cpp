/*
 * Maps a tree of typed values onto the flat sections of a settings file: a key path becomes a
 * section name, and a value becomes a string that starts with its type letter and a colon. Each
 * public call first puts its key and name into their stored form, so writing, reading, listing and
 * deleting meet on the same spelling. Writes and deletions change `ini_` and then save it, unless
 * the store lives in memory. A parent key needs no section of its own: it exists as soon as a
 * section lies below it.
 */
#include "registre.h"

#include <charconv>
#include <cstdio>

#include "chemins.h"
#include "texte.h"

namespace commun {
namespace {

// Percent-encodes what a settings-file line cannot hold as it is; non-ASCII bytes too, so that any
// UTF-8 text survives the cp1252 file.
std::string coder(std::string_view s, std::string_view speciaux) {
  std::string r;
  for (unsigned char c : s) {
    // "%" is encoded whatever the caller asks, since otherwise `decoder` could take a literal
    // "%41" for "A".
    if (c < 0x20 || c >= 0x80 || c == '%' || speciaux.find(static_cast<char>(c)) != std::string_view::npos) {
      char t[4];
      std::snprintf(t, sizeof t, "%%%02X", c);
      r += t;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

// The settings file trims the blanks around a section name or a value: those at either end are encoded
// too, so that "Bob " stays "Bob " and never becomes "Bob".
std::string coderBords(std::string_view s, std::string_view speciaux) {
  // Any blank left in `c` is one of the text's own, so the ends can be found after coding: " a b "
  // gives "%20a b%20".
  const std::string c = coder(s, speciaux);
  size_t debut = 0, fin = c.size();
  while (debut < fin && c[debut] == ' ') ++debut;
  while (fin > debut && c[fin - 1] == ' ') --fin;
  std::string r;
  for (size_t i = 0; i < c.size(); ++i) {
    if (c[i] == ' ' && (i < debut || i >= fin))
      r += "%20";
    else
      r += c[i];
  }
  return r;
}

std::string decoder(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // Two digits must follow. A "%" without them, as in "%4G" or at the end, is copied as it is.
    if (s[i] == '%' && i + 2 < s.size()) {
      unsigned v = 0;
      auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
      if (ec == std::errc() && p == s.data() + i + 3) {
        r += static_cast<char>(v);
        i += 2;
        continue;
      }
    }
    r += s[i];
  }
  return r;
}

// Canonical form of a key path: segments without empty ones, joined by "\".
std::string normaliser(std::string_view cle) {
  std::string r;
  size_t debut = 0;
  // "\A\\B\" gives "A\B". The last turn sets `debut` past the end, which stops the loop.
  while (debut <= cle.size()) {
    size_t fin = cle.find('\\', debut);
    if (fin == std::string_view::npos) fin = cle.size();
    std::string_view seg = cle.substr(debut, fin - debut);
    if (!seg.empty()) {
      if (!r.empty()) r += '\\';
      r += seg;
    }
    debut = fin + 1;
  }
  // A segment that `segment` has encoded is encoded again here: "AC/DC" gives "AC%2FDC", stored as
  // "AC%252FDC". `sousCles` undoes the outer layer and `nomDuSegment` the inner one.
  return coderBords(r, "[]=;");
}

// The empty name (a key's default value) would leave a line without a key: a lone "%" stands for it.
// A leading "#" would make the line a comment.
std::string nomValeur(std::string_view nom) {
  // No other name can give a lone "%", because `coder` turns a real one into "%25".
  if (nom.empty()) return "%";
  std::string r = coder(nom, "[]=;\\ ");
  if (r.front() == '#') r.replace(0, 1, "%23");
  return r;
}

// Tells only that the text matches. Callers also look at the next character, or "Jeu" would take
// in "Jeux".
bool commencePar(std::string_view s, std::string_view prefixe) {
  return s.size() >= prefixe.size() &&
         comparerSansCasseCp1252(utf8VersCp1252(s.substr(0, prefixe.size())), utf8VersCp1252(prefixe)) == 0;
}

}  // namespace

Registre::Registre(std::filesystem::path fichier) : ini_(std::move(fichier)), surDisque_(true) {}

// `surDisque_` stays false, so later changes are never saved to a file.
Registre Registre::depuisOctets(std::string_view octets) {
  Registre r;
  r.ini_.depuisOctets(octets);
  return r;
}

Registre Registre::pourProgramme(std::string_view programme) {
  return Registre(dossierConfiguration(programme) / "registre.ini");
}

std::string Registre::nomDuSegment(std::string_view segment) {
  if (segment == "%") return {};
  return decoder(segment);
}

std::string Registre::segment(std::string_view nom) {
  // An empty segment would be dropped and name the parent key: a lone "%", which no other name gives.
  if (nom.empty()) return "%";
  std::string r = coderBords(nom, "\\/");
  // Here `r` holds nothing but dots, so this second pass cannot encode a "%" twice: ".." gives
  // "%2E%2E".
  if (r.find_first_not_of('.') == std::string::npos) r = coder(r, ".");
  return r;
}

Resultat Registre::persister() {
  if (!surDisque_) return Resultat::Succes();
  return ini_.enregistrer();
}

bool Registre::cleExiste(std::string_view cle) const {
  const std::string c = normaliser(cle);
  // The key itself or a section under it will do: "Jeu\Bob" alone makes "Jeu" exist.
  for (const auto& s : ini_.lireSections())
    if (commencePar(s, c) && (s.size() == c.size() || s[c.size()] == '\\')) return true;
  return false;
}

std::vector<std::string> Registre::sousCles(std::string_view cle) const {
  const std::string c = normaliser(cle);
  std::vector<std::string> r;
  for (const auto& s : ini_.lireSections()) {
    if (c.empty() || (commencePar(s, c) && s.size() > c.size() && s[c.size()] == '\\')) {
      const size_t debut = c.empty() ? 0 : c.size() + 1;
      // Keeps one level: under "Jeu", the section "Jeu\Joueurs\Bob" gives "Joueurs". When no "\"
      // follows, the length is huge and substr stops at the end.
      const std::string enfant = decoder(s.substr(debut, s.find('\\', debut) - debut));
      bool deja = false;
      for (const auto& e : r)
        deja = deja || comparerSansCasseCp1252(utf8VersCp1252(e), utf8VersCp1252(enfant)) == 0;
      // Several sections can share a child, in different cases: the first spelling met is the one
      // listed.
      if (!deja) r.push_back(enfant);
    }
  }
  return r;
}

std::vector<std::string> Registre::valeurs(std::string_view cle) const {
  std::vector<std::string> r;
  // A name the store would not have written (edited by hand: raw accents, control characters) could not
  // be read by its decoded form: it is not listed.
  for (const auto& n : ini_.lireCles(normaliser(cle))) {
    // The test encodes the decoded name again and compares: "%c3%a9" passes, since case does not
    // count, but a raw "é" becomes "%C3%A9" and differs.
    const std::string nom = n == "%" ? std::string() : decoder(n);
    if (comparerSansCasseCp1252(nomValeur(nom), utf8VersCp1252(n)) == 0) r.push_back(nom);
  }
  return r;
}

bool Registre::valeurExiste(std::string_view cle, std::string_view nom) const {
  return ini_.valeurExiste(normaliser(cle), nomValeur(nom));
}

Resultat Registre::creerCle(std::string_view cle) {
  const std::string c = normaliser(cle);
  if (ini_.sectionExiste(c)) return Resultat::Succes();
  // A key without values still exists: keep an empty section for it.
  ini_.ecrireChaine(c, "%00", "");
  // The section was absent a moment ago, so this temporary name cannot be that of a real value.
  ini_.effacerCle(c, "%00");
  return persister();
}

Resultat Registre::ecrire(std::string_view cle, std::string_view nom, std::string valeurCodee) {
  // Memory changes before the save; a failed save is reported but not undone here.
  ini_.ecrireChaine(normaliser(cle), nomValeur(nom), valeurCodee);
  return persister();
}

Resultat Registre::ecrireChaine(std::string_view cle, std::string_view nom, std::string_view valeur) {
  // An empty text is stored as "s:", which keeps it apart from a missing value.
  return ecrire(cle, nom, "s:" + coderBords(valeur, ""));
}

Resultat Registre::ecrireEntier(std::string_view cle, std::string_view nom, int32_t valeur) {
  return ecrire(cle, nom, "i:" + std::to_string(valeur));
}

Resultat Registre::ecrireReel(std::string_view cle, std::string_view nom, double valeur) {
  char t[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, with
  // a point in any locale.
  auto [p, ec] = std::to_chars(t, t + sizeof t, valeur);
  return ecrire(cle, nom, "d:" + std::string(t, ec == std::errc() ? p : t));
}

Resultat Registre::ecrireBinaire(std::string_view cle, std::string_view nom, std::string_view octets) {
  std::string h;
  for (unsigned char c : octets) {
    char t[3];
    std::snprintf(t, sizeof t, "%02X", c);
    h += t;
  }
  return ecrire(cle, nom, "b:" + h);
}

std::optional<std::string> Registre::lire(std::string_view cle, std::string_view nom, char type) const {
  const std::string c = normaliser(cle), n = nomValeur(nom);
  if (!ini_.valeurExiste(c, n)) return std::nullopt;
  const std::string v = ini_.lireChaine(c, n);
  // The type letter must match: "i:5" read as a text gives nothing, not "5".
  if (v.size() < 2 || v[0] != type || v[1] != ':') return std::nullopt;
  return v.substr(2);
}

std::optional<std::string> Registre::lireChaine(std::string_view cle, std::string_view nom) const {
  auto v = lire(cle, nom, 's');
  if (!v) return std::nullopt;
  return decoder(*v);
}

std::optional<int32_t> Registre::lireEntier(std::string_view cle, std::string_view nom) const {
  auto v = lire(cle, nom, 'i');
  if (!v) return std::nullopt;
  int32_t n = 0;
  auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
  // The whole text must be one number in range: "12x" and 3000000000 both give nothing.
  if (ec != std::errc() || p != v->data() + v->size()) return std::nullopt;
  return n;
}

std::optional<double> Registre::lireReel(std::string_view cle, std::string_view nom) const {
  auto v = lire(cle, nom, 'd');
  if (!v) return std::nullopt;
  double d = 0;
  auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), d);
  if (ec != std::errc() || p != v->data() + v->size()) return std::nullopt;
  return d;
}

std::optional<std::string> Registre::lireBinaire(std::string_view cle, std::string_view nom) const {
  auto v = lire(cle, nom, 'b');
  // Two digits make a byte, so an odd length cannot be whole; one bad pair also rejects the entire
  // value.
  if (!v || v->size() % 2 != 0) return std::nullopt;
  std::string r;
  for (size_t i = 0; i < v->size(); i += 2) {
    unsigned o = 0;
    auto [p, ec] = std::from_chars(v->data() + i, v->data() + i + 2, o, 16);
    if (ec != std::errc() || p != v->data() + i + 2) return std::nullopt;
    r += static_cast<char>(o);
  }
  return r;
}

Resultat Registre::supprimerValeur(std::string_view cle, std::string_view nom) {
  ini_.effacerCle(normaliser(cle), nomValeur(nom));
  return persister();
}

Resultat Registre::supprimerCle(std::string_view cle) {
  const std::string c = normaliser(cle);
  // Sub-keys are separate sections and must be removed one by one, or they would keep the key in
  // existence.
  for (const auto& s : ini_.lireSections())
    if (commencePar(s, c) && (s.size() == c.size() || s[c.size()] == '\\')) ini_.effacerSection(s);
  return persister();
}

}  // namespace commun
