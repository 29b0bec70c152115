// Finding web and mail addresses in the texts the games show: in the string literals of their sources
// and in the text files they ship, so that no window sends a player to an address nobody answers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultat.h"

namespace adresses {

struct Trouvaille {
  std::string fichier;  // relative to the tree's root, '/' separated
  int ligne = 0;        // 1-based
  std::string adresse;
  bool operator==(const Trouvaille&) const = default;
};

// Addresses in a plain text (help page, notice): a URL with a host ("http://", "https://", "ftp://",
// "www."), a mail address, or a bare domain name ending in a known top-level domain ("x.fr").
// Each is given once, with its line; a scheme without a host ("http://...") is no address.
std::vector<Trouvaille> trouverDansTexte(std::string_view texte, const std::string& fichier);

// The same, looking only inside the string literals of a C++ source: comments and code are not
// shown to anybody.
std::vector<Trouvaille> trouverDansSource(std::string_view source, const std::string& fichier);

// Every address in the windows' sources and shipped texts of the tree at `racine`: games/*/ui,
// games/*/engine (texts the windows show), games/*/data and games/*/outils (the generators of shipped
// pages), and the notices shipped beside the word lists (tools/*/*.in). Binary files are skipped.
commun::ResultatDe<std::vector<Trouvaille>> parcourirArbre(const std::filesystem::path& racine);

// An address a window may show: the real ones, each tied to the file that holds it.
struct Autorisation {
  std::string fichier;
  std::string adresse;
};

// One "<file> <address>" per line; '#' starts a comment line.
commun::ResultatDe<std::vector<Autorisation>> lireAutorisations(std::string_view texte);

struct Bilan {
  std::vector<Trouvaille> interdites;      // found, not allowed
  std::vector<Autorisation> introuvables;  // allowed, no longer found: the list is out of date
};
Bilan comparer(const std::vector<Trouvaille>& trouvees, const std::vector<Autorisation>& autorisees);

}  // namespace adresses
