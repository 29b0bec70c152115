// Placement checks (geometry, words, jokers), scoring and laying.
#include <gtest/gtest.h>

#include "engine/partie/proposition.h"
#include "partie_essai.h"

namespace korventil {
namespace {

using essai::code;
using essai::PartieEssai;

constexpr uint8_t H = DIRECTION_HORIZONTALE;
constexpr uint8_t V = DIRECTION_VERTICALE;

// The word list each game here is built with. AE, RS, EZ and ZS are absent, so layouts that form
// them are refused, while RE and ES are present for the crossings that must pass.
const std::vector<std::string> Mots = {"ARBRE", "ARBRES", "ENTRAIS", "ES", "RE", "AS"};

const std::string MESSAGE_PLACE =
    "Il n'y a pas assez de place sur le jeu à l'endroit et direction indiqués.\r\r"
    "Cliquez sur une autre case départ ou changez la sélection des jetons.";
const std::string MESSAGE_CENTRE =
    "Au premier tour, vous devez placer au moins un jeton sur la case centrale.\r\r"
    "Cliquez sur une autre case départ ou changez la sélection des jetons.";
const std::string MESSAGE_CONTACT =
    "Les jetons posés ne sont contigus à aucun autre jeton déjà placé.\r\r"
    "Cliquez sur une autre case départ ou changez la sélection des jetons.";

// ARBRE on H4..H8, turn 2.
struct Arbre : PartieEssai {
  Arbre() : PartieEssai(Mots) {
    poserMot(3, 7, H, "ARBRE");
    // After the first turn the centre square no longer matters; new tiles must touch laid ones
    // instead.
    partie.Tour = 2;
  }
};

TEST(Geometrie, MessagesDuPremierTourEtDesToursSuivants) {
  struct Cas {
    bool premierTour;
    int colonne, ligne;
    uint8_t direction;
    const char* lettres;
    const std::string* erreur;  // null: accepted
  };
  // Columns and rows count from 0, column first: 3, 7 is H4. Where two rules are broken at once,
  // the lack of room is reported: ARBRE from 11, 7 also misses the centre and ABCD from 12, 7 also
  // touches nothing, yet both expect MESSAGE_PLACE. Words are not looked at here, which is why SS
  // passes.
  const Cas cas[] = {
      {true, 3, 7, H, "ARBRE", nullptr},          // H4..H8
      {true, 7, 3, V, "ARBRE", nullptr},          // 8D..8H
      {true, 8, 7, H, "ARBRE", &MESSAGE_CENTRE},  // H9..H13
      {true, 11, 7, H, "ARBRE", &MESSAGE_PLACE},  // H12..H16
      {false, 8, 6, H, "S", &MESSAGE_CONTACT},    // G9: only a corner touches H8
      {false, 5, 6, V, "SS", nullptr},            // G6, passes over H6, then I6
      {false, 8, 7, H, "S", nullptr},             // H9 extends ARBRE
      {false, 3, 8, H, "ES", nullptr},            // under A and R
      {false, 12, 7, H, "ABCD", &MESSAGE_PLACE},  // H13..H16
      {false, 0, 0, 0, "A", &MESSAGE_PLACE},      // no direction
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TPartie::TextePosition(c.colonne, c.ligne, c.direction) + " " + c.lettres);
    PartieEssai p(Mots);
    if (!c.premierTour) {
      p.poserMot(3, 7, H, "ARBRE");
      p.partie.Tour = 2;
    }
    const SelectionJetons s = p.selection(c.lettres);
    // The selection is filled from slot 1, and empty slots hold 0 and are passed over, so the
    // bounds 1 to 10 fit words of different lengths.
    const bool ok = p.partie.VerifierPlacement(c.colonne, c.ligne, c.direction, s, 1, 10);
    EXPECT_EQ(ok, c.erreur == nullptr);
    EXPECT_EQ(p.partie.Erreur, c.erreur ? *c.erreur : std::string());
  }
}

TEST(Geometrie, InverserUnJeton) {
  Arbre p;
  EXPECT_FALSE(p.partie.InverserUnJeton(8, 7, H));  // H8 before it
  EXPECT_TRUE(p.partie.InverserUnJeton(8, 7, V));
  EXPECT_FALSE(p.partie.InverserUnJeton(0, 4, H));  // off the board before column 1
  EXPECT_TRUE(p.partie.InverserUnJeton(10, 10, H));
}

TEST(Geometrie, TextesDesCasesEtPositions) {
  EXPECT_EQ(TPartie::TexteCase(7, 7), "H8");
  EXPECT_EQ(TPartie::TexteCase(14, 0), "A15");
  EXPECT_EQ(TPartie::TextePosition(7, 7, H), "H8");
  EXPECT_EQ(TPartie::TextePosition(7, 7, V), "8H");
  EXPECT_EQ(TPartie::TextePosition(7, 7, DIRECTION_AUCUNE), " - ");
  // The last argument counts squares from the start along the direction: column 3 + 4 = 7 gives
  // H8, and row 0 + 14 = 14 gives the O of 10O.
  EXPECT_EQ(TPartie::TexteCaseDecalee(3, 7, H, 4), "H8");
  EXPECT_EQ(TPartie::TexteCaseDecalee(9, 0, V, 14), "10O");
}

TEST(Mots, MotPrincipalEtMotsCroisesDansLOrdreDuMessage) {
  struct Cas {
    int colonne, ligne;
    const char* lettres;
    std::string erreur;  // empty: accepted
  };
  // With ES at 3, 8 the E lies under the A and the S under the R, giving AE and RS; the main word
  // ES is valid and so is not named. With ZS at 7, 8 the Z makes EZ, while the S has an empty
  // square above it and makes no cross word.
  const Cas cas[] = {
      {8, 7, "S", ""},                                                     // ARBRES
      {8, 7, "Z", "Le mot ARBREZ n'est pas valable selon l'VLM7."},        // main word only
      {3, 8, "ES", "Les mots AE, RS ne sont pas valables selon l'VLM7."},  // two cross words
      {7, 8, "ZS", "Les mots ZS, EZ ne sont pas valables selon l'VLM7."},  // main word first
      {6, 8, "ES", ""},                                                    // RE and ES cross
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lettres);
    Arbre p;
    const SelectionJetons s = p.selection(c.lettres);
    // Mode 2 fills Erreur with the refusal; mode 0 must then reach the same verdict on the same
    // tiles.
    EXPECT_EQ(p.partie.VerifierMots(c.colonne, c.ligne, H, s, 1, 10, 2), c.erreur.empty());
    EXPECT_EQ(p.partie.Erreur, c.erreur);
    EXPECT_EQ(p.partie.VerifierMots(c.colonne, c.ligne, H, s, 1, 10, 0), c.erreur.empty());
  }
}

