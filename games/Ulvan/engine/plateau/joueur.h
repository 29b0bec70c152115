// A player of the hexagonal game: name, kind, vertex, hand of letters, score and thinking time; the
// colour and vertex tables that go with the players.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ulvan {

inline constexpr int NB_JOUEURS_MAX = 6;
inline constexpr int TAILLE_NOM = 8;  // characters of a name kept in a saved game
inline constexpr int TAILLE_MAX_MIN = 5;
inline constexpr int TAILLE_MAX_MAX = 15;

struct Sommet {
  int ligne;
  int colonne;
};
inline constexpr std::array<Sommet, 6> SOMMETS = {{{0, 0}, {7, 0}, {14, 7}, {14, 14}, {7, 14}, {0, 7}}};

// Vertex number of player `indice` in a game of `nb_joueurs`.
inline int numeroSommet(int indice, int nb_joueurs) { return indice * 6 / nb_joueurs; }

// (dark, light) RGB colours by owner number, 0 = no owner.
struct Couleurs {
  uint32_t foncee;
  uint32_t claire;
};
inline constexpr std::array<Couleurs, 7> COULEURS = {{{0x808080, 0xC0C0C0},
                                                      {0x000080, 0x0000FF},
                                                      {0x008000, 0x00FF00},
                                                      {0x008080, 0x00FFFF},
                                                      {0x800000, 0xFF0000},
                                                      {0x800080, 0xFF00FF},
                                                      {0x808000, 0xFFFF00}}};

// Name of owner 1..6 in the log; empty for anything else.
std::string_view nomCouleur(int proprietaire);

class Joueur {
 public:
  explicit Joueur(int numero = 0);

  // A new game: the name and settings, one of each letter, no points, no time.
  void initialiser_joueur(std::string nomJoueur, bool estAutomate, bool avecDeplacements, int tailleMaximale);
  void fixer_sommet(int ligne, int colonne) {
    ligne_sommet = ligne;
    colonne_sommet = colonne;
  }
  int compte(int lettre) const { return lettres_main[static_cast<size_t>(lettre - 'A')]; }
  void retirer_lettre_main(int lettre);
  void rendre_lettre_main(int lettre);

  bool operator==(const Joueur&) const = default;

  int32_t numero;
  std::string nom;
  int32_t ligne_sommet = 0;
  int32_t colonne_sommet = 0;
  int32_t total_main = 26;
  std::array<int32_t, 26> lettres_main{};
  bool automate = false;
  bool deplacements = true;
  int32_t points = 0;
  int32_t taille_max = TAILLE_MAX_MIN;
  double temps = 0;
};

}  // namespace ulvan
