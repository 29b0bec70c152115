// Debits, liquidation, bankruptcy and the card effects that move money or pawns.
#include <algorithm>

#include <functional>
#include <vector>

#include "fixtures/controle_partie.h"
#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

// Exercises how cash, properties and cards change hands when a player pays, runs short, goes
// bankrupt or draws a card. A test arranges the position through a Disposition, which is gone
// before play starts, then calls the engine on partie and reads back balances, owners and the
// messages kept by dialogues. Players count from 0 in joueur() and donnerCase, but owners and
// creditors are stored from 1, with 0 for the bank, so a street of player 0 has proprietaire 1. A
// fresh game gives each of three players 150000, where many sums below start.
class Argent : public PartieEssai {};

TEST_F(Argent, DebitExactLaisseZero) {
  Disposition(partie).joueur(0).especes = 5000;
  EXPECT_TRUE(partie.Debite(0, 5000, 0));
  EXPECT_EQ(partie.joueur(0).especes, 0);
}

TEST_F(Argent, HumainQuiNeLiquideRienEchoue) {
  Disposition(partie).joueur(0).especes = 1000;
  EXPECT_FALSE(partie.Debite(0, 5000, 0));
  EXPECT_TRUE(dialogues.aMontre("\nPoades pas plus\nefectuar de liquidacions."));
  // The shortfall is kept as a negative number, 1000 - 5000 = -4000, and a debit that fails leaves
  // the cash as it was.
  EXPECT_EQ(partie.joueur(0).manque, -4000);
  EXPECT_EQ(partie.joueur(0).especes, 1000);
}

TEST_F(Argent, HumainLiquideParLesOperations) {
  {
    Disposition d(partie);
    d.donnerCase(39, 0);
    d.joueur(0).especes = 1000;
  }
  // Plays the human at the liquidation dialog. The need is 4000, so mortgaging is open to him
  // while giving up the whole street is not.
  dialogues.liquidation = [&](int j) {
    EXPECT_TRUE(partie.operationPossible(Partie::ModeOperation::Hypotheque, 39, j));
    EXPECT_FALSE(partie.operationPossible(Partie::ModeOperation::Liquidation, 39, j));  // 40000 overshoots
    return partie.hypothequer(39, j);
  };
  EXPECT_TRUE(partie.Debite(0, 5000, 2));
  // 1000 in hand plus 20000 for the mortgage, less the 5000 owed.
  EXPECT_EQ(partie.joueur(0).especes, 16000);
  EXPECT_TRUE(partie.plateau()[39].hypotheque);
  EXPECT_TRUE(dialogues.aMontre("\nAs pron liquidat\nper poder pagar F5000."));
}

TEST_F(Argent, AutomateHypothequePlutotQueDeDonner) {
  automates();
  {
    Disposition d(partie);
    d.donnerCase(39, 0);
    d.joueur(0).especes = 15000;
  }
  EXPECT_TRUE(partie.Debite(0, 30000, 2));
  EXPECT_EQ(partie.plateau()[39].proprietaire, 1);
  EXPECT_TRUE(partie.plateau()[39].hypotheque);
  // The gap is 15000, well under the street's price of 40000, so the street is kept and mortgaged:
  // 15000 + 20000 - 30000 = 5000.
  EXPECT_EQ(partie.joueur(0).especes, 5000);
}

TEST_F(Argent, AutomateCedeUneRueQuiCouvreLaDette) {
  automates();
  {
    Disposition d(partie);
    d.donnerCase(1, 0);  // price 6000, within the need
    d.joueur(0).especes = 0;
  }
  EXPECT_TRUE(partie.Debite(0, 6000, 2));
  EXPECT_EQ(partie.plateau()[1].proprietaire, 2);
  // The street itself settles the debt: it goes to the creditor at its price of 6000, so no cash
  // moves, yet the 6000 still count as liquidation proceeds.
  EXPECT_EQ(partie.joueur(0).especes, 0);
  EXPECT_EQ(partie.joueur(0).produitLiquidation, 6000);
  // The arrival rank follows the street: the new owner gets 1 and the former one falls back to 0.
  EXPECT_EQ(partie.plateau().arrivee(1, 1), 1);
  EXPECT_EQ(partie.plateau().arrivee(1, 0), 0);
}

