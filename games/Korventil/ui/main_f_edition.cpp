// The main window's parts that depend on the edition: its name in texts and file filters, the
// display-language commands, and the about box's texts.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "engine/dico/dico.h"
#include "engine/langue.h"
#include "ui/apropos_f.h"
#include "ui/images_actions.h"
#include "ui/main_f.h"

namespace korventil {

QString TFormMain::programme() const { return QString::fromLatin1(partie_.edition().programme); }

QString TFormMain::filtreParties() const {
  return QStringLiteral("Partie %1 (*.%2)")
      .arg(programme(), QString::fromLatin1(partie_.edition().extension));
}

void TFormMain::creerActionsLangue(QMenu* affichage) {
  if (!partie_.edition().langueAffichage) return;
  // The choice is kept with the settings; no text of the program depends on it yet.
  auto* langues = new QActionGroup(this);
  const struct {
    const char* nom;
    QString texte;
    ImageAction image;
  } choix[2] = {
      {"ActionAffichageFrancais", QStringLiteral("Français"), ImageAction::LangueFrancais},
      {"ActionAffichageKreyolAyisyen", QStringLiteral("Kreyòl Ayisyen"), ImageAction::LangueKreyol}};
  for (int langue = 0; langue < 2; ++langue) {
    QAction* a = creerAction(choix[langue].nom, choix[langue].texte, {}, QString());
    a->setIcon(imageAction(choix[langue].image));
    langues->addAction(a);
    affichage->addAction(a);
    connect(a, &QAction::triggered, this,
            [this, langue] { controleur_.reglages.langueAffichage = static_cast<uint8_t>(langue); });
  }
  affichage->addSeparator()->setObjectName(QStringLiteral("MenuItemSeparateur0"));
}

void TFormMain::definirTextesAPropos(TFormAPropos& boite) const {
  if (!partie_.edition().langueAffichage) return;
  const int mots = partie_.Dico ? partie_.Dico->nombreMotsTotal() : 0;
  boite.definirTextes(programme(), QStringLiteral("Korventil en créole haïtien / Tilmo Kreyòl Ayisyen\n"
                                                  "Logiciel libre, sans garantie.\n"
                                                  "Dictionnaire intégré : %1 (%2 entrées)")
                                       .arg(QString::fromLatin1(NOM_LISTE_CREOLE), QString::number(mots)));
  boite.LabelWeb->setText(programme().toLower() + QStringLiteral(".jeux-de-lettres.fr"));
  boite.habillerBilingue();
}

}  // namespace korventil
