// The turn engine: salary, taxes, prison, doubles, landing, auctions and the password at a turn's start.
#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

// A test lays out its position through Disposition and queues dice or answers in dialogues, then
// either calls a single step such as ArriveeCase or starts the loop and plays one turn with
// pasDeBoucle.
class Tour : public PartieEssai {};

TEST_F(Tour, SalaireEnPassantEtDoubleSurLaCaseDeDepart) {
  Disposition(partie).joueur(0).caseActuelle = 36;
  partie.DeplacePion(0, 39, +1, false);  // a card from 36 to 39 does not pass the start
  EXPECT_EQ(partie.joueur(0).especes, 150000);
  // With this option, stopping exactly on the start pays 2 * 20000, so 150000 becomes 190000.
  // Merely passing it still pays 20000, as the last move shows.
  Disposition(partie).options().salaireDouble = 1;
  partie.DeplacePion(0, 0, +1, false);
  EXPECT_EQ(partie.joueur(0).especes, 190000);
  EXPECT_EQ(partie.joueur(0).tours, 1);
  EXPECT_EQ(partie.joueur(0).historique[1], 190000);
  partie.DeplacePion(0, 5, +1, false);
  EXPECT_EQ(partie.joueur(0).especes, 190000);
  // Forward from 5 to 3 goes almost all the way round, 38 squares, and crosses the start once.
  partie.DeplacePion(0, 3, +1, false);
  EXPECT_EQ(partie.joueur(0).especes, 210000);
  // The four moves add up to 3 + 1 + 5 + 38 squares.
  EXPECT_EQ(partie.joueur(0).casesParcourues, 47);
}

TEST_F(Tour, ImpotSurLeRevenu) {
  struct Cas {
    int creditPG;
    int caseJeu;
    int32_t especes;
    int32_t paye;
    int32_t cagnotte;
  };
  // In creditPG, bit 8 turns the tax on square 4 from a flat 20000 into a tenth brought to whole
  // hundreds: 123456 gives 12345, then 12300. Bit 4 sends the 10000 of square 38 to the pot, and
  // adding bit 8 changes nothing there.
  for (Cas c : {Cas{8, 4, 123456, 12300, 0}, Cas{0, 4, 123456, 20000, 0}, Cas{4, 38, 50000, 10000, 10000},
                Cas{8 | 4, 38, 50000, 10000, 10000}}) {
    // A new game on each pass, so the pot and the taxes paid start again from zero.
    partie.NouvellePartie(2);
    {
      Disposition d(partie);
      d.options().creditPG = c.creditPG;
      d.joueur(0).especes = c.especes;
      d.joueur(0).caseActuelle = c.caseJeu;
    }
    partie.ArriveeCase();
    EXPECT_EQ(partie.joueur(0).especes, c.especes - c.paye) << c.creditPG << " " << c.caseJeu;
    EXPECT_EQ(partie.plateau().cagnotte, c.cagnotte);
    EXPECT_EQ(partie.joueur(0).taxesPayees, c.paye);
  }
}

TEST_F(Tour, TroisiemeDoubleEnPrisonEtUnSeulPrisonnier) {
  automates();
  {
    Disposition d(partie);
    d.joueur(1).enPrison = true;
    d.joueur(1).caseActuelle = 10;
    // Two doubles are already counted, so the 3-3 thrown next is the third and sends the player to
    // prison instead of moving him six squares.
    d.joueur(0).doubles = 2;
    d.joueur(0).caseActuelle = 30;
  }
  dialogues.des = {{3, 3}};
  partie.demarrerBoucle();
  (void)partie.pasDeBoucle();
  const Joueur& j0 = partie.joueur(0);
  EXPECT_EQ(j0.caseActuelle, 10);
  // The way to prison is counted backwards, from 30 to 10.
  EXPECT_EQ(j0.casesParcourues, -20);
  EXPECT_EQ(j0.especes, 145000);            // the bail, and no salary on the way to prison
  EXPECT_FALSE(partie.joueur(1).enPrison);  // released by the newcomer
  // Safe board: the computer pays the bail at once.
  EXPECT_FALSE(j0.enPrison);
  EXPECT_EQ(j0.cautionsPayees, 5000);
  // The throw was a double, but being sent to prison cancels the extra turn, and play passes to
  // player 1.
  EXPECT_FALSE(partie.etat().rejoue);
  EXPECT_EQ(partie.etat().courant, 1);
}

