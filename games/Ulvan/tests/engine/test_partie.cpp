// Moves, harvests, the flow of turns and rounds, and the ranking.
#include "engine/partie/classement.h"
#include "engine/partie/texte_position.h"
#include "partie_essai.h"

#include <tuple>

namespace ulvan::test {
namespace {

using Coups = PartieEssai;
using Deroulement = PartieEssai;

TEST_F(Coups, PremierTour) {
  partie.configurer(2, {});
  partie.nouvelle_partie();
  EXPECT_EQ(partie.journal(), (std::vector<std::string>{"Tour n°0", "", "BLEU: Joueur 1"}));
  EXPECT_FALSE(partie.passer());  // no passing in the first round
  ASSERT_TRUE(partie.prendreLettre('Q'));
  EXPECT_FALSE(partie.poserLettrePortee(0, 0));
  partie.rendreLettrePortee();
  ASSERT_TRUE(partie.prendreLettre('E'));
  EXPECT_FALSE(partie.poserLettrePortee(1, 0));  // only on the own vertex
  ASSERT_TRUE(partie.poserLettrePortee(0, 0));
  EXPECT_EQ(partie.etat().joueur(0).compte('E'), 0);
  EXPECT_EQ(partie.etat().joueur_courant, 1);
  // The second player cannot open with the first player's vertex letter.
  ASSERT_TRUE(partie.prendreLettre('E'));
  EXPECT_FALSE(partie.poserLettrePortee(14, 14));
  partie.rendreLettrePortee();
  ASSERT_TRUE(partie.prendreLettre('A'));
  ASSERT_TRUE(partie.poserLettrePortee(14, 14));
  EXPECT_EQ(partie.etat().tour, 1);
  EXPECT_EQ(partie.grille().cases_libres, NB_CASES - 2);
  EXPECT_EQ(partie.journal().back(), "BLEU: Joueur 1");
}

TEST(SansListe, ToutePoseApresLePremierTourEstReprise) {
  // The list failed to load: the first round plays, every later placement finds no word.
  const Dictionnaire vide;
  commun::AleatoireScripte alea;
  commun::HorlogeFixe horloge;
  commun::Registre registre;
  Records records(registre);
  Partie partie(vide, alea, horloge, records);
  partie.configurer(2, {});
  partie.nouvelle_partie();
  ASSERT_TRUE(partie.prendreLettre('E'));
  ASSERT_TRUE(partie.poserLettrePortee(0, 0));
  ASSERT_TRUE(partie.prendreLettre('T'));
  ASSERT_TRUE(partie.poserLettrePortee(14, 14));
  ASSERT_EQ(partie.etat().tour, 1);
  ASSERT_TRUE(partie.prendreLettre('T'));
  EXPECT_FALSE(partie.poserLettrePortee(1, 0));
  EXPECT_EQ(partie.grille().at(1, 0).proprietaire, 0);
  EXPECT_EQ(partie.grille().cases_libres, NB_CASES - 2);
  EXPECT_EQ(partie.lettrePortee(), 'T');
  EXPECT_EQ(partie.journal().back(), LIGNE_TIRETS);
  EXPECT_EQ(partie.etat().joueur_courant, 0);
}

TEST_F(Coups, OuUneLettrePeutSePoser) {
  // First round: the own vertex only, and only while it is free.
  partie.configurer(2, {});
  partie.nouvelle_partie();
  ASSERT_TRUE(partie.prendreLettre('E') || partie.prendreLettre('A'));
  EXPECT_TRUE(partie.depotLettrePermis(0, 0));
  EXPECT_FALSE(partie.depotLettrePermis(1, 0));
  EXPECT_FALSE(partie.depotLettrePermis(14, 14));  // the other player's vertex
  partie.rendreLettrePortee();
  EXPECT_FALSE(partie.depotLettrePermis(0, 0));  // nothing carried
  // Later rounds: an empty cell beside one of the player's own; the board's edge is no neighbour.
  commencer();
  mettre(7, 7, 'E', 1, 1);
  mettre(7, 9, 'T', 2, 1);
  ASSERT_TRUE(partie.prendreLettre('E') || partie.prendreLettre('A'));
  struct Cas {
    int r, c;
    bool permis;
  } cas[] = {{6, 6, true},  {7, 8, true},  {8, 8, true},   {7, 10, false},
             {7, 7, false}, {7, 9, false}, {0, 14, false}, {-1, 0, false}};
  for (const auto& k : cas) EXPECT_EQ(partie.depotLettrePermis(k.r, k.c), k.permis) << k.r << "," << k.c;
}

TEST_F(Coups, OuUnJetonPeutAller) {
  commencer();
  mettre(7, 4, 'E', 1, 2);  // count 2: two steps at most
  mettre(6, 6, 'X', 2, 1);  // someone else's: neither movable nor a path
  mettre(0, 1, 'A', 1, 0);  // count 0: stays
  EXPECT_TRUE(partie.jetonDeplacable(7, 4));
  EXPECT_FALSE(partie.jetonDeplacable(6, 6));
  EXPECT_FALSE(partie.jetonDeplacable(0, 1));
  struct Cas {
    int rd, cd;
    bool permis;
  } cas[] = {{7, 5, true}, {7, 6, true}, {7, 7, false}, {6, 6, false}, {7, 4, false}, {5, 2, true}};
  for (const auto& k : cas)
    EXPECT_EQ(partie.depotJetonPermis(7, 4, k.rd, k.cd), k.permis) << k.rd << "," << k.cd;
  // The question leaves no search running and changes no cell.
  EXPECT_FALSE(partie.grille().chemin_en_cours);
  EXPECT_EQ(partie.grille().at(7, 4).lettre, 'E');
  // In the first round no token moves: a token off the vertices cannot even be there.
  EtatPartie premier = partie.etat();
  premier.tour = 0;
  EXPECT_EQ(partie.remplacer(premier).erreur(), "case occupée hors des sommets au premier tour");
  EXPECT_TRUE(partie.jetonDeplacable(7, 4));
}

TEST_F(Coups, Recolte) {
  commencer();
  mettre(5, 5, 'A', 1, 7);
  mettre(6, 6, 'O', 2, 9);
  EXPECT_FALSE(partie.recolter(6, 6));  // another player's full cell
  ASSERT_TRUE(partie.recolter(5, 5));
  EXPECT_EQ(partie.grille().at(5, 5).poids, 2);
  EXPECT_EQ(partie.grille().at(5, 5).proprietaire, 1);
  EXPECT_EQ(partie.etat().joueur(0).compte('A'), 2);
  EXPECT_EQ(partie.etat().joueur(0).total_main, 27);
  EXPECT_EQ(partie.journal().back(), "Gain A (5,5)");
  EXPECT_FALSE(partie.recolter(5, 5));  // no longer full
}

TEST_F(Coups, DeplacementLimiteParLeCompteEtLaTailleDeRecherche) {
  commencer();
  // L at (4,7) and the moving token E; ET is formed when E lands on (6,7) above T at (7,7).
  mettre(7, 7, 'T', 1, 1);
  mettre(6, 4, 'E', 1, 2);
  mettre(5, 4, 'X', 2, 1);
  // From (6,4) to (6,7): three steps along the row.
  Grille chemins = partie.grille();
  chemins.preparer_chemins(6, 7);
  ASSERT_EQ(chemins.distance_deplacement(6, 4), 3);
  EXPECT_FALSE(partie.deplacer(6, 4, 6, 7));
  mettre(6, 4, 'E', 1, 3);
  ASSERT_TRUE(partie.deplacer(6, 4, 6, 7));
  // Put down with count 0, the word ET then gives it count 1.
  EXPECT_EQ(partie.grille().at(6, 7).lettre, 'E');
  EXPECT_EQ(partie.grille().at(6, 7).poids, 1);
  EXPECT_EQ(partie.grille().at(6, 4).proprietaire, 0);
  const auto& j = partie.journal();
  EXPECT_NE(std::find(j.begin(), j.end(), "Dépl.E (6,4)"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "     ->(6,7)"), j.end());
}

TEST_F(Coups, DeplacementRefuseQuandLeMotDepasseLaTailleDeRecherche) {
  commencer();
  const std::string mot = "TENSION";
  for (int k = 0; k < 7; ++k)
    if (k != 3) mettre(4 + k, 6, mot[static_cast<size_t>(k)], 1, 1);
  mettre(7, 8, 'S', 1, 5);
  EXPECT_FALSE(partie.deplacer(7, 8, 7, 6));
  modifier([](EtatPartie& e) { e.joueur(0).taille_max = 7; });
  EXPECT_TRUE(partie.deplacer(7, 8, 7, 6));
}

TEST_F(Deroulement, TousPassentPuisFinale) {
  partie.configurer(3, {});
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) { e.tour = 5; });
  mettre(3, 3, 'A', 2, 4);  // player 2 leads the ranking on cells
  dlg.reponse = true;
  ASSERT_TRUE(partie.passer());
  ASSERT_TRUE(partie.passer());
  EXPECT_TRUE(dlg.informations.empty());
  ASSERT_TRUE(partie.passer());
  EXPECT_EQ(dlg.informations, (std::vector<std::string>{"Tous les joueurs ont passé leur tour !"}));
  EXPECT_EQ(dlg.questions,
            (std::vector<std::string>{"Voulez-vous sauvegarder le déroulement de la fin de partie ?",
                                      "Voulez-vous faire la finale ?"}));
  // The final: the first two of the ranking, the leader first, on opposite vertices.
  const auto& e = partie.etat();
  EXPECT_EQ(e.nb_joueurs, 2);
  EXPECT_EQ(e.joueur(0).nom, "Joueur 2");
  EXPECT_EQ(e.joueur(1).nom, "Joueur 1");
  EXPECT_EQ(e.joueur(1).ligne_sommet, 14);
  EXPECT_EQ(e.tour, 0);
  EXPECT_EQ(partie.grille().cases_libres, NB_CASES);
  EXPECT_EQ(partie.journal(), (std::vector<std::string>{"Tour n°0", "", "BLEU: Joueur 2"}));
  EXPECT_FALSE(partie.terminee());
}

