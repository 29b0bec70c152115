// The controller's part in the tools opened during a turn: the draw entry and the tile situation.
#include "engine/flux/controleur.h"

namespace korventil {

std::optional<TSaisieTirage> TControleur::commencerSaisieTirage() {
  if (!reflexionEnCours_ || demonstration_ || !partie_.tourValide()) return std::nullopt;
  return TSaisieTirage(partie_);
}

void TControleur::terminerSaisieTirage(TSaisieTirage& saisie) {
  if (!saisie.valider()) return;
  partie_.VerifierSac(selection);
  NouveauTirage();
}

SituationJetons TControleur::situationJetons() {
  // The count must see one bag order from start to end.
  const bool melange = melangeEnCours_;
  melangeEnCours_ = false;
  SituationJetons situation = calculerSituation(partie_);
  melangeEnCours_ = melange;
  return situation;
}

}  // namespace korventil
