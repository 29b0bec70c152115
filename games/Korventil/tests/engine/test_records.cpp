// Records: keys, comparison rules, storage, pop-up choice, value texts; the placement-quality rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fichier_ini.h"
#include "engine/partie/partie.h"
#include "engine/partie/qualite.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/listesolutions.h"
#include "engine/recherche/statistiques_tour.h"
#include "engine/records/records.h"
#include "test/dossier_temporaire.h"

using namespace korventil;

namespace {

// Test double that keeps one "key=value" string per call, so a test can count the pop-ups asked
// for without any window.
struct Afficheur : AfficheurRecords {
  std::vector<std::string> montres;
  void AjouterRecord(const TRecord& r) override {
    montres.push_back(r.cle("") + "=" + std::to_string(r.Val));
  }
};

// Gives each test an empty folder, a clock that moves only when told to, and one game of each
// type. The path is built from the folder, so dossier has to stay declared before chemin.
struct FichierRecords : ::testing::Test {
  commun::test::DossierTemporaire dossier;
  std::filesystem::path chemin = dossier / "Korventil.ini";
  commun::HorlogeFixe horloge;
  PartieRecord standard{1, "partie1", 7};
  PartieRecord joker{2, "partie2", 8};
  // Single-digit day, month, hour, minute and second make the zero padding of the stored date
  // visible: 05/03/2008 09:04:07.
  void SetUp() override { horloge.date = {2008, 3, 5, 9, 4, 7, 0}; }
};

}  // namespace

TEST_F(FichierRecords, NomsDesCles) {
  TRecords records(chemin, horloge);
  // A key is group, scope, direction and measure, then "Joker" for type 2 only, then the suffix of
  // the field. These strings are also the names in the ini file, so changing one loses the records
  // already saved under it.
  EXPECT_EQ(records.record(GroupeGen, PorteeTour, SensMin, MesureNbSol, 1).cle("Num"), "GenTourMinNbSolNum");
  EXPECT_EQ(records.record(GroupePrp, PorteePrt, SensMax, MesureScore, 2).cle("DtHr"),
            "PrpPrtMaxScoreJokerDtHr");
  EXPECT_EQ(records.record(GroupeTop, PorteeTour, SensMax, MesureTailleMot, 1).cle("Val"),
            "TopTourMaxTailleMotVal");
  EXPECT_EQ(records.record(GroupePrp, PorteePrt, SensMax, MesureScore, 2).cle("Val"),
            "PrpPrtMaxScoreJokerVal");
  // Counts over every combination for type 1 alone. The totals differ, 44 valid against 30
  // existing, so at least 14 combinations are valid without existing and the two tests cannot
  // replace each other.
  int existants = 0, valides = 0;
  for (uint8_t g = 0; g < 3; ++g)
    for (uint8_t p = 0; p < 2; ++p)
      for (uint8_t s = 0; s < 2; ++s)
        for (uint8_t m = 0; m < NOMBRE_MESURES; ++m) {
          existants += records.record(g, p, s, m, 1).existe();
          valides += records.record(g, p, s, m, 1).EstValide();
        }
  EXPECT_EQ(existants, 30);
  EXPECT_EQ(valides, 44);
}

TEST_F(FichierRecords, StrictementMeilleurSeulement) {
  TRecords records(chemin, horloge);
  // Maximum at 0: 0 does not beat it, 1 does, equality never does.
  EXPECT_FALSE(records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 3, 0, ""));
  // This accepted call also prepares the next one: it stores 100, so the same 100 offered on turn
  // 4 is a tie and the first holder stays.
  EXPECT_TRUE(records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 3, 100, ""));
  EXPECT_FALSE(records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 4, 100, ""));
  // minimum at the largest int32: any smaller value beats it; a rating of 0 never beats a minimum rating.
  EXPECT_TRUE(records.Verifier(standard, GroupeGen, PorteeTour, SensMin, MesureNbSol, 3, 2147483646, ""));
  // The zero is offered while this minimum is still untouched, so only the rule on zero ratings
  // can refuse it; the 5 that follows is accepted.
  EXPECT_FALSE(records.Verifier(standard, GroupeGen, PorteeTour, SensMin, MesureNivDiff, 3, 0, "x"));
  EXPECT_TRUE(records.Verifier(standard, GroupeGen, PorteeTour, SensMin, MesureNivDiff, 3, 5, "x"));
  // Categories that do not exist are never tested; nor is a game of no type.
  EXPECT_FALSE(records.Verifier(standard, GroupeGen, PorteeTour, SensMin, MesureScore, 3, 5, ""));
  // 500 would beat the 100 stored above, so the refusal can only come from the game type 0.
  EXPECT_FALSE(
      records.Verifier(PartieRecord{0, "", 1}, GroupeGen, PorteeTour, SensMax, MesureNbSol, 3, 500, ""));
}

