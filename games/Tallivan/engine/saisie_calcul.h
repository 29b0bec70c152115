// The player's own calculation against the clock: pick a number, an operation, a second number;
// the result takes the first number's place. Kept as a situation so the search can rank it.
#pragma once

#include <array>
#include <cstdint>

#include "core/dateheure.h"
#include "engine/recherche.h"

namespace tallivan {

class saisie_calcul {
 public:
  enum class issue { refuse, fait, inutile, termine };

  saisie_calcul(etat_recherche& etat, const commun::Horloge& horloge);

  // Start again from the six tiles (also "Refaire"): restarts the clock and empties the list.
  void initialiser();
  issue choisir_nombre(int bouton);
  bool choisir_operation(int operation);
  // "Ok": records the time taken.
  bool valider();
  // "Annuler": no player's calculation remains.
  void annuler();

  bool nombre_actif(int bouton) const;
  bool operation_active() const { return etape_ == 1; }
  bool ok_actif() const { return ok_actif_; }
  int64_t valeur(int bouton) const { return valeurs_[static_cast<size_t>(bouton)]; }
  bool compose(int bouton) const { return compose_[static_cast<size_t>(bouton)]; }
  int etape() const { return etape_; }

  // Button of a typed character: 0 to 5 for "1".."6" or A Z Q S W X; 10 + operation for
  // + - * / and ':'; -1 otherwise.
  static int touche_de_caractere(char c);

 private:
  void majMasque();
  solution& entree();

  etat_recherche& etat_;
  const commun::Horloge& horloge_;
  std::array<int64_t, NB_PLAQUES> valeurs_{};
  std::array<int, NB_PLAQUES> indices_{};
  std::array<bool, NB_PLAQUES> compose_{};
  std::array<bool, NB_PLAQUES> utilise_{};
  int etape_ = 0;
  uint8_t operation_ = OP_AUCUNE;
  int premier_ = -1;
  int second_ = -1;
  int64_t valeur_premier_ = 0;
  int64_t valeur_second_ = 0;
  bool ok_actif_ = false;
  int64_t debut_ = 0;
};

}  // namespace tallivan
