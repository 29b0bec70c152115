// Canonical forms of a calculation: the two tests that keep one order of each calculation during the
// search, and the normalised tree (first form) by which two recorded calculations are compared.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/situation.h"

namespace tallivan {

// By operation code: 0 additive / 1 multiplicative, and whether the operand is taken off.
constexpr uint8_t famille[4] = {0, 0, 1, 1};
constexpr uint8_t inverse[4] = {0, 1, 0, 1};

// Two different operations of the same family.
constexpr bool apparentees(uint8_t o1, uint8_t o2) {
  if (o1 > 3 || o2 > 3 || o1 == o2) return false;
  const uint8_t grand = o1 > o2 ? o1 : o2;
  return (grand & 1) && (grand - (o1 > o2 ? o2 : o1)) == 1;
}
// `+` for `-`, `x` for `/`.
constexpr uint8_t commutative(uint8_t operation) {
  return static_cast<uint8_t>(operation / 2 * 4 + 1 - operation);
}
constexpr bool memeFamille(uint8_t o1, uint8_t o2) { return o1 == o2 || apparentees(o1, o2); }

struct calcul_1ere_forme;

// One term of a normalised calculation. Sub-calculations never change once built, so copies of a
// term list share them.
struct operande_1ere_forme {
  int64_t valeur = 0;
  uint8_t inverse = 0;
  std::shared_ptr<const calcul_1ere_forme> sous_calcul;
};

struct calcul_1ere_forme {
  uint8_t famille = 0;
  std::vector<operande_1ere_forme> termes;  // in the left-to-right order of the calculation
};

int rang_max_chaine(const situation& s, const nombre& c, uint8_t op);
bool forme_canonique(const situation& s, uint8_t op, const nombre& x, const nombre& y);
bool ordre_independant(const situation& s, int a, int ix, int iy);

std::unique_ptr<calcul_1ere_forme> forme_de_noeud(const situation& s, const nombre& n);
std::unique_ptr<calcul_1ere_forme> forme_de_operation(const situation& s, uint8_t op, const nombre& grand,
                                                      const nombre& petit);

int nb_imbriques(const calcul_1ere_forme& forme);
// Operations the whole calculation needs, sub-calculations included.
int nb_operations(const calcul_1ere_forme& forme);
int nb_non_nuls(const std::vector<operande_1ere_forme>& termes);

// Same calculation: equal tile masks and term lists equal without regard to order.
bool memeForme(const calcul_1ere_forme& premiere, const calcul_1ere_forme& seconde);

}  // namespace tallivan
