// A player of the hexagonal game.
#include "engine/plateau/joueur.h"

#include <utility>

namespace ulvan {

std::string_view nomCouleur(int proprietaire) {
  static constexpr std::array<std::string_view, 7> NOMS = {"",      "BLEU",    "VERT", "CIEL",
                                                           "ROUGE", "MAGENTA", "JAUNE"};
  // Testing the range before the cast keeps a negative owner from becoming a huge index. Owner 0
  // also leaves here, so the empty first entry only keeps index and owner number equal.
  if (proprietaire < 1 || proprietaire > 6) return {};
  return NOMS[static_cast<size_t>(proprietaire)];
}

Joueur::Joueur(int numeroJoueur) : numero(numeroJoueur), nom("Joueur " + std::to_string(numeroJoueur + 1)) {
  // The header starts total_main at 26 but the counts at zero; one of each letter makes them
  // agree.
  lettres_main.fill(1);
}

void Joueur::initialiser_joueur(std::string nomJoueur, bool estAutomate, bool avecDeplacements,
                                int tailleMaximale) {
  nom = std::move(nomJoueur);
  automate = estAutomate;
  deplacements = avecDeplacements;
  taille_max = tailleMaximale;
  lettres_main.fill(1);
  total_main = 26;
  points = 0;
  temps = 0;
}

void Joueur::retirer_lettre_main(int lettre) {
  // Nothing stops a count going below zero, so the letter must be in 'A'..'Z' and in hand.
  --lettres_main[static_cast<size_t>(lettre - 'A')];
  --total_main;
}

void Joueur::rendre_lettre_main(int lettre) {
  ++lettres_main[static_cast<size_t>(lettre - 'A')];
  ++total_main;
}

}  // namespace ulvan