TEST_F(Deroulement, LignesDuResultat) {
  partie.configurer(2, {{"Zoé"}, {"Huitcarx"}});
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) {
    e.tour = 5;
    e.joueur(0).points = 7;
  });
  mettre(3, 3, 'A', 1, 4);
  mettre(3, 4, 'B', 1, 2);
  ASSERT_TRUE(partie.passer());
  ASSERT_TRUE(partie.passer());
  // A two-player game qualifies one player; the name column counts characters, not bytes.
  const auto& j = partie.journal();
  ASSERT_GE(j.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(j.end() - 7, j.end()),
            (std::vector<std::string>{"", "****** FIN DE JEU ******", "", "JoueurQualifié Pts j. p.",
                                      LIGNE_TIRETS, "Zoé            007 02 06", LIGNE_TIRETS}));
  EXPECT_EQ(dlg.questions,
            (std::vector<std::string>{"Voulez-vous sauvegarder le déroulement de la fin de partie ?"}));
}

TEST_F(Deroulement, DemiFinaleDesTroisPremiers) {
  partie.configurer(6, {});
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) {
    e.tour = 5;
    e.joueur(4).points = 3;
    e.joueur(2).points = 2;
  });
  dlg.reponse = true;
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(partie.passer());
  EXPECT_EQ(dlg.questions.back(), "Voulez-vous faire la ½ finale ?");
  const auto& e = partie.etat();
  ASSERT_EQ(e.nb_joueurs, 3);
  const std::vector<std::tuple<std::string, int, int>> attendus = {
      {"Joueur 5", 0, 0}, {"Joueur 3", 14, 7}, {"Joueur 1", 7, 14}};
  for (int p = 0; p < 3; ++p) {
    const auto& j = e.joueur(p);
    EXPECT_EQ(std::tuple(j.nom, j.ligne_sommet, j.colonne_sommet), attendus[static_cast<size_t>(p)]);
    EXPECT_EQ(j.points, 0);
    EXPECT_EQ(j.total_main, 26);
  }
}

