// Words along the axes and their effects on the cells they cross.
#include "partie_essai.h"

namespace ulvan::test {
namespace {

using Mots = PartieEssai;

TEST_F(Mots, GainPerteEtCaptureDansUneMemeEvaluation) {
  commencer();
  // Along the vertical axis: A (own, 1), new M, E (enemy, 1), R (enemy, 2). AME then MER both cross
  // the E: the first takes its last count, the second captures it.
  mettre(6, 7, 'A', 1, 1);
  mettre(8, 7, 'E', 2, 1);
  mettre(9, 7, 'R', 2, 2);
  partie.poser_lettre(7, 7, 'M');
  ASSERT_TRUE(partie.evaluer_mots(7, 7));
  EXPECT_EQ(obs.pauses, (std::vector<std::string>{"AME             03 01 00", "MER             03 01 01"}));
  const auto& j = partie.journal();
  EXPECT_EQ(j[j.size() - 2], "2 mot(s)        06 02 01");
  const auto& g = partie.grille();
  EXPECT_EQ(g.at(6, 7).poids, 2);
  EXPECT_EQ(g.at(7, 7).poids, 2);
  EXPECT_EQ(g.at(8, 7).proprietaire, 1);
  EXPECT_EQ(g.at(8, 7).poids, 1);
  EXPECT_EQ(g.at(9, 7).proprietaire, 2);
  EXPECT_EQ(g.at(9, 7).poids, 1);
  EXPECT_EQ(partie.etat().joueur(0).points, 6);
  EXPECT_EQ(obs.records,
            (std::vector<int>{RECORD_MOT | RECORD_SCORE | RECORD_POINTS_PRIS | RECORD_LETTRES_PRISES}));
}

TEST_F(Mots, DesRecordsIllisiblesNEmpechentPasLeCoup) {
  commencer();
  ASSERT_TRUE(registre.ecrireChaine(Records::cle(1), "Record", "beaucoup"));
  mettre(0, 0, 'E', 1, 1);
  partie.poser_lettre(1, 0, 'T');
  ASSERT_TRUE(partie.evaluer_mots(1, 0));
  EXPECT_EQ(partie.etat().joueur(0).points, 2);
  EXPECT_EQ(obs.erreurs, (std::vector<std::string>{"Une erreur s'est produite lors de l'accès aux records"}));
  EXPECT_TRUE(obs.records.empty());
}

TEST_F(Mots, LaSimulationNeFaitQueCompter) {
  commencer();
  mettre(6, 7, 'A', 1, 1);
  mettre(8, 7, 'E', 2, 1);
  mettre(9, 7, 'R', 2, 2);
  mettre(7, 7, 'M', 1, 0);
  const auto avant = partie.etat().grille;
  const auto lignes = partie.journal().size();
  ASSERT_TRUE(partie.simuler_mots(7, 7));
  const auto& g = partie.grille();
  // Every word sees the board as it was: the E is only counted as taken, twice.
  EXPECT_EQ(g.points_gagnes, 3);
  EXPECT_EQ(g.points_pris, 3);
  EXPECT_EQ(g.lettres_prises, 0);
  EXPECT_EQ(g.somme_valeurs, 5 + 2 + 5 + 2 + 5 + 3);
  for (int r = 6; r <= 9; ++r) EXPECT_EQ(g.at(r, 7), avant.at(r, 7));
  EXPECT_EQ(partie.journal().size(), lignes);
  EXPECT_EQ(partie.etat().joueur(0).points, 0);
  EXPECT_TRUE(obs.pauses.empty());
  // Before the third round the value sum stays 0.
  modifier([](EtatPartie& e) { e.tour = 1; });
  ASSERT_TRUE(partie.simuler_mots(7, 7));
  EXPECT_EQ(partie.grille().somme_valeurs, 0);
}

TEST_F(Mots, LectureInverseeEtMotsPlusCourtsIgnores) {
  commencer();
  // N O L A then the new T: only the reversed reading is listed, and it is the one logged.
  mettre(3, 5, 'N', 2, 3);
  mettre(4, 5, 'O', 2, 1);
  mettre(5, 5, 'L', 1, 1);
  mettre(6, 5, 'A', 1, 1);
  partie.poser_lettre(7, 5, 'T');
  ASSERT_TRUE(partie.evaluer_mots(7, 5));
  EXPECT_EQ(obs.pauses, (std::vector<std::string>{"TALON           05 02 00"}));
  EXPECT_EQ(partie.grille().at(3, 5).poids, 2);
}

TEST_F(Mots, UnMotPlusLongQueLaTailleDeRechercheCompteEnVrai) {
  commencer();
  // TENSION (7 letters) with the new S: a search limited to 5 letters does not see it, the real
  // evaluation does.
  const std::string mot = "TENSION";
  for (int k = 0; k < 7; ++k)
    if (k != 3) mettre(4 + k, 6, mot[static_cast<size_t>(k)], 1, 1);
  mettre(7, 6, 'S', 1, 0);
  EXPECT_FALSE(partie.simuler_mots(7, 6));
  ASSERT_TRUE(partie.evaluer_mots(7, 6));
  EXPECT_EQ(obs.pauses, (std::vector<std::string>{"TENSION         07 00 00"}));
}

TEST_F(Mots, SansMotLaPoseEstReprise) {
  commencer();
  mettre(0, 0, 'E', 1, 1);
  const auto libres = partie.grille().cases_libres;
  ASSERT_TRUE(partie.prendreLettre('Z'));
  partie.ajouter_ligne("avant");
  EXPECT_FALSE(partie.poserLettrePortee(1, 1));
  EXPECT_EQ(partie.grille().at(1, 1).proprietaire, 0);
  EXPECT_EQ(partie.grille().cases_libres, libres);
  EXPECT_EQ(partie.lettrePortee(), 'Z');
  EXPECT_EQ(partie.journal().back(), LIGNE_TIRETS);
  EXPECT_EQ(partie.journal()[partie.journal().size() - 2], "avant");
}

}  // namespace
}  // namespace ulvan::test
