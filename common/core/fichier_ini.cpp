/*
 * Parses settings text into sections of lines, answers typed lookups on them and writes the lines
 * back. Each line keeps its raw text beside its trimmed key, so untouched lines survive a rewrite
 * and values are extracted only when read. Names and values are converted from UTF-8 to cp1252 on
 * the way in and back on the way out, and the typed readers and writers rest on the same raw
 * lines. Changes stay in memory until enregistrer() is called.
 */
#include "fichier_ini.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ecriture_atomique.h"
#include "texte.h"

namespace commun {
namespace {

// Returns a view into the caller's text, which must outlive it.
std::string_view rogner(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool memeNom(std::string_view a, std::string_view b) { return comparerSansCasseCp1252(a, b) == 0; }

std::string enCp(std::string_view utf8) { return utf8VersCp1252(utf8); }

// Applied to names as well as values: a line break in a key would also start a new line once the
// file is read back.
std::string sansSautDeLigne(std::string v) {
  for (char& c : v)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return v;
}

std::string valeurDe(const std::string& brute) {
  // Splits at the first "=", so "a=b=c" has the value "b=c".
  std::string_view v = rogner(std::string_view(brute).substr(brute.find('=') + 1));
  // One pair of surrounding quotes is removed after trimming, so quoted values keep their outer
  // spaces. The size test keeps a lone quote from counting as both ends.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return std::string(v);
}

}  // namespace

// A file that cannot be read is an empty one here; callers that care call `charger()` themselves.
FichierIni::FichierIni(std::filesystem::path chemin) : chemin_(std::move(chemin)) { (void)charger(); }

Resultat FichierIni::charger() {
  // Cleared before any reading, so a failed load leaves an empty object and not the previous
  // content.
  entete_.clear();
  sections_.clear();
  if (chemin_.empty()) return Resultat::Succes();
  std::error_code ec;
  if (!std::filesystem::exists(chemin_, ec)) return Resultat::Succes();
  // Limits the file to 16 MiB; a larger one is reported as a failure.
  auto contenu = lireFichier(chemin_, size_t{16} << 20);
  if (!contenu) return contenu.resultat();
  depuisOctets(*contenu);
  return Resultat::Succes();
}

// Replaces the current content. Lines end at LF with an optional CR before it, so both line
// endings are accepted, although versOctets() writes CRLF.
void FichierIni::depuisOctets(std::string_view octets) {
  entete_.clear();
  sections_.clear();
  size_t debut = 0;
  while (debut < octets.size()) {
    size_t fin = octets.find('\n', debut);
    // The last line may lack a line end.
    if (fin == std::string_view::npos) fin = octets.size();
    std::string_view ligne = octets.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    debut = fin + 1;

    const std::string_view r = rogner(ligne);
    // The name runs to the first "]" and is trimmed: "[ Jeu ]" gives "Jeu". A "[" without its "]"
    // falls through and is handled as an ordinary line.
    if (r.size() >= 2 && r.front() == '[' && r.find(']') != std::string_view::npos) {
      sections_.push_back({std::string(rogner(r.substr(1, r.find(']') - 1))), {}});
      continue;
    }
    Ligne l{std::string(ligne), {}, false};
    const size_t egal = r.find('=');
    // Comment lines may contain "=" without becoming keys, and a line that starts with "=" has no
    // key. Both are kept as raw text.
    if (egal != std::string_view::npos && egal > 0 && r.front() != ';' && r.front() != '#') {
      l.cle = std::string(rogner(r.substr(0, egal)));
      l.estCle = true;
    }
    // Before the first section only the raw text is kept: a key there is written back but no
    // lookup finds it.
    if (sections_.empty())
      entete_.push_back(std::move(l.brute));
    else
      sections_.back().lignes.push_back(std::move(l));
  }
}

std::string FichierIni::versOctets() const {
  std::string s;
  for (const auto& l : entete_) s += l + "\r\n";
  for (const auto& sec : sections_) {
    s += "[" + sec.nom + "]\r\n";
    for (const auto& l : sec.lignes) s += l.brute + "\r\n";
  }
  return s;
}

Resultat FichierIni::enregistrer() const {
  if (chemin_.empty()) return Resultat::Echec("Aucun fichier de paramètres.");
  return ecrireFichierAtomique(chemin_, versOctets());
}

// Expects a name already in cp1252. When a section appears twice, the first one wins and the keys
// of the second are not looked up.
const FichierIni::Section* FichierIni::trouver(std::string_view nomCp) const {
  for (const auto& s : sections_)
    if (memeNom(s.nom, nomCp)) return &s;
  return nullptr;
}

FichierIni::Section* FichierIni::trouver(std::string_view nomCp) {
  for (auto& s : sections_)
    if (memeNom(s.nom, nomCp)) return &s;
  return nullptr;
}

const FichierIni::Ligne* FichierIni::trouverCle(std::string_view section, std::string_view cle) const {
  const Section* s = trouver(enCp(section));
  if (!s) return nullptr;
  const std::string c = enCp(cle);
  // The first matching key wins, which is also the one that ecrireChaine() replaces.
  for (const auto& l : s->lignes)
    if (l.estCle && memeNom(l.cle, c)) return &l;
  return nullptr;
}

std::string FichierIni::lireChaine(std::string_view section, std::string_view cle,
                                   std::string_view defaut) const {
  const Ligne* l = trouverCle(section, cle);
  return l ? cp1252VersUtf8(valeurDe(l->brute)) : std::string(defaut);
}

int FichierIni::lireEntier(std::string_view section, std::string_view cle, int defaut) const {
  const Ligne* l = trouverCle(section, cle);
  if (!l) return defaut;
  // Must stay a named string, because t only views its characters.
  std::string v = valeurDe(l->brute);
  std::string_view t = rogner(v);
  bool negatif = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negatif = t.front() == '-';
    t.remove_prefix(1);
  }
  int base = 10;
  if (!t.empty() && t.front() == '$') {
    base = 16;
    t.remove_prefix(1);
  } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    // Needs at least one character after the prefix; a bare "0x" stays decimal, fails to parse in
    // full and gives the default.
    base = 16;
    t.remove_prefix(2);
  }
  // Unsigned parsing: a second sign ("--5", "0x-5") is not a number.
  uint64_t n = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n, base);
  // The whole text must be consumed, so "12px" gives the default and not 12.
  if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return defaut;
  // The negative side reaches one further, to 2147483648; negating in 64 bits avoids overflow at
  // that limit.
  if (negatif) return n <= uint64_t{1} << 31 ? static_cast<int>(-static_cast<int64_t>(n)) : defaut;
  if (n <= INT32_MAX) return static_cast<int>(n);
  // Hex texts of 32 bits stand for negative values, as Delphi reads them.
  if (base == 16 && n <= 0xFFFFFFFFu) return static_cast<int>(static_cast<uint32_t>(n));
  return defaut;
}