TEST_F(Deroulement, UnPassageIsoleNeTerminePas) {
  partie.configurer(2, {});
  partie.nouvelle_partie();
  modifier([](EtatPartie& e) { e.tour = 3; });
  ASSERT_TRUE(partie.passer());
  mettre(0, 0, 'E', 2, 1);
  ASSERT_TRUE(partie.prendreLettre('T'));
  ASSERT_TRUE(partie.poserLettrePortee(1, 0));  // "ET"
  EXPECT_EQ(partie.etat().tour, 4);
  EXPECT_EQ(partie.grille().passes, 0);
  EXPECT_FALSE(partie.terminee());
}

TEST_F(Deroulement, DerniereCaseRemplieTermineSansMessage) {
  commencer();
  // (1,0) is the last empty cell; the other player's Z make no word with the T.
  modifier([](EtatPartie& e) {
    for (int r = 0; r < TAILLE; ++r)
      for (int c = 0; c < TAILLE; ++c)
        if (Grille::surPlateau(r, c) && !(r == 1 && c == 0)) poserPour(e, r, c, 'Z', 2, 1);
    poserPour(e, 0, 0, 'E', 1, 1);
  });
  ASSERT_EQ(partie.grille().cases_libres, 1);
  ASSERT_TRUE(partie.prendreLettre('T'));
  ASSERT_TRUE(partie.poserLettrePortee(1, 0));
  EXPECT_TRUE(partie.terminee());
  EXPECT_TRUE(dlg.informations.empty());
  EXPECT_EQ(partie.journal().back(), LIGNE_TIRETS);
  EXPECT_EQ(obs.pauses.back(), LIGNE_TIRETS);
}

