// Positions of the search's integration test and benchmark: the full word list, saved mid-game
// positions and fixed racks.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/aleatoire.h"
#include "engine/dico.h"
#include "engine/partie.h"
#include "korventil_donnees.h"

namespace korventil::positions {

inline const TDico& dicoComplet() {
  static const TDico dico(donnees::LettresParLongueur, DOSSIER_BIN "/Korventil");
  return dico;
}

// Puts tiles of `lettres` ('?' a joker) on the rack of turn `partie.Tour`, taking tiles on neither the
// board nor the rack, and writes the turn's draw text.
inline bool chevalet(TPartie& partie, std::string_view lettres) {
  std::array<bool, MaxJetons + 1> pris{};
  for (const auto& colonne : partie.Plateau)
    for (uint8_t t : colonne) pris[t] = true;
  partie.Chevalet = {};
  std::string texte(7, ' ');
  for (size_t k = 0; k < lettres.size() && k < 7; ++k) {
    int trouve = 0;
    for (int t = 1; t <= partie.edition().nombreJetons && !trouve; ++t) {
      if (pris[static_cast<size_t>(t)]) continue;
      const bool joker = partie.EstJoker(t);
      if (lettres[k] == '?' ? joker : (!joker && partie.CodeJeton(t) == lettres[k] - 'A' + 2)) trouve = t;
    }
    if (!trouve) return false;
    pris[static_cast<size_t>(trouve)] = true;
    partie.Chevalet[k + 1] = static_cast<uint8_t>(trouve);
    texte[k] = lettres[k] == '?' ? ' ' : lettres[k];
  }
  partie.TexteTirage[partie.Tour] = texte;
  return true;
}

inline std::filesystem::path fichierPosition(std::string_view nom) {
  return std::filesystem::path(DOSSIER_POSITIONS) / nom;
}

}  // namespace korventil::positions
