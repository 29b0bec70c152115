// Report routines: keys, sorted letters, ratings, colours, dates, tags and Solutions.html.
#include <gtest/gtest.h>

#include "test/dossier_temporaire.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/chemins.h"
#include "core/texte.h"
#include "engine/rapports/journal.h"
#include "engine/rapports/rapports.h"
#include "engine/rapports/solutionshtml.h"
#include "golden_essai.h"
#include "recherche_essai.h"

using namespace korventil;

// Checks the small text helpers behind the reports, then the search journal, then the solutions
// page built from real searches. The keys come first because the rest leans on them: the search
// files placements under such keys, the sorted list orders them as text, and the page cuts them up
// again to group its rows. Journal and page tests write into temporary folders and read the bytes
// back, since encoding and line ends are part of what is checked.
TEST(Rapports, CleSolution) {
  EXPECT_EQ(CleSolution(42, 3, 5, "H8", "ARBRE"), "9957-3- 5; H8;ARBRE");
  EXPECT_EQ(CleSolution(4, 2, 2, "8G", "AS"), "9995-2- 2; 8G;AS");
  EXPECT_EQ(CleSolution(1234, 7, 14, "10K", "aBCDEFG"), "8765-7-14;10K;aBCDEFG");
  EXPECT_EQ(CleSolution(0, 1, 0, "A1", "e"), "9999-1- 0; A1;e");
  const std::string cle = "9957-3- 5; H8;ARBRE";
  EXPECT_EQ(scoreDeCle(cle), 42);
  EXPECT_EQ(jetonsDeCle(cle), 3);
  EXPECT_EQ(valeurDeCle(cle), 5);
  EXPECT_EQ(positionDeCle(cle), "H8");
  EXPECT_EQ(motDeCle(cle), "ARBRE");
}

TEST(Rapports, TrierLettresEtPlateau) {
  // Plain character order: the blank comes before "?", which comes before the letters.
  EXPECT_EQ(TrierLettres(std::string("E?AZ A", 6)), " ?AAEZ");
  EXPECT_EQ(TrierLettres(""), "");
  EXPECT_FALSE(DansPlateau(-1, 3));
  // Coordinates start at 0 and stop at 14, so 15 is already off the board.
  EXPECT_FALSE(DansPlateau(15, 0));
  EXPECT_TRUE(DansPlateau(0, 14));
  EXPECT_EQ(comparerSansCasse("abc", "ABC"), 0);
  // A digit sorts before a letter, so at equal score, tiles and value, vertical placements (8G)
  // are listed ahead of horizontal ones (H7).
  EXPECT_LT(comparerSansCasse("9995-2- 2; 8G", "9995-2- 2; H7"), 0);
  // When one text begins the other, case aside, the shorter comes first.
  EXPECT_LT(comparerSansCasse("AB", "abc"), 0);
}

TEST(Rapports, EvaluerDifficulte) {
  struct Cas {
    int n;
    double h;
    int valeur, note;
    const char* texte;
  };
  // The inputs are the number of solutions and how many of them reach half the top. The value is
  // in hundredths and the mark is rounded from it: 339 gives 3,4 and mark 3, while 998 gives 10,0
  // and mark 10. A zero in either count gives mark -1, meaning no rating, which differs from the
  // real rating 0 obtained when every solution reaches half the top.
  const Cas cas[] = {
      {200, 40, 339, 3, "3,4/10 (20,00% des sol. >= 50% Top)"},
      {100, 0, 0, -1, "N/A (valeur indisponible)"},
      {1000, 1000, 0, 0, "0,0/10 (100,00% des sol. >= 50% Top)"},
      {10000, 1, 998, 10, "10,0/10 (0,01% des sol. >= 50% Top)"},
      {0, 3, 0, -1, "N/A (valeur indisponible)"},  // damaged counts: no division by zero
  };
  for (const Cas& c : cas) {
    const Difficulte d = EvaluerDifficulte(c.n, c.h);
    EXPECT_EQ(d.valeur, c.valeur) << c.n << " " << c.h;
    EXPECT_EQ(d.note, c.note) << c.n << " " << c.h;
    EXPECT_EQ(d.texte, c.texte);
  }
  // The mark is cut off because a record keeps the value on its own; only the share in brackets is
  // wanted as its remark.
  EXPECT_EQ(texteRecordDifficulte("3,4/10 (20,00% des sol. >= 50% Top)"), "(20,00% des sol. >= 50% Top)");
  EXPECT_TRUE(EvaluerDifficulte(200, 40).image.ends_with("/html/3.bmp"));
  // The picture is named after the mark, so an unavailable rating needs a file of its own, -1.bmp.
  EXPECT_TRUE(EvaluerDifficulte(200, 0).image.ends_with("/html/-1.bmp"));
  EXPECT_EQ(EvaluerDifficulte(200, 40).image.rfind("file:///", 0), 0u);
  EXPECT_EQ(libelleDifficulte(-1), "N/A");
  EXPECT_EQ(libelleDifficulte(10), "10/10");
}

