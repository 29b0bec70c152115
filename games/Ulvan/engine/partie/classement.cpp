// The ranking of the players.
#include "engine/partie/classement.h"

#include <cmath>

#include "core/format.h"

namespace ulvan {

// Totals the cells and counts of each owner, ranks the players by how many others are ahead of
// them, then spreads ties over the next positions. The same file formats playing time.
Classement classer_joueurs(const EtatPartie& etat) {
  Classement cl;
  cl.ordre.fill(-1);
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) {
      const auto& cg = etat.grille.at(r, c);
      if (cg.proprietaire < 1 || cg.proprietaire > NB_JOUEURS_MAX) continue;
      ++cl.jetons[static_cast<size_t>(cg.proprietaire - 1)];
      cl.points_jetons[static_cast<size_t>(cg.proprietaire - 1)] += cg.poids;
    }
  const int n = etat.nb_joueurs;
  // The comparison is strict, so it is false for equals and for a player against itself.
  auto derriere = [&](int i, int j) {
    const auto pi = etat.joueur(i).points, pj = etat.joueur(j).points;
    if (pi != pj) return pi < pj;
    const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
    if (cl.jetons[ui] != cl.jetons[uj]) return cl.jetons[ui] < cl.jetons[uj];
    return cl.points_jetons[ui] < cl.points_jetons[uj];
  };
  // Points of 30, 20 and 20 with all else equal give ranks 0, 1 and 1.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (derriere(i, j)) ++cl.rang[static_cast<size_t>(i)];
  // The first tied player takes position 1; the next finds it taken and moves on to 2.
  for (int i = 0; i < n; ++i) {
    auto& rang = cl.rang[static_cast<size_t>(i)];
    while (cl.ordre[static_cast<size_t>(rang)] != -1) ++rang;
    cl.ordre[static_cast<size_t>(rang)] = i;
  }
  return cl;
}

std::string texteTemps(double secondes) {
  // Negative, infinite and NaN times become 0 before the cast, which is undefined for values that
  // do not fit; 125.9 gives "02:05".
  const auto entieres = secondes > 0 && std::isfinite(secondes) ? static_cast<long long>(secondes) : 0LL;
  return commun::formater("%2.2d:%2.2d", {entieres / 60, entieres % 60});
}

}  // namespace ulvan
