// The filing of a finished game, the played-games list and both pages, and the new-record line.
#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "core/texte.h"
#include "engine/flux/ligne_record.h"
#include "engine/flux/parties_jouees.h"
#include "engine/rapports/rapports.h"
#include "golden_essai.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

// Ends a prepared finished game against a settings file in a temporary folder, then reads the
// filed entry back from that file and the records from the object that shares its path. A test may
// alter the game between building PartieFinie and calling terminer(), which is how the special
// cases are made. The list reader is also run on raw bytes held in memory, and the two page
// builders on hand-made lists and records whose pages are compared with stored ones. The last test
// checks the single line that announces a record.
const std::filesystem::path DOSSIER_GOLDEN =
    std::filesystem::path(DOSSIER_SOURCES_TEST) / "tests" / "engine" / "flux";

// The page is built in UTF-8, so it is converted to Latin-1 before the comparison with the stored
// file. The search for '\n' comes first: line breaks must be a lone CR, and a stray LF gets its
// own failure here.
void comparerAuGolden(const std::string& page, const char* nom) {
  const std::string ecrit = essai_golden::sansDossier(commun::utf8VersLatin1(page));
  EXPECT_EQ(ecrit.find('\n'), std::string::npos);
  essai_golden::comparer(ecrit, DOSSIER_GOLDEN / nom);
}

// A finished game of 20 turns: 612 proposed, 830 top.
struct PartieFinie {
  // The turn counter stands one past the last turn played: 21 here gives the 20 turns of the
  // entry, and the draw at index 21 is what is left at the end. Turn arrays are used from index 1.
  PartieFinie() {
    p.partie.Tour = 21;
    p.partie.NumPartie = 7;
    p.partie.NomPartie = "partie1";
    for (int t = 1; t <= 20; ++t) {
      // Proposal and top are equal on turns 1 to 10 only (40 and 40), then 40 or 0 against 43.
      // That is 10 tops found out of 20, the 5000 expected below, in hundredths of a percent. The
      // tops add up to 400 + 430 = 830.
      p.partie.ScorePropose[t] = t <= 12 ? 40 : 0;
      p.partie.ScoreTop[t] = t <= 10 ? 40 : 43;
      // Running totals, so index 20 holds the whole game: 2000 solutions, a difficulty of 60 and 5
      // seconds of search.
      p.partie.CumulSolutions[t] = 100 * t;
      p.partie.CumulDifficulte[t] = 3.0 * t;
      p.partie.CumulRecherche[t] = 0.25 * t;
    }
    // The proposal has one seven-tile turn (3) and the top has two (3 and 9). Their scores give
    // the "40 pts sur 80" expected in the bonus record.
    p.partie.PropSeptJetons[3] = p.partie.TopSeptJetons[3] = p.partie.TopSeptJetons[9] = 1;
    // Set directly and not summed from the turns, whose proposals add up to 12 x 40 = 480. The 612
    // expected in the entry therefore shows that the running total is what gets filed.
    p.partie.CumulPropose[20] = 612;
    p.partie.CumulJoue[20] = 700;
    p.partie.CumulTop[20] = 830;
    // Despite its name it is used as a sum of ranks: 60 over 20 turns gives 3, and 2000 solutions
    // over 20 turns gives 100, hence "3ème sur 100".
    p.partie.RangMoyen[20] = 60;
    p.partie.CumulB50[20] = 14;
    // Thinking time is kept in days, so seconds are divided by 86400. The entry holds whole
    // seconds: 1800.4 becomes 1800.
    p.partie.CumulReflexion[20] = 1800.4 / 86400.0;
    p.partie.TexteTirage[21] = "KWZ";
    horloge.date = commun::DateHeure{2026, 5, 1, 18, 2, 3, 0};
  }
  // Entries and records go to the same settings file, so neither may wipe what the other wrote
  // there.
  BilanFinPartie terminer() { return TerminerPartie(p.partie, dossier / "Korventil.ini", &records, horloge); }

  // Members are built in the order they are declared: records takes a path from dossier and a
  // reference point from horloge, so it must stay below both. The folder is also destroyed last.
  commun::test::DossierTemporaire dossier{"parties"};
  essai::PartieEssai p;
  commun::HorlogeFixe horloge;
  TRecords records{dossier / "Korventil.ini", horloge};
};

