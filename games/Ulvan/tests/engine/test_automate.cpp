// The computer player: first round, ranking of its candidates, ties, passes, whole games.
#include "engine/automate/automate.h"
#include "engine/fichiers/sauvegarde.h"
#include "partie_essai.h"

namespace ulvan::test {
namespace {

using Automate = PartieEssai;

// Counts the steps and advances of a search.
struct Enregistreur : commun::Progression {
  std::vector<std::string> etapes;
  int avances = 0, fins = 0;
  void etape(const std::string& texte, int, int) override { etapes.push_back(texte); }
  void avancer(int) override { ++avances; }
  void terminer() override { ++fins; }
};

TEST(TableDepart, CentQuatorzeEntreesSansQNiZ) {
  const auto& t = tableDepart();
  EXPECT_EQ(std::count(t.begin(), t.end(), 'A'), 15);
  EXPECT_EQ(std::count(t.begin(), t.end(), 'U'), 14);
  EXPECT_EQ(std::count(t.begin(), t.end(), 'Q') + std::count(t.begin(), t.end(), 'Z'), 0);
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
  EXPECT_EQ(texteRecherche(PhaseRecherche::Placement, 1).substr(0, 40),
            "Recherche d'un placement (lettre+case) |");
}

TEST_F(Automate, PremierTourSansLaLettreDuSommetPrecedent) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvellePartie();
  // Both draw position 0 ('A') first: the second player draws again, then takes position 14+1 ('B').
  alea = commun::AleatoireScripte{0, 0, 15};
  EXPECT_EQ(partie.etatTour(), EtatTour::AutomatePret);  // the new game started its clock
  partie.jouerTourAutomate();
  EXPECT_EQ(partie.etatTour(), EtatTour::AutomateEnAttente);  // the next one waits for its pause
  partie.continuer();
  EXPECT_EQ(partie.grille().at(0, 0).lettre, 'A');
  partie.jouerTourAutomate();
  EXPECT_EQ(partie.grille().at(14, 14).lettre, 'B');
  EXPECT_EQ(alea.appels(), 3);
  EXPECT_EQ(partie.etat().tour, 1);
}

TEST_F(Automate, TourUnSansDeplacementEtChoixAuHasardDesEgalites) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvellePartie();
  partie.etatModifiable().tour = 1;
  mettre(0, 0, 'E', 1, 3);
  mettre(3, 3, 'S', 1, 3);  // a token that could move, not searched at turn 1
  Enregistreur prog;
  alea = commun::AleatoireScripte{1};
  partie.jouerTourAutomate(&prog);
  EXPECT_EQ(prog.etapes.size(), 1u);
  EXPECT_EQ(prog.avances, NB_CASES);
  EXPECT_EQ(prog.fins, 1);
  // The best placements next to E or S each make a two-letter word of 2 points; several tie and the
  // second one (by row, column, then letter) is drawn.
  EXPECT_EQ(alea.appels(), 1);
  EXPECT_EQ(partie.etat().joueur(0).points, 2);
  EXPECT_EQ(partie.grille().casesLibres, NB_CASES - 3);
}

TEST_F(Automate, UnDeplacementMeilleurRemplaceLesPoses) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvellePartie();
  partie.etatModifiable().tour = 3;
  // An empty hand: only the token can play, and it ends next to the enemy letters to make TALON.
  auto& j = partie.etatModifiable().joueur(0);
  j.lettresMain.fill(0);
  j.totalMain = 0;
  mettre(3, 5, 'N', 2, 3);
  mettre(4, 5, 'O', 2, 1);
  mettre(5, 5, 'L', 2, 1);
  mettre(6, 5, 'A', 2, 1);
  mettre(7, 7, 'T', 1, 5);
  partie.jouerTourAutomate();
  EXPECT_EQ(partie.grille().at(7, 5).lettre, 'T');
  EXPECT_EQ(partie.grille().at(7, 7).proprietaire, 0);
  EXPECT_EQ(partie.etat().joueur(0).points, 5);
}

TEST_F(Automate, SansCandidatLeJoueurPasse) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvellePartie();
  partie.etatModifiable().tour = 3;
  auto& j = partie.etatModifiable().joueur(0);
  j.lettresMain.fill(0);
  j.totalMain = 0;
  mettre(7, 7, 'T', 1, 0);  // count 0: the token cannot move
  const auto lignes = partie.journal().size();
  partie.jouerTourAutomate();
  EXPECT_EQ(partie.grille().passes, 1);
  EXPECT_EQ(partie.journal().size(), lignes + 2);  // only the next player's heading
}

TEST_F(Automate, PartieASixOrdinateursJusquALaFin) {
  std::vector<ReglageJoueur> reglages;
  for (int i = 0; i < 6; ++i) reglages.push_back({"Ordi " + std::to_string(i + 1), true, true, 5 + 2 * i});
  commun::AleatoireDefaut graine(20260101);
  Partie seconde(dicoEssai(), graine, horloge, records);
  seconde.configurer(6, reglages);
  seconde.nouvellePartie();
  dlg.reponse = true;  // semi-final and final
  seconde.definirDialogues(&dlg);
  int tours = 0;
  std::string avantFinale;
  while (!seconde.terminee() && tours < 5000) {
    if (seconde.etat().nbJoueurs == 6 && seconde.etat().tour >= 2 && avantFinale.empty()) {
      // A save in the middle reads back into the same bytes.
      const auto octets = ecrirePartie(seconde.etat());
      auto relue = lirePartie(octets, EtatPartie{});
      ASSERT_TRUE(relue) << relue.erreur();
      EXPECT_EQ(ecrirePartie(*relue), octets);
      avantFinale = octets;
    }
    seconde.jouerTourAutomate();
    ++tours;
  }
  EXPECT_TRUE(seconde.terminee());
  EXPECT_FALSE(avantFinale.empty());
  EXPECT_EQ(seconde.etat().nbJoueurs, 2);
  EXPECT_EQ(dlg.questions.size(), 5u);  // three saves of the log, the semi-final and the final
}

}  // namespace
}  // namespace ulvan::test
