// The one-line text form of a position: written back as read, the tiles, jokers, rack and turn it sets
// up, and the lines it refuses without touching the game.
#include <gtest/gtest.h>

#include "core/aleatoire.h"
#include "core/texte.h"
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
           avecLigneH("3AR\xE9RE7", "ESA 1"),        // a byte outside the letters, quoted by its code
           std::string(VIDE) + " \xE9 1",            // the same on the rack
           std::string(VIDE) + " E\x01 1",           // a control byte
           avecLigneH("3ARBRE7", "ESAINTRE 1"),      // eight tiles on the rack
           avecLigneH("3ARBRE7", "??? 1"),           // three jokers
           avecLigneH("15", "KKW 1"),                // one K in the bag
           std::string(VIDE) + " ESA 0",             // turn out of range
           std::string(VIDE) + " ESA 1x",            // turn not a number
           // Runs so long that adding them to the column would overflow.
           "A2147483647B////////////// - 1",
           "A2147483647////////////// - 1",
           "2147483647A////////////// - 1",
           "7A2147483640A////////////// - 1",
           "99999999999999999999////////////// - 1",
       }) {
    PartieEssai p;
    ASSERT_TRUE(p.partie.chargerTexte(valable));
    const commun::Resultat resultat = p.partie.chargerTexte(texte);
    EXPECT_FALSE(resultat) << texte;
    EXPECT_NE(resultat.erreur().find("Position illisible"), std::string::npos) << texte;
    // The reason is shown as it stands, whatever bytes the line held.
    EXPECT_EQ(commun::encoderUtf8(commun::decoderUtf8(resultat.erreur())), resultat.erreur()) << texte;
    EXPECT_EQ(p.partie.texte(), valable) << texte;
  }
}

// Damaged lines of every kind (bytes changed, cut, repeated) are read or refused, never anything
// else: a refused line leaves the game as it was, a read one writes back a line that reads again.
TEST(PartieTexte, LignesAbimeesLuesOuRefusees) {
  const std::vector<std::string> graines = {std::string(VIDE) + " ESA?INT 1", avecLigneH("3ARBrE7", "E?Z 4"),
                                            "A14/14B/15/15/15/15/15/7?7/15/15/15/15/15/15/O14 Q 3"};
  const std::string alphabet = "0123456789/ ?-AZaz#\x01\xE9\xFF";
  commun::AleatoireDefaut alea(2026);
  PartieEssai p;
  for (int essai = 0; essai < 3000; ++essai) {
    std::string ligne = graines[static_cast<size_t>(essai) % graines.size()];
    for (int n = 1 + alea.Random(3); n > 0 && !ligne.empty(); --n) {
      const size_t i = static_cast<size_t>(alea.Random(static_cast<int>(ligne.size())));
      switch (alea.Random(4)) {
        case 0:
          ligne[i] = alphabet[static_cast<size_t>(alea.Random(static_cast<int>(alphabet.size())))];
          break;
        case 1:
          ligne.erase(i, 1);
          break;
        case 2:
          ligne.resize(i);
          break;
        default:
          ligne.insert(i, ligne.substr(i, 4));
          break;
      }
    }
    ASSERT_TRUE(p.partie.chargerTexte(graines[0]));
    const std::string avant = p.partie.texte();
    if (p.partie.chargerTexte(ligne)) {
      PartieEssai relu;
      EXPECT_TRUE(relu.partie.chargerTexte(p.partie.texte())) << ligne;
    } else {
      EXPECT_EQ(p.partie.texte(), avant) << ligne;
    }
  }
}

// A game set up from its text form alone, with nothing else set, saves a file that reads back.
TEST(PartieTexte, PartieNeuveEnregistreUnFichierLisible) {
  commun::AleatoireDefaut alea(3);
  TPartie partie(Edition::francaise(), alea);
  ASSERT_TRUE(partie.chargerTexte(avecLigneH("3ARBrE7", "E?Z 4")));
  const EtatFenetres fenetres;
  const std::string octets = partie.versOctets(fenetres);
  TPartie relue(Edition::francaise(), alea);
  EtatFenetres lues;
  const commun::Resultat lu = relue.depuisOctets(octets, lues);
  ASSERT_TRUE(lu) << lu.erreur();
  EXPECT_EQ(relue.texte(), partie.texte());
  EXPECT_EQ(relue.versOctets(lues), octets);
}
