// The promise a reader of a whole game keeps: what it reads into a played game is what it reads into
// a fresh one, since whatever the input does not hold is reset.
#pragma once

#include <string>

#include "core/resultat.h"

namespace commun::fuzz {

// `parties`: named games (pairs of a name and a game), the first of them fresh. `lire(partie)` reads the
// input into a game, `etat(partie)` is all a game holds as a text, `suite(partie)` plays one more step and
// gives the state it leads to. Gives the promise broken, "" when all are kept: accepted by one, accepted by
// all with one same state, from which one more step gives one same state; refused by one, refused
// by all with a reason, each game left as it was.
template <typename Parties, typename Lire, typename Etat, typename Suite>
std::string lectureRompue(const Parties& parties, Lire lire, Etat etat, Suite suite) {
  auto neuve = parties.front().second;
  const bool accepte = static_cast<bool>(lire(neuve));
  const std::string attendu = etat(neuve);
  const std::string attenduApres = accepte ? suite(neuve) : std::string();
  for (const auto& [nom, modele] : parties) {
    auto partie = modele;
    const std::string avant = etat(partie);
    const Resultat lu = lire(partie);
    const std::string ici = std::string(" (") + nom + ")";
    if (static_cast<bool>(lu) != accepte) return "une entrée est lue de même dans toute partie" + ici;
    if (!accepte) {
      if (lu.erreur().empty()) return "un refus donne sa raison" + ici;
      if (etat(partie) != avant) return "un refus laisse la partie telle quelle" + ici;
      continue;
    }
    if (etat(partie) != attendu)
      return "une entrée lue donne la partie qu'elle donne à une partie neuve" + ici;
    if (suite(partie) != attenduApres) return "un pas de plus donne la même partie" + ici;
  }
  return {};
}

}  // namespace commun::fuzz
