// The search state shared by the windows and the exhaustive search that fills it: every distinct
// calculation reaching the target, or the closest ones, in the chosen order; or, in all-targets
// mode, how many calculations reach each target from 101 to 999.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/dateheure.h"
#include "core/progression.h"
#include "engine/plaques.h"
#include "engine/plq_utl.h"
#include "engine/situation.h"

namespace tallivan {

struct Solution {
  std::string texte;
  std::unique_ptr<plq_utl> calcul;
};

// Row 0 totals, row t - 100 target t; column 0 every calculation, column k - 1 those using k tiles.
constexpr int NB_LIGNES_TABLE = 900;
using table_toutes_cibles = std::array<std::array<int64_t, 6>, NB_LIGNES_TABLE>;

// Progress of the all-targets mode: one step from 0 to NB_PAS_TOUTES_CIBLES, advanced after each
// operation of a first-level pair (15 pairs, 4 operations); it may stop there.
constexpr int NB_PAS_TOUTES_CIBLES = 60;

struct etat_recherche {
  std::array<int64_t, NB_PLAQUES> plaques{};  // displayed order
  int64_t cible = 0;                          // 0 in all-targets mode
  int64_t meilleur = PLUS_GRAND;
  int64_t inferieur = PLUS_GRAND;
  int64_t superieur = PLUS_GRAND;
  bool trouve = false;
  bool mode_toutes_cibles = false;
  std::array<int64_t, 6> nb_solutions{};  // [0] total, [k - 1] using k tiles
  int64_t nb_calculs = 0;
  std::array<int64_t, 5> nb_calculs_niveau{};
  int64_t debut = 0;
  int64_t temps_premiere_solution = 0;
  int64_t temps_total = 0;

  std::unique_ptr<situation> situation_joueur;
  int64_t resultat_joueur = PLUS_GRAND;
  int64_t somme_joueur = PLUS_GRAND;
  int64_t max_joueur = PLUS_GRAND;
  int64_t nb_meilleurs = 0;
  int64_t temps_joueur = 0;

  std::vector<Solution> solutions;
  int solution_courante = -1;
  ClassementPlaques classement;
  // Sort mode of the recording: 1 simplest first, 2 most involved first.
  uint8_t modeTri = 1;
  // Filled in all-targets mode only; the calculations themselves are then counted, not kept.
  std::unique_ptr<table_toutes_cibles> table;

  bool joueurACalcule() const { return resultat_joueur != PLUS_GRAND; }
  void effacerJoueur();
};

// Runs the whole search on the state's tiles and target. False when `progression` stopped it.
bool RechercherSolutions(etat_recherche& etat, const commun::Horloge& horloge,
                         commun::Progression* progression = nullptr);

// Runs the all-targets mode: keeps the target, fills `etat.table` and leaves the list empty.
bool rechercherToutesCibles(etat_recherche& etat, const commun::Horloge& horloge,
                            commun::Progression* progression = nullptr);

// u is placed before v in sort mode `mode`; `texte_avant`: u's text is before v's.
bool calcul_avant(const plq_utl& u, const plq_utl& v, int mode, bool texte_avant);

// Index in the list of the player's calculation, -1 when absent or when there is none.
int rang_calcul_joueur(const etat_recherche& etat);

// Six-bit mask of the displayed tiles used in a situation.
int masqueUtilise(const situation& courante, const ClassementPlaques& classement);

}  // namespace tallivan