bool FichierIni::lireBooleen(std::string_view section, std::string_view cle, bool defaut) const {
  // The default travels as 1 or 0, so a text that lireEntier() rejects, such as "oui", gives it
  // back unchanged.
  return lireEntier(section, cle, defaut ? 1 : 0) != 0;
}

double FichierIni::lireReel(std::string_view section, std::string_view cle, double defaut) const {
  const Ligne* l = trouverCle(section, cle);
  if (!l) return defaut;
  // Copied within this expression, because the view from rogner() points into a temporary that
  // dies at its end.
  std::string v(rogner(valeurDe(l->brute)));
  for (char& c : v)
    if (c == ',') c = '.';
  if (v.empty()) return defaut;
  double d = 0;
  // from_chars() ignores the locale and expects a point, hence the replacement above. "1,5" gives
  // 1.5, but "1,234,5" stops at the second point and gives the default.
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
  // "nan" and "inf" are no setting's value.
  if (ec != std::errc() || p != v.data() + v.size() || !std::isfinite(d)) return defaut;
  return d;
}

// Replaces the first line with this key, or adds one, creating the section at the end if needed. A
// replaced line takes the caller's spelling of the key and loses its old spacing and quotes.
void FichierIni::ecrireChaine(std::string_view section, std::string_view cle, std::string_view valeur) {
  const std::string sec = sansSautDeLigne(enCp(section));
  const std::string c = sansSautDeLigne(enCp(cle));
  const std::string brute = c + "=" + sansSautDeLigne(enCp(valeur));
  Section* s = trouver(sec);
  if (!s) {
    sections_.push_back({sec, {}});
    // Fetched after push_back(), which may move the sections in memory.
    s = &sections_.back();
  }
  // Insertion point just after the last line that is not blank: with "a=1", "b=2" and an empty
  // line it is 2, so the new key goes before the blank line that separates sections.
  size_t apresDerniere = 0;
  for (size_t i = 0; i < s->lignes.size(); ++i) {
    Ligne& l = s->lignes[i];
    if (l.estCle && memeNom(l.cle, c)) {
      l.brute = brute;
      return;
    }
    if (!rogner(l.brute).empty()) apresDerniere = i + 1;
  }
  s->lignes.insert(s->lignes.begin() + static_cast<long>(apresDerniere), Ligne{brute, c, true});
}

