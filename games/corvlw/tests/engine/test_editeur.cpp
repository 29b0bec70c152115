// Editor rules: framed doors, triggers beside doors, beasts and slots, orientation, parameters.
#include "engine/editeur.h"

#include <gtest/gtest.h>

#include "niveau_essai.h"

namespace corvlw {
namespace {

TEST(Editeur, PortesEntreDeuxMursOuLeBord) {
  // Column 0 between walls above and below: accepted.
  niveau bord = essai::petitNiveau({"@..", "#..", "...", "#.."}, 0);
  EXPECT_TRUE(poserPorte(bord, 0, 2, false));
  EXPECT_EQ(bord.at(0, 2).mouvement, -1);

  niveau n = essai::petitNiveau({"@......", "...#...", "..#....", "...#...", ".#....."}, 0);
  // A wall to the west and nothing to the east: refused.
  EXPECT_EQ(poserPorte(n, 2, 4, true).erreur(),
            "Vous devez poser une porte fermée entre deux murs ou entre un mur et le bord.");
  EXPECT_EQ(n.at(2, 4).type, libre);
  ASSERT_TRUE(poserPorte(n, 3, 2, true));
  EXPECT_EQ(n.at(3, 2).mouvement, 1);
  // The wall above frames the door (a wall lies beyond it); the wall to its west does not.
  EXPECT_EQ(libererEspace(n, 3, 1).erreur(), "Vous ne pouvez pas retirer un mur à côté d'une porte.");
  EXPECT_EQ(n.at(3, 1).type, mur);
  EXPECT_TRUE(libererEspace(n, 2, 2));
  EXPECT_EQ(n.at(2, 2).type, libre);
}

TEST(Editeur, DeclencheurAcoteDUnePorte) {
  niveau n = essai::petitNiveau({"@....", "##.##", ".....", "#####"}, 0);
  EXPECT_EQ(poserDeclencheur(n, 0, 2, true).erreur(),
            "Vous devez poser un déclencheur rouge à côté d'une porte.");
  ASSERT_TRUE(poserPorte(n, 2, 1, false));
  ASSERT_TRUE(poserDeclencheur(n, 2, 2, false));
  EXPECT_EQ(poserMur(n, 2, 1).erreur(),
            "Vous ne pouvez pas retirer une porte à côté d'un déclencheur isolé.");
  // A second door beside the trigger frees either.
  definirCase(n.at(1, 3), mur, 0);
  definirCase(n.at(3, 3), mur, 0);
  definirCase(n.at(2, 4), mur, 0);
  definirCase(n.at(2, 3), libre, 0);
  ASSERT_TRUE(poserPorte(n, 2, 3, true));
  EXPECT_TRUE(libererEspace(n, 2, 1));
}

TEST(Editeur, BetesEmplacementsEtOrientation) {
  niveau n = essai::petitNiveau({"@....", "#f...", "#....", "....."}, 0);
  allouer_betes(n, 10);
  EXPECT_EQ(poserRetirerBete(n, 0, 2).erreur(), "Vous ne pouvez pas poser de bête sur un mur.");
  EXPECT_EQ(poserRetirerBete(n, 1, 1).erreur(),
            "Vous ne pouvez pas poser de bête sur une porte qui n'est pas ouverte.");
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(poserRetirerBete(n, 1 + i % 4, i < 4 ? 0 : (i < 8 ? 2 : 3))) << i;
  EXPECT_EQ(n.nb_betes, 10);
  EXPECT_EQ(poserRetirerBete(n, 0, 0).erreur(), "Vous ne pouvez plus ajouter de bêtes.");
  ASSERT_TRUE(poserRetirerBete(n, 4, 0));  // slot 3 freed
  ASSERT_TRUE(poserRetirerBete(n, 0, 0));
  EXPECT_EQ(n.at(0, 0).bete, 3);
  EXPECT_EQ(poserMur(n, 0, 0).erreur(), "Vous ne pouvez pas poser de mur sur une case où il y a une bête.");
  for (int i = 0; i < 4; ++i) {
    orienterBete(n, 0, 0, false);
    EXPECT_EQ(n.betes[3].orientation, (i == 0 ? OUEST : i == 1 ? SUD : i == 2 ? EST : NORD));
  }
  orienterBete(n, 0, 0, true);
  EXPECT_EQ(n.betes[3].orientation, EST);
}

TEST(Editeur, ParametresDansLeursBornesEtBordure) {
  niveau n = nouveauNiveau();
  EXPECT_TRUE(n.betes.empty());
  ParametresNiveau p = lireParametres(n);
  EXPECT_EQ(p.nb_max_betes, 1);
  p = {1200, 300, 1234, 12345, 1000050, 500, 900};
  appliquerParametres(n, p);
  EXPECT_EQ(n.numero, 999);
  EXPECT_EQ(n.nb_max_betes, 100);
  EXPECT_EQ(n.delai, 1000);
  EXPECT_EQ(n.nb_max_tours, 9900);
  EXPECT_EQ(n.barre, 999900);
  EXPECT_EQ(n.nb_a_immobiliser, 99);
  EXPECT_EQ(n.effet, 495);
  EXPECT_EQ(n.effet_limite, 500);
  ajouterBordure(n);
  int murs = 0;
  for (int x = 0; x < LARGEUR; ++x)
    for (int y = 0; y < HAUTEUR; ++y) murs += n.at(x, y).type == mur;
  EXPECT_EQ(murs, 126);
  EXPECT_EQ(image_case(n, 0, 0, VUE_TOUT), 12 + 1 + 8);  // off the board counts as no wall
}

TEST(Editeur, RetirerUneBeteEnMarcheLibereSaCible) {
  // A paused test is edited: the beast moving east names both its cell and the one it enters.
  niveau n = essai::petitNiveau({"@>.."}, 1);
  n.betes[0].phase = 2;
  n.betes[0].orientation = EST;
  n.at(2, 0).bete = 0;
  ASSERT_TRUE(poserRetirerBete(n, 1, 0));
  EXPECT_EQ(n.at(1, 0).bete, -1);
  EXPECT_EQ(n.at(2, 0).bete, -1);
  EXPECT_EQ(n.nb_betes, 0);
}

TEST(Dessin, AllerRetourEtDessinsRefuses) {
  niveau n = essai::petitNiveau({"@.o.f.b.r", "#<>^v####"}, 0);
  niveau relu;
  ASSERT_TRUE(lireDessin(relu, dessin(n)));
  EXPECT_EQ(dessin(relu), dessin(n));
  EXPECT_EQ(relu.nb_betes, 4);
  const std::string bon = dessin(n);
  std::string deuxDeparts = bon;
  deuxDeparts[2] = '@';
  std::string inconnu = bon;
  inconnu[3] = 'x';
  for (const std::string& mauvais :
       {bon.substr(0, bon.size() - 41), deuxDeparts, inconnu, std::string("@")}) {
    niveau cible = n;
    EXPECT_FALSE(lireDessin(cible, mauvais));
    EXPECT_EQ(dessin(cible), bon);
  }
}

}  // namespace
}  // namespace corvlw
