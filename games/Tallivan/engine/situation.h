// Numbers and situations of a calculation in progress: the tiles, the results made so far and which
// of them are still available.
#pragma once

#include <cstdint>

namespace tallivan {

// Operation codes, as stored and as indexes of the tables below.
enum : uint8_t { OP_PLUS = 0, OP_MOINS = 1, OP_FOIS = 2, OP_DIVISE = 3, OP_AUCUNE = 255 };

constexpr int NB_PLAQUES = 6;
constexpr int NB_NOMBRES = 11;
// Sentinel of the closest results and of the player's totals ("nothing yet").
constexpr int64_t PLUS_GRAND = 2147483647;

// Values are 64-bit: the command line accepts tiles beyond the pool (six tiles of 100), whose
// products pass the 32-bit range.
struct nombre {
  int64_t valeur = 0;
  int8_t indice = 0;
  int8_t indice_min = 0;
  uint8_t compose = 0;
  uint8_t utilise = 0;
  uint8_t operation = OP_AUCUNE;
  int8_t gauche = -1;  // indice of the larger operand in the same situation, -1 for a tile
  int8_t droite = -1;  // indice of the smaller operand
};

// The available list is kept as a bit set over `indice`: walking the set bits upwards visits the
// available numbers in increasing `indice` order, which is the order the linked list keeps.
struct situation {
  int nb_resultats = 0;
  nombre nombres[NB_NOMBRES];
  uint16_t disponibles = 0;
  int nb_disponibles = 0;
  int nb_plaques_libres = 0;

  int queue() const;
  bool disponible(int indice) const { return (disponibles >> indice) & 1U; }
  int64_t somme_resultats() const;
  // Largest of all results but the last; 0 with fewer than two.
  int64_t max_resultats_precedents() const;
  // Largest of all results; 0 with none.
  int64_t maxResultats() const;
};

// Value of grand op petit; the caller has checked that the operation is exact and positive.
int64_t appliquer(uint8_t operation, int64_t grand, int64_t petit);

// The first situation of a search: six tiles already in increasing value order.
situation situationInitiale(const int64_t valeursOrdonnees[NB_PLAQUES]);

// The child of `parent` by one operation on the numbers at `indice_grand` and `indice_petit`.
situation situation_suivante(const situation& parent, uint8_t operation, int indice_grand, int indice_petit);

}  // namespace tallivan
