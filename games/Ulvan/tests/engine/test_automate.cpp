// The computer player: first round, ranking of its candidates, ties, passes, whole games.
#include "engine/automate/automate.h"
#include "engine/fichiers/sauvegarde.h"
#include "partie_essai.h"

namespace ulvan::test {
namespace {

using Automate = PartieEssai;

// Counts the steps and advances of a search.
struct Enregistreur : ProgressionRecherche {
  std::vector<PhaseRecherche> phases;
  std::vector<std::string> etapes;
  void phase(PhaseRecherche p) override { phases.push_back(p); }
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
  partie.nouvelle_partie();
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
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) { e.tour = 1; });
  mettre(0, 0, 'E', 1, 3);
  mettre(3, 3, 'S', 1, 3);  // a token that could move, not searched at turn 1
  Enregistreur prog;
  alea = commun::AleatoireScripte{1};
  partie.jouerTourAutomate(&prog);
  EXPECT_EQ(prog.phases, std::vector<PhaseRecherche>{PhaseRecherche::Placement});
  EXPECT_EQ(prog.etapes, std::vector<std::string>{texteRecherche(PhaseRecherche::Placement, 0)});
  EXPECT_EQ(prog.avances, NB_CASES);
  EXPECT_EQ(prog.fins, 1);
  // The best placements next to E or S each make a two-letter word of 2 points; several tie and the
  // second one (by row, column, then letter) is drawn.
  EXPECT_EQ(alea.appels(), 1);
  EXPECT_EQ(partie.etat().joueur(0).points, 2);
  EXPECT_EQ(partie.grille().cases_libres, NB_CASES - 3);
}

TEST_F(Automate, UnDeplacementMeilleurRemplaceLesPoses) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) { e.tour = 3; });
  // An empty hand: only the token can play, and it ends next to the enemy letters to make TALON.
  viderMain(0);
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

TEST_F(Automate, UnDeplacementMoinsBonLaisseLaPoseSeule) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvelle_partie();
  // A single T in hand: placed at (7,5) it makes TALON and ET (7 points); the E token can only make
  // two-letter words. The token moves found after the one best placement are dropped, not played.
  modifier([](EtatPartie& e) {
    e.tour = 3;
    e.joueur(0).lettres_main.fill(0);
    e.joueur(0).lettres_main['T' - 'A'] = 1;
    e.joueur(0).total_main = 1;
  });
  mettre(3, 5, 'N', 2, 3);
  mettre(4, 5, 'O', 2, 1);
  mettre(5, 5, 'L', 2, 1);
  mettre(6, 5, 'A', 2, 1);
  mettre(7, 6, 'E', 1, 3);
  partie.jouerTourAutomate();
  EXPECT_EQ(partie.grille().at(7, 5).lettre, 'T');
  EXPECT_EQ(partie.grille().at(7, 6).lettre, 'E');
  EXPECT_EQ(partie.etat().joueur(0).points, 7);
  EXPECT_EQ(partie.etat().joueur(0).total_main, 0);
}

