// The throw rolled step by step by the engine, and whole games played through the engine alone.
#include <gtest/gtest.h>

#include <string>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/lancer_des.h"
#include "engine/partie.h"
#include "fixtures/dialogues_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

// A human's throw: each step draws new faces until the stop; the chosen values replace the faces
// only when the player chooses his dice and has chosen both.
TEST(LancerDes, ArretEtValeursChoisies) {
  struct Cas {
    bool choisit;
    int clics1, clics2;
    int de1, de2;  // the throw fixed
  };
  // Faces: the first (2,3), one step (5,6); the last draws are never reached.
  const Cas cas[] = {
      {false, 0, 0, 5, 6},  // the faces of the last step
      {false, 2, 3, 5, 6},  // choices ignored without the Ctrl+Shift choice
      {true, 2, 3, 2, 3},   // the chosen values
      {true, 8, 6, 2, 6},   // round past 6
      {true, 2, 0, 5, 6},   // one die left unchosen: the faces
  };
  for (const Cas& c : cas) {
    commun::AleatoireScripte alea{1, 2, 4, 5, 5, 0};
    LancerDes l(alea);
    l.commencer(false, c.choisit, 2000);
    EXPECT_FALSE(l.arrete());
    EXPECT_EQ(l.de1() * 10 + l.de2(), 23);
    EXPECT_FALSE(l.pas());
    for (int i = 0; i < c.clics1; ++i) l.choisir(0);
    for (int i = 0; i < c.clics2; ++i) l.choisir(1);
    l.arreter();
    EXPECT_TRUE(l.arrete());
    EXPECT_TRUE(l.pas());  // fixed: no more faces drawn
    l.choisir(0);          // nor chosen
    l.arreter();
    EXPECT_EQ(l.de1() * 10 + l.de2(), c.de1 * 10 + c.de2) << c.choisit << c.clics1 << c.clics2;
    EXPECT_EQ(alea.restants(), 2u);
  }
}

// A computer's dice stop by themselves after a number of 10 ms steps drawn within the message
// delay (3 s when none); a stop asked before is a stop all the same.
TEST(LancerDes, AutomateSArreteSeul) {
  struct Cas {
    int delai, tirage, pas;
  };
  for (const Cas& c : {Cas{2000, 35, 3}, Cas{0, 2999, 299}, Cas{1, 0, 0}}) {
    commun::AleatoireScripte alea{0, 0, c.tirage};
    for (int i = 0; i < 2 * c.pas + 4; ++i) alea.ajouter(i % 6);
    LancerDes l(alea);
    l.commencer(true, false, c.delai);
    int n = 0;
    while (!l.pas()) ++n;
    EXPECT_EQ(n, c.pas) << c.delai;
    EXPECT_TRUE(l.arrete());
  }
  commun::AleatoireScripte alea{0, 0};
  LancerDes l(alea);
  l.commencer(true, false, 2000);
  l.arreter();
  EXPECT_TRUE(l.pas());
  EXPECT_EQ(l.de1() * 10 + l.de2(), 11);
}

TEST(LancerDes, ValeursImposeesHorsBornes) {
  commun::AleatoireScripte alea;
  LancerDes l(alea);
  l.commencer(false, false, 0);
  l.imposer(0, 7);
  EXPECT_TRUE(l.arrete());
  EXPECT_EQ(l.de1() * 10 + l.de2(), 11);
  l.commencer(false, false, 0);
  l.imposer(6, 4);
  EXPECT_EQ(l.de1() * 10 + l.de2(), 64);
}

// A seeded game whose throws roll step by step (computers until their dice stop, the human for a
// few steps), played through the engine alone to its end or to a turn cap.
struct Fin {
  std::string position;
  long pas = 0;
  int tours = 0;
  bool terminee = false;
};

Fin jouer(const Edition& edition, uint32_t graine, bool humain) {
  DialoguesEssai dialogues;
  dialogues.garder = false;
  dialogues.pasDes = 7;
  dialogues.reponseDefaut = Reponse::Oui;  // the human buys whatever he may
  commun::AleatoireDefaut alea(graine);
  commun::HorlogeFixe horloge;
  SelFixe sel;
  Partie partie(edition, dialogues, alea, horloge, sel);
  for (int j = 0; j < NB_JOUEURS_MAX; ++j) partie.definirAutomate(j, !(humain && j == 0));
  partie.NouvellePartie(2 + static_cast<int>(graine % 3));
  partie.demarrerBoucle();
  Fin fin;
  EtatBoucle etat = EtatBoucle::Continue;
  while (etat == EtatBoucle::Continue && fin.tours < 3000) {
    etat = partie.pasDeBoucle();
    ++fin.tours;
  }
  fin.terminee = etat == EtatBoucle::Terminee;
  fin.position = partie.texte();
  fin.pas = dialogues.nbPasDes;
  return fin;
}

TEST(PartieMoteurSeul, MemeGraineMemeFin) {
  int terminees = 0;
  for (const Edition& edition : {Edition::occitane(), Edition::francaise()})
    for (uint32_t graine : {3u, 11u, 27u})
      for (bool humain : {false, true}) {
        const Fin a = jouer(edition, graine, humain);
        const Fin b = jouer(edition, graine, humain);
        EXPECT_EQ(a.position, b.position) << graine;
        EXPECT_EQ(a.pas, b.pas);
        EXPECT_EQ(a.tours, b.tours);
        EXPECT_GT(a.pas, a.tours);  // the dice did roll
        terminees += a.terminee;
      }
  EXPECT_GT(terminees, 0);
  // Another seed, another game.
  EXPECT_NE(jouer(Edition::occitane(), 3, false).position, jouer(Edition::occitane(), 4, false).position);
}

}  // namespace
