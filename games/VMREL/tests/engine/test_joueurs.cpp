// Players: the new game, money moves and their balance cells, the passing of the turn, the counting
// of bets and the bet choice.
#include <gtest/gtest.h>

#include "dialogues_essai.h"
#include "engine/partie.h"

namespace vmrel {
namespace {

using essai::definition;

// Exercises the player side of Partie through its separate steps rather than whole throws:
// starting and redefining a game, passing the turn, debits and credits, bets and the playing
// order. Each test gets a fresh fixture with no game begun; most call nouvelle first, then force a
// situation through the Modifiable accessors and read the result back. Random draws come from alea
// and messages end up in dialogues, both of which partie keeps using, so a test can reload or
// inspect them midway.
class JoueursTest : public ::testing::Test {
 protected:
  void nouvelle(std::initializer_list<int> presents, int nbTours = 10) {
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_TRUE(partie.nouvellePartie(definition(presents, nbTours)));
  }

  // alea and dialogues must stay declared before partie: members are built in this order, and
  // partie is constructed from the other two.
  commun::AleatoireScripte alea;
  essai::DialoguesEssai dialogues;
  Partie partie{alea, dialogues};
};

TEST_F(JoueursTest, EtatAuDemarrage) {
  EXPECT_EQ(partie.etat(), EtatPartie::AucunePartie);
  EXPECT_FALSE(partie.lancer());
  EXPECT_EQ(partie.joueur(2).nom, "Joueur  3");  // "%s %d" of "Joueur " and 3
  EXPECT_EQ(partie.joueur(2).codeDirection, -1);
  EXPECT_FALSE(partie.joueur(2).surPlateau());
  // The history is in thousands, so 100000 stands for the starting 100000000.
  EXPECT_EQ(partie.joueur(2).historique[0], 100000u);
  EXPECT_EQ(partie.plateau().ordre[4], 4);
}

TEST_F(JoueursTest, NouvellePartie) {
  alea = {5, 7, 2};  // direction, row, column
  auto def = definition({1, 4}, 20);
  def.noms[1] = "Éloïse aux longs cheveux";
  ASSERT_TRUE(partie.nouvellePartie(def));
  EXPECT_EQ(partie.etat(), EtatPartie::EnCours);
  // The row is drawn before the column: 7 then 2 means column 2, row 7, where type 1 must stand.
  EXPECT_EQ(partie.plateau().at(2, 7).type->id, 1);
  // Only the first 16 characters are kept, accented letters counting as one each.
  EXPECT_EQ(partie.joueur(1).nom, "Éloïse aux longs");
  EXPECT_EQ(partie.joueur(1).argent, montant(100000000, 0));
  EXPECT_TRUE(estNul(partie.joueur(0).argent));
  EXPECT_EQ(partie.nbJoueurs(), 2);
  // Nobody has played yet: the first JoueurSuivant brings the game to turn 1.
  EXPECT_EQ(partie.indexOrdre(), -1);
  EXPECT_EQ(partie.tour(), 0);
  EXPECT_EQ(partie.prixAchatLancer(), montant(1394593, 20));
}

TEST_F(JoueursTest, DefinitionsRefuseesSansToucherALaPartie) {
  nouvelle({0, 1});
  // The text of the whole game serves as a snapshot, to show that a refused definition changed
  // nothing.
  const std::string avant = partie.texte();
  EXPECT_FALSE(partie.nouvellePartie(definition({3})));
  EXPECT_FALSE(partie.nouvellePartie(definition({0, 1, 2}, 9)));
  // The limits checked here keep (players - 1) x turns within 300: three players may play 150
  // turns, two 300 and six 60. Here 2 x 151 = 302 is refused.
  EXPECT_FALSE(partie.nouvellePartie(definition({0, 1, 2}, 151)));
  EXPECT_EQ(partie.texte(), avant);
  EXPECT_EQ(partie.nouvellePartie(definition({0, 1, 2}, 151)).erreur(),
            "Le nombre de tours doit aller de 10 à 150.");
  EXPECT_TRUE(partie.nouvellePartie(definition({0, 1, 2}, 150)));
  // What the definition dialog asks before offering Ok.
  EXPECT_EQ(Partie::verifierNombres(1, 10).erreur(), "Il faut au moins deux joueurs pour jouer.");
  EXPECT_FALSE(Partie::verifierNombres(6, 61));
  EXPECT_TRUE(Partie::verifierNombres(2, 300));
  EXPECT_EQ(Partie::toursMax(6), 60);
  EXPECT_EQ(Partie::toursMax(2), 300);
  // These prices fit (players - 1) x turns x 69729,66: 5 x 60 gives 20918898,00, 3 x 10 gives
  // 2091889,80 and 1 x 10 gives 697296,60.
  EXPECT_EQ(Partie::prixLancer(6, 60), montant(20918898, 0));
  EXPECT_EQ(Partie::prixLancer(4, 10), montant(2091889, 80));
  EXPECT_EQ(Partie::prixLancer(2, 10), montant(697296, 60));
}

TEST_F(JoueursTest, RedefinitionEnCoursDePartie) {
  nouvelle({0, 2, 3});
  partie.joueurModifiable(3).present = false;
  auto def = definition({0, 2, 3, 5}, 40);
  def.noms[0] = "Anne";
  def.noms[5] = "Intrus";
  ASSERT_TRUE(partie.redefinirJoueurs(def));
  EXPECT_EQ(partie.joueur(0).nom, "Anne");
  // A running game takes in no new player: the definition marks 5 as present, yet he stays out and
  // keeps his default name.
  EXPECT_FALSE(partie.joueur(5).present);
  EXPECT_EQ(partie.joueur(5).nom, "Joueur 6");
  EXPECT_EQ(partie.nbJoueurs(), 2);  // the out player no longer counts in the Lancer price
  // Two players remain of the three who started, so the price is 1 x 40 x 69729,66.
  EXPECT_EQ(partie.prixAchatLancer(), montant(2789186, 40));
  EXPECT_FALSE(partie.redefinirJoueurs(definition({}, 301)));
}

TEST_F(JoueursTest, JoueurSuivantSuitLOrdreEtCompteLesTours) {
  nouvelle({0, 5});
  // ordre lists player numbers by position. Player 3 comes first but is absent, so he is skipped,
  // and the turn goes up each time the search wraps round to the start.
  partie.plateauModifiable().ordre = {3, 0, 5, 1, 2, 4};
  const int attendus[][2] = {{0, 1}, {5, 1}, {0, 2}, {5, 2}, {0, 3}};
  for (const auto& a : attendus) {
    ASSERT_TRUE(partie.JoueurSuivant());
    EXPECT_EQ(partie.joueurCourant(), a[0]);
    EXPECT_EQ(partie.tour(), a[1]);
  }
  EXPECT_EQ(dialogues.informations.back(), "C'est à Joueur 1 de jouer.");
}

TEST_F(JoueursTest, SeulJoueurEnPremierePosition) {
  nouvelle({0, 1});
  partie.joueurModifiable(1).present = false;
  // With one player left, each call goes once round the order and comes back to him, one turn
  // later.
  for (int t = 1; t <= 4; ++t) {
    ASSERT_TRUE(partie.JoueurSuivant());
    EXPECT_EQ(partie.joueurCourant(), 0);
    EXPECT_EQ(partie.tour(), t);
  }
}

TEST_F(JoueursTest, PersonneNeResteLaRechercheSArrete) {
  nouvelle({0, 1});
  partie.joueurModifiable(0).present = false;
  partie.joueurModifiable(1).present = false;
  // The search must give up after a full round without a present player, instead of looping
  // forever. The next throw then marks the game as finished, and further throws are refused.
  EXPECT_FALSE(partie.JoueurSuivant());
  EXPECT_FALSE(partie.lancer());
  EXPECT_EQ(partie.etat(), EtatPartie::Finie);
  EXPECT_FALSE(partie.lancer());
}

TEST_F(JoueursTest, HistoriqueGardeLesCentDerniersTours) {
  nouvelle({0, 1});
  partie.joueurModifiable(1).present = false;
  // This call opens turn 1; each of the 149 calls in the loop then closes turn t and opens t + 1,
  // ending on turn 150.
  ASSERT_TRUE(partie.JoueurSuivant());
  for (int t = 1; t < 150; ++t) {
    // The money of turn t, in thousands.
    partie.joueurModifiable(0).argent = montant(static_cast<uint32_t>(t) * 1000u, 0);
    ASSERT_TRUE(partie.JoueurSuivant());
  }
  EXPECT_EQ(partie.tour(), 150);
  // The history has 100 places and the current turn takes the last, so the oldest one kept is 150
  // - 99 = 51.
  EXPECT_EQ(partie.premierTourHistorique(), 51);
  const auto& h = partie.joueur(0).historique;
  EXPECT_EQ(h[0], 51u);
  EXPECT_EQ(h[98], 149u);
  EXPECT_EQ(h[99], 0u);  // the turn in progress is written when it ends
}

TEST_F(JoueursTest, DebitEtCreditAvecLeursCellules) {
  nouvelle({0, 1});
  partie.joueurModifiable(0).argent = montant(500, 0);
  // Paying exactly all he has leaves a player in the game with nothing. Below, one cent more puts
  // him out, and his balance stops at zero instead of going negative.
  EXPECT_TRUE(partie.DebiterJoueur(0, montant(500, 0)));
  EXPECT_TRUE(estNul(partie.joueur(0).argent));
  EXPECT_TRUE(partie.joueur(0).present);
  EXPECT_TRUE(dialogues.informations.empty());

  partie.joueurModifiable(1).argent = montant(500, 0);
  EXPECT_FALSE(partie.DebiterJoueur(1, montant(500, 1)));
  EXPECT_TRUE(estNul(partie.joueur(1).argent));
  EXPECT_FALSE(partie.joueur(1).present);
  EXPECT_EQ(dialogues.informations.back(), "Joueur 2, vous êtes hors-jeu !");

  // A player who is out can still be credited, and that does not bring him back through the
  // balance alone.
  partie.CrediterJoueur(1, montant(3, 50));
  EXPECT_EQ(partie.joueur(1).argent, montant(3, 50));

  FicheJoueur& j = partie.joueurModifiable(0);
  for (int categorie = 0; categorie < NB_CELLULES; ++categorie)
    AjouterBilan(j, montant(static_cast<uint32_t>(categorie + 1), 0), categorie);
  // Categories outside 0 to 7 must be ignored; a stray 99 would show up in the sums below.
  AjouterBilan(j, montant(99, 0), 8);
  AjouterBilan(j, montant(99, 0), -1);
  // Category n was given n + 1, so the values reveal the mapping: categories 0 to 2 keep their
  // cell, 3 goes to the last cell, and 4 to 7 each move down one.
  const uint32_t parCellule[NB_CELLULES] = {1, 2, 3, 5, 6, 7, 8, 4};
  for (int c = 0; c < NB_CELLULES; ++c) {
    EXPECT_EQ(j.cellulesTour[c], montant(parCellule[c], 0)) << c;
    EXPECT_EQ(j.cellulesCumul[c], montant(parCellule[c], 0)) << c;
  }
  // Only the turn's cells are emptied; the running totals stay.
  viderCellulesTour(j);
  EXPECT_TRUE(estNul(j.cellulesTour[7]));
  EXPECT_EQ(j.cellulesCumul[7], montant(4, 0));
}

TEST_F(JoueursTest, CompterParisSurLaCibleSeulement) {
  nouvelle({0, 1, 2});
  // The arguments are event, bettor, target.
  partie.pariModifiable(12, 0, 1).actif = true;  // Produit on player 2
  partie.pariModifiable(18, 1, 1).actif = true;  // Somme = 9, a bet on himself
  partie.pariModifiable(12, 0, 2).actif = true;  // another target
  partie.pariModifiable(10, 2, 1).compte = 5;    // inactive: untouched
  partie.plateauModifiable().d1 = 3;
  partie.plateauModifiable().d2 = 6;
  // Counts add up over calls: the product 3 x 6 = 18 counted twice gives 36, and "Somme = 9" holds
  // twice, giving 2.
  partie.CompterParis(1);
  partie.CompterParis(1);
  EXPECT_EQ(partie.pari(12, 0, 1).compte, 36);
  EXPECT_EQ(partie.pari(18, 1, 1).compte, 2);
  EXPECT_EQ(partie.pari(12, 0, 2).compte, 0);
  EXPECT_EQ(partie.pari(10, 2, 1).compte, 5);
  // Bets lie in one flat array, 36 to an event with the target varying fastest: 12 x 36 + 1 = 433.
  EXPECT_EQ(partie.pari(12, 0, 1).position, 12 * 36 + 1);
}

TEST_F(JoueursTest, ChoixDesParis) {
  nouvelle({0, 1, 2});
  // parier names no player: it charges the current one, so he must be set first.
  partie.definirCourant(0);
  EXPECT_EQ(Partie::coutParis(3, 2), montant(836755, 92));
  EXPECT_TRUE(estNul(Partie::coutParis(0, 4)));

  ChoixParis choix;
  // Every chosen event is paired with every chosen target: 2 x 2 = 4 bets at 139459,32 make
  // 557837,28.
  choix.evenements.set(10).set(12);
  choix.cibles.set(1).set(2);
  ASSERT_TRUE(partie.parier(choix));
  EXPECT_EQ(partie.joueur(0).argent, montant(99442162, 72));
  EXPECT_EQ(partie.joueur(0).cellulesTour[6], montant(557837, 28));
  EXPECT_TRUE(partie.pari(12, 0, 2).actif);
  EXPECT_FALSE(partie.pari(12, 0, 0).actif);

  // Player 3 goes out: his running bet still shows and still counts; a fresh out target does not.
  partie.joueurModifiable(2).present = false;
  partie.pariModifiable(10, 0, 1).compte = 7;
  const ChoixParis propose = partie.ouvrirChoixParis();
  EXPECT_EQ(propose.evenements.count(), 2u);
  EXPECT_EQ(propose.cibles.count(), 2u);
  // Opening the choice resets the counts of his bets, here from 7 to 0, while the bets stay
  // active.
  EXPECT_EQ(partie.pari(10, 0, 1).compte, 0);
  ASSERT_TRUE(partie.parier(propose));  // renewed as they stand, the out target included
  // Renewing is paid in full again, so the turn's cell now holds twice 557837,28.
  EXPECT_EQ(partie.joueur(0).cellulesTour[6], montant(1115674, 56));
  EXPECT_TRUE(partie.pari(10, 0, 2).actif);

  ChoixParis seul;
  seul.evenements.set(0);
  seul.cibles.set(4);  // neither present nor bet on before
  EXPECT_FALSE(partie.parier(seul));

  // A cost equal to the money is refused.
  partie.joueurModifiable(0).argent = PrixUnitairePari;
  ChoixParis un;
  un.evenements.set(0);
  un.cibles.set(1);
  EXPECT_FALSE(partie.pariPermis(PrixUnitairePari));
  EXPECT_FALSE(partie.parier(un));
  EXPECT_TRUE(partie.pari(12, 0, 2).actif);  // the bets stay as they were
}

TEST_F(JoueursTest, MelangeDeLOrdre) {
  nouvelle({0, 1});
  EXPECT_TRUE(partie.commencerMelangeOrdre());
  EXPECT_FALSE(partie.commencerMelangeOrdre());  // only the first showing shuffles
  alea = {2, 2, 2, 4};                           // equal positions are drawn again
  partie.echangerOrdre();
  // Whichever draw is repeated, the script ends on positions 2 and 4, and their players change
  // places.
  EXPECT_EQ(partie.plateau().ordre[2], 4);
  EXPECT_EQ(partie.plateau().ordre[4], 2);
  partie.echangerOrdre();  // a generator stuck on one value still ends
  partie.fixerOrdre();
  // place is the inverse of ordre: if ordre[2] is 4, place[4] is 2.
  for (int i = 0; i < NB_JOUEURS; ++i) EXPECT_EQ(partie.plateau().place[partie.plateau().ordre[i]], i);
}

}  // namespace
}  // namespace vmrel
