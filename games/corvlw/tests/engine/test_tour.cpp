// The turn engine on small positions with a scripted generator: weights, no U-turn, reservations,
// doors, triggers, the cursor's effect and the end rules.
#include "engine/tour.h"

#include <gtest/gtest.h>

#include "fixtures/troupeau.h"
#include "niveau_essai.h"

namespace corvlw {
namespace {

using essai::petitNiveau;

// Every draw 0: the first of the best directions.
struct Zero : commun::Aleatoire {
  int Random(int) override { return 0; }
  void Randomize() override {}
};

TEST(Tour, LaBeteVaVersLeCurseurParLAxeLePlusLong) {
  // Cursor 4 east and 1 south: east weighs 4 and wins.
  niveau n = petitNiveau({"########", "#^.....#", "#....@.#", "########"});
  Zero z;
  deplacer_betes(n, z);
  EXPECT_EQ(n.betes[0].orientation, EST);
  EXPECT_EQ(n.betes[0].phase, 1);
  EXPECT_EQ(n.at(2, 1).bete, 0);  // target reserved
  for (int i = 0; i < 3; ++i) deplacer_betes(n, z);
  EXPECT_EQ(n.betes[0].x, 2);
  EXPECT_EQ(n.betes[0].phase, 0);
  EXPECT_EQ(n.at(1, 1).bete, -1);
}

TEST(Tour, EgaliteDesAxesTireeParmiLesMeilleures) {
  // Cursor 2 east and 2 south: east and south both weigh 3; the draw picks among them in order.
  for (int tirage : {0, 1}) {
    niveau n = petitNiveau({"######", "#>...#", "#....#", "#..@.#", "######"});
    commun::AleatoireScripte alea{0, tirage};
    deplacer_betes(n, alea);
    EXPECT_EQ(n.betes[0].orientation, tirage == 0 ? EST : SUD);
  }
}

TEST(Tour, PasDeDemiTourSaufSansAutreChoix) {
  // Facing west in a corridor, cursor to the west behind a wall: east is the only way and is taken.
  niveau seul = petitNiveau({"######", "##<..#", "######", "#@...#", "######"});
  Zero z;
  deplacer_betes(seul, z);
  EXPECT_EQ(seul.betes[0].orientation, EST);
  // Facing south with north and the sides free: north (the U-turn) is never chosen, even as best.
  niveau n = petitNiveau({"#@###", "#...#", "#.v.#", "#...#", "#####"});
  deplacer_betes(n, z);
  EXPECT_NE(n.betes[0].orientation, NORD);
  EXPECT_EQ(n.betes[0].phase, 1);
}

TEST(Tour, BeteBloqueeCompteeEtCaseReserveeBloqueLesSuivantes) {
  // Slot 0 reserves (2,1); slot 1 at (3,1) then has only walls, the cursor and that reserved cell.
  niveau n = petitNiveau({"#####", "#>.<#", "##@##", "#####"}, 1);
  n.betes[0].orientation = EST;
  Zero z;
  deplacer_betes(n, z);
  EXPECT_EQ(n.betes[0].phase, 1);
  EXPECT_EQ(n.nb_immobiles, 1);
  EXPECT_EQ(n.betes[1].phase, 0);
  // Moving beasts are never counted.
  deplacer_betes(n, z);
  EXPECT_EQ(n.nb_immobiles, 1);
}

TEST(Tour, ActionsDePortes) {
  // Isolated door three free cells east of the cursor toggles; a door beside a trigger does not.
  niveau n = petitNiveau({"#######", "#@...o.", "#####.#", "#.ob..#", "#######"});
  demanderPorte(n, EST);
  demanderPorte(n, EST);  // asked twice, done once
  actionner_portes(n);
  EXPECT_EQ(n.at(5, 1).mouvement, 1);
  EXPECT_FALSE(case_libre(n.at(5, 1)));  // told to close: closed to all at closure 0
  EXPECT_EQ(n.portes_en_mvt.size(), 1u);
  EXPECT_EQ(n.actions_portes[EST], 0);
  n.curseur_x = 1;
  n.curseur_y = 3;
  actionner_porte_dir(n, EST);
  EXPECT_EQ(n.at(2, 3).mouvement, -1);  // beside a trigger: the command is ignored
  // A wall or a beast stops the action.
  niveau m = petitNiveau({"#######", "#@.^.o.", "#######"});
  actionner_porte_dir(m, EST);
  EXPECT_EQ(m.at(5, 1).mouvement, -1);
}

TEST(Tour, PorteQuiAttendQueLaBeteSorte) {
  niveau n = petitNiveau({"#####", "#.o.#", "#@###"});
  allouer_betes(n, 1);
  n.at(2, 1).bete = 0;
  n.betes[0] = {0, 2, 1, 0, 2};
  basculer_porte(n, 2, 1);
  deplacer_portes(n);
  EXPECT_EQ(n.at(2, 1).fermeture, 0);
  n.at(2, 1).bete = -1;
  for (int f = 1; f <= 2; ++f) {
    deplacer_portes(n);
    EXPECT_EQ(n.at(2, 1).fermeture, f);
  }
  basculer_porte(n, 2, 1);  // halfway: reopens from where it is
  deplacer_portes(n);
  EXPECT_EQ(n.at(2, 1).fermeture, 1);
  deplacer_portes(n);
  EXPECT_TRUE(n.portes_en_mvt.empty());
  EXPECT_TRUE(case_libre(n.at(2, 1)));
}

TEST(Tour, DeclencheursRougeUneFoisBleuChaqueFois) {
  niveau n = petitNiveau({"#####", "#@r##", "##o##", "##b##", "##.##", "#####"}, 0);
  ASSERT_TRUE(deplacerCurseur(n, EST));
  EXPECT_EQ(n.at(2, 1).type, libre);
  EXPECT_EQ(n.at(2, 2).mouvement, 1);
  ASSERT_TRUE(deplacerCurseur(n, OUEST));
  ASSERT_TRUE(deplacerCurseur(n, EST));
  EXPECT_EQ(n.at(2, 2).mouvement, 1);  // fired once only
  declencher(n, 2, 3);
  EXPECT_EQ(n.at(2, 2).mouvement, -1);
  declencher(n, 2, 3);
  EXPECT_EQ(n.at(2, 3).type, declencheur_bleu);
  EXPECT_EQ(n.at(2, 2).mouvement, 1);
  // The cursor cannot enter a closed door, a wall or leave the board.
  EXPECT_FALSE(deplacerCurseur(n, SUD));
  EXPECT_FALSE(deplacerCurseur(n, NORD));
}

TEST(Tour, EffetDesArriveesEtSaLimite) {
  struct Cas {
    const char* nom;
    int orientation;  // of the arriving beast, which moves east
    int effet, limite, attendu;
  } cas[] = {
      {"de face", EST, 10, 0, 8},
      {"limite atteinte sans la franchir", EST, 6, 5, 5},
  };
  for (const Cas& c : cas) {
    niveau n = petitNiveau({"######", "#>.@.#", "######"}, 2);
    n.effet = c.effet;
    n.effet_limite = c.limite;
    n.betes[0].phase = 3;
    n.betes[0].orientation = static_cast<int8_t>(c.orientation);
    n.at(2, 1).bete = 0;
    Zero z;
    deplacer_betes(n, z);
    EXPECT_EQ(n.effet, c.attendu) << c.nom;
  }
  // An arrival far from the cursor costs nothing, yet lifts an effect below the limit up to it.
  {
    niveau n = petitNiveau({"#######", "#>....#", "#....@#", "#######"}, 2);
    n.betes[0].phase = 3;
    n.at(2, 1).bete = 0;
    n.effet = 10;
    n.effet_limite = 40;
    Zero z;
    deplacer_betes(n, z);
    EXPECT_EQ(n.effet, 40);
    n.effet_limite = 5;
    n.betes[0].phase = 3;
    n.at(3, 1).bete = 0;
    deplacer_betes(n, z);
    EXPECT_EQ(n.effet, 40);
  }
  // Arriving beside the cursor with its side to it: costs 1.
  niveau n = petitNiveau({"####", "#>.#", "#.@#", "####"}, 2);
  n.betes[0].phase = 3;
  n.at(2, 1).bete = 0;
  n.effet = 10;
  Zero z;
  deplacer_betes(n, z);
  EXPECT_EQ(n.effet, 9);
}

TEST(Tour, EffetLimiteEnormeLuDUnFichier) {
  // The largest limit a file can hold: the beast still draws its move.
  niveau n = petitNiveau({"#####", "#^..#", "#..@#", "#####"}, 1);
  n.effet = n.effet_limite = INT32_MAX;
  commun::AleatoireScripte alea{0, 0};
  deplacer_betes(n, alea);
  EXPECT_EQ(n.betes[0].orientation, EST);
  EXPECT_EQ(n.betes[0].phase, 1);
}

TEST(Tour, RèglesDeFin) {
  struct Cas {
    const char* nom;
    int n, immobiles, effet, limite, tours;
    FinNiveau attendu;
  } cas[] = {
      {"N exactement", 3, 3, 15, 0, 10, FinNiveau::BetesImmobilisees},
      {"plus que N", 3, 4, 15, 0, 10, FinNiveau::AucuneFin},
      {"effet a la limite sous 5N", 3, 0, 4, 4, 10, FinNiveau::EffetEpuise},
      {"limite a 5N", 3, 0, 15, 15, 10, FinNiveau::AucuneFin},
      {"plus de tour", 3, 0, 15, 0, 0, FinNiveau::TempsEcoule},
      {"niveau enregistre sans tour", 3, 0, 15, 0, -1, FinNiveau::TempsEcoule},
  };
  for (const Cas& c : cas) {
    niveau n;
    n.nb_a_immobiliser = c.n;
    n.nb_immobiles = c.immobiles;
    n.effet = c.effet;
    n.effet_limite = c.limite;
    n.nb_tours_restants = c.tours;
    EXPECT_EQ(fin_niveau(n), c.attendu) << c.nom;
  }
  EXPECT_STREQ(texteFin(FinNiveau::TempsEcoule), "Votre temps imparti est écoulé !");
}

TEST(Tour, LeDernierTourEstJoueEnEntier) {
  niveau n = petitNiveau({"#####", "#^..#", "#..@#", "#####"}, 1);
  n.nb_tours_restants = 1;
  Zero z;
  EXPECT_EQ(jouer_tour(n, z), FinNiveau::TempsEcoule);
  EXPECT_EQ(n.betes[0].phase, 1);
  EXPECT_EQ(n.niveau_en_cours, 0);
  EXPECT_EQ(n.tour_en_cours, 0);
}

// Over many turns of a crowded field, every cell names only a beast standing on it or entering it,
// and every beast is named by its cell: no ghost, no lost beast.
TEST(Tour, CentBetesSansFantome) {
  niveau n = essai::troupeau();
  ASSERT_EQ(n.nb_betes, 100);
  commun::AleatoireDefaut alea(0);
  for (int t = 0; t < 2000; ++t) {
    if (t % 150 == 0) {
      n.curseur_x = (t / 150) % 2 ? 6 : 33;
      n.curseur_y = (t / 150) % 2 ? 20 : 4;
      demanderPorte(n, t % 4 + 1);
    }
    (void)jouer_tour(n, alea);
    for (int x = 0; x < LARGEUR; ++x)
      for (int y = 0; y < HAUTEUR; ++y) {
        const int32_t s = n.at(x, y).bete;
        if (s < 0) continue;
        const bete& b = n.betes[static_cast<size_t>(s)];
        const bool dessus = b.x == x && b.y == y;
        const bool entre =
            b.phase != 0 && b.x + delta_x[b.orientation] == x && b.y + delta_y[b.orientation] == y;
        ASSERT_TRUE(dessus || entre) << "tour " << t << " case " << x << "," << y;
        ASSERT_NE(n.at(x, y).type, mur);
      }
    for (const bete& b : n.betes) ASSERT_EQ(n.at(b.x, b.y).bete, b.indice) << "tour " << t;
  }
}

}  // namespace
}  // namespace corvlw
