// The state of a game of Elmir: board, puck, turn records, both teams, and the ".pls" layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fichier_binaire.h"

namespace elmir {

constexpr int NB_COLONNES = 9;
constexpr int NB_LIGNES = 11;
constexpr int NB_CASES = NB_COLONNES * NB_LIGNES;
constexpr int NB_TOURS_MAX = 60;
constexpr int NB_RECORDS_TOUR = NB_TOURS_MAX * 2;
constexpr int NB_PLACEMENTS = 7;
constexpr size_t TAILLE_FICHIER = 9777;
constexpr int32_t MS_PAR_TOUR_MAX = 90000;

// Cell values as stored: team number + 1 for a pion.
constexpr int8_t CASE_VIDE = -1;
constexpr int8_t CASE_PALET = 0;
constexpr int8_t CASE_BLEUS = 1;
constexpr int8_t CASE_ROUGES = 2;

constexpr int8_t ACTION_PLACEMENT = 1;
constexpr int8_t ACTION_CHOIX = 2;
constexpr int8_t ACTION_DESTINATION = 3;
constexpr int8_t ACTION_TIR = 4;

constexpr int BLEUS = 0;
constexpr int ROUGES = 1;

inline bool surPlateau(int col, int ligne) {
  return col >= 0 && col < NB_COLONNES && ligne >= 0 && ligne < NB_LIGNES;
}

// A cell, or (-1, -1) for none.
struct position {
  int32_t col = -1;
  int32_t ligne = -1;

  bool aucune() const { return col == -1 && ligne == -1; }
  // None, or a cell of the board: anything else is damage.
  bool valide() const { return aucune() || surPlateau(col, ligne); }
  bool operator==(const position&) const = default;

  void lire(commun::LecteurBinaire& l);
  void ecrire(commun::EcrivainBinaire& e) const;
};

// What one team did in one turn.
struct tour {
  std::array<position, NB_PLACEMENTS> placements{};
  position depart;
  position arrivee;
  position tir;

  void EffacerTour() { *this = tour{}; }
  bool valide() const;
  void lire(commun::LecteurBinaire& l);
  void ecrire(commun::EcrivainBinaire& e) const;
};

// One team's counters.
struct joueur {
  int32_t nbDemiTours = 0;
  int32_t nbButs = 0;
  int32_t nbPionsPlaces = 0;
  int32_t occupation = 0;

  void RazPlacement() { nbPionsPlaces = 0; }
  bool valide() const;
  void lire(commun::LecteurBinaire& l);
  void ecrire(commun::EcrivainBinaire& e) const;
};

// The game, field by field as the saved game holds it.
struct jeu {
  int32_t nbPions = 6;
  int32_t nbTours = 40;
  int32_t numTour = 1;
  int32_t but = 0;
  int32_t colPionDeplace = -1;
  int32_t lignePionDeplace = -1;
  int32_t colPalet = 4;
  int32_t lignePalet = 5;
  int32_t finDeJeu = 0;
  int8_t equipe = BLEUS;
  uint32_t msRestantes = 0;
  int32_t msParTour = 60000;
  int8_t action = ACTION_PLACEMENT;
  std::array<int8_t, NB_CASES> cases{};
  std::array<tour, NB_RECORDS_TOUR> tours{};

  jeu() { ReinitialiserPlateau(); }

  int8_t caseA(int col, int ligne) const { return cases[static_cast<size_t>(col * NB_LIGNES + ligne)]; }
  void poser(int col, int ligne, int8_t valeur) {
    cases[static_cast<size_t>(col * NB_LIGNES + ligne)] = valeur;
  }
  // The record of team `e` in the current turn.
  tour& tourCourant(int e) { return tours[static_cast<size_t>((numTour - 1) * 2 + e)]; }
  const tour& tourDe(int numero, int e) const { return tours[static_cast<size_t>((numero - 1) * 2 + e)]; }

  void ReinitialiserPlateau();
  void EffacerTours();
  void DeplacerPionJoueur(int col, int ligne);
  void TirerPalet(int colTireur, int ligneTireur, int colCible, int ligneCible);

  // Every field within what the rules can meet; names the first one that is not.
  std::string_view defaut() const;
  void lire(commun::LecteurBinaire& l);
  void ecrire(commun::EcrivainBinaire& e) const;
};

}  // namespace elmir
