// The solution information window: times, target and best results, counts by number of tiles,
// and where the player's calculation stands.
#pragma once

#include "engine/recherche.h"
#include "ui/fenetre_annexe.h"

namespace tallivan {

class TfrmInfoSolutions : public FenetreAnnexe {
  Q_OBJECT
 public:
  // Shows the state of the last search as it stands at opening.
  TfrmInfoSolutions(const etat_recherche& etat, int ordreSolutions, QWidget* parent);
  QString texteStatut() const;

 private:
  QLabel* statut_ = nullptr;
};

}  // namespace tallivan
