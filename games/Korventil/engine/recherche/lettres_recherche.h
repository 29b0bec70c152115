// The letters of an edition as the placement search reads them: tables computed once per word list, so
// that a lookup during the search is one array read.
#pragma once

#include <cstdint>

#include "engine/edition.h"

namespace korventil {

// Letter indexes of the largest edition (every letter code but the joker's).
inline constexpr int MAX_LETTRES_RECHERCHE = MAX_LETTRES - 1;

// The capital that the sorted list's keys compare (Latin-1: a..z and 0xE0..0xFE less 0xF7 lose 32).
constexpr unsigned char majusculeCle(unsigned char c) {
  const bool basse = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  return basse ? static_cast<unsigned char>(c - 32) : c;
}

struct LettresRecherche {
  explicit LettresRecherche(const Edition& edition);

  int nombre = 0;  // letter indexes 0..nombre-1: the codes after the joker's, in order
  // Letter index of each byte in either case (Latin-1 table), -1 for a byte that is no letter.
  int8_t indice[256] = {};
  // Character (a capital) of each letter index.
  char caractere[MAX_LETTRES_RECHERCHE] = {};
  // Lower case of each byte by the fixed Latin-1 table (a joker's letter in a candidate).
  char minuscule[256] = {};
  // Characters a tile of the edition can play, letters and their joker forms, lie within the first
  // `caracteresJoues` from 'A'.
  int caracteresJoues = 0;
  // Rank from 1 of each letter byte, in either case, in the order of the keys' capitals; 0 for a byte
  // that is no letter. Ranks fit six bits: a key's word then packs into its sort integers.
  uint8_t rangCle[256] = {};
};

}  // namespace korventil
