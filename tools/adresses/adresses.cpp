// Finding web and mail addresses in the games' texts.
#include "adresses.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <system_error>

#include "core/ecriture_atomique.h"

namespace adresses {

namespace {

namespace fs = std::filesystem;

// Characters that end a URL in a text, a page or a literal.
constexpr const char* FIN_URL = R"([^\s"'<>()\[\]{}\\`])";

const std::regex& motifUrl() {
  static const std::regex motif(std::string(R"((?:(?:https?|ftp)://|\bwww\.)[A-Za-z0-9])") + FIN_URL + "*",
                                std::regex::icase | std::regex::optimize);
  return motif;
}

const std::regex& motifCourriel() {
  static const std::regex motif(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)+)",
                                std::regex::optimize);
  return motif;
}

// A name made of labels ending in a top-level domain that people do use or reserve for examples;
// file names ("HTW.TXT", "Ulvan.html", "partie.ini") end otherwise. Domains that are also French words
// (de, eu, ca) would take abbreviations ("Niv.de diff.") for addresses.
const std::regex& motifDomaine() {
  // A label starts and ends with a letter or digit; hyphens are accepted only inside.
  static const std::string etiquette = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?";
  static const std::string domaines =
      "com|net|org|fr|ht|be|ch|uk|us|info|io|biz|edu|gov|example|test|invalid";
  // This regex syntax has no lookbehind, so the character before the name is part of the match and
  // the name itself is group 1. What follows is only looked at: "x.company" fails on the "p" after
  // "com", and in "a.com b.com" the blank remains available to begin the second match.
  static const std::regex motif(
      "(?:^|[^A-Za-z0-9_@-])((?:" + etiquette + "\\.)+(?:" + domaines + "))(?![A-Za-z0-9_-])",
      std::regex::icase | std::regex::optimize);
  return motif;
}

// Half-open range of bytes: `fin` is one past the last.
struct Plage {
  size_t debut = 0, fin = 0;
};

// Ranges that merely touch do not overlap: for [0,5) and [5,9), 5 < 5 is false.
bool chevauche(const std::vector<Plage>& plages, Plage p) {
  return std::any_of(plages.begin(), plages.end(),
                     [&](const Plage& q) { return p.debut < q.fin && q.debut < p.fin; });
}

// A URL's last characters are often the sentence's punctuation.
size_t sansPonctuationFinale(std::string_view texte, size_t debut, size_t fin) {
  while (fin > debut && std::string_view(".,;:!?").find(texte[fin - 1]) != std::string_view::npos) --fin;
  return fin;
}

// Turns byte positions into line numbers. The newline positions are gathered once, in ascending
// order, so that each query is a binary search instead of a new pass over the text.
class Lignes {
 public:
  explicit Lignes(std::string_view texte) {
    for (size_t i = 0; i < texte.size(); ++i)
      if (texte[i] == '\n') sauts_.push_back(i);
  }
  int ligne(size_t position) const {
    return static_cast<int>(std::lower_bound(sauts_.begin(), sauts_.end(), position) - sauts_.begin()) + 1;
  }

 private:
  std::vector<size_t> sauts_;
};