TEST_F(Tour, SortieParUnDoublePuisNouveauLancer) {
  {
    Disposition d(partie);
    d.joueur(0).enPrison = true;
    d.joueur(0).caseActuelle = 10;
  }
  const Joueur& j = partie.joueur(0);
  // Both throws are used in the same turn: 2-2 only opens the prison, then 5-5 moves the pawn from
  // 10 to 20.
  dialogues.des = {{2, 2}, {5, 5}};
  partie.demarrerBoucle();
  (void)partie.pasDeBoucle();
  EXPECT_FALSE(j.enPrison);
  EXPECT_EQ(j.caseActuelle, 20);  // moved by the new throw
  EXPECT_EQ(j.doubles, 1);        // counted from the new throw
  EXPECT_TRUE(partie.etat().rejoue);
  EXPECT_EQ(partie.etat().courant, 0);
}

TEST_F(Tour, TroisiemeTourEnPrisonCautionObligatoire) {
  {
    Disposition d(partie);
    d.joueur(0).enPrison = true;
    // Two turns already spent in prison make this the third. The throw 1-2 is no double, so the
    // bail of 5000 is taken and the pawn still moves three squares, to 13.
    d.joueur(0).toursEnPrison = 2;
    d.joueur(0).caseActuelle = 10;
  }
  const Joueur& j = partie.joueur(0);
  dialogues.des = {{1, 2}};
  partie.demarrerBoucle();
  (void)partie.pasDeBoucle();
  EXPECT_FALSE(j.enPrison);
  EXPECT_EQ(j.especes, 145000);
  EXPECT_EQ(j.caseActuelle, 13);
}

TEST_F(Tour, EncheresPersonneNAchete) {
  {
    Disposition d(partie);
    d.joueur(0).peutAcheter = true;
    d.joueur(0).caseActuelle = 1;
  }
  // No answer is queued, so this one serves for each question: the purchase is declined, and so
  // are the bids that follow.
  dialogues.reponseDefaut = Reponse::Non;
  partie.ArriveeCase();
  EXPECT_EQ(partie.plateau()[1].proprietaire, 0);
  EXPECT_TRUE(dialogues.aMontre("Degun a crompat\nla proprietat\nRota de Turin."));
}

TEST_F(Tour, EncheresEntreAutomates) {
  automates();
  // Player 1 lacks only the auctioned street of group 1 and holds the only place.
  {
    Disposition d(partie);
    d.donnerCase(3, 1);
    d.joueur(0).caseActuelle = 1;
    d.joueur(0).peutAcheter = true;
    d.joueur(0).especes = 1000;  // too poor to buy
  }
  partie.ArriveeCase();
  // Owners are numbered from 1 and 0 means unowned, so owner 2 is player 1.
  EXPECT_EQ(partie.plateau()[1].proprietaire, 2);
  // The winning bid must be above 3000, not merely equal to it.
  EXPECT_LT(partie.joueur(1).especes, 150000 - 3000);
  EXPECT_EQ(partie.plateau().arrivee(1, 1), 1);
}

TEST_F(Tour, AchatParUnAutomate) {
  automates();
  Disposition(partie).joueur(0).caseActuelle = 39;
  partie.ArriveeCase();
  EXPECT_EQ(partie.plateau()[39].proprietaire, 1);
  // Square 39 costs 40000. The buyer then ranks first in group 8.
  EXPECT_EQ(partie.joueur(0).especes, 110000);
  EXPECT_EQ(partie.plateau().arrivee(8, 0), 1);
}

TEST_F(Tour, LoyerPayeAuProprietaire) {
  {
    Disposition d(partie);
    d.donnerCase(39, 1);
    d.joueur(0).caseActuelle = 39;
  }
  partie.ArriveeCase();
  // The rent of 5000 moves from one player to the other, and the owner's statistic counts it.
  EXPECT_EQ(partie.joueur(0).especes, 145000);
  EXPECT_EQ(partie.joueur(1).especes, 155000);
  EXPECT_EQ(partie.joueur(1).loyersRecus, 5000);
}

TEST_F(Tour, MotDePasseFauxRedemandeAnnulerMetEnAttente) {
  Disposition(partie).joueur(0).motDePasse.definir("secret", sel);
  // Both passwords are used within one turn: the wrong one brings the message and a new request,
  // the right one lets the dice be thrown. None is left for player 1 later, which acts as Cancel.
  dialogues.motsDePasse = {std::string("faux"), std::string("secret")};
  dialogues.des = {{1, 2}};
  partie.demarrerBoucle();
  EXPECT_EQ(partie.pasDeBoucle(), EtatBoucle::Continue);
  EXPECT_TRUE(dialogues.aMontre("\nLo tieu mòt de passa es faus."));
  EXPECT_EQ(partie.joueur(0).caseActuelle, 3);

  // Player 1's password is forgotten: Cancel stops the loop before his dice, and the game waits.
  Disposition(partie).joueur(1).motDePasse.definir("autre", sel);
  const int finsAvant = dialogues.nbFinsDeTour;
  EXPECT_EQ(partie.pasDeBoucle(), EtatBoucle::Interrompue);
  EXPECT_EQ(partie.etat().courant, 1);
  EXPECT_EQ(partie.joueur(1).caseActuelle, 0);
  EXPECT_EQ(dialogues.nbFinsDeTour, finsAvant);
  // Saved there and loaded again, it is still his turn.
  const std::string octets = partie.octetsPartie();
  ASSERT_TRUE(partie.chargerOctets(octets));
  EXPECT_EQ(partie.etat().courant, 1);
  EXPECT_EQ(partie.octetsPartie(), octets);
}

