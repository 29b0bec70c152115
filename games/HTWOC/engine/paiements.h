// Who pays whom: each payment of the rules as it is made, for whoever keeps accounts beside the game.
#pragma once

#include <cstdint>

namespace htwoc {

// The parties of a payment other than the players (0..5).
inline constexpr int PAIEMENT_BANQUE = -1;
inline constexpr int PAIEMENT_CAGNOTTE = -2;  // the free-parking pot

class ObservateurPaiements {
 public:
  virtual ~ObservateurPaiements() = default;
  // `montant` in cash from `payeur` to `beneficiaire`; a payment in kind (a property, a jail card) is
  // not one.
  virtual void paiement(int payeur, int beneficiaire, int32_t montant) = 0;
};

}  // namespace htwoc
