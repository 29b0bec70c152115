// The detailed match sheet: a played game against its golden page, the time and ratio cells, and the
// coloured words read back from the sheet, bounds included.
#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "engine/flux/feuille_match.h"
#include "engine/rapports/feuille_detaillee.h"
#include "engine/rapports/rapports.h"
#include "flux_essai.h"
#include "golden_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

using essai_flux::Programme;

const std::filesystem::path DOSSIER_GOLDEN =
    std::filesystem::path(DOSSIER_SOURCES_TEST) / "tests" / "engine" / "outils";

using essai_golden::sansDossier;

void comparerAuGolden(const std::string& ecrit, const char* nom) {
  essai_golden::comparer(ecrit, DOSSIER_GOLDEN / nom);
}

// A game of two turns: a two-tile proposal in 20 seconds, then a pass.
struct DeuxTours : ::testing::Test {
  DeuxTours() : p(dossier) {
    p.controleur.nouvellePartie();
    p.choisirDeux();
    p.horloge.tick = 20000;
    p.controleur.placer(7, 7, TagPlacerHorizontal);
    p.dialogues.reponses = {true};
    p.controleur.passer();
  }
  std::string page(uint8_t mode = 0) {
    return feuilleMatchDetailleeHtml(p.partie, p.controleur.feuille, mode);
  }
  commun::test::DossierTemporaire dossier{"feuille"};
  Programme p;
};

TEST_F(DeuxTours, PageDOrigine) {
  ASSERT_EQ(p.partie.Tour, 3);
  const auto fichier = cheminFeuilleDetaillee({}, dossier.chemin(), Edition::francaise());
  EXPECT_EQ(fichier, dossier / "Korventil.html");
  ASSERT_TRUE(GenererFeuilleMatchHtml(p.partie, p.controleur.feuille, 0, fichier));
  const auto ecrit = commun::lireFichier(fichier);
  ASSERT_TRUE(ecrit);
  EXPECT_EQ(ecrit->find('\n'), std::string::npos);  // CR line breaks only
  comparerAuGolden(sansDossier(*ecrit), "FeuilleDetaillee.html");
}

TEST_F(DeuxTours, TempsCouleursEtModes) {
  // The proposal of turn 1 and the pass of turn 2.
  EXPECT_NE(page().find("<td align=\"right\">1.</td>"), std::string::npos);
  EXPECT_NE(page().find("<td align=\"right\">2.</td>"), std::string::npos);
  EXPECT_EQ(page().find("<td align=\"right\">3.</td>"), std::string::npos);
  EXPECT_NE(page().find("<td align=\"right\"> 0</td>"), std::string::npos);  // the pass's score

  // With two minutes a turn: 1:59 green, 2:00 red; a game time of 725 s reads 12:05 without colour.
  p.partie.DureeTour = 2;
  p.partie.TempsReflexion[1] = 119.0 / 86400;
  p.partie.CumulReflexion[1] = 725.0 / 86400;
  EXPECT_NE(page().find("<td align=\"center\"><FONT COLOR=\"#00FF00\">1:59</FONT></td><td "
                        "align=\"center\">12:05</td>"),
            std::string::npos);
  p.partie.TempsReflexion[1] = 120.0 / 86400;
  EXPECT_NE(page().find("<FONT COLOR=\"#FF0000\">2:00</FONT>"), std::string::npos);

  // Marks out of 20: 45 on a top of 60 reads 15,0; the header and legend take the suffix.
  p.partie.ScorePropose[1] = 45;
  p.partie.ScoreTop[1] = 60;
  const std::string vingt = page(1);
  EXPECT_NE(vingt.find(">15,0</FONT>"), std::string::npos);
  EXPECT_NE(vingt.find("<I>Scores/20</I>"), std::string::npos);
  EXPECT_NE(vingt.find("Score (/20) T. (Tour)"), std::string::npos);

  // The demonstration: "-" times and black ratios.
  p.partie.Demonstration = 1;
  const std::string demo = page();
  EXPECT_NE(demo.find("<td align=\"center\">-</td><td align=\"center\">-</td>"), std::string::npos);
  EXPECT_EQ(demo.find(":0"), std::string::npos);
  EXPECT_NE(demo.find("<FONT COLOR=\"#000000\">75,0</FONT>"), std::string::npos);

  // A format older than 352: no search figures at all.
  p.partie.NumeroFormat = 351;
  p.partie.TempsRecherche[1] = 0.5;
  p.partie.CumulRecherche[1] = 0.5;
  EXPECT_EQ(page().find("0,50"), std::string::npos);
  p.partie.NumeroFormat = FORMAT_ACTUEL;
  EXPECT_NE(page().find("<td align=\"right\">0,50</td>"), std::string::npos);
}

TEST_F(DeuxTours, RangsEtSeptJetons) {
  p.partie.Rang[1] = 1;
  p.partie.RangMoyen[1] = 0;
  p.partie.SolutionsB50[1] = 3;
  p.partie.Rang[2] = 3;
  p.partie.RangMoyen[2] = 6;
  const std::string r = page();
  EXPECT_NE(r.find("<td align=\"right\">1er</td>"), std::string::npos);
  EXPECT_NE(r.find("<td align=\"right\">*3</td>"), std::string::npos);  // turn 1's seven-tile count
  EXPECT_NE(r.find("<td align=\"right\">3ème</td>"), std::string::npos);
  EXPECT_NE(r.find("<td align=\"right\">3ème</td><td align=\"left\">sur&nbsp;"), std::string::npos);
}

TEST(FeuilleDetaillee, TourUnSansLigne) {
  commun::test::DossierTemporaire dossier("feuille");
  Programme p(dossier);
  p.controleur.nouvellePartie();
  const std::string page = feuilleMatchDetailleeHtml(p.partie, p.controleur.feuille, 0);
  EXPECT_NE(page.find("<H1 align=\"center\">Feuille de match détaillée - Korventil</H1>"), std::string::npos);
  EXPECT_NE(page.find("<I>Scores%</I>"), std::string::npos);
  EXPECT_EQ(page.find("<td align=\"right\">1.</td>"), std::string::npos);
  EXPECT_NE(page.find("<H2>Légende</H2>"), std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 14), "</body></html>");
}

// Without a row in the sheet the word is plain and escaped; out of range it is empty.
TEST(FeuilleDetaillee, MotsSansLigneDeFeuille) {
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea);
  TFeuilleMatch feuille;
  partie.MotPropose[1] = "A<B&\"";
  EXPECT_EQ(MotColoreHtml(partie, feuille, 1, 0), "A&lt;B&amp;&quot;");
  EXPECT_EQ(MotColoreHtml(partie, feuille, 0, 0), "");
  EXPECT_EQ(MotColoreHtml(partie, feuille, 200, 1), "");
  EXPECT_EQ(cheminFeuilleDetaillee("/parties/ma partie.kvt", "/programme", Edition::francaise()),
            "/parties/ma partie.html");
}

}  // namespace
}  // namespace korventil
