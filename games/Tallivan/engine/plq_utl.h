// One recorded calculation: the displayed tiles it uses, its normalised tree and the totals of its
// written text, by which the solution list is ordered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/forme.h"

namespace tallivan {

struct plq_utl {
  int masque_plaques = 0;                    // bit k: displayed tile k is used
  int64_t somme = 0;                         // sum of the results written in the text
  int64_t maximum = 0;                       // largest written result, the final value left out
  std::unique_ptr<calcul_1ere_forme> forme;  // null for a calculation without operation

  int nb_plaques() const;
};

// Two recorded calculations are the same: false when v has no tree.
bool meme_calcul(const plq_utl& u, const plq_utl& v);

// Writes the lines of a normalised list in the order whose (largest result, sum of results) is the
// lowest (`simple`) or highest; `somme` and `maximum` are running totals that the chosen order
// updates. Empty when no pair of the list can be combined.
std::string ecrire_calcul(const calcul_1ere_forme& forme, int64_t final, int64_t& somme, int64_t& maximum,
                          bool simple, int profondeur = 0);

// One line of a text: "a+b=c\n" and so on, the larger operand first.
std::string ligneCalcul(uint8_t operation, int64_t grand, int64_t petit, int64_t resultat);

}  // namespace tallivan