TEST_F(Tour, ReprendreApresInterruptionPasseAuSuivant) {
  dialogues.fin = FinDeTour::Interruption;
  dialogues.des = {{1, 2}};
  partie.demarrerBoucle();
  EXPECT_EQ(partie.pasDeBoucle(), EtatBoucle::Interrompue);
  partie.arreterBoucle();
  // Stopping at the end of a turn leaves player 0 current. The turn passes only when the loop is
  // started again, so the next dice go to player 1.
  EXPECT_EQ(partie.etat().courant, 0);
  dialogues.fin = FinDeTour::Suite;
  partie.demarrerBoucle();
  dialogues.des = {{2, 3}};
  EXPECT_EQ(partie.pasDeBoucle(), EtatBoucle::Continue);
  EXPECT_EQ(partie.joueur(0).caseActuelle, 3);  // player 0 did not play twice
  EXPECT_EQ(partie.joueur(1).caseActuelle, 5);
}

TEST_F(Tour, SauvegardeEtChargementDepuisLaFinDeTour) {
  std::string sauvee;
  // Saves from inside the end-of-turn operations, while player 0 is still current.
  dialogues.surFinDeTour = [&](int) { sauvee = partie.octetsPartie(); };
  dialogues.des = {{1, 2}};
  partie.demarrerBoucle();
  ASSERT_EQ(partie.pasDeBoucle(), EtatBoucle::Continue);
  // Saved at the end of player 0's turn: read back, the turn is player 1's.
  ASSERT_TRUE(partie.chargerOctets(sauvee));
  EXPECT_EQ(partie.etat().courant, 1);
  // Loading from the end-of-turn operations stops the loop on the loaded game's turn.
  dialogues.surFinDeTour = [&](int) { ASSERT_TRUE(partie.chargerOctets(sauvee)); };
  // Player 1 moves five squares with these dice, then the callback loads the save over that turn,
  // which is why his pawn is back on 0 afterwards.
  dialogues.des = {{2, 3}};
  partie.demarrerBoucle();
  EXPECT_EQ(partie.pasDeBoucle(), EtatBoucle::Interrompue);
  EXPECT_EQ(partie.etat().courant, 1);
  EXPECT_EQ(partie.joueur(1).caseActuelle, 0);
  // Without this, the next turn would end by loading the save again and would be interrupted too.
  dialogues.surFinDeTour = nullptr;
  partie.demarrerBoucle();
  dialogues.des = {{2, 3}};
  EXPECT_EQ(partie.pasDeBoucle(), EtatBoucle::Continue);
  EXPECT_EQ(partie.joueur(1).caseActuelle, 5);
  EXPECT_EQ(partie.etat().courant, 2);
}

TEST_F(Tour, AchatDUneCarteDeSortieEntreHumains) {
  {
    Disposition d(partie);
    // The value is a set of bits, one per release card, so 3 means both. The deck's own record of
    // held cards is set to match.
    d.joueur(1).cartesSortie = 3;
    d.etat().cartes.sortieDetenue = {true, true};
  }
  dialogues.reponses = {Reponse::Oui};
  EXPECT_TRUE(partie.acheterCarteSortie(0, 1, 4000));
  // Only the card of bit 1 changes hands, which leaves the seller with bit 2.
  EXPECT_EQ(partie.joueur(0).cartesSortie, 1);
  EXPECT_EQ(partie.joueur(1).cartesSortie, 2);
  EXPECT_EQ(partie.joueur(1).especes, 154000);
  EXPECT_TRUE(dialogues.aMontre("\nJugaire 2,\naccèptes lo prètz de F4000."));
}

TEST_F(Tour, HorlogeDesJoueurs) {
  // Ticks are milliseconds, and the player's time runs from the start of the loop: 66000 - 1000 is
  // 65 seconds, shown as 1:05.
  horloge.tick = 1000;
  partie.demarrerBoucle();
  horloge.tick = 66000;
  EXPECT_EQ(partie.TempsJoueur(0), "  1:05");
  // Passing the turn adds the elapsed time to the player's total, kept in seconds.
  partie.PasseAuJoueurSuivant();
  EXPECT_DOUBLE_EQ(partie.joueur(0).tempsDeJeu, 65.0);
  EXPECT_EQ(partie.TempsDeJeu(), "  1:05");
}

}  // namespace
