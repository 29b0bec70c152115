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
#include "core/resultat.h"
#include "engine/recherche.h"
#include "engine/tirage.h"

namespace tallivan {

class Partie {
 public:
  etat_recherche etat;
  AffichagePlaques affichage;
  animation_tirage animation;
  uint8_t ordre_solutions = 0;  // 0 before any solve of the problem, 1 simplest first, 2 the reverse
  bool stats_a_faire = false;

  // A new problem: no tiles, no target, no solution, no player's calculation.
  void reinitialiser();
  // Six tiles shown and a target of 101 to 999.
  bool problemeComplet() const;
  // Runs the search in sort mode `ordre` and returns the status text.
  std::string rechercher(int ordre, const commun::Horloge& horloge);
  std::string texteStatut() const;
  // "%ld/%ld" of the browsed solution, empty when the list is empty.
  std::string textePosition() const;
  // Counts the problem once, at its first solve after a draw or a proposal; fails when the file
  // could not be written.
  commun::Resultat majStatistiques(commun::FichierIni& ini);
  // Index of the first listed solution using `nbPlaquesVoulu` tiles, -1 when none.
  int premiereSolutionUtilisant(int nbPlaquesVoulu) const;

  bool premierPossible() const { return etat.solution_courante > 0; }
  bool suivantPossible() const {
    return etat.solution_courante < static_cast<int>(etat.solutions.size()) - 1;
  }
  void montrerPremiere() { etat.solution_courante = 0; }
  void montrerPrecedente() { if (etat.solution_courante > 0) --etat.solution_courante; }
  void montrerSuivante() { if (suivantPossible()) ++etat.solution_courante; }
  void montrerDerniere() { etat.solution_courante = std::max(0, static_cast<int>(etat.solutions.size()) - 1); }
  const Solution* solutionAffichee() const;
};

// (label name, text) of the solution information window, and its status line under "Statut".
std::vector<std::pair<std::string, std::string>> textesInformations(const etat_recherche& etat, int ordre);

}  // namespace tallivan
