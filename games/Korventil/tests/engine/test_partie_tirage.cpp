// Tiles, the draw, the draw rule, the forced joker and the rack after a placement.
#include <gtest/gtest.h>

#include <tuple>

#include "partie_essai.h"

namespace korventil {
namespace {

using essai::code;
using essai::PartieEssai;

TEST(Edition, LeJeuFrancaisATousSesJetons) {
  const Edition& e = Edition::francaise();
  EXPECT_EQ(e.nombreJetons, 102);
  EXPECT_EQ(e.extension, "kvt");
  struct Plage {
    int premier, dernier;
    char lettre;  // ' ' joker
    int valeur, classe;
  };
  // The ranges follow each other without a gap from 1 to 102, so the loop reaches each tile. In
  // the last column 2 is a vowel, 1 a consonant and 0 a tile that can serve as either: the jokers
  // and Y.
  const Plage plages[] = {
      {1, 2, ' ', 0, 0},      {3, 11, 'A', 1, 2},     {12, 13, 'B', 3, 1},    {14, 15, 'C', 3, 1},
      {16, 18, 'D', 2, 1},    {19, 33, 'E', 1, 2},    {34, 35, 'F', 4, 1},    {36, 37, 'G', 2, 1},
      {38, 39, 'H', 4, 1},    {40, 47, 'I', 1, 2},    {48, 48, 'J', 8, 1},    {49, 49, 'K', 10, 1},
      {50, 54, 'L', 1, 1},    {55, 57, 'M', 2, 1},    {58, 63, 'N', 1, 1},    {64, 69, 'O', 1, 2},
      {70, 71, 'P', 3, 1},    {72, 72, 'Q', 8, 1},    {73, 78, 'R', 1, 1},    {79, 84, 'S', 1, 1},
      {85, 90, 'T', 1, 1},    {91, 96, 'U', 1, 2},    {97, 98, 'V', 4, 1},    {99, 99, 'W', 10, 1},
      {100, 100, 'X', 10, 1}, {101, 101, 'Y', 10, 0}, {102, 102, 'Z', 10, 1},
  };
  PartieEssai p;
  for (const Plage& pl : plages)
    for (int t = pl.premier; t <= pl.dernier; ++t) {
      SCOPED_TRACE(t);
      EXPECT_EQ(p.partie.codeJeton(t), pl.lettre == ' ' ? CODE_JOKER : code(pl.lettre));
      EXPECT_EQ(p.partie.LettreJeton(t), std::string(1, pl.lettre));
      EXPECT_EQ(p.partie.valeurJeton(t), pl.valeur);
      EXPECT_EQ(p.partie.ClasseJeton(t), pl.classe);
    }
}

TEST(Jetons, UnJokerPrendLaLettreQuOnLuiDonne) {
  PartieEssai p;
  EXPECT_EQ(p.partie.TexteJeton(2), " ");
  p.partie.LettresJokers[2] = code('E');
  EXPECT_EQ(p.partie.LettreJeton(2), "E");
  // Lower case marks a joker standing for a letter. Its class follows that letter, but its value
  // stays 0.
  EXPECT_EQ(p.partie.TexteJeton(2), "e");
  EXPECT_EQ(p.partie.ClasseJeton(2), CLASSE_VOYELLE);
  EXPECT_EQ(p.partie.valeurJeton(2), 0);
  EXPECT_EQ(p.partie.TexteJeton(19), "E");
}

TEST(Tirage, LePremierTiragePrendLesSeptPremieresPositions) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  p.partie.TexteTirage[5] = "ABCDEFG";  // left by an earlier game
  commun::FichierIni ini;
  p.partie.NouvellePartie(ini);
  // Tiles and positions count from 1: slot 0 stays unused, and a 0 in another slot means an empty
  // place.
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(p.partie.PremierNouveau, 1);
  EXPECT_EQ(p.partie.ProchainJeton, 8);
  EXPECT_EQ(p.partie.TexteTirage[1], "  AAAAA");
  EXPECT_EQ(p.partie.TexteTirage[5], "");
  EXPECT_EQ(p.partie.NumPartie, 1);
  EXPECT_EQ(ini.lireEntier("Compteur", "ProchainNumero", 0), 2);
  p.partie.NouvellePartie(ini);
  EXPECT_EQ(p.partie.NumPartie, 2);
}

TEST(Tirage, LeCompteurDeParties) {
  // Read value, the game's number, the value written for the next game.
  const std::tuple<const char*, int32_t, int32_t> cas[] = {
      {"", 1, 2}, {"41", 41, 42}, {"2147483647", 2147483647, 1}, {"abc", 1, 2}};
  for (const auto& [lu, numero, suivant] : cas) {
    commun::FichierIni ini;
    ini.depuisOctets(std::string("[Compteur]\r\nProchainNumero=") + lu + "\r\n");
    // The call returns this game's number and also writes the next one. The largest int32_t value
    // cannot be incremented, so the count restarts at 1; text that is not a number is treated like
    // an empty value.
    EXPECT_EQ(TPartie::NumeroPartie(ini, true), numero) << lu;
    EXPECT_EQ(ini.lireEntier("Compteur", "ProchainNumero", 0), suivant) << lu;
  }
}

TEST(Tirage, LesJetonsGardesRestentEtLesPlacesVidesSeRemplissent) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  // Four tiles are kept and three places are free. They are filled from position 50 on, and
  // PremierNouveau gives the first slot filled, 5.
  p.partie.Chevalet = {0, 19, 20, 21, 22, 0, 0, 0};
  p.partie.ProchainJeton = 50;
  p.partie.Tirer();
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 19, 20, 21, 22, 50, 51, 52}));
  EXPECT_EQ(p.partie.PremierNouveau, 5);
  EXPECT_EQ(p.partie.TexteTirage[1], "EEEELLL");

  p.partie.Chevalet = {0, 19, 20, 21, 22, 0, 0, 0};
  // Two positions are left for three free places: slot 7 stays 0 and shows as a space, and
  // ProchainJeton stops at 103, one past the end.
  p.partie.ProchainJeton = 101;
  p.partie.Tirer();
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 19, 20, 21, 22, 101, 102, 0}));
  EXPECT_EQ(p.partie.TexteTirage[1], "EEEEYZ ");
  EXPECT_EQ(p.partie.ProchainJeton, 103);
  EXPECT_TRUE(p.partie.sacVide());
}

