// The throw sequence: entering the board, moves, replays, square effects, purchases, the bet choice,
// the order of the dialogs; and long seeded games whose balances must stay consistent.
#include <gtest/gtest.h>

#include <numeric>

#include "dialogues_essai.h"
#include "engine/partie.h"

namespace vmrel {
namespace {

using essai::caseDuType;
using essai::definition;
using essai::poserType;

// Player 0 alone in the game (player 1 put out at once), so that every turn comes back to him.
class PartieTest : public ::testing::Test {
 protected:
  PartieTest() {
    EXPECT_TRUE(partie.nouvellePartie(definition({0, 1})));
    partie.joueurModifiable(1).present = false;
  }

  // Puts player 0 on (colonne, ligne) with type `id` there.
  void placer(int colonne, int ligne, int id) {
    poserType(partie, colonne, ligne, id);
    partie.joueurModifiable(0).colonne = colonne;
    partie.joueurModifiable(0).ligne = ligne;
  }

  void demanderAchat(int mode) {
    OptionsAffichage o = partie.options();
    o.modeDemandeAchat = mode;
    partie.definirOptions(o);
  }

  void desSuivants(int d1, int d2) {
    alea.ajouter(d1);
    alea.ajouter(d2);
  }

  commun::AleatoireScripte alea;
  essai::DialoguesEssai dialogues;
  Partie partie{alea, dialogues};
};

TEST_F(PartieTest, EntreeSurLePlateauEtOrdreDesDialogues) {
  poserType(partie, 4, 7, 75);  // a Fortune of sums: 15495,48 x 11
  desSuivants(4, 7);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(partie.joueur(0).colonne, 4);
  EXPECT_EQ(partie.joueur(0).ligne, 7);
  const std::vector<std::string> attendu = {
      "des 4,7",
      "case 4,7",
      "bilan Bilan des événements de lancer de dés",
      "bilan Bilan des Cagnottes",
      "bilan Bilan des paris",
      "resultat Fortune des sommes",
      "paris",
      "bilan tour 0",
      "bilan joueur 0",
  };
  EXPECT_EQ(dialogues.journal, attendu);
  EXPECT_EQ(dialogues.informations, std::vector<std::string>{"C'est à Joueur 1 de jouer."});
  EXPECT_EQ(partie.joueur(0).argent, montant(100170450, 28));
  EXPECT_EQ(partie.joueur(0).cellulesTour[0], montant(170450, 28));
}

TEST_F(PartieTest, DeplacementSelonLaDirection) {
  placer(8, 1, 80);  // Fortune des impairs
  dialogues.directions = {2};
  desSuivants(5, 3);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(partie.joueur(0).colonne, 3);
  EXPECT_EQ(partie.joueur(0).ligne, 8);
  EXPECT_EQ(partie.joueur(0).codeDirection, 2);
  EXPECT_EQ(dialogues.journal[0], "direction 0");
  EXPECT_EQ(dialogues.journal[1], "des 5,3");
}

TEST_F(PartieTest, DesNulsLaCaseAgitDeNouveau) {
  placer(6, 6, 21);  // Chute Somme: (0, 0) costs nothing, but the square acts
  dialogues.directions = {0};
  desSuivants(0, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(partie.joueur(0).colonne, 6);
  EXPECT_EQ(dialogues.compter("resultat Somme"), 1);
}

TEST_F(PartieTest, ChoixDeDirectionApresLesDes) {
  placer(5, 5, 11);
  partie.joueurModifiable(0).codeDirection = 4;
  dialogues.placements = {7};
  desSuivants(2, 5);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.compter("direction"), 0);
  EXPECT_EQ(dialogues.journal[0], "des 2,5");
  EXPECT_EQ(dialogues.journal[1], "placement 0 2,5");
  EXPECT_EQ(partie.joueur(0).codeDirection, 7);
  EXPECT_EQ(partie.joueur(0).colonne, 3);
  EXPECT_EQ(partie.joueur(0).ligne, 0);
}

TEST_F(PartieTest, RelancesSansChoixDeParisEntreLesLancers) {
  // On a Relance square, a throw lands on another Relance, then on a Fortune: three throws in one
  // turn, the bet choice after none of the replays, the turn cells adding up.
  placer(0, 0, 80);
  poserType(partie, 1, 0, 1);
  poserType(partie, 2, 0, 2);
  poserType(partie, 3, 0, 79);  // Fortune des pairs
  ASSERT_TRUE(partie.JoueurSuivant());
  dialogues.informations.clear();
  partie.joueurModifiable(0).colonne = 1;  // stands on the first Relance
  dialogues.directions = {2, 2, 2};
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());  // replay: onto the second Relance
  EXPECT_TRUE(partie.dernierLancerRejoue());
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());  // replay: onto the Fortune des pairs
  EXPECT_EQ(partie.joueur(0).colonne, 3);
  EXPECT_EQ(dialogues.compter("paris"), 0);
  EXPECT_TRUE(dialogues.informations.empty());  // no change of turn
  EXPECT_EQ(partie.joueur(0).cellulesTour[0], montant(139459, 32));
  desSuivants(4, 4);
  ASSERT_TRUE(partie.lancer());  // an ordinary throw: new turn, bet choice
  EXPECT_FALSE(partie.dernierLancerRejoue());
  EXPECT_EQ(dialogues.compter("paris"), 1);
  EXPECT_EQ(dialogues.informations.size(), 1u);
}