TEST(Mots, LaPropositionNoteLeMotEtLeJetonUnique) {
  Arbre p;
  const SelectionJetons s = p.selection("S");
  EXPECT_TRUE(p.partie.VerifierMots(8, 7, H, s, 1, 1, 1));
  EXPECT_EQ(p.partie.DernierMot, "ARBRES");
  // The proposed word is filed under the turn number, which is 2 on this board.
  EXPECT_EQ(p.partie.MotPropose[2], "ARBRES");
  EXPECT_EQ(p.partie.PropositionUnJeton, 1);
  std::string mot;
  // The S is supposed at I8, not laid: it is joined to the E of H8 above. At 0, 0 there is no
  // neighbour, so no word is formed, the letter is accepted and mot loses the earlier ES.
  EXPECT_TRUE(p.partie.VerifierMotCroise(7, 8, V, 'S', mot));
  EXPECT_EQ(mot, "ES");
  EXPECT_TRUE(p.partie.VerifierMotCroise(0, 0, V, 'S', mot));
  EXPECT_EQ(mot, "");
}

TEST(Jokers, LaRechercheGardeLesLettresSansRienDemander) {
  Arbre p;
  const SelectionJetons s = p.selection("?");
  p.partie.LettresJokers[s[1]] = code('S');
  // A marker text: mode 0 must not write to Erreur, not even to clear it.
  p.partie.Erreur = "avant";
  EXPECT_TRUE(p.partie.VerifierMots(8, 7, H, s, 1, 1, 0));
  EXPECT_TRUE(p.dialogues.questions.empty());
  EXPECT_EQ(p.partie.Erreur, "avant");
  EXPECT_EQ(p.partie.DernierMot, "ARBRES");
}

TEST(Jokers, LaReponseDuTestSertALaProposition) {
  Arbre p;
  const SelectionJetons s = p.selection("?");
  // One answer serves two checks: mode 2 asks and keeps the letter, and mode 1 must reuse it. A
  // second question would show up in the list compared below.
  p.dialogues.reponses = {code('S')};
  EXPECT_TRUE(p.partie.VerifierMots(8, 7, H, s, 1, 1, 2));
  EXPECT_TRUE(p.partie.VerifierMots(8, 7, H, s, 1, 1, 1));
  EXPECT_EQ(p.dialogues.questions, std::vector<std::string>{"ARBRE?"});
  EXPECT_EQ(p.partie.JokersPose[1], s[1]);
  EXPECT_EQ(p.partie.LettresJokers[s[1]], code('S'));
  EXPECT_EQ(p.partie.MotPropose[2], "ARBRES");
}

