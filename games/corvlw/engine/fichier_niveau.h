// The ".cvn" level file: little-endian, 6040 + 13 x M bytes for M placed beasts.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/niveau.h"

namespace corvlw {

inline constexpr size_t TAILLE_ENTETE = 12;
inline constexpr size_t TAILLE_BETE = 13;
inline constexpr size_t TAILLE_CASE = 6;
inline constexpr size_t TAILLE_FIN = 28;
inline constexpr size_t TAILLE_SANS_BETE = TAILLE_ENTETE + LARGEUR * HAUTEUR * TAILLE_CASE + TAILLE_FIN;
// More slots than cells cannot be of use; a larger count is a damaged file, never an allocation.
inline constexpr int32_t MAX_EMPLACEMENTS = LARGEUR * HAUTEUR;
// The most turns the level parameters allow.
inline constexpr int32_t MAX_TOURS = 9999;

inline constexpr const char* ERREUR_DONNEES_LECTURE =
    "Erreur de données dans le fichier. Chargement non effectué.";
inline constexpr const char* ERREUR_OUVERTURE = "Impossible d'ouvrir le fichier. Chargement non effectué.";
inline constexpr const char* ERREUR_CREATION = "Impossible de créer le fichier. Enregistrement non effectué.";

inline size_t tailleFichier(int nbBetes) {
  return TAILLE_SANS_BETE + TAILLE_BETE * static_cast<size_t>(nbBetes);
}

// The file's bytes for a level.
std::string ecrire_niveau(const niveau& n);
// Reads a level from the bytes into `n`, which is touched only on success; the score total is kept.
// The cell-to-slot links are rebuilt from the beasts' cells, so a file saved while a beast moved
// loads without a ghost beast. After reading: no turn played, effect 5 x N, every turn left.
commun::Resultat lire_niveau(niveau& n, std::string_view octets);

// Offset of the slot-index field of a cell, for tests and the fuzz check.
inline size_t positionCase(int nbBetes, int x, int y) {
  return TAILLE_ENTETE + TAILLE_BETE * static_cast<size_t>(nbBetes) +
         TAILLE_CASE * static_cast<size_t>(x * HAUTEUR + y);
}

// Whole-file helpers: a refused file leaves `n` unchanged.
commun::Resultat chargerNiveau(niveau& n, const std::filesystem::path& chemin);
commun::Resultat sauverNiveau(const niveau& n, const std::filesystem::path& chemin);

}  // namespace corvlw
