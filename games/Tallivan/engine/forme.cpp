// Canonical-form tests of the search and the normalised tree of a calculation.
#include "engine/forme.h"

#include <algorithm>

namespace tallivan {

int rang_max_chaine(const situation& s, const nombre& c, uint8_t op) {
  if (c.operation != op && !apparentees(c.operation, op)) return -1;
  if (apparentees(c.operation, op)) return (c.operation == OP_MOINS || c.operation == OP_DIVISE) ? 11 : -1;
  auto valeur = [&](int indice) {
    const nombre& n = s.nombres[indice];
    return n.compose ? rang_max_chaine(s, n, op) : static_cast<int>(n.indice);
  };
  if (op == OP_MOINS || op == OP_DIVISE) return valeur(c.droite);
  return std::max(valeur(c.gauche), valeur(c.droite));
}

bool forme_canonique(const situation& s, uint8_t op, const nombre& x, const nombre& y) {
  // Here grand is x only when x is strictly the larger (y on a tie), unlike the search's own rule.
  const nombre& grand = x.valeur > y.valeur ? x : y;
  const nombre& petit = x.valeur > y.valeur ? y : x;
  const bool retire = op == OP_MOINS || op == OP_DIVISE;
  if (!x.compose && !y.compose) return true;
  if (x.compose != y.compose) {
    if (retire && petit.compose && memeFamille(petit.operation, op)) return false;
    if (x.compose) return rang_max_chaine(s, x, op) < y.indice;
    return rang_max_chaine(s, y, op) < x.indice;
  }
  if (retire && grand.operation == commutative(op) && !memeFamille(petit.operation, op)) return true;
  return !memeFamille(x.operation, op) && !memeFamille(y.operation, op);
}

bool ordre_independant(const situation& s, int a, int ix, int iy) {
  for (int i = NB_PLAQUES; i < NB_PLAQUES + s.nb_resultats; ++i) {
    if (i == ix || i == iy || !s.disponible(i)) continue;
    if (s.nombres[i].indice_min > a) return false;
  }
  return true;
}

namespace {

// Appends to `termes` the terms that n contributes to a list of family `fam`, in the calculation's
// left-to-right order: a chain of the same family is opened up, anything else is one term.
void aplatir_operande(std::vector<operande_1ere_forme>& termes, const situation& s, const nombre& n,
                      uint8_t fam, uint8_t inv) {
  if (!n.compose) {
    termes.push_back({n.valeur, inv, nullptr});
  } else if (famille[n.operation] != fam) {
    termes.push_back({n.valeur, inv, std::shared_ptr<const calcul_1ere_forme>(forme_de_noeud(s, n))});
  } else {
    aplatir_operande(termes, s, s.nombres[n.gauche], fam, inv);
    aplatir_operande(termes, s, s.nombres[n.droite], fam, static_cast<uint8_t>(inv ^ inverse[n.operation]));
  }
}

bool memeTerme(const operande_1ere_forme& a, const operande_1ere_forme& b);

// Every term of u has an equal term in v (lists of equal length and nesting, compared by
// inclusion: the search never makes two lists with repeated equal terms for one tile mask).
bool memesListes(const calcul_1ere_forme& u, const calcul_1ere_forme& v) {
  if (u.famille != v.famille || u.termes.size() != v.termes.size() || nb_imbriques(u) != nb_imbriques(v))
    return false;
  for (const operande_1ere_forme& t : u.termes) {
    bool trouve = false;
    for (const operande_1ere_forme& w : v.termes)
      if (memeTerme(t, w)) {
        trouve = true;
        break;
      }
    if (!trouve) return false;
  }
  return true;
}

bool memeTerme(const operande_1ere_forme& a, const operande_1ere_forme& b) {
  if (a.valeur != b.valeur || a.inverse != b.inverse) return false;
  if (!a.sous_calcul && !b.sous_calcul) return true;
  if (!a.sous_calcul || !b.sous_calcul) return false;
  return memesListes(*a.sous_calcul, *b.sous_calcul);
}

}  // namespace

std::unique_ptr<calcul_1ere_forme> forme_de_noeud(const situation& s, const nombre& n) {
  return forme_de_operation(s, n.operation, s.nombres[n.gauche], s.nombres[n.droite]);
}

std::unique_ptr<calcul_1ere_forme> forme_de_operation(const situation& s, uint8_t op, const nombre& grand,
                                                      const nombre& petit) {
  auto f = std::make_unique<calcul_1ere_forme>();
  f->famille = famille[op];
  aplatir_operande(f->termes, s, grand, f->famille, 0);
  aplatir_operande(f->termes, s, petit, f->famille, inverse[op]);
  return f;
}

int nb_imbriques(const calcul_1ere_forme& forme) {
  int n = 0;
  for (const auto& t : forme.termes) n += t.sous_calcul ? 1 : 0;
  return n;
}

int nb_operations(const calcul_1ere_forme& forme) {
  int n = static_cast<int>(forme.termes.size()) - 1;
  for (const auto& t : forme.termes)
    if (t.sous_calcul) n += nb_operations(*t.sous_calcul);
  return n;
}

int nb_non_nuls(const std::vector<operande_1ere_forme>& termes) {
  int n = 0;
  for (const auto& t : termes) n += t.valeur != 0 ? 1 : 0;
  return n;
}

bool memeForme(const calcul_1ere_forme& premiere, const calcul_1ere_forme& seconde) {
  return memesListes(premiere, seconde);
}

}  // namespace tallivan
