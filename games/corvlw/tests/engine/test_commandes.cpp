// Keyboard schemes and settings.
#include "engine/commandes.h"

#include <gtest/gtest.h>

#include "niveau_essai.h"

namespace corvlw {
namespace {

// The lookups cover a key or character bound in one scheme and absent from another, which gives
// nullopt rather than a default. Index 7 still yields a label, the one marked as default. On the
// row "@.#" the cursor can step east once, then the wall refuses the second step; the door command
// to the west is accepted and recorded as one action in that direction.
TEST(Commandes, SchemasEtTouches) {
  EXPECT_EQ(commandePour(0, Touche::Z)->porte, true);
  EXPECT_EQ(commandePour(0, Touche::Z)->direction, NORD);
  EXPECT_EQ(commandePour(0, Touche::Gauche)->porte, false);
  EXPECT_EQ(commandePour(0, Touche::Huit), std::nullopt);
  EXPECT_EQ(commandePour(5, Touche::Haut)->porte, true);
  EXPECT_EQ(commandePourCaractere(5, '8')->porte, false);
  EXPECT_EQ(commandePourCaractere(1, '6')->direction, EST);
  EXPECT_EQ(commandePourCaractere(0, '8'), std::nullopt);
  EXPECT_EQ(commandePour(3, Touche::Haut), std::nullopt);
  EXPECT_STREQ(nomTouche(touche(JeuTouches::Lettres, OUEST)), "Q");
  EXPECT_STREQ(schema(7).libelle, "Touches fléchées et Z-W/Q-S (défaut)");
  niveau n = essai::petitNiveau({"@.#"}, 0);
  EXPECT_TRUE(executer(n, {false, EST}));
  EXPECT_FALSE(executer(n, {false, EST}));
  EXPECT_TRUE(executer(n, {true, OUEST}));
  EXPECT_EQ(n.actions_portes[OUEST], 1);
}

// An empty ini gives the default colour. A stored scheme of 7 is read back as 0, while 4 is kept.
TEST(Commandes, Reglages) {
  commun::FichierIni ini;
  EXPECT_EQ(lireParametresProgramme(ini).couleurCurseur, 16711935);
  ini.ecrireEntier("Paramètres", "Commandes", 7);
  EXPECT_EQ(lireParametresProgramme(ini).commandes, 0);
  ecrireCommandes(ini, 4);
  ecrireCouleurCurseur(ini, 255);
  EXPECT_EQ(lireParametresProgramme(ini).commandes, 4);
  EXPECT_EQ(lireParametresProgramme(ini).couleurCurseur, 255);
}

}  // namespace
}  // namespace corvlw
