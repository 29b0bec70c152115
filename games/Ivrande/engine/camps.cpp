// Camps: resets and the moves of letters between the hand and the letters to place.
#include "engine/camps.h"

namespace ivrande {

void joueur::reinitialiser() {
  for (int i = 0; i < 26; ++i)
    main[static_cast<size_t>(i)] = lettreDeMain(i, camp, VALEUR_LETTRE[static_cast<size_t>(i)]);
  bilan_tour.camp = camp;
  bilan_partie.camp = camp;
  bilan_partie.reinitialiser();
  temps = 0;
  debut_de_tour();
}

bool joueur::prendre_lettre(char lettre) {
  if (lettre < 'A' || lettre > 'Z') return false;
  hexagone& h = main[static_cast<size_t>(lettre - 'A')];
  if (h.nombre <= 0) return false;
  --h.nombre;
  return true;
}

void joueur::rendre_lettre(char lettre) {
  if (lettre >= 'A' && lettre <= 'Z') ++main[static_cast<size_t>(lettre - 'A')].nombre;
}

int joueur::lettresEnMain() const {
  int n = 0;
  for (const hexagone& h : main) n += h.nombre;
  return n;
}

}  // namespace ivrande