TEST(FinDePartie, EntreeEtRecordsDeLaPartie) {
  PartieFinie f;
  const BilanFinPartie bilan = f.terminer();
  EXPECT_TRUE(bilan.ajoutee);
  // Read from disk by a new object, so the checks bear on what was really written.
  const commun::FichierIni ini(f.dossier / "Korventil.ini");
  EXPECT_EQ(ini.lireEntier("Parties", "NP", 0), 1);
  const std::vector<EntreePartie> liste = lireParties(ini);
  ASSERT_EQ(liste.size(), 1u);
  const EntreePartie& e = liste[0];
  EXPECT_EQ(e.N, "partie1");
  EXPECT_EQ(e.NC, 20);
  EXPECT_EQ(e.R, "KWZ");
  EXPECT_EQ(e.S, 612);
  EXPECT_EQ(e.T, 830);
  EXPECT_EQ(e.TR, 1800);
  // The difficulty total times 1000: 3.0 x 20 turns = 60, stored as 60000.
  EXPECT_EQ(e.NSSEMT, 60000);
  EXPECT_TRUE(e.NDP);
  EXPECT_EQ(e.DH, "01/05/2026 18:02:03");
  // Hundredths of a second: 0.25 x 20 = 5.00 s, stored as 500.
  EXPECT_EQ(e.TCS, 500);

  const TRecord& score = f.records.record(GroupePrp, PorteePrt, SensMax, MesureScore, 1);
  EXPECT_EQ(score.Val, 612);
  EXPECT_EQ(score.Lib, "soit 30,6 pts par tour");
  EXPECT_EQ(score.Nom, "partie1");
  // Hundredths of a percent: 612 / 830 = 0.73734..., so 7373.
  EXPECT_EQ(f.records.record(GroupePrp, PorteePrt, SensMax, MesureRptScTop, 1).Val, 7373);
  EXPECT_EQ(f.records.record(GroupePrp, PorteePrt, SensMax, MesureNbBonus, 1).Lib,
            "sur 2, avec 40 pts sur 80");
  EXPECT_EQ(f.records.record(GroupePrp, PorteePrt, SensMax, MesureNbTopsTrv, 1).Val, 5000);
  EXPECT_EQ(f.records.record(GroupePrp, PorteePrt, SensMax, MesureNbSolSurRg, 1).Lib, "3ème sur 100");
  // The game's time record is an average per turn, in hundredths of a second: 5.00 s over 20 turns
  // is 0.25 s, so 25.
  EXPECT_EQ(f.records.record(GroupeGen, PorteePrt, SensMin, MesureTpsCalcSol, 1).Val, 25);
  EXPECT_EQ(f.records.record(GroupeGen, PorteePrt, SensMax, MesureNbSolParSec, 1).Lib,
            "2000 solutions en 5,00 sec.");

  // The same saved game finished again adds nothing.
  EXPECT_FALSE(f.terminer().ajoutee);
  EXPECT_EQ(commun::FichierIni(f.dossier / "Korventil.ini").lireEntier("Parties", "NP", 0), 1);
}

TEST(FinDePartie, CasParticuliers) {
  {  // Unsaved games are each added; a named game is found even past an unnamed entry.
    PartieFinie f;
    // Without a name there is nothing to recognise the game by, so the same game is filed twice.
    // The name "x" then makes a third entry, and its repeat is refused, which leaves NP at 3.
    f.p.partie.NomPartie.clear();
    EXPECT_TRUE(f.terminer().ajoutee);
    EXPECT_TRUE(f.terminer().ajoutee);
    f.p.partie.NomPartie = "x";
    EXPECT_TRUE(f.terminer().ajoutee);
    EXPECT_FALSE(f.terminer().ajoutee);
    EXPECT_EQ(commun::FichierIni(f.dossier / "Korventil.ini").lireEntier("Parties", "NP", 0), 3);
  }
  {  // An older game: no search time, no time records.
    PartieFinie f;
    f.p.partie.NumeroFormat = 342;
    EXPECT_TRUE(f.terminer().ajoutee);
    const commun::FichierIni ini(f.dossier / "Korventil.ini");
    // The key itself must be absent, not written as 0, while the thinking-side key NDP1 is still
    // written.
    EXPECT_FALSE(ini.valeurExiste("Parties", "TCS1"));
    EXPECT_EQ(ini.lireChaine("Parties", "NDP1"), "1");
    EXPECT_TRUE(f.records.record(GroupeGen, PorteePrt, SensMax, MesureTpsCalcSol, 1).EstVide());
  }
  {  // A typed-in draw: listed, no record.
    PartieFinie f;
    // One typed-in draw among the 20 turns is enough to keep the whole game out of the records.
    f.p.partie.TirageSaisi[4] = 1;
    EXPECT_TRUE(f.terminer().ajoutee);
    EXPECT_TRUE(f.records.record(GroupePrp, PorteePrt, SensMax, MesureScore, 1).EstVide());
  }
  for (const bool demonstration : {true, false}) {  // the demonstration, or no turn played: nothing at all
    PartieFinie f;
    if (demonstration)
      f.p.partie.Demonstration = 1;
    else
      f.p.partie.Tour = 1;
    EXPECT_FALSE(f.terminer().ajoutee);
    // The records object was given this same path, so the check also covers anything it might have
    // written.
    EXPECT_FALSE(std::filesystem::exists(f.dossier / "Korventil.ini"));
  }
}

