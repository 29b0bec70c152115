// The Creole edition's match sheet and reports: jokers kept in capitals and greyed, two-letter tiles
// spelled out in Solutions.html and the detailed match sheet, its draw heading and its style legend, and
// the pages written in ISO-8859-1 without a code byte in them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../fixtures/tour_joker_creole.h"
#include "core/ecriture_atomique.h"
#include "engine/rapports/feuille_detaillee.h"
#include "engine/rapports/rapports.h"
#include "engine/rapports/solutionshtml.h"
#include "engine/recherche/listesolutions.h"
#include "test/dossier_temporaire.h"

using namespace korventil;
using namespace korventil::essai_creole;

namespace {

// The text between the first `debut` at or after `depuis` and the next `fin` (both excluded).
std::string entre(const std::string& texte, const std::string& debut, const std::string& fin,
                  size_t depuis = 0) {
  const size_t a = texte.find(debut, depuis);
  if (a == std::string::npos) return {};
  const size_t b = texte.find(fin, a + debut.size());
  return texte.substr(a + debut.size(), b == std::string::npos ? std::string::npos : b - a - debut.size());
}

size_t occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

// Columns covered by the cells of one table row: each cell counts its colspan.
int colonnes(const std::string& rangee, const std::string& cellule) {
  int n = 0;
  for (size_t p = rangee.find("<" + cellule); p != std::string::npos; p = rangee.find("<" + cellule, p + 1)) {
    const size_t fin = rangee.find('>', p);
    const std::string balise = rangee.substr(p, fin - p);
    const size_t span = balise.find("colspan=");
    n += span == std::string::npos ? 1 : std::stoi(balise.substr(span + 8));
  }
  return n;
}

}  // namespace

TEST(FeuilleCreole, JokerPoseEnGrisEtEnMajuscule) {
  TourJokerCreole t;
  ASSERT_EQ(primeCase(8, 6), PRIME_LETTRE_DOUBLE);  // the joker's square
  const size_t d = t.debutLigne();
  ASSERT_NE(d, std::string::npos);
  // Draw with "?" for the joker; the word keeps the joker's capital.
  EXPECT_EQ(t.feuille.texte().substr(d + 5, 4), CODE_CH + "?" + CODE_NG + "A");
  for (size_t colonne : {size_t{17}, size_t{37}}) {
    EXPECT_EQ(t.feuille.texte().substr(d + colonne, 3), MOT) << colonne;
    const auto& styles = t.feuille.styles();
    // A was there: untouched. Ch: laid on a plain square. E: the joker, grey rather than the premium's.
    EXPECT_EQ(styles[d + colonne].couleur, COULEUR_FEUILLE);
    EXPECT_FALSE(styles[d + colonne].souligne);
    EXPECT_EQ(styles[d + colonne + 1].couleur, COULEUR_FEUILLE);
    EXPECT_TRUE(styles[d + colonne + 1].souligne);
    EXPECT_EQ(styles[d + colonne + 2].couleur, 0x808080u);
    EXPECT_TRUE(styles[d + colonne + 2].souligne);
  }

  bool marque = true, gris = true;
  uint8_t prime = 9;
  commun::StyleTexte style;
  char c = 0;
  ASSERT_TRUE(t.feuille.CouleurLettre(1, 1, marque, prime, gris, style, c, 3));
  EXPECT_EQ(c, 'E');
  EXPECT_TRUE(gris);
  EXPECT_FALSE(marque);
  EXPECT_EQ(prime, PRIME_AUCUNE);
  ASSERT_TRUE(t.feuille.CouleurLettre(1, 0, marque, prime, gris, style, c, 2));
  EXPECT_FALSE(gris);

  // The grey survives the sheet's copy beside a saved game.
  t.partie.Tour = 2;
  TFeuilleMatch relue;
  ASSERT_TRUE(relue.depuisRtf(t.feuille.versRtf(), t.partie));
  ASSERT_TRUE(relue.CouleurLettre(1, 0, marque, prime, gris, style, c, 3));
  EXPECT_TRUE(gris);
}

// A Solutions.html of a Creole turn: the Ch tile on the centre, a joker standing for Ng beside it, a
// rack holding Ch, Ng, a joker and A, and two keys merged by position whose words hold Ch and a joker E.
struct SolutionsCreoles : ::testing::Test {
  SolutionsCreoles() : partie(Edition::creole(), alea) {
    partie.Plateau[7][7] = CH;
    partie.Plateau[8][7] = JOKER;
    partie.LettresJokers[JOKER] = INDEX_NG;
    partie.Chevalet = {};
    partie.Chevalet[1] = CH + 1;
    partie.Chevalet[2] = NG;
    partie.Chevalet[3] = 2;
    partie.Chevalet[4] = A;
    partie.TexteTirage[1] = CODE_CH + CODE_NG + " A";
    for (const std::string& mot : {CODE_CH + "A", CODE_CH + "e"})
      liste.ajouter(CleSolution(20, 2, 5, "H8", mot), std::make_shared<TSolution>());
  }
  commun::AleatoireScripte alea;
  TPartie partie;
  TListeSolutions liste;
};