TEST_F(FichierRecords, EnregistreAussitotEtRelit) {
  {
    // The inner scope ends this object before the file is read. The test calls no save of its own,
    // so an accepted record has to reach the disk without one.
    TRecords records(chemin, horloge);
    ASSERT_TRUE(records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 3, 4200, "texte"));
  }
  commun::FichierIni ini(chemin);
  EXPECT_EQ(ini.lireEntier("Records", "GenTourMaxNbSolVal", 0), 4200);
  EXPECT_EQ(ini.lireChaine("Records", "GenTourMaxNbSolNom"), "partie1");
  EXPECT_EQ(ini.lireChaine("Records", "GenTourMaxNbSolDtHr"), "05/03/2008 09:04:07");
  EXPECT_EQ(ini.lireEntier("Records", "GenTourMaxNbSolTour", 0), 3);
  // A second object on the same path must rebuild the record from the file alone, including the
  // number 7 and the label.
  TRecords relus(chemin, horloge);
  const TRecord& r = relus.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1);
  EXPECT_EQ(r.Val, 4200);
  EXPECT_EQ(r.Num, 7);
  EXPECT_EQ(r.Lib, "texte");
  EXPECT_FALSE(r.EstVide());
  // The record was set by a type 1 game, so the slot of type 2 for the same category stays empty.
  EXPECT_TRUE(relus.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 2).EstVide());

  // Resetting has to clear both the copy in memory and the section on disk, which is why the file
  // is opened afresh for the last check.
  ASSERT_TRUE(relus.Reinitialiser());
  EXPECT_TRUE(relus.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1).EstVide());
  EXPECT_FALSE(commun::FichierIni(chemin).sectionExiste("Records"));
}

TEST_F(FichierRecords, PopUpSeulementPourLeMeilleurDesDeuxTypes) {
  TRecords records(chemin, horloge);
  Afficheur afficheur;
  records.definirAfficheur(&afficheur);
  // Nothing is stored yet, so 900 is the best of both types and is shown.
  records.Verifier(joker, GroupeGen, PorteeTour, SensMax, MesureNbSol, 2, 900, "");
  ASSERT_EQ(afficheur.montres.size(), 1u);
  // Moves the clock one second on, so the next record does not carry the same time as the joker
  // one.
  horloge.date.seconde = 8;
  // A new standard record below the joker one is stored but not shown.
  EXPECT_TRUE(records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 2, 500, ""));
  EXPECT_EQ(afficheur.montres.size(), 1u);
  // A per-game record always shows.
  records.Verifier(standard, GroupePrp, PorteePrt, SensMax, MesureScore, 0, 500, "");
  EXPECT_EQ(afficheur.montres.size(), 2u);
  // Silently stored when new records are not shown.
  records.AfficherNouveaux = false;
  // 5000 beats both the standard 500 and the joker 900, so it would be shown if the flag were
  // still set. The return value stays true: the flag silences the display, not the storage.
  EXPECT_TRUE(records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 2, 5000, ""));
  EXPECT_EQ(afficheur.montres.size(), 2u);
  // The joker minimum rating of 0 never wins the comparison of the two types.
  records.record(GroupeGen, PorteeTour, SensMin, MesureNivDiff, 2).Val = 0;
  // Values are written straight into the records, bypassing Verifier, which refuses a zero here. A
  // plain minimum would pick 0 over 300; type 1 is returned because zero counts as no rating.
  records.record(GroupeGen, PorteeTour, SensMin, MesureNivDiff, 1).Val = 300;
  EXPECT_EQ(records.MeilleurDesTypes(GroupeGen, PorteeTour, SensMin, MesureNivDiff).TypePartie(), 1);
}

TEST_F(FichierRecords, ReenregistrerDonneLeNouveauNom) {
  TRecords records(chemin, horloge);
  records.Verifier(standard, GroupeGen, PorteeTour, SensMax, MesureNbSol, 2, 900, "");
  // Both names in this test differ from the stored "partie1", so the name does not identify the
  // game. Number 0 matches no record, while type 1 with number 7 does.
  EXPECT_FALSE(records.ReenregistrerPartie(PartieRecord{1, "x", 0}));
  horloge.date.minute = 30;
  EXPECT_TRUE(records.ReenregistrerPartie(PartieRecord{1, "renommee", 7}));
  const TRecord& r = records.record(GroupeGen, PorteeTour, SensMax, MesureNbSol, 1);
  EXPECT_EQ(r.Nom, "renommee");
  // Saving again renews the name and the date, here 09:04 to 09:30, but leaves the value at 900.
  EXPECT_EQ(r.DtHr, "05/03/2008 09:30:07");
  EXPECT_EQ(r.Val, 900);
}

