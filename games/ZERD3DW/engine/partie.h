// The light-trail duel: board, riders, tick, crashes, scoring, the computer's steering and the replay.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/aleatoire.h"
#include "core/resultat.h"

namespace zerd3dw {

constexpr int NB_ETAGES = 2;
constexpr int COLONNES_MAX = 80;
constexpr int LIGNES_MAX = 60;
constexpr int COLONNES_MIN = 10;
constexpr int LIGNES_MIN = 10;
// One log entry per tick and rider; a round can never fill more cells than the board holds.
constexpr int NB_PAS_MAX = NB_ETAGES * COLONNES_MAX * LIGNES_MAX;
constexpr int NB_SETS = 5;
constexpr int POINTS_PAR_JEU = 3;
constexpr int JEUX_PAR_SET = 3;
constexpr int SETS_GAGNANTS = 3;
// Draws tried at random before a cube is put on one of the cells that are still allowed.
constexpr int TIRAGES_CUBE = 100;

// Content of a cell.
enum Contenu : uint8_t { VIDE = 0, CUBE = 1, TRACE_GAUCHE = 2, TRACE_DROITE = 3 };

// What a rider did during one tick, as logged for the replay.
enum Commande : uint8_t { AUCUNE = 0, A_GAUCHE = 1, A_DROITE = 2, CHANGE_ETAGE = 3 };

// Headings: 0 north, 1 east, 2 south, 3 west.
constexpr std::array<int, 4> PAS_COLONNE = {0, 1, 0, -1};
constexpr std::array<int, 4> PAS_LIGNE = {-1, 0, 1, 0};

struct Parametres {
  int colonnes = 20;  // 10..80
  int lignes = 20;    // 10..60
  int nbCubes = 0;    // per floor
  int vitesse = 250;  // ms per tick
  int vitesseResume = 250;
  bool deuxiemeHumain = false;
  int coteOrdinateur = 1;  // 0 left, 1 right
  int niveau = 60;         // 20 x slider (1..5)
  int passivite = 15;      // 5 x slider (1..5)
};

struct Coureur {
  int cap = 0;     // 0..3
  int capVue = 0;  // heading + 1 as last shown, 0 before any round
  int etage = 0;
  int x = 0;
  int y = 0;
  bool saut = false;  // does not advance at the next tick
};

enum class Etat { AucunePartie, MancheEnCours, Resume, EntreManches, MatchFini };

// One cell of the replay map to paint, with its colour index in the colour table.
struct CaseCarte {
  int x = 0;
  int y = 0;
  int couleur = 0;
};

// The cells painted by one replay step, in painting order.
struct PasResume {
  std::array<CaseCarte, 6> cases{};
  int nbCases = 0;
  bool fini = false;
};

class Partie {
 public:
  explicit Partie(commun::Aleatoire& alea);

  // Kept within their ranges; a new game takes them.
  void definirParametres(const Parametres& p);
  const Parametres& parametres() const { return parametres_; }

  // Clears scores and log, sets the first round up with new cubes.
  void nouvellePartie();
  // The next round of the match: trails removed, cubes kept.
  bool mancheSuivante();
  // Round set-up; a new game empties the board and places the cubes.
  void initialiserManche(bool nouvelle);

  // One tick of a running round; returns the crash mask (bit 1 left, bit 2 right). A crash scores the
  // point and ends the round.
  int avancer();
  void piloterOrdinateur();

  // Steering from the keyboard, for either rider (also the one the computer plays); only while a round
  // runs. A floor change needs the cell on the other floor empty.
  void tournerDroite(int p);
  void tournerGauche(int p);
  bool changerEtage(int p);

  // Replay of the round just ended.
  void lancerResume();
  PasResume pasResume();

  // -1 while nobody has won the match.
  int vainqueurMatch() const;
  // Smallest torus distance between the riders, floors ignored, at most 100.
  double distance() const;
  static double distanceTore(int x0, int y0, int x1, int y1, int colonnes, int lignes);

  Etat etat() const { return etat_; }
  int colonnes() const { return parametres_.colonnes; }
  int lignes() const { return parametres_.lignes; }
  uint8_t grille(int etage, int x, int y) const { return grille_[idx(etage, x, y)]; }
  void definirCase(int etage, int x, int y, uint8_t contenu) { grille_[idx(etage, x, y)] = contenu; }
  const Coureur& coureur(int p) const { return coureurs_[p]; }
  Coureur& coureurModifiable(int p) { return coureurs_[p]; }
  uint8_t historique(int p, int pas) const { return historique_[p][pas]; }
  int numeroPas() const { return numeroPas_; }
  int points(int p) const { return points_[p]; }
  int jeux(int p, int set) const { return jeuxParSet_[p][set]; }
  int setCourant() const { return setCourant_; }
  const std::array<int, 3>& ordreActions() const { return ordreActions_; }
  int pasResumeCourant() const { return pasResume_; }
  int cubesPoses() const { return cubesPoses_; }

  // One-line text form: "CxL;floor 0 rows;floor 1 rows;rider;rider" where rows are cells
  // '.', '#', 'o', 'b' joined by '/', and a rider is "x,y,floor,heading,skip".
  std::string texte() const;
  // Loads a position written by texte() as the running round of a new match (no score, the cubes on
  // the board counted as placed); refused text leaves the game unchanged.
  commun::Resultat chargerTexte(std::string_view texte);

 private:
  // No score, no set, no history: the start of a match.
  void effacerMatch();
  int idx(int etage, int x, int y) const { return (etage * COLONNES_MAX + x) * LIGNES_MAX + y; }
  int colonneSuivante(int x, int pas) const { return (x + pas + colonnes()) % colonnes(); }
  int ligneSuivante(int y, int pas) const { return (y + pas + lignes()) % lignes(); }
  uint8_t devant(const Coureur& c) const;
  void noter(int p, Commande commande);
  void marquer(int p);
  void placerCubes();
  bool cubePermis(int x, int y, double limite) const;
  void marquerPoint(int gagnant);

  commun::Aleatoire& alea_;
  Parametres parametres_;
  std::array<uint8_t, NB_ETAGES * COLONNES_MAX * LIGNES_MAX> grille_{};
  std::array<Coureur, 2> coureurs_{};
  std::array<std::array<uint8_t, NB_PAS_MAX>, 2> historique_{};
  int numeroPas_ = 0;
  std::array<int, 2> points_{};
  std::array<std::array<int, NB_SETS>, 2> jeuxParSet_{};
  int setCourant_ = 0;
  std::array<int, 3> ordreActions_ = {0, 1, 2};
  Etat etat_ = Etat::AucunePartie;
  int pasResume_ = 0;
  int cubesPoses_ = 0;
};

}  // namespace zerd3dw
