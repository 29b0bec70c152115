// The settlements of a throw (owners' fees, pots, bet winnings), when they take effect, and the
// orders of their reports.
#include <gtest/gtest.h>

#include "dialogues_essai.h"
#include "engine/partie.h"

namespace vmrel {
namespace {

using essai::caseDuType;
using essai::definition;

class ReglementsTest : public ::testing::Test {
 protected:
  ReglementsTest() { EXPECT_TRUE(partie.nouvellePartie(definition({0, 1, 2, 3}))); }

  void des(int d1, int d2) {
    partie.plateauModifiable().d1 = d1;
    partie.plateauModifiable().d2 = d2;
  }

  static std::vector<int> ordreScan(const Bilan& b) {
    std::vector<int> v;
    for (const LigneBilan& l : b.lignes) v.push_back(l.ordreScan);
    return v;
  }

  commun::AleatoireScripte alea;
  essai::DialoguesEssai dialogues;
  Partie partie{alea, dialogues};
};

TEST_F(ReglementsTest, DroitsDeLancerPayesAuxProprietaires) {
  caseDuType(partie, 48).proprietaire = 2;  // Contient 3, player 2
  Case& autre = caseDuType(partie, 40);     // Ecart = 0
  autre.proprietaire = 3;
  caseDuType(partie, 39).proprietaire = 1;  // Somme = 9, the thrower's own: nothing
  caseDuType(partie, 41).proprietaire = 4;  // Produit = 18: value 0, not listed
  des(3, 3);
  const Bilan b = partie.ReglerLancers(0);
  ASSERT_EQ(b.lignes.size(), 2u);
  // Contient 3 gives 697296,60 x 2; Ecart = 0 gives 1394593,20 x 1.
  EXPECT_EQ(partie.joueur(1).argent, montant(101394593, 20));
  EXPECT_EQ(partie.joueur(2).argent, montant(101394593, 20));
  EXPECT_EQ(partie.joueur(0).argent, montant(97210813, 60));
  EXPECT_EQ(b.total, montant(2789186, 40));
  EXPECT_EQ(partie.joueur(0).cellulesTour[3], montant(2789186, 40));
  EXPECT_EQ(partie.joueur(1).cellulesTour[2], montant(1394593, 20));
  const LigneBilan& l = b.lignes[0].pion == 1 ? b.lignes[0] : b.lignes[1];
  EXPECT_EQ(l.textes[3], "    697296,60");
  EXPECT_EQ(l.textes[4], "  2");
  EXPECT_EQ(l.textes[5], "   1394593,20");
  EXPECT_EQ(l.textes[1], std::to_string(l.colonne) + "," + std::to_string(l.ligne));
  EXPECT_EQ(l.image, 14);
}

TEST_F(ReglementsTest, LeLanceurPaieQuandLeBilanSeFerme) {
  caseDuType(partie, 48).proprietaire = 2;
  des(3, 5);
  score argentLanceurPendant, argentProprietairePendant;
  dialogues.surBilan = [&](Bilan&) {
    argentLanceurPendant = partie.joueur(0).argent;
    argentProprietairePendant = partie.joueur(1).argent;
  };
  partie.ReglerLancers(0);
  EXPECT_EQ(argentLanceurPendant, montant(100000000, 0));
  EXPECT_EQ(argentProprietairePendant, montant(100697296, 60));
  EXPECT_EQ(partie.joueur(0).argent, montant(99302703, 40));

  // Without its report the same settlement happens, nothing shown.
  OptionsAffichage sansBilan = partie.options();
  sansBilan.bilanLancers = false;
  partie.definirOptions(sansBilan);
  dialogues.bilans.clear();
  partie.ReglerLancers(0);
  EXPECT_TRUE(dialogues.bilans.empty());
  EXPECT_EQ(partie.joueur(0).argent, montant(98605406, 80));
}

TEST_F(ReglementsTest, LanceurInsolvableHorsJeuLesProprietairesGardentLeurDu) {
  caseDuType(partie, 48).proprietaire = 2;
  caseDuType(partie, 50).proprietaire = 3;     // Contient 5
  partie.joueurModifiable(2).present = false;  // an owner out of the game is paid all the same
  partie.joueurModifiable(0).argent = montant(1000, 0);
  des(3, 5);
  partie.ReglerLancers(0);
  EXPECT_FALSE(partie.joueur(0).present);
  EXPECT_TRUE(estNul(partie.joueur(0).argent));
  EXPECT_EQ(partie.joueur(1).argent, montant(100697296, 60));
  EXPECT_EQ(partie.joueur(2).argent, montant(100697296, 60));
}

TEST_F(ReglementsTest, Cagnottes) {
  Case& zeros = caseDuType(partie, 63);   // Cagnotte des 0
  Case& pairs = caseDuType(partie, 61);   // Cagnotte des pairs
  Case& sommes = caseDuType(partie, 57);  // Cagnotte des sommes
  des(0, 0);
  Bilan b = partie.AlimenterCagnottes();
  EXPECT_EQ(zeros.cagnotte, montant(1394593, 20));
  EXPECT_EQ(pairs.cagnotte, montant(278918, 64));
  EXPECT_TRUE(estNul(sommes.cagnotte));
  // Value non-zero: des 0, pairs, and MaxMin/MinMax/produit are 0; listed: 0, pairs only.
  EXPECT_EQ(b.lignes.size(), 2u);
  EXPECT_EQ(b.total, montant(1673511, 84));
  EXPECT_EQ(b.cumul, b.total);

  sommes.cagnotte = montant(1000, 0);
  b = partie.AlimenterCagnottes();
  EXPECT_EQ(b.lignes.size(), 3u);  // the full pot of the sums is listed though its value is 0
  EXPECT_EQ(b.cumul, montant(1000 + 2 * 1673511 + 1, 68));
  for (const LigneBilan& l : b.lignes) EXPECT_EQ(l.textes.size(), 5u);
  // Nobody pays the contributions.
  for (int j = 0; j < 4; ++j) EXPECT_EQ(partie.joueur(j).argent, montant(100000000, 0));
}

TEST_F(ReglementsTest, GainsDesParis) {
  partie.pariModifiable(16, 0, 2).actif = true;  // MaxMin on player 3
  partie.pariModifiable(16, 0, 2).compte = 160;
  partie.pariModifiable(3, 0, 1).actif = true;   // count 0: not listed
  partie.pariModifiable(5, 0, 3).compte = 9;     // inactive: not listed
  partie.pariModifiable(16, 1, 2).actif = true;  // another bettor's
  partie.pariModifiable(16, 1, 2).compte = 10;
  score pendant;
  dialogues.surBilan = [&](Bilan&) { pendant = partie.joueur(0).argent; };
  const Bilan b = partie.PayerParis(0);
  ASSERT_EQ(b.lignes.size(), 1u);
  EXPECT_EQ(b.total, montant(346752, 0));
  EXPECT_EQ(b.lignes[0].pion, 2);
  EXPECT_EQ(b.lignes[0].image, 30);
  EXPECT_EQ(b.lignes[0].textes[3], "160");
  EXPECT_EQ(pendant, montant(100000000, 0));  // credited once the report closes
  EXPECT_EQ(partie.joueur(0).argent, montant(100346752, 0));
  EXPECT_EQ(partie.joueur(0).cellulesTour[7], montant(346752, 0));
  EXPECT_EQ(partie.pari(16, 0, 2).compte, 160);  // kept until the next bet choice
}

TEST_F(ReglementsTest, TrisDuBilanDesLancers) {
  // Five owned Lancer squares fulfilled by (3, 6): Somme = 9, Produit = 18, Max = 2 Min, Contient 3,
  // Contient 6. Owners chosen so that two rows share an owner.
  const int ids[] = {39, 41, 42, 48, 51};
  const int proprietaires[] = {2, 3, 2, 4, 3};
  for (int i = 0; i < 5; ++i) caseDuType(partie, ids[i]).proprietaire = proprietaires[i];
  des(3, 6);
  Bilan b = partie.ReglerLancers(0);
  ASSERT_EQ(b.lignes.size(), 5u);
  const std::vector<int> scan = ordreScan(b);
  EXPECT_TRUE(std::is_sorted(scan.begin(), scan.end()));

  b.trier(5);  // Total, largest first; equal fees: later scanned first
  for (size_t i = 1; i < b.lignes.size(); ++i) {
    const auto& a = b.lignes[i - 1];
    const auto& c = b.lignes[i];
    EXPECT_TRUE(a.textes[5] > c.textes[5] || (a.textes[5] == c.textes[5] && a.ordreScan > c.ordreScan));
  }
  EXPECT_EQ(b.lignes[0].textes[5], "   3486483,00");

  b.trier(2);  // owner: highest player first, ties later scanned first
  for (size_t i = 1; i < b.lignes.size(); ++i) {
    const auto& a = b.lignes[i - 1];
    const auto& c = b.lignes[i];
    EXPECT_TRUE(a.pion > c.pion || (a.pion == c.pion && a.ordreScan > c.ordreScan));
  }
  b.trier(0);  // square image, descending
  for (size_t i = 1; i < b.lignes.size(); ++i) EXPECT_GE(b.lignes[i - 1].image, b.lignes[i].image);

  b.trier(1);  // "Pos" restores scan order
  EXPECT_EQ(ordreScan(b), scan);
  // Every row keeps its own image and texts.
  for (const LigneBilan& l : b.lignes) {
    const Case& k = partie.plateau().at(l.colonne, l.ligne);
    EXPECT_EQ(l.image, k.type->image);
    EXPECT_EQ(l.pion, k.proprietaire - 1);
  }
  b.trier(9);
  EXPECT_EQ(b.colonneTri, 1);
}

TEST_F(ReglementsTest, EgalitesDuBilanDesParis) {
  // Equal quantities and totals: the later bet in scan order comes first; "Pari" sorts ascending.
  for (int t : {1, 2, 3})
    for (int e : {4, 5}) {
      partie.pariModifiable(e, 0, t).actif = true;
      partie.pariModifiable(e, 0, t).compte = 1;
    }
  partie.pariModifiable(4, 0, 2).compte = 2;
  Bilan b = partie.PayerParis(0);
  ASSERT_EQ(b.lignes.size(), 6u);
  b.trier(3);
  EXPECT_EQ(ordreScan(b),
            (std::vector<int>{4 * 6 + 2, 5 * 6 + 3, 5 * 6 + 2, 5 * 6 + 1, 4 * 6 + 3, 4 * 6 + 1}));
  b.trier(1);
  EXPECT_EQ(ordreScan(b),
            (std::vector<int>{5 * 6 + 3, 4 * 6 + 3, 5 * 6 + 2, 4 * 6 + 2, 5 * 6 + 1, 4 * 6 + 1}));
  b.trier(0);
  EXPECT_EQ(ordreScan(b), (std::vector<int>{25, 26, 27, 31, 32, 33}));
}

}  // namespace
}  // namespace vmrel
