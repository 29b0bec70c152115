// Saved games ".brd": the board header, every cell and the six camp records, little-endian.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/partie.h"

namespace ivrande {

constexpr size_t TAILLE_ENTETE_PLATEAU = 60;
constexpr size_t TAILLE_CELLULE = 19;
constexpr size_t TAILLE_HEXAGONE = 28;
constexpr size_t TAILLE_CAMP_SANS_TEMPS = 969;
constexpr size_t TAILLE_CAMP = 977;

// Size of a saved game of side `cote` holding `nombreLettres` letters to place.
size_t tailleFichierBrd(int cote, int nombreLettres, int32_t version);

// The rules a board read from outside holds, whichever form it came in: the header (sizes, camps,
// whose turn, counts), then every cell against the header.
commun::Resultat verifierEntete(const plateau& p);
commun::Resultat verifierCellules(const plateau& p);

// The bytes of the game in the layout of its own version.
std::string enregistrer_partie(const Partie& partie);
// Replaces the game by the one read; a damaged file is refused with its reason and the game in
// memory stays exactly as it was.
commun::Resultat charger_partie(std::string_view octets, Partie& partie);

// The same through a file; saving first adds the running time to the camp that is thinking.
commun::Resultat enregistrerFichier(const std::filesystem::path& chemin, Partie& partie);
commun::Resultat chargerFichier(const std::filesystem::path& chemin, Partie& partie);

}  // namespace ivrande