TEST(Rapports, UrlFichierEncodeLesBlancs) {
  // Slashes stay as they are; only the blank in the folder name is encoded.
  EXPECT_EQ(UrlFichier("/jeux/Mes parties/Solutions.html"), "file:///jeux/Mes%20parties/Solutions.html");
}

TEST(Rapports, CouleurRapport) {
  // Red at 0 rises to yellow at 0.5, then the red part falls: 0.25 gives a green of 7F and 0.75 a
  // red of 7F, both cut down from 127.5. Exactly 1 stands outside this scale with cyan, and 1.2
  // gives full green.
  const std::pair<double, const char*> cas[] = {{1.0, "#00FFFF"},  {0.0, "#FF0000"},  {0.5, "#FFFF00"},
                                                {0.75, "#7FFF00"}, {0.25, "#FF7F00"}, {1.2, "#00FF00"}};
  for (const auto& [x, couleur] : cas) EXPECT_EQ(CouleurRapport(false, x), couleur) << x;
  // With the first argument true the ratio no longer shows: 0.5 gives black instead of yellow.
  EXPECT_EQ(CouleurRapport(true, 0.5), "#000000");
}

TEST(Rapports, DateHeureEtBalises) {
  commun::HorlogeFixe horloge;
  horloge.date = {2008, 3, 5, 9, 4, 7, 0};
  EXPECT_EQ(DateHeureTexte(horloge), "05/03/2008 09:04:07");
  // The styles are bit flags, so the order in which they are combined does not matter. The nesting
  // is fixed: colour outside, then underline, bold and italic.
  EXPECT_EQ(BaliseHtml("A", "#FF0000", StyleGras | StyleSouligne),
            "<FONT COLOR=\"#FF0000\"><U><B>A</B></U></FONT>");
  EXPECT_EQ(BaliseHtml("A", "", StyleNormal), "A");
  EXPECT_EQ(BaliseHtml("x", "", StyleItalique | StyleGras), "<B><I>x</I></B>");
  EXPECT_EQ(textePoints(1), "1&nbsp;pt");
  // The French plural starts at two, so 0 takes the singular.
  EXPECT_EQ(textePoints(0), "0&nbsp;pt");
  EXPECT_EQ(textePoints(2), "2&nbsp;pts");
}

TEST(Journal, CreeVideEcritEtFerme) {
  const commun::test::DossierTemporaire temporaire;
  // The file starts with old text, so the size of 0 after demarrer shows that opening empties it.
  const auto chemin = temporaire / "korventil_journal_essai.log";
  { std::ofstream(chemin) << "ancien"; }
  TJournal journal;
  journal.Journaliser(true, "rien");  // off: nothing, no file touched
  ASSERT_TRUE(journal.demarrer(chemin));
  EXPECT_TRUE(journal.JournalOuvert());
  EXPECT_EQ(std::filesystem::file_size(chemin), 0u);
  // The first argument says whether the line ends here: false leaves it open, and the next call
  // continues it.
  journal.Journaliser(false, "H8: ");
  EXPECT_EQ(std::filesystem::file_size(chemin), 4u);  // a partial line is on disk at once
  journal.Journaliser(true, "Occupée");
  EXPECT_TRUE(journal.arreter());
  EXPECT_FALSE(journal.arreter());  // already closed: nothing to show or open
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream contenu;
  contenu << f.rdbuf();
  // The text arrives in UTF-8 and is written with one byte per accented letter, and the line ends
  // in CR LF. The literal is split because the "e" after \xE9 would otherwise be read as another
  // hexadecimal digit.
  EXPECT_EQ(contenu.str(),
            "H8: Occup\xE9"
            "e\r\n");
}

TEST(Journal, FichierImpossibleResteFerme) {
  TJournal journal;
  // The parent folder does not exist, so opening fails; the failure comes back as a result with a
  // reason, and the journal stays closed and usable.
  const commun::Resultat demarre = journal.demarrer("/dossier/inexistant/korventil.log");
  EXPECT_FALSE(demarre);
  EXPECT_FALSE(demarre.erreur().empty());
  EXPECT_FALSE(journal.JournalOuvert());
  journal.Journaliser(true, "ligne");  // no crash, nothing written
}

// ---- Solutions.html

