// The computer players' prices, requests, lifting and building, in both editions.
#include <cstdlib>

#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

class Automate : public PartieEssai {};

TEST_F(Automate, PrixEnEnchere) {
  // Lacks only the auctioned street (price 10000) and holds the only place in the group: the
  // worked example's 40000.
  {
    Disposition d(partie);
    d.donnerCase(6, 0);
    d.donnerCase(9, 0);
  }
  EXPECT_EQ(partie.PrixAutomate(0, 8, 0, 1), 40000);
  // Owning nothing of a three-street group: the formula gives 2 x (12000 + 2 x 1200) = 28800; the
  // worked example's 24000 leaves out the coefficient of row 1 for three missing squares.
  EXPECT_EQ(partie.PrixAutomate(1, 9, 0, 1), 28800);
  // In a shared group the first arrival adds a tenth of the price per player behind him.
  {
    Disposition d(partie);
    d.donnerCase(11, 0);
    d.donnerCase(14, 1);
  }
  EXPECT_EQ(partie.PrixAutomate(0, 13, 0, 1), 42000 + 1400);
  EXPECT_EQ(partie.PrixAutomate(1, 13, 0, 1), 42000);
}

TEST_F(Automate, PrixDeVenteAvecAcheteur) {
  {
    Disposition d(partie);
    d.donnerCase(6, 0);
    d.donnerCase(8, 1);
  }
  // Seller 0 lacks 2 (row 2 -> 5), buyer 1 lacks 2 (row 1 -> 5), places: seller 1 of 2.
  const int32_t base = 10000 + 5 * 10000 / 10;
  EXPECT_EQ(partie.PrixAutomate(0, 6, 2, 0), base + 5 * base / 10 + 10000 * (2 - 1) * 10 / 100);
  EXPECT_FALSE(partie.AccepteVente(0, 6, 1, 22000));
  EXPECT_TRUE(partie.AccepteVente(0, 6, 1, 23500));
}

TEST_F(Automate, PrixDeLaCarteEtSecuriteDeLaPrison) {
  EXPECT_EQ(partie.PrixCarteSortie(0), 5000);
  EXPECT_TRUE(partie.RisqueFaible(0));
  {
    Disposition d(partie);
    d.donnerCase(37, 1, 5);
    d.donnerCase(39, 1, 5);
  }
  EXPECT_FALSE(partie.RisqueFaible(0));
  EXPECT_EQ(partie.PrixCarteSortie(0), 250);  // 80000 / 370001 x 1250
  Disposition(partie).donnerCase(31, 2, 5).donnerCase(32, 2, 5).donnerCase(34, 2, 5);
  EXPECT_LT(partie.PrixCarteSortie(0), 250);  // never offered any more
}

TEST_F(Automate, DecisionDAchat) {
  // Keeps enough to complete the group at the dearest price: (2 - 1) x 40000 + 35000.
  Disposition(partie).joueur(0).especes = 74999;
  EXPECT_FALSE(partie.DecisionAchat(0, 37));
  Disposition(partie).joueur(0).especes = 75000;
  EXPECT_TRUE(partie.DecisionAchat(0, 37));
}

TEST_F(Automate, DemandesUneFoisParJoueurEtParCase) {
  automates();
  {
    Disposition d(partie);
    d.joueur(1).automate = false;
    d.options().dmdAchAuto = 4;
  }
  EXPECT_TRUE(partie.DemandeAutorisee(0, 1, 0, 6));
  {
    Disposition d(partie);
    d.joueur(0).demandesPropriete[1] = true;
    d.joueur(0).demandesCase[6] = true;
  }
  EXPECT_FALSE(partie.DemandeAutorisee(0, 1, 0, 6));
  EXPECT_TRUE(partie.DemandeAutorisee(0, 1, 0, 8));
  Disposition(partie).options().dmdAchAuto = 5;  // every property of that player
  EXPECT_FALSE(partie.DemandeAutorisee(0, 1, 0, 8));
  Disposition(partie).options().dmdAchAuto = 0;
  EXPECT_FALSE(partie.DemandeAutorisee(0, 1, 0, 9));
  Disposition(partie).options().dmdAchAuto = 8;
  EXPECT_TRUE(partie.DemandeAutorisee(0, 1, 0, 6));
  EXPECT_TRUE(partie.DemandeAutorisee(1, 0, 0, 6));  // a human always may
}