TEST_F(Automate, SansCandidatLeJoueurPasse) {
  partie.configurer(2, {{"A", true, true, 5}, {"B", true, true, 5}});
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) { e.tour = 3; });
  viderMain(0);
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
  seconde.nouvelle_partie();
  dlg.reponse = true;  // semi-final and final
  seconde.definirDialogues(&dlg);
  int tours = 0;
  std::string avantFinale;
  while (!seconde.terminee() && tours < 5000) {
    if (seconde.etat().nb_joueurs == 6 && seconde.etat().tour >= 2 && avantFinale.empty()) {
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
  EXPECT_EQ(seconde.etat().nb_joueurs, 2);
  EXPECT_EQ(dlg.questions.size(), 5u);  // three saves of the log, the semi-final and the final
}

// A human's turn through the engine's requests only: the first letter that lands with a word, else
// (a few times a game, lest tokens wander for ever) the first token move with a word, else a pass; in
// the first round the first letter allowed.
void jouerHumain(Partie& partie, int& deplacementsRestants) {
  const int tour = partie.etat().tour;
  for (int lettre = 'A'; lettre <= 'Z'; ++lettre) {
    if (tour == 0 && !partie.premiereLettrePermise(lettre)) continue;
    if (!partie.prendreLettre(lettre)) continue;
    for (int r = 0; r < TAILLE; ++r)
      for (int c = 0; c < TAILLE; ++c)
        if (partie.depotLettrePermis(r, c) && partie.poserLettrePortee(r, c)) return;
    partie.rendreLettrePortee();
  }
  for (int rs = 0; rs < TAILLE && deplacementsRestants > 0; ++rs)
    for (int cs = 0; cs < TAILLE; ++cs) {
      if (!partie.jetonDeplacable(rs, cs)) continue;
      for (int r = 0; r < TAILLE; ++r)
        for (int c = 0; c < TAILLE; ++c)
          if (partie.depotJetonPermis(rs, cs, r, c) && partie.deplacer(rs, cs, r, c)) {
            --deplacementsRestants;
            return;
          }
    }
  ASSERT_TRUE(partie.passer());
}

// A whole game of humans and computers, from a seed to its end, with nothing but the engine.
std::string partieEntiere(uint32_t graine) {
  commun::AleatoireDefaut alea(graine);
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  Records records(registre);
  DialoguesEssai dlg;
  dlg.reponse = true;
  Partie partie(dicoEssai(), alea, horloge, records);
  partie.definirDialogues(&dlg);
  // The computer does not move tokens: on the small list it would move them to and fro for ever.
  partie.configurer(3, {{"Alice", false, true, 5}, {"Ordi", true, false, 7}, {"Bruno", false, true, 5}});
  partie.nouvelle_partie();
  int deplacementsRestants = 10;
  for (int coups = 0; !partie.terminee() && coups < 3000; ++coups) {
    if (partie.etatTour() == EtatTour::Humain) {
      jouerHumain(partie, deplacementsRestants);
    } else {
      partie.continuer();
      partie.jouerTourAutomate();
    }
  }
  EXPECT_TRUE(partie.terminee());
  EXPECT_LT(deplacementsRestants, 10) << "no token was ever moved";
  return ecrirePartie(partie.etat()) + partie.texteJournal();
}

// A whole game of computers alone, final round included, from a seed to its end: the saved game and
// the log of its end.
std::string partieDOrdinateurs(uint32_t graine) {
  commun::AleatoireDefaut alea(graine);
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  Records records(registre);
  DialoguesEssai dlg;
  dlg.reponse = true;
  Partie partie(dicoEssai(), alea, horloge, records);
  partie.definirDialogues(&dlg);
  partie.configurer(3, {{"Ordi 1", true, true, 5}, {"Ordi 2", true, true, 9}, {"Ordi 3", true, false, 15}});
  partie.nouvelle_partie();
  int finales = 0;
  for (int coups = 0; !partie.terminee() && coups < 5000; ++coups) {
    if (partie.etat().nb_joueurs == 2 && partie.etat().tour == 0) finales = 1;
    partie.jouerTourAutomate();
  }
  EXPECT_TRUE(partie.terminee()) << graine;
  EXPECT_EQ(finales, 1) << graine;
  // The final was played beyond its first round.
  EXPECT_LT(partie.grille().cases_libres, NB_CASES - 2) << graine;
  return ecrirePartie(partie.etat()) + partie.texteJournal();
}

TEST(PartieEntiere, DesOrdinateursSeulsFinissentDeuxFoisPareil) {
  for (uint32_t graine : {1u, 4000000000u}) {
    const auto premiere = partieDOrdinateurs(graine);
    EXPECT_EQ(partieDOrdinateurs(graine), premiere) << graine;
  }
  EXPECT_NE(partieDOrdinateurs(1), partieDOrdinateurs(2));
}

TEST(PartieEntiere, UneGraineDonneDeuxFoisLaMemeFin) {
  for (uint32_t graine : {1u, 20260101u, 4000000000u}) {
    const auto premiere = partieEntiere(graine);
    EXPECT_EQ(partieEntiere(graine), premiere) << graine;
  }
}

}  // namespace
}  // namespace ulvan::test