TEST_F(Deroulement, ClassementEtEgalites) {
  commencer(6);
  modifier([](EtatPartie& e) {
    e.joueur(0).points = 5;
    e.joueur(1).points = 5;
    e.joueur(2).points = 5;
    e.joueur(3).points = 0;
    e.joueur(4).points = 1;
  });
  mettre(1, 1, 'A', 2, 1);  // player 1: more cells
  mettre(1, 2, 'A', 2, 1);
  mettre(3, 3, 'A', 3, 1);
  mettre(3, 4, 'B', 1, 3);  // players 0 and 2: one cell each, player 0 with the larger count
  for (int c = 0; c <= 7; ++c) mettre(8, c + 1, 'E', 4, 1);  // player 3: many cells, no points
  const auto cl = classer_joueurs(partie.etat());
  EXPECT_EQ(cl.ordre, (std::array<int, 6>{1, 0, 2, 4, 3, 5}));
  EXPECT_EQ(cl.jetons[3], 8);
  EXPECT_EQ(texteTemps(754.9), "12:34");
}

TEST_F(Deroulement, FormeTexteDUnePosition) {
  commencer(3, 4);
  mettre(0, 0, 'E', 1, 3);
  mettre(7, 14, 'K', 3, 0);
  const auto texte = textePosition(partie.etat());
  EXPECT_EQ(texte, "3 0 4 0 | 0,0:E3/1 7,14:K0/3");
  auto relue = lirePosition(texte);
  ASSERT_TRUE(relue) << relue.erreur();
  EXPECT_EQ(textePosition(*relue), texte);
  EXPECT_EQ(relue->grille.cases_libres, NB_CASES - 2);
  for (const char* faux : {"", "4 0 0 0 |", "2 0 0 0 | 0,8:A1/1", "2 0 0 0 | 1,1:a1/1", "2 0 0 0 | 1,1:A1/3",
                           "2 0 0 0 | 1,1:A1/1 1,1:B1/1", "2 0 0 0 | 1,1:A1/1x"})
    EXPECT_FALSE(lirePosition(faux)) << faux;
}

}  // namespace
}  // namespace ulvan::test