// The list reads each entry's keys exactly as the settings file reads any key of [Parties]: the same
// section lines, line ends, comments, and the first section of the name only.
TEST(FinDePartie, ListeLueCommeLeFichierDeParametres) {
  struct Cas {
    const char* octets;
    const char* n1;
    int s1;
  };
  // Beyond the cases noted beside them: key and section names match in either case, blanks around
  // a name or value are dropped, the first of two equal keys wins (b, not d), and a leading plus
  // sign is accepted.
  for (const Cas& c : std::vector<Cas>{
           {"[Parties]\r\nNP=1\r\nN1=a\r\nS1=900\r\n", "a", 900},
           {"[Parties]\r\nNP=1\r\n[X\r\nN1=x\r\n", "x", 0},                 // not a section line
           {"[Parties]\r\nNP=1\r\nS1=900\r\r\n", "", 0},                    // a CR left in the value
           {"[Parties]\r\nNP=1\r\nN1=a\r\n[Parties]\r\nS1=5\r\n", "a", 0},  // second section unread
           {"[Parties]\r\nNP=1\r\n;N1=c\r\n#S1=4\r\n n1 = b \r\nN1=d\r\n", "b", 0},
           {"[Autre]\r\nN1=z\r\n[parties]\r\nNP=1\r\nS1=+7\r\n[Autre]\r\nN1=y\r\n", "", 7},
       }) {
    commun::FichierIni ini;
    ini.depuisOctets(c.octets);
    const std::vector<EntreePartie> liste = lireParties(ini);
    // The number of entries follows NP, so an entry whose name or score is missing still comes
    // back, with an empty name or 0.
    ASSERT_EQ(liste.size(), 1u) << c.octets;
    EXPECT_EQ(liste[0].N, c.n1) << c.octets;
    EXPECT_EQ(liste[0].S, c.s1) << c.octets;
    // Checked against the settings file's own reader as well as the table, so a change in one of
    // the two readers alone shows up here.
    EXPECT_EQ(liste[0].N, ini.lireChaine(SECTION_PARTIES, "N1")) << c.octets;
    EXPECT_EQ(liste[0].S, ini.lireEntier(SECTION_PARTIES, "S1", 0)) << c.octets;
  }
}