// Addresses in `zone` (a copy of the file's bytes from `decalage` on, same length), positions taken back
// to the file.
void chercher(const std::string& zone, size_t decalage, const Lignes& lignes, const std::string& fichier,
              std::vector<std::pair<size_t, Trouvaille>>& sortie) {
  // These ranges are relative to `zone`, like the regex positions; only what goes to `sortie` is
  // shifted by `decalage`.
  std::vector<Plage> prises;
  const auto noter = [&](size_t debut, size_t fin) {
    prises.push_back({debut, fin});
    sortie.push_back(
        {decalage + debut, {fichier, lignes.ligne(decalage + debut), zone.substr(debut, fin - debut)}});
  };
  for (auto it = std::sregex_iterator(zone.begin(), zone.end(), motifUrl()); it != std::sregex_iterator();
       ++it) {
    const auto debut = static_cast<size_t>(it->position(0));
    noter(debut, sansPonctuationFinale(zone, debut, debut + static_cast<size_t>(it->length(0))));
  }
  for (auto it = std::sregex_iterator(zone.begin(), zone.end(), motifCourriel());
       it != std::sregex_iterator(); ++it) {
    const auto debut = static_cast<size_t>(it->position(0));
    const Plage p{debut, sansPonctuationFinale(zone, debut, debut + static_cast<size_t>(it->length(0)))};
    if (!chevauche(prises, p)) noter(p.debut, p.fin);
  }
  for (auto it = std::sregex_iterator(zone.begin(), zone.end(), motifDomaine()); it != std::sregex_iterator();
       ++it) {
    // Group 1 and not the whole match, which may begin with the character before the name.
    const auto debut = static_cast<size_t>(it->position(1));
    const Plage p{debut, debut + static_cast<size_t>(it->length(1))};
    if (!chevauche(prises, p)) noter(p.debut, p.fin);
  }
}

// chercher() adds its finds kind by kind, so they are put back in the order of the text here. The
// positions serve only for this sort and are then dropped.
std::vector<Trouvaille> enOrdre(std::vector<std::pair<size_t, Trouvaille>> trouvees) {
  std::stable_sort(trouvees.begin(), trouvees.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Trouvaille> resultat;
  resultat.reserve(trouvees.size());
  for (auto& [position, t] : trouvees) resultat.push_back(std::move(t));
  return resultat;
}

// The cast matters: a negative char, such as an accented byte where char is signed, is outside
// what isalnum accepts.
bool identifiant(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the quote at `guillemet` opens a raw literal: R"delim( with an optional encoding prefix.
bool litteralBrut(std::string_view source, size_t guillemet) {
  // Walks back over the whole word before the quote. That word must equal a prefix exactly, so a
  // macro name that merely ends in R does not open a raw literal.
  size_t debut = guillemet;
  while (debut > 0 && identifiant(source[debut - 1])) --debut;
  const std::string_view prefixe = source.substr(debut, guillemet - debut);
  return prefixe == "R" || prefixe == "u8R" || prefixe == "uR" || prefixe == "UR" || prefixe == "LR";
}

// The string literals of a C++ source as [start, end) of their contents.
std::vector<Plage> litteraux(std::string_view source) {
  std::vector<Plage> plages;
  size_t i = 0;
  const size_t n = source.size();
  // Each branch consumes its whole construct, so a "//" inside a string is not taken for a
  // comment, nor a quote inside a comment for a string.
  while (i < n) {
    const char c = source[i];
    if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      i = source.find('\n', i);
      if (i == std::string_view::npos) break;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      i = source.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      i += 2;
    } else if (c == '\'') {
      // A digit separator (1'000) stands between digits; anything else opens a character literal.
      if (i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1])) && i + 1 < n &&
          std::isxdigit(static_cast<unsigned char>(source[i + 1]))) {
        ++i;
        continue;
      }
      // Skipping the whole character literal keeps the quote in '"' from opening a string, which
      // would swap code and text for what follows.
      ++i;
      while (i < n && source[i] != '\'' && source[i] != '\n') i += source[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == '"' && litteralBrut(source, i)) {
      const size_t parenthese = source.find('(', i + 1);
      if (parenthese == std::string_view::npos) break;
      // The delimiter between the quote and the parenthesis is part of the closing mark: R"x( ends
      // only at )x", so a lone quote within is content.
      const std::string fin = ")" + std::string(source.substr(i + 1, parenthese - i - 1)) + "\"";
      const size_t fermeture = source.find(fin, parenthese + 1);
      // An unclosed raw literal extends to the end of the source.
      const size_t finContenu = fermeture == std::string_view::npos ? n : fermeture;
      plages.push_back({parenthese + 1, finContenu});
      i = finContenu == n ? n : finContenu + fin.size();
    } else if (c == '"') {
      const size_t debut = ++i;
      while (i < n && source[i] != '"' && source[i] != '\n') i += source[i] == '\\' ? 2 : 1;
      // A backslash as the last byte moves `i` two places, to n + 1; this brings it back so that
      // the range stays within the source. An unclosed ordinary literal ends at its newline.
      i = std::min(i, n);
      plages.push_back({debut, i});
      ++i;
    } else {
      ++i;
    }
  }
  return plages;
}

