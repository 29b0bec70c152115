/*
 * Chains TPartie's checks to turn a proposed placement into a TSolution and its score: the
 * placement first, then the words, then CalculerScore along the direction finally kept. A failed
 * check returns before the solution or the score is written.
 */
#include "engine/partie/proposition.h"

#include <string>

#include "core/format.h"
#include "engine/partie/partie.h"
#include "engine/partie/plateau.h"

namespace korventil {

bool EvaluerProposition(TPartie& partie, int colonne, int ligne, uint8_t direction,
                        const SelectionJetons& jetons, uint8_t dernier, TSolution& solution, int& score) {
  partie.DerniereLettreJoker = 1;
  if (partie.Tour == 1 && dernier < 2) {
    partie.Erreur =
        commun::formater("Vous devez placer au moins %d lettres sur le plateau de jeu au premier tour.", {2});
    return false;
  }
  if (!partie.VerifierPlacement(colonne, ligne, direction, jetons, 1, dernier) ||
      !partie.VerifierMots(colonne, ligne, direction, jetons, 1, dernier, 2))
    return false;
  // Copied because the second VerifierMots below replaces DernierMot.
  std::string mot = partie.DernierMot;
  if (dernier == 1) {
    const uint8_t autre = perpendiculaire(direction);
    partie.VerifierMots(colonne, ligne, autre, jetons, 1, dernier, 2);
    const std::string b = partie.DernierMot;
    // A longer cross word wins; at equal length "AS" is preferred to "OS". The direction changes
    // with the word, so the solution and the score agree.
    if (b.size() > mot.size() || (b.size() == mot.size() && !b.empty() && b < mot)) {
      mot = b;
      direction = autre;
    }
  }
  solution = TSolution(mot, static_cast<uint8_t>(colonne), static_cast<uint8_t>(ligne), direction, jetons, 1,
                       dernier, partie.JokersPose, partie.LettresJokers);
  score = partie.CalculerScore(colonne, ligne, direction, jetons, 1, dernier);
  return true;
}

}  // namespace korventil