namespace {

// Binary mode keeps CR and Latin-1 bytes as they are in the file; text mode could alter line ends
// on some platforms.
std::string lire(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST(SolutionsHtml, RangeesFusionneesEtRowspans) {
  essai_recherche::Position p({"AS", "SA", "SAC", "CAS", "ASE"});
  p.partie.Tour = 2;
  // Column then row, both from 0: the three tiles fill H7, H8 and H9 and spell CAS, with a joker
  // as the S.
  p.poser(6, 7, 'C');
  p.poser(7, 7, 'A');
  p.poser(8, 7, '?');
  // Letter codes start at 2 for A, so S is 18 + 2 = 20. Without this the joker on H9 would have no
  // letter to show.
  p.partie.LettresJokers[1] = 'S' - 'A' + 2;
  p.chevalet("SAE?BDF");
  p.rechercher();
  ASSERT_GT(p.liste.nombre(), 4);
  const std::string page = solutionsHtml(p.partie, p.liste);
  EXPECT_NE(page.find("<FONT COLOR=\"#FFC0C0\"><B>A</B></FONT>"), std::string::npos);  // H8, word x2
  EXPECT_NE(page.find("<FONT COLOR=\"#C0C0C0\"><B>s</B></FONT>"), std::string::npos);  // the joker on H9
  // The count is that of the sorted list, which keeps one of several equal keys, and not the
  // number of placements counted by the search.
  EXPECT_NE(page.find("Tirage au tour n°2&nbsp;: <B>SAE?BDF</B>. Nombre de solutions distinctes : " +
                      std::to_string(p.liste.nombre()) + "."),
            std::string::npos);
  // Positions merged into one row keep the blank that right-aligns them in the key.
  EXPECT_NE(
      page.find(
          "<tr><TD ALIGN=RIGHT ROWSPAN=2>7&nbsp;pts</TD><TD ROWSPAN=1>2&nbsp;jetons</TD><TD ALIGN=RIGHT "
          "ROWSPAN=1>2&nbsp;pts</TD><TD ALIGN=RIGHT ROWSPAN=1>1.</TD><TD> G8  "
          "I8</TD><TD><TT>SA</TT></TD></tr>\r"),
      std::string::npos);

  const auto dossier = std::filesystem::path(DOSSIER_SOURCES_TEST) / "tests" / "engine" / "rapports";
  const auto golden = dossier / "Solutions_tour2.html";
  const commun::test::DossierTemporaire temporaire;
  const auto sortie = temporaire.chemin();
  const commun::Resultat genere = GenererSolutionsHtml(p.partie, p.liste, sortie);
  ASSERT_TRUE(genere) << genere.erreur();
  // Read back from disk, because the conversion to one byte per letter can only be seen in the
  // written file; the page in memory is UTF-8.
  const std::string ecrit = lire(sortie / NOM_FICHIER_SOLUTIONS);
  EXPECT_EQ(ecrit.find('\n'), std::string::npos);  // CR line breaks only
  EXPECT_NE(ecrit.find("Solutions tri\xE9"
                       "es"),
            std::string::npos);  // ISO-8859-1
  essai_golden::comparer(ecrit, golden);
}

// The product name and the remark on jokers are the edition's.
TEST(SolutionsHtml, TextesDeLEdition) {
  Edition autre = Edition::francaise();
  autre.programme = "Autre";
  autre.remarqueJokersHtml = "Les jokers sont en gris.";
  commun::AleatoireScripte alea;
  const TPartie partie(autre, alea);
  // An empty list still gives a complete page, so both texts can be checked without running a
  // search.
  const std::string page = solutionsHtml(partie, TListeSolutions{});
  EXPECT_NE(page.find("<H1>Solutions triées - Autre</H1>"), std::string::npos) << page;
  EXPECT_NE(page.find("<U>Remarque</U> : Les jokers sont en gris.<BR>"), std::string::npos) << page;
}

TEST(SolutionsHtml, MemePositionUneRangeeMaisPasEntreDeuxGroupes) {
  // The turn-1 fixture: AS and SA at each of four positions, all worth 4 points with 2 tiles of value 2.
  essai_recherche::Position p({"AS", "SA"});
  p.chevalet("ASBCDFG");
  p.rechercher();
  const std::string page = solutionsHtml(p.partie, p.liste);
  // Eight keys become four rows, as the two words at one position share a row. Points, tiles,
  // value and rank are the same throughout, so these cells are written once and span the four
  // rows; the second row holds just its position and words.
  EXPECT_NE(
      page.find("<tr><TD ALIGN=RIGHT ROWSPAN=4>4&nbsp;pts</TD><TD ROWSPAN=4>2&nbsp;jetons</TD>"
                "<TD ALIGN=RIGHT ROWSPAN=4>2&nbsp;pts</TD><TD ALIGN=RIGHT ROWSPAN=4>1.</TD>"
                "<TD> 8G</TD><TD><TT>AS SA</TT></TD></tr>\r<tr><TD> 8H</TD><TD><TT>AS SA</TT></TD></tr>"),
      std::string::npos)
      << page;
}
