// Command line, statistics file and the all-targets grid with its export.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fichier_ini.h"
#include "engine/grille_cibles.h"
#include "engine/ligne_commande.h"
#include "engine/partie.h"
#include "engine/statistiques.h"
#include "partie_essai.h"
#include "recherche_essai.h"
#include "test/dossier_temporaire.h"

using namespace tallivan;

namespace {

// Runs the command-line reader, the statistics file and the all-targets grid against exact
// expected texts and counts. The statistics tests play a proposed problem through `Partie`, or
// load damaged text directly, then look at the counters and labels. The grid tests fill a small
// table by hand to check cells, order and export, and finish with a real search whose tiles reach
// no target.
TEST(LigneCommande, MessagesDesLignesIncorrectes) {
  struct Cas {
    std::vector<std::string> args;
    std::string message;
  };
  // An empty message means the line is accepted. The rows also fix the order of the checks: with
  // "x", 11 and 1000 together the unreadable argument is reported first, and "z" in eighth place
  // is reported ahead of the wrong count.
  const Cas cas[] = {
      {{"1", "2", "3", "4", "5", "6", "284"}, ""},
      {{"100", "100", "100", "100", "100", "100", "999"}, ""},  // beyond the pool: accepted
      {{"1", "2", "3", "4", "5", "6", "284", "7"}, "Nombre incorrect d'arguments."},
      {{"1", "2"}, "Nombre incorrect d'arguments."},
      {{"1", "2", "x", "4", "5", "6", "284"}, "Argument \"x\" incorrect."},
      {{"1", "2", "x", "4", "11", "6", "1000"}, "Argument \"x\" incorrect."},
      {{"1", "2", "3", "4", "5", "6", "284", "z"}, "Argument \"z\" incorrect."},
      {{"1", "2", "3", "4", "5", "6", " 284"}, "Argument \" 284\" incorrect."},
      {{"1", "2", "11", "4", "5", "6", "284"}, "Plaque incorrecte (de 1 à 10, 25, 50, 75 ou 100)."},
      {{"1", "2", "0", "4", "5", "6", "284"}, "Plaque incorrecte (de 1 à 10, 25, 50, 75 ou 100)."},
      {{"1", "2", "3", "4", "5", "6", "100"}, "Résultat à trouver incorrect (de 101 à 999)."},
      {{"1", "2", "3", "4", "5", "6", "99999999999999999999"},
       "Argument \"99999999999999999999\" incorrect."},
  };
  for (const Cas& c : cas) {
    ProblemeLigneCommande p;
    const commun::Resultat lecture = lireProblemeLigneCommande(c.args, p);
    EXPECT_EQ(lecture.ok(), c.message.empty()) << c.args.size() << " " << c.args[2];
    EXPECT_EQ(lecture.erreur(), c.message) << c.args.size() << " " << c.args[2];
  }
  ProblemeLigneCommande p;
  ASSERT_TRUE(lireProblemeLigneCommande({"1", "2", "3", "4", "5", "6", "284"}, p));
  EXPECT_EQ(p.cible, 284);
  EXPECT_EQ(p.plaques[5], 6);
  EXPECT_STREQ(SYNTAXE_LIGNE_COMMANDE,
               "\nSyntaxe : TALLIVAN Plaque1 Plaque2 Plaque3 Plaque4 Plaque5 Plaque6 Resultat");
}

class FichierStats : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one gets its own folder object and
  // counters do not carry over through it.
  commun::test::DossierTemporaire dossier{"tallivan_stats"};
};

TEST_F(FichierStats, UnProblemeCompteUneSeuleFoisEtFichierCreeAuBesoin) {
  Partie p;
  ASSERT_TRUE(essai::proposer(p, {25, 50, 75, 100, 3, 6}, 952));
  commun::FichierIni ini(dossier / "tallivan.ini");
  // The file does not exist yet, and reading it must give all zeros rather than an error.
  EXPECT_EQ(Statistiques::lire(ini).valeurs, Statistiques{}.valeurs);
  commun::HorlogeFixe h;
  p.rechercher(h);
  ASSERT_TRUE(p.majStatistiques(ini));
  // The same problem is searched again in another order; the counts of 1 expected below show that
  // it is still one problem.
  ASSERT_TRUE(p.changerOrdre(2));
  p.rechercher(h);
  ASSERT_TRUE(p.majStatistiques(ini));  // the second order does not count again

  // A second object opened on the same path, so the checks see what reached the disk and not what
  // `ini` holds in memory.
  commun::FichierIni relu(dossier / "tallivan.ini");
  const Statistiques s = Statistiques::lire(relu);
  EXPECT_EQ(s.valeur("RecherchesM"), 1);
  EXPECT_EQ(s.valeur("RecherchesH"), 0);
  EXPECT_EQ(s.valeur("TrouvesM"), 1);
  EXPECT_EQ(s.valeur("Proposes"), 1);
  EXPECT_EQ(s.valeur("TiresAuSort"), 0);
  EXPECT_EQ(s.valeur("SolutionsM"), 2);
  // No player's calculation was made, so the search's two solutions go to SolutionsM but not to
  // the counter kept for comparison with the player.
  EXPECT_EQ(s.valeur("SolutionsMH"), 0);
  EXPECT_EQ(s.valeur("PossibilitesM"), p.etat.nb_calculs);
  // Every key must be written, including those whose counter is still 0.
  for (const char* cle : CLES_STATISTIQUES) EXPECT_TRUE(relu.valeurExiste("Statistiques", cle)) << cle;
}

