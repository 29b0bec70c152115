// The main window's parts that depend on the edition: its name in texts and file filters, the
// display-language commands, and the about box's texts.
#include <QLabel>

#include "engine/dico/dico.h"
#include "engine/langue.h"
#include "ui/apropos_f.h"
#include "ui/main_f.h"

namespace korventil {

QString TFormMain::programme() const { return QString::fromLatin1(partie_.edition().programme); }

QString TFormMain::filtreParties() const {
  return QStringLiteral("Partie %1 (*.%2)")
      .arg(programme(), QString::fromLatin1(partie_.edition().extension));
}

std::vector<EntreeMenu> TFormMain::entreesLangue() {
  if (!partie_.edition().langueAffichage) return {};
  // The choice is kept with the settings; no text of the program depends on it yet.
  const auto choisir = [this](uint8_t langue) {
    return [this, langue] { controleur_.reglages.langueAffichage = langue; };
  };
  return {{.nom = "ActionAffichageFrancais",
           .texte = QStringLiteral("Français"),
           .commande = choisir(0),
           .seul = true,
           .groupe = 2,
           .image = ImageAction::LangueFrancais},
          {.nom = "ActionAffichageKreyolAyisyen",
           .texte = QStringLiteral("Kreyòl Ayisyen"),
           .commande = choisir(1),
           .seul = true,
           .groupe = 2,
           .image = ImageAction::LangueKreyol},
          {.nom = "MenuItemSeparateur0", .separateur = true}};
}

void TFormMain::definirTextesAPropos(TFormAPropos& boite) const {
  if (!partie_.edition().langueAffichage) return;
  const int mots = partie_.Dico ? partie_.Dico->nombreMotsTotal() : 0;
  boite.definirTextes(programme(), QStringLiteral("Korventil en créole haïtien / Tilmo Kreyòl Ayisyen\n"
                                                  "Logiciel libre, sans garantie.\n"
                                                  "Dictionnaire intégré : %1 (%2 entrées)")
                                       .arg(QString::fromLatin1(NOM_LISTE_CREOLE), QString::number(mots)));
  boite.habillerBilingue();
}

}  // namespace korventil