TEST_F(Automate, LeveeDHypothequeSelonLArgent) {
  automates();
  {
    Disposition d(partie);
    d.donnerCase(39, 0, 0, true);
    d.joueur(0).especes = 43999;  // 2 x 22000 needed
  }
  partie.OperationsFinTourAutomate();
  EXPECT_TRUE(partie.plateau()[39].hypotheque);
  Disposition(partie).joueur(0).especes = 44000;
  partie.OperationsFinTourAutomate();
  EXPECT_FALSE(partie.plateau()[39].hypotheque);
  EXPECT_EQ(partie.joueur(0).especes, 22000);
}

TEST_F(Automate, ConstructionReguliereEtGroupeHypotheque) {
  automates();
  {
    Disposition d(partie);
    d.donnerCase(6, 0);
    d.donnerCase(8, 0);
    d.donnerCase(9, 0, 0, true);
  }
  partie.OperationsFinTourAutomate();  // lifts first, then builds evenly
  EXPECT_FALSE(partie.plateau()[9].hypotheque);
  const int total = partie.plateau()[6].constructions + partie.plateau()[8].constructions +
                    partie.plateau()[9].constructions;
  EXPECT_GT(total, 0);
  EXPECT_LE(std::abs(partie.plateau()[6].constructions - partie.plateau()[9].constructions), 1);

  {
    Disposition d(partie);
    d.donnerCase(11, 1);
    d.donnerCase(13, 1);
    d.donnerCase(14, 1, 0, true);
    d.joueur(1).especes = 1000;  // cannot lift: the group stays unbuilt
    d.etat().courant = 1;
  }
  partie.OperationsFinTourAutomate();
  EXPECT_EQ(partie.plateau()[11].constructions, 0);
}

TEST_F(Automate, SansLimiteConstruitAuDelaDuStock) {
  automates();
  {
    Disposition d(partie);
    for (int c : {1, 3, 6, 8, 9, 11, 13, 14}) d.donnerCase(c, 2, 4);  // 32 houses on the board
    d.donnerCase(37, 0);
    d.donnerCase(39, 0);
    d.joueur(0).especes = 1000000;
  }
  partie.OperationsFinTourAutomate();
  EXPECT_EQ(partie.plateau()[37].constructions, 5);
  EXPECT_EQ(partie.plateau()[39].constructions, 5);
}

struct CasStock {
  const Edition* edition;
  int maisonsAjoutees;
};

class StockLimite : public ::testing::TestWithParam<CasStock> {};

TEST_P(StockLimite, UneSeuleMaisonEnStock) {
  DialoguesEssai dialogues;
  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  SelFixe sel;
  Partie partie(*GetParam().edition, dialogues, alea, horloge, sel);
  partie.NouvellePartie(3);
  Disposition(partie).options().achatsSiToutVendu = 2;
  for (int j = 0; j < 3; ++j) partie.definirAutomate(j, true);
  {
    Disposition d(partie);
    for (int c : {1, 3, 6, 8, 9, 11, 13}) d.donnerCase(c, 2, 4);
    d.donnerCase(14, 2, 3);  // 31 houses: one left
    d.donnerCase(37, 0).donnerCase(39, 0);
    d.joueur(0).especes = 1000000;
  }
  const Plateau& p = partie.plateau();
  partie.OperationsFinTourAutomate();
  EXPECT_EQ(p[37].constructions + p[39].constructions, GetParam().maisonsAjoutees);
  const bool francais = GetParam().edition == &Edition::francaise();
  EXPECT_TRUE(dialogues.aMontre(francais ? "\nLe nouveau loyer est de F" : "\nLo noveu fit es de F"));
  EXPECT_EQ(dialogues.messages.front().titre, francais ? "Automate" : "Automata");
}

INSTANTIATE_TEST_SUITE_P(Automate, StockLimite,
                         ::testing::Values(CasStock{&Edition::occitane(), 1},
                                           CasStock{&Edition::francaise(), 10}));

TEST_F(Automate, AchatEntreAutomates) {
  automates();
  {
    Disposition d(partie);
    d.options().achatsSiToutVendu = 0;
    d.donnerCase(6, 0);
    d.donnerCase(8, 0);
    d.donnerCase(9, 1);
    d.joueur(0).especes = 1000000;
  }
  partie.AchatsParticuliersAutomate();
  EXPECT_EQ(partie.plateau()[9].proprietaire, 1);
  EXPECT_EQ(partie.etat().dernierGroupeAchete, 2);
  EXPECT_GT(partie.joueur(1).especes, 150000);
}

}  // namespace