TEST(Jokers, UneQuestionAnnuleeNeLaisseAucuneLettre) {
  Arbre p;
  const SelectionJetons s = p.selection("??");
  p.dialogues.reponses = {code('S')};  // the second question is cancelled
  // The first answer gives S, so the next question already reads ARBRES?. Cancelling that one must
  // undo the first letter as well, or one joker would stay set after a refused move.
  EXPECT_FALSE(p.partie.VerifierMots(8, 7, H, s, 1, 2, 1));
  EXPECT_EQ(p.partie.Erreur, "Joker non défini (annulé)");
  EXPECT_EQ(p.dialogues.questions, (std::vector<std::string>{"ARBRE?", "ARBRES?"}));
  EXPECT_EQ(p.partie.LettresJokers, (TableJokers{0, CODE_JOKER, CODE_JOKER}));
  EXPECT_EQ(p.partie.DernierJoker, 0);
  EXPECT_EQ(p.partie.DerniereLettreJoker, CODE_JOKER);
}

TEST(Jokers, UnMotRefuseRetireLesLettresDesJokers) {
  Arbre p;
  const SelectionJetons s = p.selection("?");
  p.dialogues.reponses = {code('X')};
  EXPECT_FALSE(p.partie.VerifierMots(8, 7, H, s, 1, 1, 1));
  EXPECT_EQ(p.partie.Erreur, "Le mot ARBREX n'est pas valable selon l'VLM7.");
  EXPECT_EQ(p.partie.LettresJokers[s[1]], CODE_JOKER);
}

TEST(Score, CasCalculesSurLaGrilleDesPrimes) {
  struct Cas {
    bool arbre;  // ARBRE already on H4..H8
    int colonne, ligne;
    uint8_t direction;
    const char* lettres;
    int score;
  };
  // Tiles already laid count at face value: S after ARBRE gives 7 + 1 = 8. A premium under a new
  // tile counts in both words that use it: for ES at 6, 8 the E is worth 2, so ES is 2 + 1, RE is
  // 1 + 2 and the second ES is 1 + 1, which makes 8.
  const Cas cas[] = {
      {false, 3, 7, H, "ARBRE", 16},    // letter x2 on H4, word x2 on H8
      {false, 1, 7, H, "ENTRAIS", 66},  // (1+1+2+1+1+1+1) x 2 + 50
      {false, 7, 3, V, "ARBRE", 16},    // 8D..8H: letter x2 on 8D, word x2 on 8H
      {false, 5, 5, H, "ES", 4},        // E on F6, letter x3
      {false, 5, 5, H, "?S", 1},        // a joker on letter x3 adds nothing
      {false, 1, 1, H, "AS", 4},        // word x2 on B2
      {false, 1, 1, H, "?S", 2},        // still doubled with a joker
      {true, 6, 8, H, "ES", 8},         // ES 3 + RE 3 + ES 2: H8's premium is spent
      {true, 7, 8, H, "S", 2},          // one-letter main word: only the cross word ES
      {true, 8, 7, H, "S", 8},          // ARBRES, no premium under S
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TPartie::TextePosition(c.colonne, c.ligne, c.direction) + " " + c.lettres);
    PartieEssai p(Mots);
    if (c.arbre) {
      p.poserMot(3, 7, H, "ARBRE");
      p.partie.Tour = 2;
    }
    const SelectionJetons s = p.selection(c.lettres);
    EXPECT_EQ(p.partie.CalculerScore(c.colonne, c.ligne, c.direction, s, 1, 10), c.score);
  }
}

TEST(Score, LePlusLongMotGardeLePremierTrouveEtMontreLesJokers) {
  Arbre p;
  SelectionJetons s = p.selection("ES");
  // The main word ES and the cross words RE and ES all have two letters. That RE is kept shows
  // that it is compared before the main word and that an equal length does not replace it.
  p.partie.CalculerScore(6, 8, H, s, 1, 2);
  EXPECT_EQ(p.partie.LongueurMax, 2);
  EXPECT_EQ(p.partie.MotLePlusLong, "RE");
  s = p.selection("?");
  p.partie.CalculerScore(8, 7, H, s, 1, 1);
  EXPECT_EQ(p.partie.LongueurMax, 6);
  EXPECT_EQ(p.partie.MotLePlusLong, "ARBRE?");
}