TEST_F(SolutionsCreoles, PlateauTirageEtMotsEpeles) {
  const std::string page = solutionsHtml(partie, liste);
  EXPECT_NE(page.find("<TITLE>Solutions triées - Mirelvana</TITLE><META name=\"description\" "
                      "content=\"Solutions triées Mirelvana\"><META name=\"keywords\" content=\"Solutions "
                      "triées, Mirelvana\">"),
            std::string::npos);
  EXPECT_NE(page.find("<H1>Solutions triées - Mirelvana</H1>"), std::string::npos);
  // The Ch tile in the centre's colour; the joker's Ng in dark grey, not lowered.
  EXPECT_NE(page.find("<TD ALIGN=CENTER><FONT COLOR=\"#FFC0C0\"><B>Ch</B></FONT></TD>"
                      "<TD ALIGN=CENTER><FONT COLOR=\"#606060\"><B>Ng</B></FONT></TD>"),
            std::string::npos);
  EXPECT_NE(page.find("Tirage au tour n°1&nbsp;: <B>ChNg?A</B>. Nombre de solutions distinctes : 2."
                      "<P><U>Remarque</U> : Les lettres en <FONT COLOR=\"#606060\">gris foncé</FONT> sont "
                      "les jokers utilisés.<BR>"),
            std::string::npos);
  // One row for both words, each spelled out before they are joined.
  EXPECT_NE(page.find("<TD> H8</TD><TD><TT>ChA Ch<FONT COLOR=\"#606060\">E</FONT></TT></TD></tr>"),
            std::string::npos);
  EXPECT_EQ(occurrences(page, "<tr>"), 1u);
}

TEST_F(SolutionsCreoles, PageEcriteEnLatin1SansOctetDeCode) {
  const commun::test::DossierTemporaire dossier;
  ASSERT_TRUE(GenererSolutionsHtml(partie, liste, dossier.chemin()));
  const auto ecrit = commun::lireFichier(dossier / NOM_FICHIER_SOLUTIONS);
  ASSERT_TRUE(ecrit);
  EXPECT_NE(ecrit->find("Tirage au tour n\xB0"
                        "1&nbsp;: <B>ChNg?A</B>"),
            std::string::npos);
  EXPECT_NE(ecrit->find("gris fonc\xE9"), std::string::npos);
  // None of the codes of the two-letter tiles, capital or lower case, reaches the page.
  for (unsigned char code :
       {0xC2, 0xC7, 0xCA, 0xCE, 0xD1, 0xD4, 0xDB, 0xE2, 0xE7, 0xEA, 0xEE, 0xF1, 0xF4, 0xFB})
    EXPECT_EQ(ecrit->find(static_cast<char>(code)), std::string::npos) << static_cast<int>(code);
}

struct FeuilleDetailleeCreole : ::testing::Test {
  FeuilleDetailleeCreole() { t.partie.Tour = 2; }
  std::string page() const { return feuilleMatchDetailleeHtml(t.partie, t.feuille, 0); }
  TourJokerCreole t;
};

TEST_F(FeuilleDetailleeCreole, TitresEtEnTeteDuTirage) {
  const std::string p = page();
  EXPECT_NE(p.find("<TITLE>Feuille de match détaillée - Mirelvana</TITLE><META name=\"description\" "
                   "content=\"Feuille de match détaillée Mirelvana\"><META name=\"keywords\" "
                   "content=\"Feuille de match détaillée, Mirelvana\">"),
            std::string::npos);
  EXPECT_NE(p.find("<H1 align=\"center\">Feuille de match détaillée - Mirelvana</H1>"), std::string::npos);
  const std::string rangee1 = entre(p, "<tbody>\r<tr>", "</tr>");
  const std::string rangee2 = entre(p, "<tr>", "</tr>", p.find("</tr>"));
  EXPECT_EQ(rangee1.rfind("<th colspan=2 align=\"center\"><I>Tirage</I></th><th colspan=2 align=\"center\">"
                          "<I>Proposition</I></th>",
                          0),
            0u)
      << rangee1;
  EXPECT_EQ(rangee2.rfind("<th rowspan=2 align=\"center\"><I>T.</I></th><th rowspan=2 align=\"center\">"
                          "<I>Tirage</I></th><th rowspan=2 align=\"center\"><I>Pos.</I></th>",
                          0),
            0u)
      << rangee2;
  // Still 29 columns, in the heading as in the turn's row.
  EXPECT_EQ(colonnes(rangee1, "th"), 29);
  EXPECT_EQ(colonnes(entre(p, "<tr><td align=\"right\">1.", "</tr>"), "td") + 1, 29);
}

