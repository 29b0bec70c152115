// Where every tile of the set is: still in the bag, on the rack or on the board, counted per letter,
// with the whole draw order of the bag.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/edition.h"

namespace korventil {

class TPartie;

enum class LieuJeton : uint8_t { Aucun, Sac, Chevalet, Plateau };

struct ComptesLettre {
  int sac = 0;
  int chevalet = 0;
  int plateau = 0;
  // The place that colours the letter: the last one counted, bag over rack over board.
  LieuJeton couleur = LieuJeton::Aucun;
};

struct SituationJetons {
  // The texts of bag positions 1..n one after the other: "_" for a joker, else its display spelling
  // (two characters for a two-letter tile).
  std::string ordreTirage;
  // The text of each bag position (index 1..n), as it stands in ordreTirage.
  std::array<std::string, MAX_JETONS + 1> textePosition{};
  // The place of each bag position (index 1..n); positions drawn but found nowhere stay Aucun.
  std::array<LieuJeton, MAX_JETONS + 1> lieuPosition{};
  // Per letter code 1 (the joker) .. nombreLettres.
  std::array<ComptesLettre, MAX_LETTRES + 1> parCode{};
  int sac = 0;
  int chevalet = 0;
  int plateau = 0;
};

// "_" for a joker tile whatever its letter, else the tile's display spelling.
std::string texteJetonSituation(const TPartie& partie, int jeton);

SituationJetons calculerSituation(const TPartie& partie);

// Tiles of each letter code in the set (the "Répartition" column).
int nombreDansLeJeu(const Edition& edition, uint8_t code);

}  // namespace korventil
