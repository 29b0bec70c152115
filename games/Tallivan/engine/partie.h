// The game object the main window owns: the current problem, the tiles shown, the search state
// and the per-problem flags, and the whole flow of a problem (defined, drawn or proposed, solved in
// either order, browsed, counted). The window reads these fields and calls the methods.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "core/resultat.h"
#include "engine/pave_numerique.h"
#include "engine/recherche.h"
#include "engine/saisie_calcul.h"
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
  // A problem given whole (six tiles of the pool's values, a target of 101 to 999): shown at once,
  // not counted in the statistics. Nothing changes when it is refused.
  commun::Resultat definirProbleme(const std::array<int64_t, NB_PLAQUES>& plaques, int64_t cible);
  // The problem of the command line (program name left out). On a bad line the tiles read before
  // the fault are shown and the error is the line's message.
  commun::Resultat definirProblemeLigneCommande(const std::vector<std::string>& arguments);
  // A random draw: a new problem whose tiles and target the animation fills, counted once solved.
  void commencerTirage(commun::Aleatoire& alea);
  // One tick of the draw's animation (the window's 50 ms timer).
  animation_tirage::Evenement avancerTirage(commun::Aleatoire& alea);
  // A proposed draw: a new problem typed on the keypad, counted once solved.
  void commencerProposition();
  // The keypad of a proposed draw, writing into this problem's tiles and target.
  PaveNumerique paveNumerique() { return PaveNumerique(etat.plaques, etat.cible, affichage); }
  // The player's calculation on this problem, timed by `horloge`.
  SaisieCalcul saisieCalcul(const commun::Horloge& horloge) { return SaisieCalcul(etat, horloge); }
  // Sort order of the next solve: 1 simplest first, 2 most involved first.
  commun::Resultat changerOrdre(int ordre);
  // Six tiles shown and a target of 101 to 999.
  bool problemeComplet() const;
  // Runs the search in the chosen order (simplest first before any choice) and returns the status
  // text.
  std::string rechercher(const commun::Horloge& horloge);
  std::string texteStatut() const;
  // "%ld/%ld" of the browsed solution, empty when the list is empty.
  std::string textePosition() const;
  // Counts the problem once, at its first solve after a draw or a proposal; fails when the file
  // could not be written.
  commun::Resultat majStatistiques(commun::FichierIni& ini);
  // Index of the first listed solution using `nbPlaquesVoulu` tiles, -1 when none.
  int premiereSolutionUtilisant(int nbPlaquesVoulu) const;
  // Shows the first listed solution using `nbPlaquesVoulu` tiles; false (nothing changes) when none.
  bool montrerPremiereUtilisant(int nbPlaquesVoulu);
  // The window closes: the solutions and the player's calculation are let go.
  void liberer();

  bool premierPossible() const { return etat.solution_courante > 0; }
  bool suivantPossible() const {
    return etat.solution_courante < static_cast<int>(etat.solutions.size()) - 1;
  }
  void montrerPremiere() { etat.solution_courante = 0; }
  void montrerPrecedente() {
    if (etat.solution_courante > 0) --etat.solution_courante;
  }
  void montrerSuivante() {
    if (suivantPossible()) ++etat.solution_courante;
  }
  void montrerDerniere() {
    etat.solution_courante = std::max(0, static_cast<int>(etat.solutions.size()) - 1);
  }
  const Solution* solutionAffichee() const;
};

// (label name, text) of the solution information window, and its status line under "Statut".
std::vector<std::pair<std::string, std::string>> textesInformations(const etat_recherche& etat, int ordre);

}  // namespace tallivan
