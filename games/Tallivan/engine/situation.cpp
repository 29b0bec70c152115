// Situations: the first one, the child made by one operation, and sums over their results.
#include "engine/situation.h"

#include <algorithm>
#include <bit>

namespace tallivan {

// Builds the first situation from six ordered tile values, derives each child from its parent by
// one operation, and sums up the results made so far. Slots 0 to 5 of `nombres` hold the tiles and
// slots 6 to 10 the results in the order they are made, so `nb_resultats` alone tells how far the
// loops go. A child starts as a full copy, which leaves the parent unchanged for other operations.
// `queue()` gives the highest set bit of `disponibles`: the newest result once there is one, -1
// when nothing is available.
int situation::queue() const { return disponibles ? 15 - std::countl_zero(disponibles) : -1; }

int64_t situation::somme_resultats() const {
  int64_t s = 0;
  for (int i = NB_PLAQUES; i < NB_PLAQUES + nb_resultats; ++i) s += nombres[i].valeur;
  return s;
}

// The loop stops one slot before the newest result: with results 8, 21 and 50 it gives 21.
int64_t situation::max_resultats_precedents() const {
  int64_t m = 0;
  if (nb_resultats < 2) return 0;
  for (int i = NB_PLAQUES; i < NB_PLAQUES + nb_resultats - 1; ++i) m = std::max(m, nombres[i].valeur);
  return m;
}

int64_t situation::maxResultats() const {
  int64_t m = 0;
  for (int i = NB_PLAQUES; i < NB_PLAQUES + nb_resultats; ++i) m = std::max(m, nombres[i].valeur);
  return m;
}

int64_t appliquer(uint8_t operation, int64_t grand, int64_t petit) {
  switch (operation) {
    case OP_PLUS:
      return grand + petit;
    case OP_MOINS:
      return grand - petit;
    case OP_FOIS:
      return grand * petit;
    default:
      return petit != 0 ? grand / petit : 0;
  }
}

situation situationInitiale(const int64_t valeursOrdonnees[NB_PLAQUES]) {
  situation s;
  for (int k = 0; k < NB_PLAQUES; ++k) {
    nombre& n = s.nombres[k];
    n.valeur = valeursOrdonnees[k];
    n.indice = n.indice_min = static_cast<int8_t>(k);
  }
  s.disponibles = (1U << NB_PLAQUES) - 1;
  s.nb_disponibles = NB_PLAQUES;
  s.nb_plaques_libres = NB_PLAQUES;
  return s;
}

// Needs two different available indices and a parent with at most four results, since a sixth
// result would fall outside `nombres`.
situation situation_suivante(const situation& parent, uint8_t operation, int indice_grand, int indice_petit) {
  situation s = parent;
  s.nb_resultats = parent.nb_resultats + 1;
  const int ir = s.nb_resultats + NB_PLAQUES - 1;
  nombre& g = s.nombres[indice_grand];
  nombre& p = s.nombres[indice_petit];
  nombre& r = s.nombres[ir];
  r.valeur = appliquer(operation, g.valeur, p.valeur);
  r.indice = static_cast<int8_t>(ir);
  r.indice_min = std::min(g.indice_min, p.indice_min);
  r.compose = 1;
  r.utilise = 0;
  r.operation = operation;
  r.gauche = static_cast<int8_t>(indice_grand);
  r.droite = static_cast<int8_t>(indice_petit);
  g.utilise = p.utilise = 1;
  // From the six tiles (63), using indices 0 and 1 leaves 60, and the result's bit 6 makes 124.
  s.disponibles =
      static_cast<uint16_t>((s.disponibles & ~(1U << indice_grand) & ~(1U << indice_petit)) | (1U << ir));
  s.nb_disponibles = parent.nb_disponibles - 1;
  // Only tiles lower this count; an operand that is itself a result was never in it.
  s.nb_plaques_libres = parent.nb_plaques_libres - (g.compose ? 0 : 1) - (p.compose ? 0 : 1);
  return s;
}

}  // namespace tallivan