TEST(Record, TexteValeur) {
  struct Cas {
    uint8_t groupe, portee, sens, mesure;
    int32_t val;
    const char* texte;
  };
  // Several measures are held in hundredths: 12345 reads "123,45". Solution counts drop the
  // decimals, rounding for a whole game (12350 gives 124) but truncating for a turn (12399 gives
  // 123). Points, letters and solutions per second are plain integers.
  const Cas cas[] = {
      {GroupePrp, PorteeTour, SensMax, MesureScore, 87, "87 points"},
      {GroupeTop, PorteePrt, SensMax, MesureNbBonus, 3, "3"},
      {GroupePrp, PorteeTour, SensMax, MesureTailleMot, 9, "9 lettres"},
      {GroupePrp, PorteeTour, SensMax, MesureNbSolSurRg, 12345, "123,45"},
      {GroupeGen, PorteePrt, SensMax, MesureNbSol, 12350, "124 solutions"},
      {GroupeGen, PorteeTour, SensMax, MesureNbSol, 12399, "123 solutions"},
      {GroupeGen, PorteeTour, SensMin, MesureNbSol, 100, "1 solution(s)"},
      {GroupeGen, PorteePrt, SensMax, MesureNbSolBonus, 150, "1,50 bonus"},
      {GroupeGen, PorteeTour, SensMax, MesureNbSolBonus, 300, "3 bonus"},
      {GroupePrp, PorteePrt, SensMax, MesureRptScTop, 8512, "85,12%"},
      {GroupePrp, PorteePrt, SensMax, MesureNbTopsTrv, 2500, "25,00 %"},
      {GroupeGen, PorteeTour, SensMax, MesureTpsCalcSol, 12, "0,12 secondes"},
      {GroupeGen, PorteeTour, SensMin, MesureTpsCalcSol, 12, "0,12 seconde(s)"},
      {GroupeGen, PorteeTour, SensMax, MesureNbSolParSec, 40000, "40000 solutions"},
  };
  for (const Cas& c : cas) {
    TRecord r(c.groupe, c.portee, c.sens, c.mesure, 1);
    r.Val = c.val;
    // The measure is cast to int because a uint8_t would be streamed as a character in the failure
    // message.
    EXPECT_EQ(r.TexteValeur(Edition::francaise(), false), c.texte) << int(c.mesure);
  }
  TRecord note(GroupeGen, PorteeTour, SensMax, MesureNivDiff, 1);
  note.Val = 339;
  note.Lib = "(20,00% des sol. >= 50% Top)";
  EXPECT_EQ(note.TexteValeur(Edition::francaise(), false), "3,39/10 (20,00% des sol. >= 50% Top)");
  const std::string html = note.TexteValeur(Edition::francaise(), true);
  // rfind with start 0 can match only at position 0, so this is a "starts with" check. The folder
  // of the image that follows is left out of both checks.
  EXPECT_EQ(html.rfind("3,39/10</b>&nbsp;<img src=\"file:///", 0), 0u) << html;
  // The rating 339 selects picture 3. The label is escaped, and the bold closed before the picture
  // is reopened at the end, so the caller is expected to supply the outer pair of tags.
  EXPECT_NE(html.find("/html/3.bmp\" width=55 height=13 alt=\"3/10\"><br>(20,00% des sol. &gt;= 50% Top)<b>"),
            std::string::npos)
      << html;
  // The word of a length is the edition's: an edition with two-letter tiles counts tiles.
  Edition jetons = Edition::francaise();
  jetons.texteTailleMot = "%d jetons";
  TRecord taille(GroupePrp, PorteeTour, SensMax, MesureTailleMot, 1);
  taille.Val = 9;
  EXPECT_EQ(taille.TexteValeur(jetons, false), "9 jetons");
  TRecord rapport(GroupePrp, PorteePrt, SensMax, MesureRptScTop, 1);
  rapport.Val = 8512;
  // The last argument selects marks out of 20: 85.12% of 20 is 17.024, shown as 17,02.
  EXPECT_EQ(rapport.TexteValeur(Edition::francaise(), false, 1), "17,02/20");
  rapport.Lib = "a<b>c</b>d";
  EXPECT_EQ(rapport.LibSansBalises(), "acd");
}

