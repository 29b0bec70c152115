// The 15-letter challenge: the list's order, the better and harder rules, the entries stored in the
// settings, and the page against its golden file, entries of an older list included.
#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "core/texte.h"
#include "engine/dico/dico.h"
#include "engine/outils/defi15.h"
#include "engine/partie/partie.h"
#include "golden_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

// Values: Z x15 = 150 (past two digits), then two words of 45 in word order, then the rest.
const TDico& liste() {
  static const TDico dico =
      TDico::depuisMots({"AAAAAAAAAAAAAAA", "CCCCCCCCCCCCCCB", "BBBBBBBBBBBBBBB", "ZZZZZZZZZZZZZZZ",
                         "ANTICONSTITUTIO", "EXTRAORDINAIRES", "COURT"});
  return dico;
}

const TDefi15Lettres& defi() {
  static const TDefi15Lettres d(liste(), Edition::francaise());
  return d;
}

TEST(Defi15, ListeParValeurPuisMot) {
  ASSERT_EQ(defi().nombreMots(), 6);
  const char* ordre[] = {"ZZZZZZZZZZZZZZZ", "BBBBBBBBBBBBBBB", "CCCCCCCCCCCCCCB",
                         "EXTRAORDINAIRES", "ANTICONSTITUTIO", "AAAAAAAAAAAAAAA"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(defi().Mot(k + 1), ordre[k]) << k;
  EXPECT_EQ(defi().PointsMot("ZZZZZZZZZZZZZZZ"), 150);
  EXPECT_EQ(defi().PointsMot("CCCCCCCCCCCCCCB"), 45);
  EXPECT_EQ(defi().RangMot("AAAAAAAAAAAAAAA"), 6);
  EXPECT_EQ(defi().RangMot("COURT"), 0);
  EXPECT_EQ(defi().Mot(0), "");
  EXPECT_EQ(defi().Mot(7), "");
  EXPECT_NE(defi().texteListe().find("    1  ZZZZZZZZZZZZZZZ  150 points\r\n"), std::string::npos);
}

TEST(Defi15, MeilleurEtPlusDifficile) {
  const struct {
    PerformanceDefi nouvelle, stockee;
    bool meilleure;      // stored in place of the old one
    bool plusDifficile;  // the harder challenge
  } cas[] = {
      {{23, 5, 80, 300}, {25, 5, 80, 300}, true, false},   // fewer tiles
      {{27, 1, 200, 900}, {25, 5, 80, 300}, false, true},  // more tiles, whatever the rest
      {{25, 4, 10, 10}, {25, 5, 80, 300}, true, false},    // equal tiles, fewer turns
      {{25, 5, 81, 0}, {25, 5, 80, 300}, true, false},     // then a higher score
      {{25, 5, 79, 999}, {25, 5, 80, 300}, false, true},   // a lower score is harder
      {{25, 5, 80, 301}, {25, 5, 80, 300}, true, false},   // then a higher total
      {{25, 5, 80, 299}, {25, 5, 80, 300}, false, true},
      {{25, 5, 80, 300}, {25, 5, 80, 300}, false, false},  // a tie changes nothing
  };
  for (const auto& c : cas) {
    EXPECT_EQ(meilleurePerformance(c.nouvelle, c.stockee), c.meilleure)
        << c.nouvelle.jetons << " " << c.nouvelle.coups;
    EXPECT_EQ(defiPlusDifficile(c.nouvelle, c.stockee), c.plusDifficile)
        << c.nouvelle.jetons << " " << c.nouvelle.coups;
  }
  // The hardest: most tiles; between equal tiles, more turns; an equal one keeps the earlier entry.
  std::vector<EntreeDefi> defis(4);
  defis[0].mot = "A", defis[0].performance = {20, 3, 50, 100};
  defis[1].mot = "B", defis[1].performance = {30, 2, 50, 100};
  defis[2].mot = "C", defis[2].performance = {30, 4, 50, 100};
  defis[3].mot = "D", defis[3].performance = {30, 4, 50, 100};
  EXPECT_EQ(TDefi15Lettres::MeilleurDefi(defis), "C");
  EXPECT_EQ(TDefi15Lettres::MeilleurDefi({}), "");
}

// A game whose last turn laid `mot` with `autres` tiles besides its 15 on the board.
struct PoseDuMot {
  PoseDuMot(const std::string& mot, int autres, int tour, int score, int cumulAvant)
      : partie(Edition::francaise(), alea) {
    int n = 15 + autres;
    for (auto& colonne : partie.Plateau)
      for (uint8_t& jeton : colonne)
        if (n > 0) jeton = static_cast<uint8_t>(n--);
    partie.Tour = static_cast<uint8_t>(tour + 1);
    partie.MotSolution[static_cast<size_t>(tour)] = mot;
    partie.ScoreJoue[static_cast<size_t>(tour)] = score;
    partie.CumulJoue[static_cast<size_t>(tour - 1)] = cumulAvant;
  }
  commun::AleatoireScripte alea;
  TPartie partie;
};

TEST(Defi15, VerificationEtEnregistrement) {
  commun::test::DossierTemporaire dossier("defi");
  const auto ini = dossier / "Korventil.ini";
  const auto page = dossier / FICHIER_DEFIS;
  commun::HorlogeFixe horloge;
  horloge.date = commun::DateHeure{2026, 3, 5, 9, 4, 7, 0};

  // First time the word is met: a new entry, its message, and the page.
  PoseDuMot premiere("bbbbbbbbbbbbbbb", 25, 9, 120, 400);
  premiere.partie.NomPartie = "ma partie";
  auto v = defi().VerifierDefi(premiere.partie, ini, page, horloge);
  ASSERT_TRUE(v.enregistre);
  EXPECT_TRUE(v.nouveau);
  ASSERT_TRUE(v.ecriture) << v.ecriture.erreur();
  EXPECT_EQ(
      v.message,
      "Nouveau défi (n°2 avec le mot BBBBBBBBBBBBBBB à 45 points) :\r\ren 25+15 jetons et 8+1 coups donnant "
      "120 points et un cumul de 400+120=520 points.");
  {
    const commun::FichierIni lu(ini);
    EXPECT_EQ(lu.lireEntier(SECTION_DEFIS, "ND", 0), 1);
    EXPECT_EQ(lu.lireChaine(SECTION_DEFIS, "M1"), "BBBBBBBBBBBBBBB");
    EXPECT_EQ(lu.lireEntier(SECTION_DEFIS, "NM1", 0), 2);
    EXPECT_EQ(lu.lireEntier(SECTION_DEFIS, "VD1", 0), 7);
    EXPECT_EQ(lu.lireChaine(SECTION_DEFIS, "NP1"), "ma partie");
    EXPECT_EQ(lu.lireChaine(SECTION_DEFIS, "DH1"), "05/03/2026 09:04:07");
  }
  EXPECT_TRUE(std::filesystem::exists(page));

  // Worse (27 other tiles) and equal: nothing stored.
  EXPECT_FALSE(
      defi().VerifierDefi(PoseDuMot("BBBBBBBBBBBBBBB", 27, 5, 300, 0).partie, ini, page, horloge).enregistre);
  EXPECT_FALSE(defi()
                   .VerifierDefi(PoseDuMot("BBBBBBBBBBBBBBB", 25, 9, 120, 400).partie, ini, page, horloge)
                   .enregistre);

  // Better (23 other tiles), from a game never saved: the same entry, overwritten, without a name.
  v = defi().VerifierDefi(PoseDuMot("BBBBBBBBBBBBBBB", 23, 12, 90, 700).partie, ini, page, horloge);
  ASSERT_TRUE(v.enregistre);
  EXPECT_FALSE(v.nouveau);
  EXPECT_EQ(v.message.rfind("Défi amélioré (n°2", 0), 0u);
  {
    const commun::FichierIni lu(ini);
    EXPECT_EQ(lu.lireEntier(SECTION_DEFIS, "ND", 0), 1);
    EXPECT_EQ(lu.lireEntier(SECTION_DEFIS, "NJPHM1", 0), 23);
    EXPECT_FALSE(lu.valeurExiste(SECTION_DEFIS, "NP1"));
  }
  // A word of another length or out of the list is no challenge.
  EXPECT_FALSE(defi().VerifierDefi(PoseDuMot("COURT", 3, 2, 10, 0).partie, ini, page, horloge).enregistre);
}

TEST(Defi15, PageDesDefisReleves) {
  commun::FichierIni ini;
  const auto entree = [&ini](int n, int edition, const char* mot, int place, PerformanceDefi p,
                             const char* nom, const char* date) {
    EntreeDefi e;
    e.numero = n;
    e.edition = edition;
    e.mot = mot;
    e.place = place;
    e.performance = p;
    e.nomPartie = nom;
    e.dateHeure = date;
    ecrireDefi(ini, e);
  };
  // Stored under an older list: AAAA... was 4th there, it is last now, and faces its own word.
  entree(1, 7, "AAAAAAAAAAAAAAA", 4, {30, 6, 98, 812}, "vieille <liste> & co", "01/02/2020 10:00:00");
  entree(2, 7, "ZZZZZZZZZZZZZZZ", 1, {12, 3, 300, 150}, "", "02/02/2020 11:00:00");
  entree(3, 7, "CCCCCCCCCCCCCCB", 3, {18, 4, 150, 380}, "", "");
  entree(4, 7, "MOTQUIAQUITTELA", 2, {40, 9, 10, 10}, "", "");   // left the list: not shown (still hardest)
  entree(5, 6, "EXTRAORDINAIRES", 5, {35, 8, 80, 700}, "", "");  // another edition: not shown
  ini.ecrireEntier(SECTION_DEFIS, "ND", 5);
  const std::vector<EntreeDefi> defis = lireDefis(ini);
  ASSERT_EQ(defis.size(), 5u);
  std::string page = commun::utf8VersLatin1(defi().pageHtml(defis));
  EXPECT_EQ(page.find("vieille <"), std::string::npos);
  EXPECT_NE(page.find("<TT>vieille &lt;liste&gt; &amp; co</TT>"), std::string::npos);

  // Those two take part in the choice of the hardest, which no row then shows in bold; without them the
  // hardest one listed is.
  EXPECT_EQ(page.find("<b>"), page.find("<b>gras</b>"));
  std::vector<EntreeDefi> restants(defis.begin(), defis.begin() + 3);
  const std::string gras = defi().pageHtml(restants);
  EXPECT_NE(gras.find("<tr><td align=\"right\"><b>6</b></td><td><b><TT>AAAAAAAAAAAAAAA</TT></b></td>"),
            std::string::npos);

  const auto golden =
      std::filesystem::path(DOSSIER_SOURCES_TEST) / "tests" / "engine" / "outils" / FICHIER_DEFIS;
  essai_golden::comparer(page, golden);
}

// A damaged count reads no further than the section's keys; texts lose what would not read back the same
// (control characters, blanks at the ends, quotes around them).
TEST(Defi15, SectionAbimee) {
  commun::FichierIni ini;
  ini.depuisOctets("[DefiM15L]\r\nND=2000000000\r\nM1=ZZZZZZZZZZZZZZZ\r\n");
  EXPECT_EQ(lireDefis(ini).size(), 2u);
  ini.depuisOctets("[DefiM15L]\r\nND=-4\r\n");
  EXPECT_TRUE(lireDefis(ini).empty());
  ini.depuisOctets(std::string("[DefiM15L]\r\nND=1\r\nM1=\"\"ZZZ\"\"\r\nNP1=\" a\x01") + '\0' + "b \"\r\n");
  const std::vector<EntreeDefi> defis = lireDefis(ini);
  ASSERT_EQ(defis.size(), 1u);
  EXPECT_EQ(defis[0].mot, "ZZZ");
  EXPECT_EQ(defis[0].nomPartie, "ab");
}

}  // namespace
}  // namespace korventil