TEST_F(PartieTest, BisRepetitaRefaitLeMemeDeplacement) {
  placer(0, 0, 80);
  poserType(partie, 2, 7, 6);   // Bis repetita
  poserType(partie, 4, 4, 7);   // Bis repetita again
  poserType(partie, 6, 1, 90);  // Fortune des 9
  dialogues.directions = {3};
  desSuivants(2, 7);  // right 2, down 7
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(partie.joueur(0).colonne, 2);
  EXPECT_EQ(partie.joueur(0).ligne, 7);
  dialogues.journal.clear();
  ASSERT_TRUE(partie.lancer());  // same dice and code, no dialog
  EXPECT_EQ(partie.joueur(0).colonne, 4);
  EXPECT_EQ(partie.joueur(0).ligne, 4);
  EXPECT_EQ(dialogues.compter("direction"), 0);
  EXPECT_EQ(dialogues.compter("des"), 0);
  ASSERT_TRUE(partie.lancer());  // a second Bis repetita repeats it once more
  EXPECT_EQ(partie.joueur(0).colonne, 6);
  EXPECT_EQ(partie.joueur(0).ligne, 1);
  EXPECT_EQ(dialogues.compter("paris"), 0);
}

TEST_F(PartieTest, BisRepetitaSansDirectionDemandeUneDirection) {
  // Entering the board straight onto a Bis repetita square, with no direction ever chosen.
  poserType(partie, 3, 3, 6);
  desSuivants(3, 3);
  ASSERT_TRUE(partie.lancer());
  dialogues.directions = {1};
  desSuivants(2, 2);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.compter("direction"), 1);
  EXPECT_EQ(partie.joueur(0).colonne, 5);
  EXPECT_EQ(partie.joueur(0).ligne, 1);
}

TEST_F(PartieTest, BisRepetitaQuiReviendraitSansFinPasseLeTour) {
  // Repeating the same dice and move from where the chain already repeated would never end: with
  // (0, 0) the pawn stays put; with (5, 0) it goes back and forth between two Bis repetita squares.
  struct Cas {
    int d1;
    int repetitions;
  };
  for (const Cas& c : {Cas{0, 1}, Cas{5, 2}}) {
    SCOPED_TRACE(c.d1);
    ASSERT_TRUE(partie.nouvellePartie(definition({0, 1})));
    partie.joueurModifiable(1).present = false;
    partie.joueurModifiable(0).codeDirection = -1;
    ASSERT_TRUE(partie.JoueurSuivant());
    placer(5 - c.d1, 5, 6);  // he stands on a Bis repetita square
    poserType(partie, 5, 5, 7);
    dialogues = essai::DialoguesEssai{};
    dialogues.directions = {3, 3};  // right, down
    desSuivants(c.d1, 0);
    ASSERT_TRUE(partie.lancer());  // no move to repeat yet: he chooses one
    EXPECT_EQ(partie.joueur(0).colonne, 5);
    for (int r = 0; r < c.repetitions; ++r) {
      ASSERT_TRUE(partie.lancer());
      EXPECT_TRUE(partie.dernierLancerRejoue());
    }
    EXPECT_EQ(dialogues.compter("direction"), 1);
    EXPECT_TRUE(dialogues.informations.empty());
    desSuivants(1, 1);
    ASSERT_TRUE(partie.lancer());  // back where the chain repeated from: the turn passes
    EXPECT_FALSE(partie.dernierLancerRejoue());
    EXPECT_EQ(dialogues.compter("direction"), 2);
    EXPECT_EQ(dialogues.informations, std::vector<std::string>{"C'est à Joueur 1 de jouer."});
    EXPECT_EQ(partie.joueur(0).colonne, 6);
    EXPECT_EQ(partie.joueur(0).ligne, 6);
  }
}