// ---- Placement quality

TEST(QualitePose, ReglesDuTypeEtDuPourcentage) {
  TQualitePose q;
  EXPECT_EQ(q.TypeQualite(), 0);
  EXPECT_EQ(q.PourcentageQualite(), 100);
  EXPECT_FALSE(q.pourcentageLibre());
  // Changing the type also resets the percentage, to 50 for type 1 and 90 for type 2, so callers
  // set the type first and the percentage second.
  q.DefinirTypeQualite(1);
  EXPECT_EQ(q.PourcentageQualite(), 50);
  EXPECT_EQ(q.minimum(), 10);
  // A percentage under the minimum of the type is raised to it: 5 becomes 10.
  q.DefinirPourcentageQualite(5);
  EXPECT_EQ(q.PourcentageQualite(), 10);
  q.DefinirPourcentageQualite(100);  // a ratio of 100% is the top
  EXPECT_EQ(q.TypeQualite(), 0);
  EXPECT_EQ(q.PourcentageQualite(), 100);
  q.DefinirTypeQualite(2);
  EXPECT_EQ(q.PourcentageQualite(), 90);
  EXPECT_EQ(q.minimum(), 50);
  // Unlike type 1, type 2 keeps its type at 100%, where it means the first entry of the list.
  q.DefinirPourcentageQualite(100);
  EXPECT_EQ(q.TypeQualite(), 2);
}

TEST(QualitePose, LectureDesReglages) {
  struct Cas {
    const char* contenu;
    int type, pourcentage;
  };
  // The section name is given in cp1252 bytes, \xE8 being the accented e. Low percentages rise to
  // the minimum of the type (30 and -4 become 50), while an unknown type 9 drops the percentage
  // too and yields the defaults.
  const Cas cas[] = {
      {"", 0, 100},
      {"[Param\xE8tres]\r\nTQP=1\r\nPQP=100\r\n", 0, 100},
      {"[Param\xE8tres]\r\nTQP=2\r\nPQP=30\r\n", 2, 50},
      {"[Param\xE8tres]\r\nTQP=1\r\nPQP=35\r\n", 1, 35},
      {"[Param\xE8tres]\r\nTQP=9\r\nPQP=35\r\n", 0, 100},
      {"[Param\xE8tres]\r\nTQP=2\r\nPQP=-4\r\n", 2, 50},
  };
  for (const Cas& c : cas) {
    commun::FichierIni ini;
    ini.depuisOctets(c.contenu);
    TQualitePose q;
    q.LireOptions(ini);
    EXPECT_EQ(q.TypeQualite(), c.type) << c.contenu;
    EXPECT_EQ(q.PourcentageQualite(), c.pourcentage) << c.contenu;
  }
  TQualitePose q;
  q.DefinirTypeQualite(1);
  q.DefinirPourcentageQualite(40);
  commun::FichierIni ini;
  q.EcrireOptions(ini);
  // The fallback -1 differs from the expected values, so a key that was not written fails the
  // test.
  EXPECT_EQ(ini.lireEntier("Paramètres", "TQP", -1), 1);
  EXPECT_EQ(ini.lireEntier("Paramètres", "PQP", -1), 40);
}

namespace {

// A sorted list of solutions with the given scores (one tile each, distinct words).
TListeSolutions listeDeScores(const std::vector<int>& scores) {
  TListeSolutions liste;
  int i = 0;
  for (int score : scores) {
    auto s = std::make_shared<TSolution>();
    s->Direction = DIRECTION_HORIZONTALE;
    s->Colonne = static_cast<uint8_t>(i % 15);
    s->Ligne = static_cast<uint8_t>(i / 15);
    // The index is advanced here, last, so position and word share it: entry 0 is M1000 in column
    // 0, row 0, and entry 16 is M1016 in column 1, row 1. The distinct word keeps entries of equal
    // score apart.
    std::string mot = "M" + std::to_string(1000 + i++);
    liste.ajouter(CleSolution(score, 1, 1, "H8", mot), s);
  }
  return liste;
}

}  // namespace

