// The one-line text form of a position: written back as read, the tiles, jokers, rack and turn it sets
// up, and the lines it refuses without touching the game.
#include <gtest/gtest.h>

#include "partie_essai.h"

using namespace korventil;
using essai::PartieEssai;

namespace {

constexpr const char* VIDE = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";

std::string avecLigneH(const std::string& ligneH, const std::string& suite) {
  return "15/15/15/15/15/15/15/" + ligneH + "/15/15/15/15/15/15/15 " + suite;
}

}  // namespace

TEST(PartieTexte, SeRelitALIdentique) {
  for (const std::string& texte : std::vector<std::string>{
           std::string(VIDE) + " - 1", std::string(VIDE) + " ESA?INT 1", avecLigneH("3ARBrE7", "?Z 4"),
           avecLigneH("ARBREARBRETASSE", "AE 12"), "A14/14B/15/15/15/15/15/7?7/15/15/15/15/15/15/O14 Q 3"}) {
    PartieEssai p;
    const commun::Resultat resultat = p.partie.chargerTexte(texte);
    ASSERT_TRUE(resultat) << texte << " : " << resultat.erreur();
    EXPECT_EQ(p.partie.texte(), texte);
    // Read again on a second game: the same position.
    PartieEssai autre;
    ASSERT_TRUE(autre.partie.chargerTexte(p.partie.texte()));
    EXPECT_EQ(autre.partie.texte(), texte);
  }
}

TEST(PartieTexte, PlateauChevaletTourEtSac) {
  PartieEssai p;
  ASSERT_TRUE(p.partie.chargerTexte(avecLigneH("3ARBrE7", "E?Z 4")));
  TPartie& partie = p.partie;
  EXPECT_EQ(partie.Tour, 4);
  EXPECT_EQ(partie.LettreCase(3, 7), "A");
  EXPECT_EQ(partie.Plateau[2][7], CASE_VIDE);
  // The lower-case r is a joker standing for R; the rack's joker has no letter.
  const uint8_t jokerPose = partie.Plateau[6][7];
  ASSERT_TRUE(partie.estJoker(jokerPose));
  EXPECT_EQ(partie.caractereJeton(jokerPose), 'R');
  EXPECT_EQ(partie.LettresJokers[partie.Chevalet[2]], CODE_JOKER);
  EXPECT_TRUE(partie.estJoker(partie.Chevalet[2]));
  EXPECT_EQ(partie.Chevalet[4], 0);
  EXPECT_EQ(partie.TexteTirage[4], "E Z    ");
  // Board and rack tiles come first in the bag, the draw goes on after them.
  EXPECT_EQ(partie.ProchainJeton, 9);
  SelectionJetons selection{};
  EXPECT_TRUE(partie.VerifierSac(selection));
}

TEST(PartieTexte, LignesRefuseesSansToucherLaPartie) {
  const std::string valable = avecLigneH("3ARBRE7", "ESA 2");
  for (const std::string& texte : std::vector<std::string>{
           std::string(VIDE),                        // no rack nor turn
           std::string(VIDE) + " ESA 2 3",           // a field too many
           "15/15/15 ESA 1",                         // too few rows
           avecLigneH("3ARBRE6", "ESA 1"),           // 14 columns
           avecLigneH("3ARBRE8", "ESA 1"),           // 16 columns
           avecLigneH("ARBRE0ARBREARBRE", "ESA 1"),  // a run of no square
           avecLigneH("3AR#RE7", "ESA 1"),           // not a letter
           avecLigneH("3ARBRE7", "ESAINTRE 1"),      // eight tiles on the rack
           avecLigneH("3ARBRE7", "??? 1"),           // three jokers
           avecLigneH("15", "KKW 1"),                // one K in the bag
           std::string(VIDE) + " ESA 0",             // turn out of range
           std::string(VIDE) + " ESA 1x",            // turn not a number
       }) {
    PartieEssai p;
    ASSERT_TRUE(p.partie.chargerTexte(valable));
    const commun::Resultat resultat = p.partie.chargerTexte(texte);
    EXPECT_FALSE(resultat) << texte;
    EXPECT_NE(resultat.erreur().find("Position illisible"), std::string::npos) << texte;
    EXPECT_EQ(p.partie.texte(), valable) << texte;
  }
}
