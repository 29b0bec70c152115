// The problem given on the command line: six tiles and a target, with the messages of a bad line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tallivan {

struct ProblemeLigneCommande {
  std::string message;  // empty when the line is good
  std::array<int64_t, 6> plaques{};
  std::array<bool, 6> plaqueLue{};  // tiles accepted before any message (shown at once)
  int64_t cible = 0;
  bool valide() const { return message.empty(); }
};

extern const char* const TITRE_ERREUR_LIGNE_COMMANDE;
extern const char* const SYNTAXE_LIGNE_COMMANDE;

// Reads the arguments (the program name left out). Tiles may repeat beyond the pool.
ProblemeLigneCommande lireProblemeLigneCommande(const std::vector<std::string>& arguments);

// A whole decimal integer, optional sign, nothing else (no spaces, no other base).
bool lireEntier(const std::string& texte, int64_t& valeur);

}  // namespace tallivan
