// The shipped list: its table matches the file, and computer games play to their end on it.
#include <gtest/gtest.h>

#include "engine/fichiers/sauvegarde.h"
#include "fixtures/partie_chargee.h"

namespace ulvan {
namespace {

// The fatal check on loading comes first, so a missing list gives one clear failure instead of one
// for each word looked up.
TEST(ListeComplete, ChargeeAvecSaTable) {
  const auto& d = fixtures::dicoComplet();
  ASSERT_TRUE(d.charge());
  for (const char* mot : {"TALON", "MAISON", "ARBRE", "ET"}) EXPECT_TRUE(d.mot_existe(mot)) << mot;
  EXPECT_FALSE(d.mot_existe("QZXW"));
  EXPECT_GT(d.nombreMots(15), 0);
}

// Plays whole computer turns and, along the way, saves the state, reads it into an empty one and
// compares the bytes.
TEST(ListeComplete, PartieASixOrdinateursJusquALaFinEtRelue) {
  fixtures::Banc banc(424242);
  banc.partie.configurer(6, fixtures::sixOrdinateurs(5));
  banc.partie.nouvelle_partie();
  int coups = 0;
  // The cap turns a game that never ends into a failure of the check after the loop, not a hang.
  while (!banc.partie.terminee() && coups < 3000) {
    // True at 49, 99, 149 and so on, so the first save already holds 49 turns of play.
    if (coups % 50 == 49) {
      const auto octets = ecrirePartie(banc.partie.etat());
      auto relue = lirePartie(octets, EtatPartie{});
      ASSERT_TRUE(relue) << relue.erreur();
      ASSERT_EQ(ecrirePartie(*relue), octets);
    }
    banc.partie.jouerTourAutomate();
    ++coups;
  }
  EXPECT_TRUE(banc.partie.terminee());
  int points = 0;
  for (int i = 0; i < 6; ++i) points += banc.partie.etat().joueur(i).points;
  EXPECT_GT(points, 0);
  // Harvests, placements and token moves all happened.
  int gains = 0, poses = 0, deplacements = 0;
  for (const auto& ligne : banc.partie.journal()) {
    // Searching back from position 0 can only match a prefix, and each match adds 1.
    gains += ligne.rfind("Gain ", 0) == 0;
    poses += ligne.rfind("Pose ", 0) == 0;
    deplacements += ligne.rfind("Dépl.", 0) == 0;
  }
  EXPECT_GT(gains, 0);
  // Seven or more, so one placement for each of the six players is not enough.
  EXPECT_GT(poses, 6);
  EXPECT_GT(deplacements, 0);
}

}  // namespace
}  // namespace ulvan