// Decides how parcourirArbre() reads a file: only the literals for these extensions, the whole
// text for others. The comparison is case-sensitive.
bool estSource(const fs::path& chemin) {
  static const std::vector<std::string> extensions = {".cpp", ".h", ".hpp", ".cc", ".cxx", ".inc", ".ipp"};
  return std::find(extensions.begin(), extensions.end(), chemin.extension().string()) != extensions.end();
}

std::vector<fs::path> fichiersSous(const fs::path& dossier, std::error_code& ec) {
  std::vector<fs::path> fichiers;
  if (!fs::is_directory(dossier, ec)) {
    // A missing folder may have set `ec`, which the caller would take for a failed walk.
    ec.clear();  // a game without this folder
    return fichiers;
  }
  // An error while opening or advancing ends the loop and stays in `ec`, so the caller must test
  // it before using the list.
  for (auto it = fs::recursive_directory_iterator(dossier, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) fichiers.push_back(it->path());
  return fichiers;
}

// Returns a view into `s`, valid only as long as its characters are. '\r' is included so that
// lines ending in CRLF compare like the others.
std::string_view sansBlancs(std::string_view s) {
  const auto debut = s.find_first_not_of(" \t\r");
  if (debut == std::string_view::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t\r") - debut + 1);
}

}  // namespace

std::vector<Trouvaille> trouverDansTexte(std::string_view texte, const std::string& fichier) {
  const Lignes lignes(texte);
  std::vector<std::pair<size_t, Trouvaille>> trouvees;
  chercher(std::string(texte), 0, lignes, fichier, trouvees);
  return enOrdre(std::move(trouvees));
}

// Lines are counted over the whole source, but each literal is searched on its own: an address
// split between two literals is not joined.
std::vector<Trouvaille> trouverDansSource(std::string_view source, const std::string& fichier) {
  const Lignes lignes(source);
  std::vector<std::pair<size_t, Trouvaille>> trouvees;
  for (const Plage& p : litteraux(source)) {
    // An escape (\n, \") separates words as a blank would; the length stays, so positions still match.
    std::string zone(source.substr(p.debut, p.fin - p.debut));
    for (size_t i = 0; i < zone.size(); ++i)
      if (zone[i] == '\\') {
        // Both characters of the escape are blanked. In "ligne\nwww.site.com" the letter n would
        // otherwise touch "www" and hide the address from the URL pattern.
        zone[i] = ' ';
        if (i + 1 < zone.size()) zone[++i] = ' ';
      }
    chercher(zone, p.debut, lignes, fichier, trouvees);
  }
  return enOrdre(std::move(trouvees));
}

commun::ResultatDe<std::vector<Trouvaille>> parcourirArbre(const fs::path& racine) {
  std::error_code ec;
  if (!fs::is_directory(racine / "games", ec))
    return commun::Resultat::Echec("« " + racine.string() +
                                   " » n'est pas la racine de la suite (pas de games/).");
  std::vector<fs::path> fichiers;
  for (const auto& jeu : fs::directory_iterator(racine / "games", ec)) {
    if (!jeu.is_directory(ec)) continue;
    // Other folders of a game, such as its tests, are not visited.
    for (const char* partie : {"ui", "engine", "data", "outils"}) {
      auto sous = fichiersSous(jeu.path() / partie, ec);
      if (ec) return commun::Resultat::Echec("Parcours de « " + jeu.path().string() + " » : " + ec.message());
      fichiers.insert(fichiers.end(), sous.begin(), sous.end());
    }
  }
  for (const auto& outil : fs::directory_iterator(racine / "tools", ec)) {
    if (!outil.is_directory(ec)) continue;
    // Only files directly in a tool's folder are considered; deeper ones are not.
    for (const auto& f : fs::directory_iterator(outil.path(), ec))
      if (f.is_regular_file(ec) && f.path().extension() == ".in") fichiers.push_back(f.path());
  }
  // Also reached with an error when tools/ cannot be opened, so a root without it is refused.
  if (ec) return commun::Resultat::Echec("Parcours de « " + racine.string() + " » : " + ec.message());
  // Directory iteration has no specified order; sorting makes the report the same from one run to
  // the next.
  std::sort(fichiers.begin(), fichiers.end());

  std::vector<Trouvaille> toutes;
  for (const fs::path& chemin : fichiers) {
    auto contenu = commun::lireFichier(chemin);
    // One unreadable file fails the whole search, so that a partial result is not taken for a
    // complete one.
    if (!contenu) return contenu.resultat();
    // Relative and '/' separated, because comparer() matches this name literally with the one in
    // the allowed list.
    const std::string nom = fs::relative(chemin, racine, ec).generic_string();
    std::vector<Trouvaille> trouvees;
    if (estSource(chemin))
      trouvees = trouverDansSource(*contenu, nom);
    else if (contenu->find('\0') == std::string::npos)  // pictures and binary levels hold no text
      trouvees = trouverDansTexte(*contenu, nom);
    toutes.insert(toutes.end(), trouvees.begin(), trouvees.end());
  }
  return toutes;
}

commun::ResultatDe<std::vector<Autorisation>> lireAutorisations(std::string_view texte) {
  std::vector<Autorisation> autorisations;
  std::istringstream flux{std::string(texte)};
  std::string brute;
  int numero = 0;
  while (std::getline(flux, brute)) {
    // Counted before blank and comment lines are skipped, so that an error names the line as an
    // editor shows it.
    ++numero;
    const std::string_view ligne = sansBlancs(brute);
    if (ligne.empty() || ligne.front() == '#') continue;
    // The first blank ends the file name, which therefore cannot contain one; the rest of the
    // line, trimmed, is the address.
    const auto blanc = ligne.find_first_of(" \t");
    const std::string_view adresse =
        blanc == std::string_view::npos ? std::string_view() : sansBlancs(ligne.substr(blanc));
    // The line is already trimmed, so this happens only when it holds a single word. The whole
    // list is then refused.
    if (adresse.empty())
      return commun::Resultat::Echec("Ligne " + std::to_string(numero) +
                                     " : un fichier et une adresse sont attendus.");
    // Copies are needed: the views point into `brute`, which the next getline overwrites.
    autorisations.push_back({std::string(ligne.substr(0, blanc)), std::string(adresse)});
  }
  return autorisations;
}

// Compares in both directions. Line numbers are ignored, so one entry covers every occurrence of
// its address in its file, and moving the text does not invalidate the list.
Bilan comparer(const std::vector<Trouvaille>& trouvees, const std::vector<Autorisation>& autorisees) {
  Bilan bilan;
  const auto correspond = [](const Trouvaille& t, const Autorisation& a) {
    return t.fichier == a.fichier && t.adresse == a.adresse;
  };
  for (const Trouvaille& t : trouvees)
    if (std::none_of(autorisees.begin(), autorisees.end(),
                     [&](const Autorisation& a) { return correspond(t, a); }))
      bilan.interdites.push_back(t);
  for (const Autorisation& a : autorisees)
    if (std::none_of(trouvees.begin(), trouvees.end(), [&](const Trouvaille& t) { return correspond(t, a); }))
      bilan.introuvables.push_back(a);
  return bilan;
}

}  // namespace adresses