TEST(Tirage, LaPartieJokerForceLeJokerLePlusLoinDansLeSac) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  // Both jokers move behind the first seven positions, tile 1 to 50 and tile 2 to 80, so the first
  // draw has none and one must be forced.
  std::swap(p.partie.Sac[1], p.partie.Sac[50]);
  std::swap(p.partie.Sac[2], p.partie.Sac[80]);
  p.partie.TypeTirage = 2;
  p.alea.ajouter(3);  // slot 1 + 3
  commun::FichierIni ini;
  p.partie.NouvellePartie(ini);
  EXPECT_EQ(p.partie.JokerForce, 2);
  EXPECT_EQ(p.partie.JetonRemplace, 4);
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 50, 80, 3, 2, 5, 6, 7}));
  EXPECT_EQ(p.partie.TexteTirage[1], "LSA AAA");
  EXPECT_EQ(p.partie.Sac[4], 2);   // the joker takes the drawn position of the tile it replaced
  EXPECT_EQ(p.partie.Sac[80], 4);  // which goes back to the joker's place in the bag
  EXPECT_TRUE(essai::estPermutation(p.partie));
}

TEST(Tirage, PasDeJokerForceQuandIlYEnADejaUnOuPlusDansLeSac) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  p.partie.TypeTirage = 2;
  commun::FichierIni ini;
  p.partie.NouvellePartie(ini);  // joker 1 and 2 drawn
  EXPECT_FALSE(p.partie.ForcerJoker());
  // With a joker already on the rack, the method returns before it asks for a random slot.
  EXPECT_EQ(p.alea.appels(), 0);

  // This rack has no joker, but in the bag both lie at positions 1 and 2, before ProchainJeton, so
  // neither can be fetched.
  p.partie.Chevalet = {0, 3, 4, 5, 6, 7, 8, 9};
  p.partie.PremierNouveau = 0;
  EXPECT_FALSE(p.partie.ForcerJoker());  // no joker left in the undrawn part
}

TEST(Tirage, RegleDesVoyellesEtConsonnes) {
  struct Cas {
    int tour;
    const char* lettres;
    bool sacVide;
    bool valide;
  };
  // Up to turn 15 a rack needs two vowels and two consonants, from turn 16 one of each. Jokers and
  // Y count on both sides: ?ABCDFG has ? and A as vowels, Y? has two of each, and a lone ? passes
  // on turn 30. An empty bag does not waive the rule, as the lone A shows.
  const Cas cas[] = {
      {15, "ABCDEFG", false, true},  {15, "ABCDFGH", false, false}, {16, "ABCDFGH", false, true},
      {1, "?ABCDFG", false, true},   {1, "BCDFGHJ", false, false},  {16, "BCDFGHJ", false, false},
      {20, "BCDFGHJ", true, false},  {15, "YBCDFGH", false, false}, {16, "YBCDFGH", false, true},
      {16, "AEIOUAE", false, false}, {30, "A", true, false},        {30, "?", true, true},
      {30, "AB", true, true},        {1, "??", false, true},        {1, "Y?", false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.lettres) + " tour " + std::to_string(c.tour));
    PartieEssai p;
    p.chevalet(c.lettres);
    p.partie.Tour = static_cast<uint8_t>(c.tour);
    p.partie.ProchainJeton = c.sacVide ? 103 : 60;
    EXPECT_EQ(p.partie.TirageValide(), c.valide);
  }
}