TEST_F(Argent, AutomateVendSesConstructions) {
  automates();
  {
    Disposition d(partie);
    // Five constructions stand for a hotel. The check below fixes only the sum, 10 less the two
    // sold, and not which street sells.
    d.donnerCase(37, 0, 5);
    d.donnerCase(39, 0, 5);
    d.joueur(0).especes = 0;
  }
  EXPECT_TRUE(partie.Debite(0, 15000, 0));
  // Two hotels broken down (20000 back each time, square side 3 sells at 10000).
  EXPECT_EQ(partie.plateau()[37].constructions + partie.plateau()[39].constructions, 8);
  // Two sales at 10000 bring 20000, of which 15000 pay the debt.
  EXPECT_EQ(partie.joueur(0).especes, 5000);
}

TEST_F(Argent, FailliteEnversUnJoueur) {
  {
    Disposition d(partie);
    d.donnerCase(1, 0, 0, true);  // mortgaged street of price 6000
    d.donnerCase(6, 0);
    d.donnerCase(8, 0);
    d.donnerCase(9, 0, 0);
    // The holder's cartesSortie and the deck's sortieDetenue flag describe the same card, so a
    // position has to set both.
    d.joueur(0).cartesSortie = 1;
    d.etat().cartes.sortieDetenue[0] = true;
    // Creditor 2 is joueur(1), who inherits the streets and the card.
    d.joueur(0).creancier = 2;
  }
  partie.Faillite(0);
  EXPECT_TRUE(partie.joueur(0).enFaillite);
  EXPECT_EQ(partie.plateau()[1].proprietaire, 2);
  EXPECT_TRUE(partie.plateau()[1].hypotheque);
  EXPECT_EQ(partie.joueur(1).cartesSortie, 1);
  // V = 3000 + 10000 + 10000 + 12000; B = -300 is paid by the heir.
  EXPECT_TRUE(dialogues.aMontre("a una valor de F35000."));
  EXPECT_TRUE(dialogues.aMontre("deves pagar F300."));
  // The 300 are a tenth of the 3000 that square 1 is mortgaged for: 150000 - 300.
  EXPECT_EQ(partie.joueur(1).especes, 149700);
  EXPECT_EQ(partie.joueur(0).especes, 0);
  // The first of three players to go out takes the last place.
  EXPECT_EQ(partie.joueur(0).placeFinale, 3);
  EXPECT_EQ(partie.etat().nbFaillites, 1);
}

TEST_F(Argent, FailliteEnversLaBanqueAvecEncheres) {
  automates();
  {
    Disposition d(partie);
    d.donnerCase(39, 0, 0, true);
    // With the bank as creditor there is no heir, so the street is put up for auction.
    d.joueur(0).creancier = 0;
  }
  partie.Faillite(0);
  // Auctioned: a computer with money buys it, unmortgaged.
  EXPECT_NE(partie.plateau()[39].proprietaire, 1);
  EXPECT_FALSE(partie.plateau()[39].hypotheque);
}

TEST_F(Argent, VenteDeCarteDuPaquet0EnPremier) {
  {
    Disposition d(partie);
    d.joueur(0).cartesSortie = 3;
    d.etat().cartes.sortieDetenue = {true, true};
    d.joueur(0).especes = 0;
  }
  // Sells the first card offered, keeps the second, then stops short.
  dialogues.reponses = {Reponse::Oui, Reponse::Non, Reponse::Oui};
  // Reports success without raising any money. The debit must still come out false, since the one
  // card sold brings 5000 against 6000 owed.
  dialogues.liquidation = [](int) { return true; };
  EXPECT_FALSE(partie.Debite(0, 6000, 0));
  EXPECT_EQ(partie.joueur(0).cartesSortie, 2);
  EXPECT_FALSE(partie.etat().cartes.sortieDetenue[0]);
  // What was raised before the failure stays with the player.
  EXPECT_EQ(partie.joueur(0).especes, 5000);
}