TEST(PagesHtml, PartiesJouees) {
  std::vector<EntreePartie> liste(4);
  // The initialisers are positional: inserting or moving a field of EntreePartie would shift these
  // numbers, often without a compile error.
  liste[0] = {"", "ES", "01/05/2026 18:02:03", 20, 612, 700, 830, 1800, 60, 2000, 14, 60000, 500, true, 1};
  liste[1] = {
      "<b>Mon & jeu</b>", "", "02/05/2026 09:00:00", 22, 400, 800, 800, 3725, 66, 2200, 0, 44000, 0, true, 1};
  liste[2] = {"vieille", "A?", "", 18, 300, 500, 900, 600, 40, 1800, 4, 90000, 0, false, 2};
  liste[3] = {"abime", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false, 7};  // hand-edited: no turn, no type
  const std::string page = partiesHtml(liste, 0);
  EXPECT_NE(page.find("&lt;b&gt;Mon &amp; jeu&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(page.find("Moyenne des parties de type Standard"), std::string::npos);
  EXPECT_NE(page.find("Moyenne des parties de type <FONT COLOR=\"#00FF00\">Joker</FONT>"), std::string::npos);
  // The 1800 seconds of the first game, shown as minutes and seconds.
  EXPECT_NE(page.find("<td align=\"center\">30:00</td>"), std::string::npos);
  comparerAuGolden(page, "Parties.html");

  // Marks out of 20: half the top is 10 out of 20.
  const std::vector<EntreePartie> moitie{{"m", "", "", 10, 100, 100, 200, 0, 10, 100, 0, 1000, 0, true, 1}};
  EXPECT_NE(partiesHtml(moitie, 1).find(">10,0/20</font>"), std::string::npos);
  EXPECT_NE(partiesHtml(moitie, 0).find(">50,0%</font>"), std::string::npos);
  // A list of a single game has no average row.
  EXPECT_EQ(partiesHtml(moitie, 0).find("Moyenne des parties"), std::string::npos);
}

TEST(PagesHtml, Records) {
  commun::test::DossierTemporaire dossier("records");
  commun::HorlogeFixe horloge;
  // A fixed date keeps the page the same from one run to the next, as the stored copy requires.
  horloge.date = commun::DateHeure{2026, 5, 1, 18, 2, 3, 0};
  TRecords records(dossier / "Korventil.ini", horloge);
  records.Verifier({1, "<moi>", 3}, GroupePrp, PorteeTour, SensMax, MesureScore, 4, 87,
                   "avec <B>ZOO</B> en H8");
  records.Verifier({2, "joker", 4}, GroupeTop, PorteePrt, SensMax, MesureScore, 0, 900,
                   "soit 45,0 pts par tour");
  records.Verifier({1, "", 5}, GroupeGen, PorteeTour, SensMin, MesureNivDiff, 2, 340,
                   "(20,00% des sol. >= 50% Top)");
  const std::string page = recordsHtml(records, Edition::francaise(), 0);
  // A game's name is escaped, so its angle brackets show as text.
  EXPECT_NE(page.find("&lt;moi&gt;&nbsp;: Tour 4<br>"), std::string::npos);
  EXPECT_NE(page.find("<i>Aucun record</i>"), std::string::npos);
  EXPECT_NE(page.find("<i>-</i>"), std::string::npos);
  comparerAuGolden(page, "Records.html");

  EXPECT_TRUE(GenererRecordsHtml(records, Edition::francaise(), dossier.chemin(), 0));
  EXPECT_TRUE(std::filesystem::exists(dossier / "Records.html"));
}

TEST(LigneRecord, TexteDuNouveauRecord) {
  struct Cas {
    uint8_t groupe, portee, sens, mesure;
    int32_t valeur;
    const char* lib;
    const char* ligne;
  };
  // The stored value is scaled by measure: scores and bonuses are shown as they are, the others
  // are divided by 100 (1200 gives 12, 340 gives 3,40). Bold tags are removed from the remark but
  // <i> is kept, an empty remark adds no brackets, and group 0 adds no label.
  for (const Cas& c : {
           Cas{1, 0, 1, 0, 87, "avec <B>ZOO</B> en H8",
               "Score tour (Proposition) : 87 points (avec ZOO en H8)"},
           Cas{2, 1, 1, 0, 830, "<i>x</i>", "Score partie (Top) : 830 points (<i>x</i>)"},
           Cas{1, 1, 1, 1, 2, "sur 3", "Nb Bonus 50 (Proposition) : 2 (sur 3)"},
           Cas{0, 0, 0, 5, 1200, "", "Nb solutions tour min : 12 solution(s)"},
           Cas{0, 1, 1, 3, 340, "(20,00% des sol.)", "Niv.de diff. partie max : 3,40/10 (20,00% des sol.)"},
           Cas{1, 1, 1, 7, 7373, "612 pts sur un top de 830",
               "Rapport Score/Top : 73,73% (612 pts sur un top de 830)"},
           Cas{1, 0, 1, 4, 250, "2ème sur 5", "Rapport Nb Sol./Rang tour : 2,50 (2ème sur 5)"},
       }) {
    TRecord r(c.groupe, c.portee, c.sens, c.mesure, 1);
    r.Val = c.valeur;
    r.Lib = c.lib;
    EXPECT_EQ(ligneNouveauRecord(r, Edition::francaise(), 0), c.ligne);
  }
}

}  // namespace
}  // namespace korventil