TEST_F(PartieTest, ChuteEtCagnotte) {
  placer(0, 0, 80);
  dialogues.directions = {0};
  // Move onto the Cagnotte des sommes with (4, 5): code 0 moves up 4 and left 5.
  poserType(partie, 5, 6, 57);
  partie.plateauModifiable().at(5, 6).cagnotte = montant(1000, 0);
  desSuivants(4, 5);
  ASSERT_TRUE(partie.lancer());
  Case& k = partie.plateauModifiable().at(5, 6);
  EXPECT_EQ(k.type->id, 57);
  EXPECT_EQ(k.cagnotte, montant(70229, 66));
  EXPECT_EQ(partie.joueur(0).cellulesTour[1], montant(70229, 66));
  ASSERT_EQ(dialogues.resultats.size(), 1u);
  EXPECT_EQ(dialogues.resultats[0].montant.quantite, 9);
  EXPECT_EQ(dialogues.resultats[0].montant.diviseur, 18);

  // A Chute he cannot pay puts him out; the throw goes on to its end.
  poserType(partie, 7, 3, 27);  // Nombre de 0
  partie.joueurModifiable(0).argent = montant(10, 0);
  dialogues.directions = {2};
  desSuivants(2, 3);  // right 2, up 3 -> (7, 3); no 0 on the dice: nothing to pay
  ASSERT_TRUE(partie.lancer());
  EXPECT_TRUE(partie.joueur(0).present);
  partie.joueurModifiable(0).colonne = 5;
  partie.joueurModifiable(0).ligne = 3;
  dialogues.directions = {2};
  desSuivants(2, 0);  // right 2 -> (7, 3), one 0: 697296,60
  ASSERT_TRUE(partie.lancer());
  EXPECT_FALSE(partie.joueur(0).present);
  EXPECT_EQ(partie.joueur(0).cellulesTour[5], montant(697296, 60));
  EXPECT_EQ(dialogues.informations.back(), "Joueur 1, vous êtes hors-jeu !");
  EXPECT_EQ(dialogues.compter("bilan joueur"), 3);
  // Nobody is left: the next throw ends the game.
  EXPECT_FALSE(partie.lancer());
  EXPECT_EQ(partie.etat(), EtatPartie::Finie);
}

TEST_F(PartieTest, AchatDUneCaseLancer) {
  placer(0, 0, 80);
  poserType(partie, 1, 0, 39);  // Somme = 9
  dialogues.directions = {2, 2, 2};
  dialogues.reponseAchat = false;
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  ASSERT_EQ(dialogues.questions.size(), 1u);
  EXPECT_EQ(dialogues.questions[0],
            "Joueur 1,\nvoulez-vous acheter la case de type Lancer\n\nSomme = 9\n\npour 697296,60 ?");
  EXPECT_EQ(partie.plateau().at(1, 0).proprietaire, 0);

  partie.joueurModifiable(0).colonne = 0;
  dialogues.reponseAchat = true;
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.questions.size(), 2u);  // asked again
  EXPECT_EQ(partie.plateau().at(1, 0).proprietaire, 1);
  EXPECT_EQ(partie.joueur(0).cellulesTour[4], montant(697296, 60));
  EXPECT_EQ(partie.joueur(0).argent, montant(99302703, 40));

  // Owned, by him: nothing asked, nothing paid.
  partie.joueurModifiable(0).colonne = 0;
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.questions.size(), 2u);
  EXPECT_EQ(partie.joueur(0).argent, montant(99302703, 40));
}

TEST_F(PartieTest, AchatQuIlNePeutPasPayer) {
  placer(0, 0, 80);
  poserType(partie, 1, 0, 39);
  partie.joueurModifiable(0).argent = montant(1000, 0);
  dialogues.directions = {2};
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.questions.size(), 1u);  // asked though he cannot pay
  EXPECT_FALSE(partie.joueur(0).present);
  EXPECT_EQ(partie.plateau().at(1, 0).proprietaire, 1);  // and the square stays his
}

TEST_F(PartieTest, AchatSansQuestion) {
  demanderAchat(AchatJamaisDemande);
  placer(0, 0, 80);
  poserType(partie, 1, 0, 39);
  poserType(partie, 2, 0, 40);
  dialogues.directions = {2, 2, 2};
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_TRUE(dialogues.questions.empty());
  EXPECT_EQ(partie.plateau().at(1, 0).proprietaire, 1);
  partie.joueurModifiable(0).argent = montant(697296, 59);  // one cent short
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(partie.plateau().at(2, 0).proprietaire, 0);
  EXPECT_TRUE(partie.joueur(0).present);

  // From the second half of the game (turn above half of 10) the question comes back.
  demanderAchat(AchatDemandeDeuxiemeMoitie);
  partie.joueurModifiable(0).colonne = 1;
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(partie.JoueurSuivant());
  ASSERT_GT(2 * partie.tour(), partie.nbTours());
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.questions.size(), 1u);
}

