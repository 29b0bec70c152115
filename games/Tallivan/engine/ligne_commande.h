// The problem given on the command line: six tiles and a target, with the messages of a bad line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resultat.h"

namespace tallivan {

struct ProblemeLigneCommande {
  std::array<int64_t, 6> plaques{};
  std::array<bool, 6> plaqueLue{};  // tiles accepted before any error (shown at once)
  int64_t cible = 0;
};

extern const char* const TITRE_ERREUR_LIGNE_COMMANDE;
extern const char* const SYNTAXE_LIGNE_COMMANDE;

// Reads the arguments (the program name left out) into `probleme`; on a bad line the error is the
// message of the last fault found, and the tiles read before the first one stay in `probleme`.
// Tiles may repeat beyond the pool.
commun::Resultat lireProblemeLigneCommande(const std::vector<std::string>& arguments,
                                           ProblemeLigneCommande& probleme);

// A whole decimal integer, optional sign, nothing else (no spaces, no other base).
bool lireEntier(const std::string& texte, int64_t& valeur);

}  // namespace tallivan
