// A per-user, hierarchical key store standing in for the Windows registry: keys are paths of
// segments separated by "\", compared without case, holding typed values. One file per program,
// rewritten atomically after every change; without a file it lives in memory (tests).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fichier_ini.h"

namespace commun {

class Registre {
 public:
  Registre() = default;  // in memory only
  // Loads `fichier` when it exists; changes are written back to it.
  explicit Registre(std::filesystem::path fichier);
  // The store of a program: <config folder>/registre.ini.
  static Registre pourProgramme(std::string_view programme);

  // A store in memory holding what `octets` (the file's bytes) hold, and those bytes back.
  static Registre depuisOctets(std::string_view octets);
  std::string versOctets() const { return ini_.versOctets(); }

  // Turns any text (a player's name...) into one key segment: "\", "/", "%", blanks at either end
  // and a name made only of dots are percent-encoded, and an empty name is "%", so the result can
  // never name another key.
  static std::string segment(std::string_view nom);
  // The name a segment made by `segment` stands for (listing players, saved games...).
  static std::string nomDuSegment(std::string_view segment);

  bool cleExiste(std::string_view cle) const;
  std::vector<std::string> sousCles(std::string_view cle) const;  // direct children, as stored
  std::vector<std::string> valeurs(std::string_view cle) const;   // value names
  bool valeurExiste(std::string_view cle, std::string_view nom) const;

  // Creates the key (and its parents) when missing.
  Resultat creerCle(std::string_view cle);
  Resultat ecrireChaine(std::string_view cle, std::string_view nom, std::string_view valeur);
  Resultat ecrireEntier(std::string_view cle, std::string_view nom, int32_t valeur);
  Resultat ecrireReel(std::string_view cle, std::string_view nom, double valeur);
  Resultat ecrireBinaire(std::string_view cle, std::string_view nom, std::string_view octets);

  // nullopt when missing or of another type.
  std::optional<std::string> lireChaine(std::string_view cle, std::string_view nom) const;
  std::optional<int32_t> lireEntier(std::string_view cle, std::string_view nom) const;
  std::optional<double> lireReel(std::string_view cle, std::string_view nom) const;
  std::optional<std::string> lireBinaire(std::string_view cle, std::string_view nom) const;

  Resultat supprimerValeur(std::string_view cle, std::string_view nom);
  // Removes the key with all its sub-keys.
  Resultat supprimerCle(std::string_view cle);

 private:
  Resultat ecrire(std::string_view cle, std::string_view nom, std::string valeurCodee);
  std::optional<std::string> lire(std::string_view cle, std::string_view nom, char type) const;
  Resultat persister();

  FichierIni ini_;
  bool surDisque_ = false;
};

}  // namespace commun
