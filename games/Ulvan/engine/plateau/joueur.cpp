// A player of the hexagonal game.
#include "engine/plateau/joueur.h"

#include <utility>

namespace ulvan {

std::string_view nomCouleur(int proprietaire) {
  static constexpr std::array<std::string_view, 7> NOMS = {"",      "BLEU",    "VERT", "CIEL",
                                                           "ROUGE", "MAGENTA", "JAUNE"};
  if (proprietaire < 1 || proprietaire > 6) return {};
  return NOMS[static_cast<size_t>(proprietaire)];
}

Joueur::Joueur(int numeroJoueur) : numero(numeroJoueur), nom("Joueur " + std::to_string(numeroJoueur + 1)) {
  lettresMain.fill(1);
}

void Joueur::initialiser(std::string nomJoueur, bool estAutomate, bool avecDeplacements, int tailleMaximale) {
  nom = std::move(nomJoueur);
  automate = estAutomate;
  deplacements = avecDeplacements;
  tailleMax = tailleMaximale;
  lettresMain.fill(1);
  totalMain = 26;
  points = 0;
  temps = 0;
}

void Joueur::retirerLettreMain(int lettre) {
  --lettresMain[static_cast<size_t>(lettre - 'A')];
  --totalMain;
}

void Joueur::rendreLettreMain(int lettre) {
  ++lettresMain[static_cast<size_t>(lettre - 'A')];
  ++totalMain;
}

}  // namespace ulvan
