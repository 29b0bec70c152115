// Small helpers shared by the engine tests: solving a problem given as text.
#pragma once

#include <sstream>
#include <string>

#include "engine/recherche.h"

namespace tallivan::essai {

// "1 2 3 4 5 6 284": six tiles then the target.
inline void lireProbleme(const std::string& texte, tallivan::etat_recherche& e) {
  std::istringstream in(texte);
  for (auto& p : e.plaques) in >> p;
  in >> e.cible;
}

inline void resoudre(tallivan::etat_recherche& e, const std::string& probleme, int ordre = 1) {
  static commun::HorlogeFixe horloge;
  lireProbleme(probleme, e);
  e.modeTri = static_cast<uint8_t>(ordre);
  tallivan::RechercherSolutions(e, horloge);
}

}  // namespace tallivan::essai
