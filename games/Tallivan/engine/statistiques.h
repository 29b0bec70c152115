// The seventeen running counters of the section "Statistiques" of tallivan.ini, how a solved
// problem adds to them, and the texts of the statistics window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/fichier_ini.h"
#include "engine/recherche.h"

namespace tallivan {

enum { TYPE_TIRE_AU_SORT = 1, TYPE_PROPOSE = 2 };

constexpr int NB_STATISTIQUES = 17;
extern const std::array<const char*, NB_STATISTIQUES> CLES_STATISTIQUES;
extern const char* const SECTION_STATISTIQUES;

struct Statistiques {
  std::array<int64_t, NB_STATISTIQUES> valeurs{};

  int64_t valeur(const char* cle) const;
  static Statistiques lire(const commun::FichierIni& ini);
  // Values are kept within the 32-bit range the file holds.
  void ecrire(commun::FichierIni& ini) const;
  // Adds one counted problem: the search's results and, when there was one, the player's.
  void ajouter(const etat_recherche& etat, int type_tirage);
};

// (label name, text) of every label of the statistics window that the counters fill.
std::vector<std::pair<std::string, std::string>> textesStatistiques(const Statistiques& stats);

}  // namespace tallivan