TEST(ChoixParQualite, SeuilsEtRangs) {
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea);
  partie.Tour = 1;
  // The ratio is taken from the top score of the current turn, so Tour and this cell must be set
  // before the call.
  partie.ScoreTop[1] = 45;
  TQualitePose q;
  TListeSolutions retenues;

  // Ratio 10% of 45 is 4.5, taken to 4: the solutions of the lowest score of at least 4.
  const TListeSolutions liste = listeDeScores({45, 10, 5, 4, 4, 3});
  q.DefinirTypeQualite(1);
  q.DefinirPourcentageQualite(10);
  choisirParQualite(partie, liste, retenues, q);
  // Both solutions at 4 are kept, and TopTour takes the retained score, not the 45 of the turn.
  // M1003 is the first of the two, at index 3.
  EXPECT_EQ(retenues.nombre(), 2);
  EXPECT_EQ(partie.TopTour, 4);
  EXPECT_EQ(retenues.texte(0).substr(0, 5), "M1003");

  // Ratio 99%: only the top (45 reaches 44.55 -> 45).
  retenues.vider();
  // The next score below 45 is 10, far under the threshold, so a single entry remains.
  q.DefinirPourcentageQualite(99);
  choisirParQualite(partie, liste, retenues, q);
  ASSERT_EQ(retenues.nombre(), 1);
  EXPECT_EQ(partie.TopTour, 45);

  // Rank: 37 solutions at 50% give entry 18; 100% the first; none, nothing.
  std::vector<int> scores;
  // Scores 100 down to 64 make 37 entries, and entry k scores 100 - k, so TopTour reveals which
  // rank was chosen: entry 18 gives 82.
  for (int s = 100; s > 63; --s) scores.push_back(s);
  const TListeSolutions trente7 = listeDeScores(scores);
  q.DefinirTypeQualite(2);
  q.DefinirPourcentageQualite(50);
  retenues.vider();
  choisirParQualite(partie, trente7, retenues, q);
  ASSERT_EQ(retenues.nombre(), 1);
  EXPECT_EQ(partie.TopTour, 100 - 18);
  q.DefinirPourcentageQualite(100);
  retenues.vider();
  choisirParQualite(partie, trente7, retenues, q);
  EXPECT_EQ(partie.TopTour, 100);
  retenues.vider();
  choisirParQualite(partie, TListeSolutions{}, retenues, q);
  EXPECT_TRUE(retenues.vide());
  EXPECT_EQ(retenues.nombre(), 0);
  // The retained entry shares the solution of the sorted list.
  retenues.vider();
  choisirParQualite(partie, trente7, retenues, q);
  // Comparing addresses shows that the solution is shared, not copied: a change made through one
  // list is seen in the other.
  EXPECT_EQ(&retenues.Solution(0), &trente7.Solution(0));
  // The text takes A1 from column 0 and row 0 of the solution, not the "H8" given in the key.
  EXPECT_EQ(retenues.texte(0), "M1000 : Horizontalement en A1");
}

TEST(StatistiquesTour, RangMoyenEtCumuls) {
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea);
  TListeSolutions retenues;
  const TListeSolutions liste = listeDeScores({20, 12, 10, 9, 3});
  partie.Tour = 1;
  // Set by hand to 10 although the list holds five entries; the difficulty expected below, 3 x 20
  // / 10 = 6, shows that the count comes from this array.
  partie.NbSolutions[1] = 10;
  partie.Rang[1] = 3;
  partie.ScoreTop[1] = 20;
  partie.ScorePropose[1] = 12;
  terminerRecherche(partie, liste, retenues, TQualitePose{}, nullptr, 0.25);
  EXPECT_EQ(partie.RangMoyen[1], 3);
  EXPECT_EQ(partie.SolutionsDemiTop[1], 3);  // 20, 12 and 10 reach (20 + 1) div 2
  EXPECT_DOUBLE_EQ(partie.CumulDifficulte[1], 3.0 * 20 / 10);
  EXPECT_DOUBLE_EQ(partie.CumulRecherche[1], 0.25);
  EXPECT_EQ(partie.CumulPropose[1], 12);
  // The second turn builds on the totals left by the first, so the turns must be finished in
  // order.
  partie.Tour = 2;
  partie.NbSolutions[2] = 20;
  partie.Rang[2] = 1;
  partie.ScoreTop[2] = 20;
  terminerRecherche(partie, liste, retenues, TQualitePose{}, nullptr, 0.5);
  EXPECT_EQ(partie.CumulSolutions[2], 30);
  // With integer divisions this is (9 + 1) div 2 = 5. On turn 1 the same weighting gave 3 x 10 div
  // 10 = 3.
  EXPECT_EQ(partie.RangMoyen[2], 5);  // (1 x 3 x 30 div 10 + 1 x 30 div 20) div 2
  EXPECT_EQ(partie.SolutionsMax, 20);
  EXPECT_DOUBLE_EQ(partie.CumulRecherche[2], 0.75);
}