TEST_F(PartieTest, ParisChoisisPuisPayesAuLancerSuivant) {
  placer(0, 0, 80);
  ChoixParis choix;
  choix.evenements.set(10);  // Somme
  choix.cibles.set(0);       // on himself
  dialogues.reponseParis = choix;
  dialogues.directions = {2, 2};
  poserType(partie, 1, 0, 81);
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  EXPECT_TRUE(partie.pari(10, 0, 0).actif);
  EXPECT_EQ(partie.pari(10, 0, 0).compte, 0);
  EXPECT_EQ(partie.joueur(0).cellulesTour[6], PrixUnitairePari);
  dialogues.reponseParis.reset();
  poserType(partie, 2, 0, 82);
  desSuivants(1, 0);
  ASSERT_TRUE(partie.lancer());
  // His own throw counted 1 for Somme and paid 15495,48; the choice then reset the count.
  EXPECT_EQ(partie.joueur(0).cellulesTour[7], montant(15495, 48));
  ASSERT_EQ(dialogues.proposes.size(), 2u);
  EXPECT_TRUE(dialogues.proposes[1].evenements[10]);
  EXPECT_EQ(partie.pari(10, 0, 0).compte, 0);
  EXPECT_TRUE(partie.pari(10, 0, 0).actif);  // "nothing" keeps the bets running
}

TEST_F(PartieTest, ParisPayesUneSeuleFoisApresUneRelance) {
  // A bet on "Somme" on himself; a replay from a Relance counts 5 and pays it; the next turn's
  // throw counts 2 and pays those 2 alone.
  ASSERT_TRUE(partie.JoueurSuivant());
  placer(1, 0, 1);
  partie.pariModifiable(10, 0, 0).actif = true;
  poserType(partie, 3, 7, 80);    // Fortune des impairs
  dialogues.directions = {2, 2};  // right, up
  desSuivants(2, 3);
  ASSERT_TRUE(partie.lancer());
  ASSERT_TRUE(partie.dernierLancerRejoue());
  EXPECT_EQ(partie.joueur(0).cellulesCumul[CelluleBilan[GainsParis]], montant(77477, 40));
  EXPECT_EQ(partie.pari(10, 0, 0).compte, 0);
  EXPECT_EQ(dialogues.compter("paris"), 0);
  desSuivants(1, 1);
  ASSERT_TRUE(partie.lancer());
  EXPECT_FALSE(partie.dernierLancerRejoue());
  EXPECT_EQ(partie.joueur(0).cellulesTour[CelluleBilan[GainsParis]], montant(30990, 96));
  EXPECT_EQ(partie.joueur(0).cellulesCumul[CelluleBilan[GainsParis]], montant(108468, 36));
}

TEST_F(PartieTest, BilansDeFinDeLancerSelonLesOptions) {
  partie.definirOptions({false, false, false, false, true, AchatToujoursDemande});
  desSuivants(1, 1);
  ASSERT_TRUE(partie.lancer());
  EXPECT_EQ(dialogues.compter("bilan "), 1);
  EXPECT_EQ(dialogues.compter("bilan joueur"), 1);
}

// A player who answers every dialog from his own generator, buying and betting when he can afford it.
class JoueurAuHasard : public essai::DialoguesEssai {
 public:
  JoueurAuHasard(const Partie*& partie, uint32_t graine) : partie_(partie), alea_(graine) {}
  bool demanderAchat(const std::string&) override {
    const FicheJoueur& j = partie_->joueur(partie_->joueurCourant());
    return alea_.Random(3) > 0 && !estInferieur(j.argent, partie_->prixAchatLancer());
  }
  int choisirDirection(int) override { return alea_.Random(8); }
  int choisirPlacement(int, int, int) override { return alea_.Random(8); }
  void montrerBilan(Bilan& bilan) override {
    if (bilan.sorte == SorteBilan::Cagnottes) AjouterMontant(apports, bilan.total);
    bilan.trier(alea_.Random(5));
  }
  bool choisirParis(const ChoixParis&, ChoixParis& choix) override {
    if (alea_.Random(2) == 0) return false;
    choix = {};
    for (int i = 0; i < 3; ++i) choix.evenements.set(static_cast<size_t>(alea_.Random(NB_EVENEMENTS)));
    choix.cibles.set(static_cast<size_t>(alea_.Random(NB_JOUEURS)));
    return true;
  }
  void informer(const std::string&) override {}
  void montrerDes(int, int) override {}
  void caseAtteinte(int, int) override {}
  void montrerResultatCase(const ResultatCase&) override {}
  void montrerBilanTour(int) override {}
  void montrerBilanJoueur(int) override {}

