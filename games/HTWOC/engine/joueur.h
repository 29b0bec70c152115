// One player: money, pawn, prison, jail cards, statistics, wealth history, play time, password.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/mot_de_passe.h"
#include "engine/plateau.h"

namespace htwoc {

inline constexpr int32_t CAPITAL_INITIAL = 150000;
inline constexpr int NB_HISTORIQUE = 100;
// What a word of the saved game carries: the counts kept in words stop at these bounds.
inline constexpr int MOT_MIN = -32768, MOT_MAX = 32767;

// Adds to a count or a statistic, stopping at the bounds rather than wrapping round.
template <typename T>
void cumuler(T& total, int64_t ajout, int64_t min, int64_t max) {
  total = static_cast<T>(std::clamp<int64_t>(int64_t{total} + ajout, min, max));
}
inline void cumuler(int32_t& total, int64_t ajout) { cumuler(total, ajout, INT32_MIN, INT32_MAX); }

struct Joueur {
  int numero = 0;
  std::string nom;  // UTF-8, at most 16 bytes in cp1252
  MotDePasse motDePasse;
  int caseActuelle = 0;
  int departDeplacement = 0, cibleDeplacement = 0, pas = 0;
  int tours = 0;  // laps
  int pion = 1;
  bool automate = false;
  int creancier = 0;
  bool enPrison = false;
  int cartesSortie = 0;  // bit 1 deck 0, bit 2 deck 1
  int doubles = 0;
  int toursEnPrison = 0;
  bool enFaillite = false;
  bool peutAcheter = false;
  int placeFinale = 0;
  bool choisitDes = false;
  std::array<int, NB_CASES> arrets{};
  std::array<bool, NB_JOUEURS_MAX> demandesPropriete{};
  std::array<bool, NB_JOUEURS_MAX> demandesCarte{};
  std::array<bool, NB_CASES> demandesCase{};
  int32_t especes = CAPITAL_INITIAL;
  std::array<int32_t, NB_HISTORIQUE> historique{};
  int32_t manque = 0;
  int32_t produitLiquidation = 0, especesAvant = 0, montantDu = 0;
  int32_t capitalInitial = CAPITAL_INITIAL;
  int32_t loyersRecus = 0, loyersPayes = 0, taxesPayees = 0, cartesPayees = 0, cautionsPayees = 0,
          cagnotteRecue = 0, salairesRecus = 0, cartesRecues = 0;
  double tempsDeJeu = 0;
  int32_t casesParcourues = 0;

  explicit Joueur(int n = 0, const Edition& edition = Edition::occitane());
  // Everything of a game back to its start; name, pawn and the computer flag stay.
  void Reinitialise();

  // Out of prison: the prison turns and the doubles start again from nothing.
  void SortPrison() { enPrison = false, toursEnPrison = 0, doubles = 0; }

  int nombreCartesSortie() const { return (cartesSortie + 1) / 2; }
};

// Computed whenever a rule reads them, from the board: value of what he owns, buildings.
int32_t nature(const Joueur& j, const Plateau& plateau);
int maisons(const Joueur& j, const Plateau& plateau);
int hotels(const Joueur& j, const Plateau& plateau);

}  // namespace htwoc
