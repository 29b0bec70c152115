// The game object the main window owns: the current problem, the tiles shown, the search state
// and the per-problem flags; the solve command and its status text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/recherche.h"
#include "engine/tirage.h"

namespace tallivan {

class partie {
 public:
  etat_recherche etat;
  affichage_plaques affichage;
  animation_tirage animation;
  uint8_t ordre_solutions = 0;  // 0 before any solve of the problem, 1 simplest first, 2 the reverse
  bool stats_a_faire = false;
  std::string cle;  // cle_plaques of the last solved problem

  // A new problem: no tiles, no target, no solution, no player's calculation.
  void reinitialiser();
  // Six tiles shown and a target of 101 to 999.
  bool probleme_complet() const;
  // Runs the search in sort mode `ordre` and returns the status text.
  std::string rechercher(int ordre, const commun::Horloge& horloge);
  std::string texte_statut() const;
  // "%ld/%ld" of the browsed solution, empty when the list is empty.
  std::string texte_position() const;
  // Counts the problem once, at its first solve after a draw or a proposal. False when the file
  // could not be written (`erreur` then says why).
  bool maj_statistiques(commun::FichierIni& ini, std::string* erreur = nullptr);
  // Index of the first listed solution using `n` tiles, -1 when none.
  int premiere_solution_utilisant(int n) const;

  bool premier_possible() const { return etat.solution_courante > 0; }
  bool suivant_possible() const {
    return etat.solution_courante < static_cast<int>(etat.solutions.size()) - 1;
  }
  void premiere() { etat.solution_courante = 0; }
  void precedente() { if (etat.solution_courante > 0) --etat.solution_courante; }
  void suivante() { if (suivant_possible()) ++etat.solution_courante; }
  void derniere() { etat.solution_courante = std::max(0, static_cast<int>(etat.solutions.size()) - 1); }
  const solution* solution_affichee() const;
};

// (label name, text) of the solution information window, and its status line under "Statut".
std::vector<std::pair<std::string, std::string>> textes_informations(const etat_recherche& e, int ordre);

}  // namespace tallivan
