// Settings files with the semantics the games expect of the Windows profile functions:
// sections and keys compared without case, reads with defaults, unknown lines and comments kept
// on rewrite. The file is cp1252 with CRLF lines on disk; the interface speaks UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/resultat.h"

namespace commun {

class FichierIni {
 public:
  FichierIni() = default;  // in memory until `chemin` is set
  // Loads `chemin` when it exists; a missing file is an empty one.
  explicit FichierIni(std::filesystem::path chemin);

  const std::filesystem::path& chemin() const { return chemin_; }
  void definirChemin(std::filesystem::path chemin) { chemin_ = std::move(chemin); }

  // Re-reads the file. A missing file gives an empty one and true; an unreadable one false.
  Resultat charger();
  // Writes the whole file atomically. Nothing is written until this is called.
  Resultat enregistrer() const;

  // Raw file content (cp1252 bytes) in and out.
  void depuisOctets(std::string_view octets);
  std::string versOctets() const;

  std::string lireChaine(std::string_view section, std::string_view cle, std::string_view defaut = {}) const;
  // Missing, empty, non-numeric or out-of-range values give `defaut`. Accepts "$1F" and "0x1F".
  int lireEntier(std::string_view section, std::string_view cle, int defaut) const;
  // "0" is false, any other number true; otherwise `defaut`.
  bool lireBooleen(std::string_view section, std::string_view cle, bool defaut) const;
  // Decimal comma or point.
  double lireReel(std::string_view section, std::string_view cle, double defaut) const;

  // Line breaks in values are replaced by spaces so that a value can never add lines.
  void ecrireChaine(std::string_view section, std::string_view cle, std::string_view valeur);
  void ecrireEntier(std::string_view section, std::string_view cle, int valeur);
  void ecrireBooleen(std::string_view section, std::string_view cle, bool valeur);
  // Written with a decimal comma, shortest text that reads back the same value.
  void ecrireReel(std::string_view section, std::string_view cle, double valeur);

  bool sectionExiste(std::string_view section) const;
  bool valeurExiste(std::string_view section, std::string_view cle) const;
  std::vector<std::string> lireSections() const;
  std::vector<std::string> lireCles(std::string_view section) const;
  // The key lines of `section` as this reader sees them: its trimmed key and the whole line (cp1252, no
  // line end), in file order. For a caller that reads thousands of keys of one section at once.
  std::vector<std::pair<std::string, std::string>> lignesCles(std::string_view section) const;
  void effacerSection(std::string_view section);
  void effacerCle(std::string_view section, std::string_view cle);

 private:
  struct Ligne {
    std::string brute;  // as in the file, without line end
    std::string cle;    // trimmed key when the line is "key=value", else empty
    bool estCle = false;
  };
  struct Section {
    std::string nom;  // cp1252
    std::vector<Ligne> lignes;
  };

  const Section* trouver(std::string_view nomCp) const;
  Section* trouver(std::string_view nomCp);
  const Ligne* trouverCle(std::string_view section, std::string_view cle) const;

  std::filesystem::path chemin_;
  std::vector<std::string> entete_;  // lines before the first section
  std::vector<Section> sections_;
};

}  // namespace commun