TEST_F(Argent, HypothequeEtLevee) {
  struct Cas {
    int constructions;
    bool hypotheque;
    int32_t refus;
    int32_t especes;
  };
  // A bare street mortgages for half its price of 6000, so 150000 becomes 153000. One with a
  // house, or already mortgaged, is refused with code 1 and pays nothing. The mortgaged case must
  // stay last, because the lifting checks after the loop start from its position.
  for (Cas c : {Cas{0, false, 0, 153000}, Cas{1, false, 1, 150000}, Cas{0, true, 1, 150000}}) {
    partie.NouvellePartie(3);
    {
      Disposition d(partie);
      d.donnerCase(1, 0, c.constructions, c.hypotheque);
      d.donnerCase(3, 0, c.constructions);
    }
    EXPECT_EQ(partie.Hypotheque(1, 0), c.refus);
    EXPECT_EQ(partie.joueur(0).especes, c.especes);
    EXPECT_EQ(partie.plateau()[1].hypotheque, c.hypotheque || c.refus == 0);
  }
  // Lifting costs 55 % of the price.
  EXPECT_TRUE(partie.leverHypotheque(1, 0));
  EXPECT_EQ(partie.joueur(0).especes, 150000 - 3300);
  // A second lift finds no mortgage and is refused.
  EXPECT_FALSE(partie.leverHypotheque(1, 0));
}

TEST_F(Argent, ConstructionReguliereParUnHumain) {
  {
    Disposition d(partie);
    d.donnerCase(6, 0, 1);
    d.donnerCase(8, 0, 1);
    d.donnerCase(9, 0, 0);
  }
  using M = Partie::ModeOperation;
  // Building must stay even. With 1, 1 and 0 houses, square 9 may build but not sell, and square 6
  // the reverse.
  EXPECT_FALSE(partie.operationPossible(M::Construction, 6, 0));
  EXPECT_TRUE(partie.operationPossible(M::Construction, 9, 0));
  EXPECT_TRUE(partie.operationPossible(M::VenteConstruction, 6, 0));
  EXPECT_FALSE(partie.operationPossible(M::VenteConstruction, 9, 0));
  EXPECT_FALSE(partie.construire(6, 0));
  EXPECT_TRUE(partie.construire(9, 0));
  EXPECT_EQ(partie.plateau()[9].constructions, 1);
  // One house at 5000 was paid for; the refused attempt on square 6 cost nothing.
  EXPECT_EQ(partie.joueur(0).especes, 145000);
  EXPECT_TRUE(dialogues.aMontre("\nLo noveu fit es de F4000."));
}

// Fixture for the card tests. The trailing underscore keeps its name apart from the engine's
// Cartes, which the first test uses directly.
class Cartes_ : public PartieEssai {
 protected:
  // Puts `carte` at the top of its deck.
  void prochaine(int paquet, int carte) {
    Disposition d(partie);
    auto& ordre = d.etat().cartes.ordre[static_cast<size_t>(paquet)];
    const int suivante = d.etat().cartes.suivante[static_cast<size_t>(paquet)];
    // Swapping keeps every card in the deck exactly once. If the loop later reaches the top
    // position it finds `carte` again and swaps it with itself, which changes nothing.
    for (auto& c : ordre)
      if (c == carte) std::swap(c, ordre[static_cast<size_t>(suivante)]);
  }
};

TEST_F(Cartes_, CarteDeSortieDetenueSauteeDansLeCycle) {
  Cartes c;
  c.sortieDetenue[0] = true;
  // With one of the 16 cards held out, 16 draws must wrap past the end, so the skip is checked
  // across the turn too.
  for (int i = 0; i < 16; ++i) EXPECT_NE(c.TireCarte(0), CARTE_SORTIE);
  c.sortieDetenue[0] = false;
  c.suivante[0] = 15;
  EXPECT_EQ(c.TireCarte(0), 15);
  EXPECT_EQ(c.suivante[0], 0);
}

TEST_F(Cartes_, Carte12ReculeSurLaPremiereRueSansSalaire) {
  Disposition(partie).joueur(0).caseActuelle = 2;
  prochaine(0, 12);
  partie.AppliqueCarte(0);
  EXPECT_EQ(partie.joueur(0).caseActuelle, 1);
  // Moving back counts as negative travel: from square 2 to square 1 is -1.
  EXPECT_EQ(partie.joueur(0).casesParcourues, -1);
  EXPECT_EQ(partie.joueur(0).especes, 150000);
}