TEST(Tirage, SacPresqueVideAPartirDeLaPosition97) {
  PartieEssai p;
  p.partie.ProchainJeton = 96;
  EXPECT_FALSE(p.partie.SacPresqueVide());
  // Positions 97 to 102 hold six tiles, one too few for a full rack; from 96 there are still
  // seven.
  p.partie.ProchainJeton = 97;
  EXPECT_TRUE(p.partie.SacPresqueVide());
}

TEST(Chevalet, RetirerTasseLeChevaletEtRangeLeSac) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  commun::FichierIni ini;
  p.partie.NouvellePartie(ini);
  p.partie.LettresJokers[1] = code('E');
  SelectionJetons s{0, 3, 5, 2};
  p.partie.RetirerJetons(s, 1, 3);
  EXPECT_EQ(p.partie.Chevalet, (TableChevalet{0, 1, 4, 6, 7, 0, 0, 0}));
  EXPECT_EQ(p.partie.LettresJokers[1], CODE_JOKER);
  // The kept tiles go to the end of the drawn part in reverse order: Sac[7] is 1, Sac[6] is 4,
  // Sac[5] is 6 and Sac[4] is 7.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(p.partie.Sac[static_cast<size_t>(8 - i)], p.partie.Chevalet[static_cast<size_t>(i)]);
  EXPECT_TRUE(essai::estPermutation(p.partie));
  EXPECT_EQ(p.partie.JetonsSurChevalet(), 4);
}

TEST(Chevalet, UnJokerPoseEnPartieJokerEstEchangeContreLeVraiJeton) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  p.partie.TypeTirage = 2;
  p.partie.Chevalet = {0, 1, 2, 3, 4, 5, 6, 7};
  p.partie.ProchainJeton = 8;
  p.partie.LettresJokers[1] = code('E');
  SelectionJetons s{0, 3, 1, 2};  // A, joker as E, joker without letter
  // The call succeeds although joker 2 has no letter to be exchanged for and stays in its slot.
  EXPECT_TRUE(p.partie.RemplacerJokers(s, 1, 3));
  EXPECT_EQ(s[2], 19);  // the first undrawn E
  EXPECT_EQ(s[3], 2);
  EXPECT_EQ(p.partie.Chevalet[1], 19);
  // The two tiles trade places in the bag, so the joker is back in the undrawn part and can be
  // drawn again.
  EXPECT_EQ(p.partie.Sac[19], 1);
  EXPECT_EQ(p.partie.Sac[1], 19);
  EXPECT_EQ(p.partie.LettresJokers[1], CODE_JOKER);
  EXPECT_EQ(p.partie.JetonsRemplacants[19], 1);
  EXPECT_TRUE(essai::estPermutation(p.partie));

  // The only K has been drawn already: the joker stays.
  PartieEssai q;
  essai::sacIdentite(q.partie);
  q.partie.TypeTirage = 2;
  // K is tile 49 and the bag is in identity order, so 50 puts it just inside the drawn part.
  q.partie.ProchainJeton = 50;
  q.partie.LettresJokers[1] = code('K');
  SelectionJetons k{0, 1};
  EXPECT_FALSE(q.partie.RemplacerJokers(k, 1, 1));
  EXPECT_EQ(k[1], 1);
  EXPECT_EQ(q.partie.LettresJokers[1], code('K'));
}

TEST(Selection, ComptesSurLesCasesChoisies) {
  PartieEssai p;
  const SelectionJetons s{0, 1, 0, 49, 3, 0, 0, 0, 0, 0, 2};
  // Bounds in the wrong order or starting at 0 count nothing.
  EXPECT_EQ(TPartie::NombreJetonsChoisis(s, 3, 2), 0);
  EXPECT_EQ(TPartie::NombreJetonsChoisis(s, 0, 4), 0);
  EXPECT_EQ(TPartie::NombreJetonsChoisis(s, 1, 10), 4);
  EXPECT_EQ(TPartie::NombreJokersChoisis(s, 1, 10), 2);
  EXPECT_EQ(TPartie::NombreJokersChoisis(s, 2, 9), 0);
  // The jokers add 0, the K 10 and the A 1; empty slots in between are skipped.
  EXPECT_EQ(p.partie.ValeurJetonsChoisis(s, 1, 10), 11);
}

}  // namespace
}  // namespace korventil
