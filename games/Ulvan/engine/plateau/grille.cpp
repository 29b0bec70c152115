// The hexagonal board.
#include "engine/plateau/grille.h"

namespace ulvan {

namespace {
// Indexed by letter - 'A'.
constexpr std::array<int, 26> VALEURS = {5, 2, 2, 2, 5, 2, 2, 2, 4, 1, 1, 3, 2,
                                         3, 4, 2, 1, 3, 4, 3, 4, 2, 1, 1, 1, 1};
constexpr int AUCUN_CHEMIN = 32767;
}  // namespace

void Grille::reinitialiser() {
  simulation = false;
  chronoActif = false;
  cheminEnCours = false;
  debutChrono = 0;
  passes = 0;
  casesLibres = NB_CASES;
  for (auto& ligne : cases_) ligne.fill(CaseGrille{});
}

int Grille::valeur(int lettre) {
  if (lettre < 'A' || lettre > 'Z') return 0;
  return VALEURS[static_cast<size_t>(lettre - 'A')];
}

bool Grille::casePleine(int r, int c, int proprietaire) const {
  const auto& cg = at(r, c);
  return proprietaire != 0 && cg.proprietaire == proprietaire && cg.poids >= valeur(cg.lettre);
}

bool Grille::aVoisinLibre(int r, int c) const {
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + DLIGNE[static_cast<size_t>(i)], cv = c + DCOLONNE[static_cast<size_t>(i)];
    if (surPlateau(rv, cv) && at(rv, cv).proprietaire == 0) return true;
  }
  return false;
}

bool Grille::estIsolee(int r, int c) const {
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + DLIGNE[static_cast<size_t>(i)], cv = c + DCOLONNE[static_cast<size_t>(i)];
    if (surPlateau(rv, cv) && at(rv, cv).proprietaire != 0) return false;
  }
  return true;
}

void Grille::preparerChemins(int r, int c) {
  cheminEnCours = true;
  for (auto& ligne : cases_)
    for (auto& cg : ligne) {
      cg.visite = 0;
      cg.distance = -1;
    }
  cibleLigne = r;
  cibleColonne = c;
}

int Grille::distanceDeplacement(int r, int c) {
  at(r, c).visite = 1;
  int meilleure = AUCUN_CHEMIN;
  for (int i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + DLIGNE[static_cast<size_t>(i)], cv = c + DCOLONNE[static_cast<size_t>(i)];
    if (!surPlateau(rv, cv)) continue;
    const auto& voisin = at(rv, cv);
    if (voisin.proprietaire != 0 || (voisin.visite & 0xFF) == 1) continue;
    int d;
    if (rv == cibleLigne && cv == cibleColonne) {
      d = 1;
    } else if (voisin.distance == -1) {
      d = distanceDeplacement(rv, cv);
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
