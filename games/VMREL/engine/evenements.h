// The 26 dice events, the record shared by events and square types, and the value of an event for
// a throw of the two dice (each 0..9).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/score.h"

namespace vmrel {

// What a square does to the player who lands on it; `Evenement` marks the events themselves.
enum class GenreCase : int {
  ND = 0,
  Chute = 1,
  Lancer = 2,
  Cagnotte = 3,
  Relance = 4,
  BisRepetita = 5,
  Fortune = 6,
  ChoixDeplacement = 7,
  Evenement = 8,
};

inline constexpr int NB_EVENEMENTS = 26;
inline constexpr int PREMIER_ID_EVENEMENT = 101;

// A square type (ids 1..100) or an event (ids 101..126). The kind is the second byte of `motType`.
// `evenement` is the event a square type refers to (its own index for an event), -1 for none.
struct TypeCase {
  int id = 0;
  std::string nom;
  int32_t motType = 0;
  uint32_t prixUnites = 0;
  uint32_t prixCentimes = 0;
  int image = 0;
  int evenement = -1;

  GenreCase genre() const { return static_cast<GenreCase>((motType >> 8) & 0xff); }
  score prix() const { return montant(prixUnites, prixCentimes); }
};

// Index = id - 101.
const std::array<TypeCase, NB_EVENEMENTS>& Evenements();

// Flags of the primes below 100.
extern const std::array<bool, 100> EstPremier;

// The value of an event (0..25) for the dice; 0 for any other index.
int ValeurEvenement(int evenement, int d1, int d2);

}  // namespace vmrel