TEST_F(Cartes_, Carte6TirerUneFortuneNeTouchePasLaCaisse) {
  Disposition(partie).joueur(0).caseActuelle = 2;
  // Chooses to draw from the other deck rather than pay the fine.
  dialogues.payerAmende = false;
  prochaine(0, 6);
  prochaine(1, 2);  // card 18: a fine of 1500
  partie.AppliqueCarte(0);
  // Both decks move on by one, and only the fine from the second costs money: 150000 - 1500.
  EXPECT_EQ(partie.etat().cartes.suivante[0], 1);
  EXPECT_EQ(partie.etat().cartes.suivante[1], 1);
  EXPECT_EQ(partie.joueur(0).especes, 148500);
  EXPECT_EQ(partie.joueur(0).cartesPayees, 1500);
}

TEST_F(Cartes_, Carte22SansConstructionRetireUneCarteSiLOptionLeDit) {
  for (int bit : {0, 16}) {
    partie.NouvellePartie(3);
    Disposition(partie).options().creditPG = bit;
    prochaine(1, 6);  // card 22, then card 23 (+5000)
    {
      Disposition d(partie);
      auto& o = d.etat().cartes;
      // Positions 0 and 1 are the next two draws: card 22 is already on top, and the swap below
      // puts card 23 under it.
      o.suivante[1] = 0;
      std::swap(o.ordre[1][1], *std::find(o.ordre[1].begin(), o.ordre[1].end(), 7));  // then card 23: +5000
    }
    partie.AppliqueCarte(1);
    EXPECT_EQ(partie.joueur(0).especes, bit ? 155000 : 150000);
    Disposition(partie).options().creditPG = 0;
  }
}

TEST_F(Cartes_, Carte1AnniversaireAvecUnJoueurInsolvable) {
  Disposition(partie).joueur(1).especes = 500;
  prochaine(0, 1);
  partie.AppliqueCarte(0);
  EXPECT_TRUE(partie.joueur(1).enFaillite);
  EXPECT_EQ(partie.joueur(2).especes, 149000);
  // Only player 2's 1000 arrive; the 500 of the bankrupt player add nothing.
  EXPECT_EQ(partie.joueur(0).especes, 151000);
  EXPECT_EQ(partie.joueur(0).cartesRecues, 1000);
}

TEST_F(Cartes_, Carte30Reparations) {
  {
    Disposition d(partie);
    d.donnerCase(37, 0, 5);
    d.donnerCase(39, 0, 3);
  }
  prochaine(1, 14);  // card 30
  // Bit 2 sends the repair money to the pot: 11500 for the hotel and 3 x 4000 for the houses make
  // 23500.
  Disposition(partie).options().creditPG = 2;
  partie.AppliqueCarte(1);
  EXPECT_EQ(partie.joueur(0).especes, 150000 - 11500 - 12000);
  EXPECT_EQ(partie.plateau().cagnotte, 23500);
}

