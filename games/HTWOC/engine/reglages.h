// The settings file "HTW.INI": options, computer coefficients and square names in [Paramètres].
#pragma once

#include <array>
#include <string>

#include "core/fichier_ini.h"
#include "engine/partie.h"

namespace htwoc {

inline constexpr const char* FICHIER_REGLAGES = "HTW.INI";
inline constexpr const char* SECTION_PARAMETRES = "Paramètres";
inline constexpr int NB_NOMS_REGLABLES = 30;  // 22 streets, 4 stations, 2 companies, 2 taxes
// A name field holds 40 bytes with its terminator; the dialog that edits it takes 39.
inline constexpr size_t LONGUEUR_NOM_REGLABLE = 39;

struct Reglages {
  Options options;
  bool evolutionVisible = true;
  // Empty: the edition's own name.
  std::array<std::string, NB_NOMS_REGLABLES> noms;

  bool operator==(const Reglages&) const = default;
};

// Reads [Paramètres] over `depart` (what an absent or empty key keeps). Numbers read as the
// profile functions do (blanks, sign, digits; anything else 0) and are then held to their range.
Reglages LitOptions(const commun::FichierIni& ini, const Reglages& depart = {});
// Writes every key; the rest of the file stays.
void EcritOptions(commun::FichierIni& ini, const Reglages& reglages);

// The name `i` (0..29) of the board, and the board with the names of `reglages` applied.
std::string& nomReglable(Plateau& plateau, int i);
const std::string& nomReglable(const Plateau& plateau, int i);
void appliquerNoms(const Reglages& reglages, Plateau& plateau);
// A name as a settings value: control characters removed, cut to 39 cp1252 characters, no blank at
// either end (the settings file would drop it on reading).
std::string nomNettoye(std::string_view nom);

}  // namespace htwoc