// A folder standing where the file should be: the write fails even as root, and says so.
TEST_F(FichierStats, EcritureImpossibleSignalee) {
  std::filesystem::create_directories(dossier / "tallivan.ini");
  Partie p;
  ASSERT_TRUE(essai::proposer(p, {25, 50, 75, 100, 3, 6}, 952));
  commun::FichierIni ini(dossier / "tallivan.ini");
  commun::HorlogeFixe h;
  p.rechercher(h);
  const commun::Resultat ecrit = p.majStatistiques(ini);
  // A failure must be reported both as a false result and with a message to show.
  EXPECT_FALSE(ecrit);
  EXPECT_FALSE(ecrit.erreur().empty());
  EXPECT_TRUE(p.majStatistiques(ini));  // counted (and tried) once only
}

TEST_F(FichierStats, ValeursAbimeesLuesCommeZeroEtTextesSansJoueur) {
  commun::FichierIni ini;
  ini.depuisOctets(
      "[Statistiques]\r\nRecherchesM=abc\r\nTrouvesM=4\r\nApprochesM=-\r\nTempsH=99999999999\r\n");
  Statistiques s = Statistiques::lire(ini);
  // Text that is not a number reads as 0, and so does 99999999999, which is beyond the 32-bit
  // range.
  EXPECT_EQ(s.valeur("RecherchesM"), 0);
  EXPECT_EQ(s.valeur("TempsH"), 0);
  // Slot 0 is RecherchesM. Setting it to 4 lets the percentages be made: TrouvesM is 4 and
  // ApprochesM, damaged, is 0, hence "100/0".
  s.valeurs[0] = 4;
  std::map<std::string, std::string> t;
  for (auto& [nom, texte] : textesStatistiques(s)) t[nom] = texte;
  EXPECT_EQ(t["LabelPourcentsTAM"], "100/0");
  EXPECT_EQ(t["LabelSolutionsH"], "0/0");
  EXPECT_EQ(t.count("LabelPourcentsTAH"), 0u);  // no player's calculation: design-time "-" stays
  // RecherchesM is not 0 here, but the player's percentages also need SolutionsMH and
  // PossibilitesMH, both 0.
  EXPECT_EQ(t.count("LabelPourcentsSPH"), 0u);
}

TEST(GrilleCibles, TriParNombreEtExport) {
  // Entry 0 holds the totals and entry i the target 100 + i. Each row starts with its total,
  // followed by the counts for 2 to 6 tiles: 102 has 1 + 6 = 7.
  table_toutes_cibles table{};
  table[1] = {5, 0, 5, 0, 0, 0};    // 101
  table[2] = {7, 1, 6, 0, 0, 0};    // 102
  table[899] = {5, 0, 0, 0, 0, 5};  // 999
  table[0] = {17, 1, 11, 0, 0, 5};
  GrilleCibles g;
  // Asked before any filling, the status text must be empty.
  EXPECT_EQ(g.texteStatut(5), "");
  g.remplirParCible(table);
  // Cells are addressed by column, then row. Row 0 holds the headings and row 1 the totals, so
  // targets start at row 2.
  EXPECT_EQ(g.cellule(0, 0), " C\\P");
  EXPECT_EQ(g.cellule(3, 0), " 3 p.");
  EXPECT_EQ(g.cellule(0, 1), " Tot");
  EXPECT_EQ(g.cellule(0, 2), " 101");
  EXPECT_EQ(g.cellule(1, 3), "    7");
  // The tiles are put in increasing order for the name, and the ending depends on the current
  // sort: "cpt" by target here, "sol" by count below.
  EXPECT_EQ(g.nomExport(cle_plaques({75, 2, 25, 10, 3, 7})), "2-3-7-10-25-75.cpt.txt");

  g.remplirParNombre(table);
  EXPECT_EQ(g.cellule(0, 1), " Tot");
  EXPECT_EQ(g.cellule(0, 2), " 102");
  EXPECT_EQ(g.cellule(0, 3), " 999");  // equal counts: the higher target first
  EXPECT_EQ(g.cellule(0, 4), " 101");
  EXPECT_EQ(g.nomExport("2-3-7-10-25-75."), "2-3-7-10-25-75.sol.txt");
  EXPECT_EQ(g.texteStatut(1), "");
  // Row 3 is the second target after the headings and totals, and its share is 5 out of 17, or
  // 29.41 percent. The totals row has no status text.
  EXPECT_EQ(g.texteStatut(3), "  2° : compte 999 (29,41%)");

  const std::string t = g.texteExport();
  const std::string debut = "  C\\P| Tot. | 2 p. | 3 p. | 4 p. | 5 p. | 6 p. |\n" + std::string(48, '-') +
                            "\n" + " Tot|    17|     1|    11|     0|     0|     5|\n" +
                            " 102|     7|     1|     6|     0|     0|     0|\n" +
                            " 999|     5|     0|     0|     0|     0|     5|\n" +
                            " 101|     5|     0|     5|     0|     0|     0|\n";
  EXPECT_EQ(t.substr(0, debut.size()), debut);
  // Heading, dashes and totals make 3 lines, and the targets from 101 to 999 add 899.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 902);
}

TEST(GrilleCibles, ComptesDeLaRechercheToutesCibles) {
  etat_recherche e;
  essai::lireProbleme("1 1 1 1 1 1 101", e);
  commun::HorlogeFixe h;
  ASSERT_TRUE(rechercherToutesCibles(e, h));
  EXPECT_EQ(e.cible, 101);  // the target is restored
  EXPECT_FALSE(e.mode_toutes_cibles);
  EXPECT_TRUE(e.solutions.empty());
  // Six ones reach at most 3 x 3 = 9 or 2 x 2 x 2 = 8: nothing from 101 to 999.
  EXPECT_EQ((*e.table)[0][0], 0);
}

}  // namespace