TEST_F(FeuilleDetailleeCreole, TirageEtMotsEpelesEtColores) {
  const std::string p = page();
  // The draw: the new tiles (Ng and A) underlined, the joker a "?".
  EXPECT_NE(p.find("<td align=\"right\">1.</td><td>Ch?<U>Ng</U><U>A</U></td>"), std::string::npos);
  // A already on the board in plain grey, Ch laid on a plain square, the joker's E in dark grey.
  const std::string mot =
      "<FONT COLOR=\"#C0C0C0\">A</FONT><FONT COLOR=\"#C0C0C0\"><U>Ch</U></FONT>"
      "<FONT COLOR=\"#606060\"><U>E</U></FONT>";
  EXPECT_EQ(MotColoreHtml(t.partie, t.feuille, 1, 0), mot);
  EXPECT_EQ(MotColoreHtml(t.partie, t.feuille, 1, 1), mot);
  EXPECT_EQ(occurrences(p, "<td>" + mot + "</td>"), 2u);
  // A tile that took a joker's place stays green, even on a square the sheet would grey.
  t.partie.JetonsRemplacants[A] = 1;
  TFeuilleMatch autre;
  autre.Reinitialiser(t.partie);
  t.partie.Tour = 1;
  autre.AjouterLigne(t.partie, MOT, 8, 5, DIRECTION_VERTICALE, t.selection, 1, 2, MOT, 8, 5,
                     DIRECTION_VERTICALE, t.selection, 1, 2);
  EXPECT_EQ(MotColoreHtml(t.partie, autre, 1, 0).rfind("<FONT COLOR=\"#00FF00\">A</FONT>", 0), 0u);
  // Without a row in the sheet: the word spelled out, plain.
  EXPECT_EQ(MotColoreHtml(t.partie, TFeuilleMatch{}, 1, 0), "AChE");
}

TEST_F(FeuilleDetailleeCreole, LegendeDesJetons) {
  const std::string p = page();
  const std::string legende =
      entre(p, "<tr><td><B>Nature et style</B></td><td><B>Description</B></td></tr>\r", "</tbody></table>");
  const std::vector<std::string> attendues = {
      "<tr><td><U>SCORE</U></td><td>Score (souligné) incluant un bonus de 50 points pour avoir placé les 7 "
      "jetons sur le plateau de jeu (sauf Score Top).</td></tr>\r",
      "<tr><td><U>JETON</U></td><td>Jeton (souligné) posé sur le plateau de jeu.</td></tr>\r",
      "<tr><td><FONT COLOR=\"#0000FF\"><U>J</U></FONT><FONT COLOR=\"#00FFFF\"><U>E</U></FONT><FONT "
      "COLOR=\"#FFC0C0\"><U>T</U></FONT><FONT COLOR=\"#FF0000\"><U>O</U></FONT><FONT "
      "COLOR=\"#4040FF\"><U>N</U></FONT></td><td>Jeton (coloré) posé sur une case bonus de la même "
      "couleur.</td></tr>\r",
      "<tr><td><I>JETON</I></td><td>Jeton (en italique) qui vient d'être tiré du sac.</td></tr>\r",
      "<tr><td><FONT COLOR=\"#404040\">JETON</FONT></td><td>Jeton attribué à un joker lors de la "
      "pose.</td></tr>\r",
      "<tr><td>lettre</td><td>Deuxième lettre (en minuscule) : jeton à double lettre (An, Ch, En, Ng, On, "
      "Ou, "
      "Ui).</td></tr>\r",
      "<tr><td><FONT COLOR=\"#00FF00\">JETON</FONT></td><td>Jeton échangé avec un joker (parties \"joker\" "
      "uniquement).</td></tr>\r",
      "<tr><td>?</td><td>Jeton du tirage correspondant à un joker (non encore utilisé).</td></tr>\r",
  };
  std::string tout;
  for (const std::string& ligne : attendues) tout += ligne;
  EXPECT_EQ(legende, tout);
  EXPECT_EQ(p.substr(p.size() - 14), "</body></html>");
}

TEST_F(FeuilleDetailleeCreole, FichierParDefautEtEcriture) {
  const commun::test::DossierTemporaire dossier;
  const auto fichier = cheminFeuilleDetaillee({}, dossier.chemin(), Edition::creole());
  EXPECT_EQ(fichier, dossier / "Mirelvana.html");
  EXPECT_EQ(cheminFeuilleDetaillee("/parties/une partie.mrv", dossier.chemin(), Edition::creole()),
            "/parties/une partie.html");
  ASSERT_TRUE(GenererFeuilleMatchHtml(t.partie, t.feuille, 0, fichier));
  const auto ecrit = commun::lireFichier(fichier);
  ASSERT_TRUE(ecrit);
  EXPECT_NE(ecrit->find("Feuille de match d\xE9taill\xE9"
                        "e - Mirelvana"),
            std::string::npos);
  EXPECT_NE(ecrit->find("<td>Ch?<U>Ng</U><U>A</U></td>"), std::string::npos);
  for (unsigned char code : {0xC2, 0xC7, 0xCA, 0xCE, 0xD1, 0xD4, 0xDB})
    EXPECT_EQ(ecrit->find(static_cast<char>(code)), std::string::npos) << static_cast<int>(code);
}
