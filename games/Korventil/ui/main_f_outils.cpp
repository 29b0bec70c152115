// TFormMain: the commands of the tools around the turn (score graph, draw entry, tile situation,
// definition lookup) and their menu entries.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "engine/outils/saisie_tirage.h"
#include "ui/definition_f.h"
#include "ui/feuille_f.h"
#include "ui/main_f.h"
#include "ui/saisietirage_f.h"
#include "ui/situationjetons_f.h"
#include "ui/statspartie_f.h"
#include "ui/tirage_f.h"

namespace korventil {

namespace {

QMenu* menuNomme(QMenuBar* barre, const QString& titre) {
  for (QAction* a : barre->actions())
    if (a->menu() && a->text() == titre) return a->menu();
  return barre->addMenu(titre);
}

// Puts `action` before the entry named `suivante` when the menu has it, else at the end.
void inserer(QMenu* menu, QAction* action, const char* suivante) {
  for (QAction* a : menu->actions())
    if (a->objectName() == QLatin1String(suivante)) {
      menu->insertAction(a, action);
      return;
    }
  menu->addAction(action);
}

}  // namespace

void TFormMain::creerMenusOutilsTour() {
  graphe_ = new TFormStatsPartie(partie_, this);
  graphe_->surVisibilite = [this](bool visible) {
    if (actionGraphe_ && isVisible()) actionGraphe_->setChecked(visible);
  };
  definition_ = new TFormDefinitionMot(controleur_.fichierReglages(), controleur_.reglages.sourceDefinition,
                                       this, partie_.edition());

  QMenu* actions = menuNomme(menuBar(), QStringLiteral("&Actions"));
  QAction* tirage =
      creerAction("ActionActionsProposerTirage", QStringLiteral("P&roposer un tirage"),
                  QKeySequence(QStringLiteral("Ctrl+R")), QStringLiteral("Proposer le tirage à venir"));
  connect(tirage, &QAction::triggered, this, &TFormMain::proposerTirage);
  // Right after the change of draw, before the separator of the word tools.
  const QList<QAction*> existantes = actions->actions();
  const qsizetype changer =
      existantes.indexOf(findChild<QAction*>(QStringLiteral("ActionActionsChangerTirage")));
  if (changer >= 0 && changer + 1 < existantes.size())
    actions->insertAction(existantes[changer + 1], tirage);
  else
    actions->addAction(tirage);
  QAction* definition = creerAction("ActionActionsRechercherDefinitionMot",
                                    QStringLiteral("Rechercher la définition d'un mot..."),
                                    QKeySequence(QStringLiteral("Shift+Ctrl+D")),
                                    QStringLiteral("Rechercher sur internet la définition d'un mot"));
  connect(definition, &QAction::triggered, this, [this] { rechercherDefinition(); });
  actions->addAction(definition);

  QMenu* affichage = menuNomme(menuBar(), QStringLiteral("A&ffichage"));
  actionGraphe_ = creerAction("ActionAffichageGrapheEvolution", QStringLiteral("&Graphe d'évolution"),
                              QKeySequence(QStringLiteral("Ctrl+G")),
                              QStringLiteral("Affiche/Cache le graphe d'évolution"));
  actionGraphe_->setCheckable(true);
  connect(actionGraphe_, &QAction::triggered, this, [this](bool coche) {
    afficherGraphe(coche);
    controleur_.messageOption(27, coche);
    actualiser();
  });
  QAction* situation =
      creerAction("ActionAffichageSituationJetons", QStringLiteral("S&ituation des jetons"),
                  QKeySequence(QStringLiteral("Ctrl+I")),
                  QStringLiteral("Affichage l'ordre du tirage et combien il reste de jetons"));
  connect(situation, &QAction::triggered, this, &TFormMain::afficherSituationJetons);
  inserer(affichage, actionGraphe_, "ActionAffichageNouveauxRecords");
  inserer(affichage, situation, "ActionAffichageNouveauxRecords");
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