TEST(Jouer, PoseLesJetonsEtTireLeChevaletSuivant) {
  PartieEssai p(Mots);
  essai::sacIdentite(p.partie);
  // ENTRAIS first in the bag, then the rest in order.
  const uint8_t entrais[] = {19, 58, 85, 73, 3, 40, 79};
  for (int k = 0; k < 7; ++k) {
    const uint8_t t = entrais[k];
    // The tile is searched for on each pass because earlier swaps move others: bringing tile 85 to
    // position 3 sends tile 3, the A, to position 85, where the fifth pass finds it.
    for (int i = 1; i <= 102; ++i)
      if (p.partie.Sac[static_cast<size_t>(i)] == t)
        std::swap(p.partie.Sac[static_cast<size_t>(i)], p.partie.Sac[static_cast<size_t>(k + 1)]);
  }
  commun::FichierIni ini;
  p.partie.NouvellePartie(ini);
  EXPECT_EQ(p.partie.TexteTirage[1], "ENTRAIS");
  SelectionJetons s{};
  for (int k = 1; k <= 7; ++k) s[static_cast<size_t>(k)] = p.partie.Chevalet[static_cast<size_t>(k)];
  // The order matters: both checks come before laying, and the score is taken while the squares
  // are still empty, since a premium under a laid tile is spent.
  ASSERT_TRUE(p.partie.VerifierPlacement(1, 7, H, s, 1, 7));
  ASSERT_TRUE(p.partie.VerifierMots(1, 7, H, s, 1, 7, 1));
  EXPECT_EQ(p.partie.CalculerScore(1, 7, H, s, 1, 7), 66);
  p.partie.Jouer(1, 7, H, s, 1, 7);
  EXPECT_EQ(p.partie.Tour, 2);
  EXPECT_EQ(p.partie.LettreCase(1, 7), "E");
  EXPECT_EQ(p.partie.LettreCase(7, 7), "S");
  EXPECT_EQ(p.partie.DernierDecalage, 6);
  EXPECT_EQ(p.partie.JetonsSurPlateau(), 7);
  // Seven tiles for the first rack and seven more to refill it: 1 + 7 + 7 = 15.
  EXPECT_EQ(p.partie.ProchainJeton, 15);
  EXPECT_EQ(p.partie.JetonsSurChevalet(), 7);
  EXPECT_EQ(p.partie.TexteTirage[2].size(), 7u);
  SelectionJetons vide = s;
  EXPECT_TRUE(p.partie.VerifierSac(vide));
}

TEST(Jouer, UnApercuMarqueLesCasesPosees) {
  Arbre p;
  const SelectionJetons s = p.selection("SS");
  p.partie.PoserJetons(5, 6, V, s, 1, 2, 1);  // G6, then I6 past the B of H6
  EXPECT_EQ(p.partie.Marques[5][6], 1);
  EXPECT_EQ(p.partie.Marques[5][8], 1);
  EXPECT_EQ(p.partie.Marques[5][7], 0);
  // The offset counts squares, not tiles: row 6 to row 8 is 2, because the occupied row 7 is
  // stepped over.
  EXPECT_EQ(p.partie.DernierDecalage, 2);
}

TEST(Proposition, PremierTourDeuxJetonsEtMotDuJetonUnique) {
  TSolution solution;
  int score = -1;
  {
    PartieEssai p(Mots);
    p.partie.Tour = 1;
    const SelectionJetons s = p.selection("AS");
    // The count of 1 cuts the selection to its first tile, so the A is judged alone although an S
    // follows it.
    EXPECT_FALSE(EvaluerProposition(p.partie, 7, 7, H, s, 1, solution, score));
    EXPECT_EQ(p.partie.Erreur, "Vous devez placer au moins 2 lettres sur le plateau de jeu au premier tour.");
  }
  // One tile after ARBRE: the word it makes along the row, scored as laid.
  Arbre p;
  const SelectionJetons s = p.selection("S");
  ASSERT_TRUE(EvaluerProposition(p.partie, 8, 7, H, s, 1, solution, score));
  EXPECT_EQ(solution.Mot, "ARBRES");
  EXPECT_EQ(score, p.partie.CalculerScore(8, 7, H, s, 1, 1));
  // Two scores of 0 would also be equal, so the match above needs this check beside it.
  EXPECT_GT(score, 0);
}

}  // namespace
}  // namespace korventil
