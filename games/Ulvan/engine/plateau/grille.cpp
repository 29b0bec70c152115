// The hexagonal board.
#include "engine/plateau/grille.h"

namespace ulvan {

namespace {
// Clears the board, answers questions about cells and their neighbours, and measures paths over
// empty cells. For paths, preparer_chemins must first set the target and wipe the marks;
// distance_deplacement then walks the cells recursively, sharing visite and distance between
// calls.
constexpr int AUCUN_CHEMIN = 32767;
}  // namespace

void Grille::initialiser_grille() {
  reinitialiser_grille();
  chemin_en_cours = false;
}

void Grille::reinitialiser_grille() {
  simulation = false;
  chrono_actif = false;
  debut_chrono = 0;
  passes = 0;
  cases_libres = NB_CASES;
  for (auto& ligne : cases_) ligne.fill(case_grille{});
}

int Grille::valeur(int lettre) {
  if (lettre < 'A' || lettre > 'Z') return 0;
  // 'A' is 65, so it reads entry 1, which is 5; the range check above keeps the index inside the
  // table.
  return valeurs[static_cast<size_t>(lettre - 64)];
}

bool Grille::case_pleine(int r, int c, int proprietaire) const {
  const auto& cg = at(r, c);
  // Without the test on 0, an empty cell would count as full for owner 0, since its count and
  // value are both 0.
  return proprietaire != 0 && cg.proprietaire == proprietaire && cg.poids >= valeur(cg.lettre);
}

bool Grille::a_voisin_libre(int r, int c) const {
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + dligne[static_cast<size_t>(i)], cv = c + dcolonne[static_cast<size_t>(i)];
    if (surPlateau(rv, cv) && at(rv, cv).proprietaire == 0) return true;
  }
  return false;
}

bool Grille::est_isolee(int r, int c) const {
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + dligne[static_cast<size_t>(i)], cv = c + dcolonne[static_cast<size_t>(i)];
    if (surPlateau(rv, cv) && at(rv, cv).proprietaire != 0) return false;
  }
  return true;
}

void Grille::preparer_chemins(int r, int c) {
  chemin_en_cours = true;
  for (auto& ligne : cases_)
    for (auto& cg : ligne) {
      cg.visite = 0;
      // -1 means not measured yet; 0 means measured with no path found.
      cg.distance = -1;
    }
  cible_ligne = r;
  cible_colonne = c;
}

int Grille::distance_deplacement(int r, int c) {
  // Marks the cells of the current path, so that the recursion cannot turn back on itself; the
  // mark is removed before returning.
  at(r, c).visite = 1;
  int meilleure = AUCUN_CHEMIN;
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + dligne[static_cast<size_t>(i)], cv = c + dcolonne[static_cast<size_t>(i)];
    if (!surPlateau(rv, cv)) continue;
    const auto& voisin = at(rv, cv);
    if (voisin.proprietaire != 0 || (voisin.visite & 0xFF) == 1) continue;
    int d;
    if (rv == cible_ligne && cv == cible_colonne) {
      d = 1;
    } else if (voisin.distance == -1) {
      d = distance_deplacement(rv, cv);
      // 0 is passed on unchanged: adding 1 would turn a dead end into a path of length 1.
      if (d != 0) ++d;
    } else {
      d = voisin.distance != 0 ? voisin.distance + 1 : 0;
    }
    if (d != 0 && d < meilleure) meilleure = d;
  }
  at(r, c).visite = 0;
  if (meilleure == AUCUN_CHEMIN) meilleure = 0;
  if (at(r, c).distance == -1) at(r, c).distance = meilleure;
  return meilleure;
}

}  // namespace ulvan