  score apports;  // every pot contribution so far

 private:
  const Partie*& partie_;
  commun::AleatoireDefaut alea_;
};

score somme(std::initializer_list<score> montants) {
  score s;
  for (const score& m : montants) AjouterMontant(s, m);
  return s;
}

TEST(PartieLongue, SoldesCoherentsSurDesCentainesDeTours) {
  for (uint32_t graine : {1u, 77u, 20261217u}) {
    const Partie* vue = nullptr;
    JoueurAuHasard joueurs(vue, graine * 7 + 3);
    commun::AleatoireDefaut alea(graine);
    Partie partie(alea, joueurs);
    vue = &partie;
    ASSERT_TRUE(partie.nouvellePartie(definition({0, 2, 3, 5}, 100)));
    std::array<bool, NB_JOUEURS> jamaisSorti = {true, true, true, true, true, true};
    int lancers = 0;
    while (lancers < 2000 && partie.lancer()) {
      ++lancers;
      score pots, parts, recus, payes;
      for (const auto& colonne : partie.plateau().cases)
        for (const Case& c : colonne) AjouterMontant(pots, c.cagnotte);
      for (int i = 0; i < NB_JOUEURS; ++i) {
        const FicheJoueur& j = partie.joueur(i);
        jamaisSorti[i] = jamaisSorti[i] && j.present;
        AjouterMontant(parts, j.cellulesCumul[1]);
        AjouterMontant(recus, j.cellulesCumul[2]);
        AjouterMontant(payes, j.cellulesCumul[3]);
        if (!jamaisSorti[i] || i == 1 || i == 4) continue;
        // Starting money + credits = money + debits, for a player never put out.
        const auto& k = j.cellulesCumul;
        score credits = somme({montant(UNITES_DEPART, 0), k[0], k[1], k[2], k[7]});
        score debits = somme({j.argent, k[3], k[4], k[5], k[6]});
        ASSERT_EQ(credits, debits) << "graine " << graine << " lancer " << lancers << " joueur " << i;
      }
      // What the pots hold is what they were given less the shares taken.
      ASSERT_EQ(somme({pots, parts}), joueurs.apports) << "graine " << graine << " lancer " << lancers;
      // Owners receive exactly what the throwers are charged.
      ASSERT_EQ(recus, payes);
      ASSERT_LE(partie.tour() - partie.premierTourHistorique(), TAILLE_HISTORIQUE - 1);
    }
    EXPECT_GE(lancers, 400) << "graine " << graine << ": " << partie.texte();
    // The game went through purchases and bets, not only moves.
    int achetees = 0;
    for (const auto& colonne : partie.plateau().cases)
      for (const Case& c : colonne) achetees += c.proprietaire != 0;
    EXPECT_GT(achetees, 0);
    EXPECT_FALSE(estNul(partie.joueur(0).cellulesCumul[6]) && estNul(partie.joueur(2).cellulesCumul[6]));
    EXPECT_FALSE(partie.joueur(1).present);
    EXPECT_TRUE(estNul(partie.joueur(1).argent));
  }
}

// A seeded game played by the engine alone ends the same way twice, and another seed plays otherwise.
TEST(PartieLongue, MemeGraineMemeFin) {
  const auto jouer = [](uint32_t graine) {
    const Partie* vue = nullptr;
    JoueurAuHasard joueurs(vue, graine * 7 + 3);
    commun::AleatoireDefaut alea(graine);
    Partie partie(alea, joueurs);
    vue = &partie;
    EXPECT_TRUE(partie.nouvellePartie(definition({0, 2, 3, 5}, 100)));
    int lancers = 0;
    while (lancers < 2000 && partie.lancer()) ++lancers;
    std::string fin = std::to_string(lancers) + " " + partie.texte();
    for (int i = 0; i < NB_JOUEURS; ++i)
      for (const score& cumul : partie.joueur(i).cellulesCumul) fin += " " + texteMontant(cumul);
    return fin;
  };
  for (uint32_t graine : {5u, 4000000000u}) EXPECT_EQ(jouer(graine), jouer(graine)) << "graine " << graine;
  EXPECT_NE(jouer(5), jouer(4000000000u));
}

}  // namespace
}  // namespace vmrel