// Cash and pot stop at MONTANT_MAX, and no money is lost there: a player pays another only what the
// other can take, the pot keeps what its winner cannot carry, the bank keeps the rest of what it
// pays. Checked against the ledger of the bank's payments.
TEST_F(Cartes_, ArgentConserveALaLimite) {
  // One row of the table: poser sets the position, jouer makes the move, verifier checks the
  // result, and nom labels a failure.
  struct Cas {
    const char* nom;
    std::function<void(Disposition&)> poser;
    std::function<void()> jouer;
    std::function<void()> verifier;
  };
  // Being a constant, it can be read inside the [] lambdas without a capture. The checks need [&],
  // because EXPECT_EQ takes it by reference and they also use the fixture's members.
  const int32_t max = MONTANT_MAX;
  const std::vector<Cas> cas = {
      {"loyer",
       [](Disposition& d) {
         d.donnerCase(39, 1);  // rent 5000, the owner 1000 short of the limit
         d.joueur(1).especes = max - 1000;
         d.joueur(0).caseActuelle = 39;
       },
       [&] { partie.ArriveeCase(); },
       [&] {
         EXPECT_EQ(partie.joueur(1).especes, max);
         // The payer loses only the 1000 the owner can take, not the full rent of 5000.
         EXPECT_EQ(partie.joueur(0).especes, 150000 - 1000);
         EXPECT_EQ(partie.joueur(0).loyersPayes, 1000);
         EXPECT_EQ(partie.joueur(1).loyersRecus, 1000);
       }},
      {"salaire",
       [](Disposition& d) {
         // Five steps from 35 bring the pawn round to the start, with room for just 5000 of
         // salary.
         d.joueur(0).caseActuelle = 35;
         d.joueur(0).especes = max - 5000;
       },
       [&] { partie.DeplacePion(0, 5, +1, false); },
       [&] {
         EXPECT_EQ(partie.joueur(0).especes, max);
         EXPECT_EQ(partie.joueur(0).salairesRecus, 5000);
       }},
      {"cagnotte",
       [](Disposition& d) {
         d.plateau().cagnotte = 50000;
         d.joueur(0).caseActuelle = 20;
         d.joueur(0).especes = max - 20000;
       },
       [&] { partie.ArriveeCase(); },
       [&] {
         EXPECT_EQ(partie.joueur(0).especes, max);
         EXPECT_EQ(partie.plateau().cagnotte, 30000);
         EXPECT_EQ(partie.joueur(0).cagnotteRecue, 20000);
       }},
      {"taxe vers une cagnotte pleine",
       [](Disposition& d) {
         d.options().creditPG = 4;
         d.plateau().cagnotte = max - 100;
         d.joueur(0).caseActuelle = 38;
       },
       [&] { partie.ArriveeCase(); },
       [&] {
         EXPECT_EQ(partie.plateau().cagnotte, max);
         // Unlike rent between players, the tax is charged in full: 100 fill the pot and the other
         // 9900 go to the bank.
         EXPECT_EQ(partie.joueur(0).especes, 150000 - 10000);
       }},
      {"carte d'anniversaire",
       [&](Disposition& d) {
         d.joueur(0).especes = max - 1500;
         auto& ordre = d.etat().cartes.ordre[0];
         for (auto& c : ordre)
           if (c == 1) std::swap(c, ordre[static_cast<size_t>(d.etat().cartes.suivante[0])]);
       },
       [&] { partie.AppliqueCarte(0); },
       [&] {
         EXPECT_EQ(partie.joueur(0).especes, max);
         // Room for 1500 is used up in seat order: player 1 gives his whole 1000, player 2 only
         // the 500 left.
         EXPECT_EQ(partie.joueur(1).especes, 150000 - 1000);
         EXPECT_EQ(partie.joueur(2).especes, 150000 - 500);
         EXPECT_EQ(partie.joueur(0).cartesRecues, 1500);
       }},
      {"enchère",
       [](Disposition& d) {
         for (int j = 0; j < 3; ++j) d.joueur(j).especes = max;
       },
       [&] { partie.VenteEncheres(39); },
       [&] {
         EXPECT_NE(partie.plateau()[39].proprietaire, 0);
         for (int j = 0; j < 3; ++j) EXPECT_LE(partie.joueur(j).especes, max);
       }},
  };
  automates();
  const std::string neuf = partie.octetsPartie();
  for (const Cas& c : cas) {
    // Each case starts again from the same saved position. A failed reload ends the test, since
    // later cases would run on leftovers of the one before.
    ASSERT_TRUE(partie.chargerOctets(neuf));
    {
      Disposition d(partie);
      c.poser(d);
    }
    // Created after poser, so the arranged balances are the ledger's starting point and not a
    // payment to explain.
    ControlePartie controle(partie, partie.edition());
    controle.commencer();
    c.jouer();
    EXPECT_EQ(controle.verifier(), "") << c.nom;
    c.verifier();
    // A position with cash or pot at the limit must still be accepted when it is saved and loaded
    // again.
    EXPECT_TRUE(partie.chargerOctets(partie.octetsPartie())) << c.nom;
  }
}

}  // namespace
