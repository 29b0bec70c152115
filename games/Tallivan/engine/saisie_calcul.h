// The player's own calculation against the clock: pick a number, an operation, a second number;
// the result takes the first number's place. Kept as a situation so the search can rank it.
#pragma once

#include <array>
#include <cstdint>

#include "core/dateheure.h"
#include "engine/recherche.h"

namespace tallivan {

class SaisieCalcul {
 public:
  enum class Issue { Refuse, Fait, Inutile, Termine };

  SaisieCalcul(etat_recherche& etat, const commun::Horloge& horloge);

  // Start again from the six tiles (also "Refaire"): restarts the clock and empties the list.
  void initialiser();
  Issue choisirNombre(int bouton);
  bool choisirOperation(int operation);
  // "Ok": records the time taken.
  bool valider();
  // "Annuler": no player's calculation remains.
  void annuler();

  bool nombreActif(int bouton) const;
  bool operationActive() const { return etape_ == 1; }
  bool okActif() const { return okActif_; }
  int64_t valeur(int bouton) const { return valeurs_[static_cast<size_t>(bouton)]; }
  bool compose(int bouton) const { return compose_[static_cast<size_t>(bouton)]; }
  int etape() const { return etape_; }

  // Button of a typed character: 0 to 5 for "1".."6" or A Z Q S W X; 10 + operation for
  // + - * / and ':'; -1 otherwise.
  static int toucheDeCaractere(char caractere);

 private:
  void majMasque();
  Solution& entree();

  etat_recherche& etat_;
  const commun::Horloge& horloge_;
  std::array<int64_t, NB_PLAQUES> valeurs_{};
  std::array<int, NB_PLAQUES> indices_{};
  std::array<bool, NB_PLAQUES> compose_{};
  std::array<bool, NB_PLAQUES> utilise_{};
  int etape_ = 0;
  uint8_t operation_ = OP_AUCUNE;
  int premier_ = -1;
  int64_t valeur_premier_ = 0;
  bool okActif_ = false;
  int64_t debut_ = 0;
};

}  // namespace tallivan
