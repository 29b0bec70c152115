// TFormMain: the commands of the tools around the turn (score graph, draw entry, tile situation,
// definition lookup).
#include <QAction>

#include "engine/outils/saisie_tirage.h"
#include "ui/definition_f.h"
#include "ui/feuille_f.h"
#include "ui/main_f.h"
#include "ui/saisietirage_f.h"
#include "ui/situationjetons_f.h"
#include "ui/statspartie_f.h"
#include "ui/tirage_f.h"

namespace korventil {

void TFormMain::creerOutilsTour() {
  graphe_ = new TFormStatsPartie(partie_, this);
  graphe_->surVisibilite = [this](bool visible) {
    if (actionGraphe_ && isVisible()) actionGraphe_->setChecked(visible);
  };
  definition_ = new TFormDefinitionMot(controleur_.fichierReglages(), controleur_.reglages.sourceDefinition,
                                       this, partie_.edition());
}

void TFormMain::afficherGraphe(bool visible) {
  if (!visible) {
    graphe_->hide();
    return;
  }
  // Under the rack, beside the board, as large as the match sheet.
  const QRect cadreTirage = tirage_->frameGeometry();
  graphe_->move(frameGeometry().right() + 1, cadreTirage.bottom() + 1);
  if (feuille_) graphe_->resize(feuille_->size());
  graphe_->show();
}

void TFormMain::rechercherDefinition(const QString& mot) {
  TenueDelai tenue(controleur_);
  if (!mot.isEmpty()) definition_->definirMot(mot);
  definition_->exec();
  controleur_.reglages.sourceDefinition = definition_->indiceSource();
}

void TFormMain::motPourDefinition(const std::string& mot) {
  if (definition_) definition_->definirMot(QString::fromLatin1(partie_.edition().epele(mot)).toLower());
}

void TFormMain::proposerTirage() {
  std::optional<TSaisieTirage> saisie = controleur_.commencerSaisieTirage();
  if (!saisie) return;
  {
    TenueDelai tenue(controleur_);
    TFormSaisieTirage fenetre(*saisie, partie_.edition(), this);
    fenetre.exec();
  }
  controleur_.terminerSaisieTirage(*saisie);
  actualiser();
}

void TFormMain::afficherSituationJetons() {
  TenueDelai tenue(controleur_);
  // A new window each time, built from the count of this moment.
  TFormSituationJetons fenetre(controleur_.situationJetons(), partie_.edition(), this);
  fenetre.exec();
}

}  // namespace korventil
