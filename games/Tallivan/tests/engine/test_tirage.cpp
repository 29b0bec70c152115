// The random draw, the keypad and the player's calculation.
#include <gtest/gtest.h>

#include <set>

#include "recherche_essai.h"
#include "engine/pave.h"
#include "engine/saisie_calcul.h"
#include "engine/tirage.h"

using namespace tallivan;

namespace {

TEST(Tirage, RouesQuiRalentissentEtSArretent) {
  animation_tirage a;
  a.croissance = {110, 159, 130};
  a.intervalle = {9999, 1694, 50};
  EXPECT_FALSE(a.roue_arretee(0));
  EXPECT_FALSE(a.roue_arretee(1));
  a.intervalle = {10000, 1695, 50};
  EXPECT_TRUE(a.roue_arretee(0));
  EXPECT_TRUE(a.roue_arretee(1));
  EXPECT_EQ(tourner_roue(0, 0), 200);  // 100 is skipped
  EXPECT_EQ(tourner_roue(950, 0), 150);
  EXPECT_EQ(tourner_roue(990, 1), 900);
  EXPECT_EQ(tourner_roue(109, 2), 100 + 1);
  EXPECT_EQ(tourner_roue(190, 1), 110);  // 200 wraps to 100, which is stepped over
}

TEST(Tirage, TirageCompletSansPlaqueEnDouble) {
  for (uint32_t graine : {1u, 7u, 12345u, 99u}) {
    commun::AleatoireDefaut alea(graine);
    animation_tirage a;
    affichage_plaques aff;
    std::array<int64_t, 6> plaques{};
    int64_t cible = 0;
    a.demarrer(alea);
    int fixees = 0;
    bool fini = false;
    for (int tick = 0; tick < 10000 && !fini; ++tick) {
      const auto ev = a.pas(plaques, cible, aff, alea);
      if (ev.plaque_fixee >= 0) ++fixees;
      if (a.ecoule > 300 && cible != 0) {
        EXPECT_NE(cible, 100);
        EXPECT_NE(cible / 100, 0) << cible;
      }
      fini = ev.fini;
    }
    ASSERT_TRUE(fini);
    EXPECT_GT(a.ecoule, 6000u);
    EXPECT_EQ(fixees, 6);
    EXPECT_GE(cible, 101);
    EXPECT_LE(cible, 999);
    std::set<int> pris(aff.choix_reserve.begin(), aff.choix_reserve.end());
    EXPECT_EQ(pris.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(aff.plaque_cachee[static_cast<size_t>(i)], 0);
      EXPECT_EQ(plaques[static_cast<size_t>(i)], reserve[static_cast<size_t>(aff.choix_reserve[static_cast<size_t>(i)])]);
    }
  }
}

TEST(Tirage, GenerateurEpuiseNeBloquePas) {
  commun::AleatoireScripte alea;  // always 0 once empty
  animation_tirage a;
  affichage_plaques aff;
  std::array<int64_t, 6> plaques{};
  int64_t cible = 0;
  a.demarrer(alea);
  bool fini = false;
  for (int tick = 0; tick < 100000 && !fini; ++tick) fini = a.pas(plaques, cible, aff, alea).fini;
  EXPECT_TRUE(fini);
  EXPECT_EQ(plaques[0], 1);
  EXPECT_EQ(plaques[1], 1);
  EXPECT_EQ(plaques[2], 2);
}

TEST(Pave, ReserveRespecteeEtRetour) {
  std::array<int64_t, 6> plaques{};
  int64_t cible = 0;
  affichage_plaques aff;
  pave_numerique p(plaques, cible, aff);
  EXPECT_FALSE(p.touche_active(0));
  EXPECT_FALSE(p.retour_actif());
  EXPECT_TRUE(p.entrer(5));
  EXPECT_TRUE(p.entrer(5));
  EXPECT_FALSE(p.touche_active(5));
  EXPECT_FALSE(p.entrer(5));
  EXPECT_TRUE(p.retour());
  EXPECT_TRUE(p.touche_active(5));
  EXPECT_EQ(aff.plaque_cachee[1], 1);
  EXPECT_TRUE(p.entrer(pave_numerique::touche_de_caractere('c')));  // 100
  EXPECT_FALSE(p.touche_active(14));
  for (char c : {'v', 'L', 'x'}) EXPECT_TRUE(p.entrer(pave_numerique::touche_de_caractere(c)));
  EXPECT_EQ(p.nb_plaques(), 5);
  EXPECT_TRUE(p.entrer(1));
  EXPECT_EQ((std::array<int64_t, 6>{5, 100, 25, 50, 10, 1}), plaques);
  // Digits now: 10 to 100 off, 0 off until a first digit, and off again on "10".
  EXPECT_FALSE(p.touche_active(10));
  EXPECT_FALSE(p.touche_active(0));
  EXPECT_TRUE(p.entrer(1));
  EXPECT_TRUE(p.touche_active(0));
  EXPECT_TRUE(p.entrer(0));
  EXPECT_EQ(cible, 100);
  EXPECT_FALSE(p.touche_active(0));
  EXPECT_TRUE(p.retour());
  EXPECT_EQ(cible, 100);
  EXPECT_TRUE(p.retour());
  EXPECT_EQ(cible, 0);
  EXPECT_TRUE(p.retour());  // no digit left: the last tile goes
  EXPECT_EQ(p.nb_plaques(), 5);
  EXPECT_TRUE(p.touche_active(1));
}

TEST(Pave, TroisiemeChiffreTermine) {
  std::array<int64_t, 6> plaques{};
  int64_t cible = 0;
  affichage_plaques aff;
  pave_numerique p(plaques, cible, aff);
  for (int t : {1, 2, 3, 4, 5, 6, 2, 8, 4}) EXPECT_TRUE(p.entrer(t));
  EXPECT_TRUE(p.termine());
  EXPECT_EQ(cible, 284);
}

class Saisie : public ::testing::Test {
 protected:
  etat_recherche e;
  commun::HorlogeFixe h;
  saisie_calcul s{e, h};
  void SetUp() override {
    tallivan_test::lire_probleme("6 3 9 5 5 100 110", e);
    h.tick = 1000;
    s.initialiser();
  }
  void jouer(int a, int op, int b, saisie_calcul::issue attendu = saisie_calcul::issue::fait) {
    ASSERT_EQ(s.choisir_nombre(a), saisie_calcul::issue::fait);
    ASSERT_TRUE(s.choisir_operation(op));
    ASSERT_EQ(s.choisir_nombre(b), attendu);
  }
};

TEST_F(Saisie, OperationsInutilesRefusees) {
  ASSERT_EQ(s.choisir_nombre(0), saisie_calcul::issue::fait);  // 6
  ASSERT_TRUE(s.choisir_operation(OP_MOINS));
  EXPECT_FALSE(s.nombre_actif(2));                                // 9 is not smaller than 6
  EXPECT_EQ(s.choisir_nombre(1), saisie_calcul::issue::inutile);  // 6 - 3 = 3
  EXPECT_EQ(s.etape(), 2);
  EXPECT_EQ(s.choisir_nombre(3), saisie_calcul::issue::fait);  // 6 - 5 = 1
  jouer(4, OP_DIVISE, 0, saisie_calcul::issue::inutile);         // 5 / 1 = 5
}

TEST_F(Saisie, CinqSurCinqPermisEtTexteAffiche) {
  jouer(3, OP_DIVISE, 4);  // 5 / 5 = 1
  EXPECT_EQ(s.valeur(3), 1);
  EXPECT_TRUE(s.compose(3));
  EXPECT_EQ(e.solutions.front().texte, "5/5=1\n");
  EXPECT_EQ(e.solutions.front().calcul->masque_plaques, 0b11000);
  EXPECT_TRUE(s.ok_actif());
  EXPECT_EQ(e.resultat_joueur, 1);
}

TEST_F(Saisie, CibleAtteinteTermineEtJoueurClasse) {
  jouer(5, OP_PLUS, 2);  // 100 + 9 = 109
  jouer(0, OP_MOINS, 3);  // 6 - 5 = 1
  EXPECT_FALSE(s.ok_actif());  // two computed numbers wait
  h.tick = 4500;
  jouer(5, OP_PLUS, 0, saisie_calcul::issue::termine);  // 109 + 1 = 110
  EXPECT_EQ(e.temps_joueur, 3500);
  EXPECT_EQ(e.resultat_joueur, 110);
  EXPECT_EQ(e.somme_joueur, 109 + 1 + 110);
  EXPECT_EQ(e.max_joueur, 109);
  EXPECT_EQ(e.solutions.front().texte, "100+9=109\n6-5=1\n109+1=110\n");

  RechercherSolutions(e, h);
  ASSERT_TRUE(e.trouve);
  const int rang = rang_calcul_joueur(e);
  ASSERT_GE(rang, 0);
  EXPECT_EQ(e.solutions[static_cast<size_t>(rang)].calcul->masque_plaques, 0b101101);
  // 100 + 5 + 5 (three tiles) and others beat four tiles; the player is not last either.
  EXPECT_GT(e.nb_meilleurs, 0);
  EXPECT_LT(e.nb_meilleurs, e.nb_calculs);
}

TEST_F(Saisie, RefaireRelanceLHorlogeEtAnnulerEfface) {
  h.tick = 3000;
  jouer(5, OP_PLUS, 2);
  h.tick = 5000;
  s.initialiser();
  EXPECT_TRUE(e.solutions.empty());
  EXPECT_FALSE(e.joueur_a_calcule());
  h.tick = 6000;
  jouer(3, OP_FOIS, 4);  // 5 x 5 = 25
  ASSERT_TRUE(s.valider());
  EXPECT_EQ(e.temps_joueur, 1000);
  s.annuler();
  EXPECT_EQ(e.situation_joueur, nullptr);
  EXPECT_FALSE(e.joueur_a_calcule());
  EXPECT_EQ(e.temps_joueur, 0);
}

TEST(SaisieTouches, ClavierFrancais) {
  EXPECT_EQ(saisie_calcul::touche_de_caractere('a'), 0);
  EXPECT_EQ(saisie_calcul::touche_de_caractere('W'), 4);
  EXPECT_EQ(saisie_calcul::touche_de_caractere('6'), 5);
  EXPECT_EQ(saisie_calcul::touche_de_caractere(':'), 10 + OP_DIVISE);
  EXPECT_EQ(saisie_calcul::touche_de_caractere('7'), -1);
}

}  // namespace