void FichierIni::ecrireEntier(std::string_view section, std::string_view cle, int valeur) {
  ecrireChaine(section, cle, std::to_string(valeur));
}

void FichierIni::ecrireBooleen(std::string_view section, std::string_view cle, bool valeur) {
  ecrireChaine(section, cle, valeur ? "1" : "0");
}

void FichierIni::ecrireReel(std::string_view section, std::string_view cle, double valeur) {
  char tampon[64];
  // Without a precision, to_chars() gives the shortest text that restores the value, with a point
  // in any locale: 1.5 becomes "1.5", then "1,5".
  auto [p, ec] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  std::string t(tampon, ec == std::errc() ? p : tampon);
  for (char& c : t)
    if (c == '.') c = ',';
  ecrireChaine(section, cle, t);
}

bool FichierIni::sectionExiste(std::string_view section) const { return trouver(enCp(section)) != nullptr; }

bool FichierIni::valeurExiste(std::string_view section, std::string_view cle) const {
  return trouverCle(section, cle) != nullptr;
}

// In file order; a section that appears twice is listed twice.
std::vector<std::string> FichierIni::lireSections() const {
  std::vector<std::string> r;
  for (const auto& s : sections_) r.push_back(cp1252VersUtf8(s.nom));
  return r;
}

std::vector<std::string> FichierIni::lireCles(std::string_view section) const {
  std::vector<std::string> r;
  if (const Section* s = trouver(enCp(section)))
    for (const auto& l : s->lignes)
      if (l.estCle) r.push_back(cp1252VersUtf8(l.cle));
  return r;
}

std::vector<std::pair<std::string, std::string>> FichierIni::lignesCles(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> r;
  if (const Section* s = trouver(enCp(section)))
    for (const auto& l : s->lignes)
      if (l.estCle) r.emplace_back(l.cle, l.brute);
  return r;
}

void FichierIni::effacerSection(std::string_view section) {
  const std::string sec = enCp(section);
  // Removes every section of that name; otherwise a duplicate further down would become visible to
  // lookups.
  std::erase_if(sections_, [&](const Section& s) { return memeNom(s.nom, sec); });
}

void FichierIni::effacerCle(std::string_view section, std::string_view cle) {
  Section* s = trouver(enCp(section));
  if (!s) return;
  const std::string c = enCp(cle);
  // Duplicates of the key go too, for the same reason, but only within the first section of that
  // name. Comments and blank lines stay.
  std::erase_if(s->lignes, [&](const Ligne& l) { return l.estCle && memeNom(l.cle, c); });
}

}  // namespace commun
