// The Creole alphabet, its conversions between codes and display text, and the edition built from it.
#include <gtest/gtest.h>

#include <string>

#include "engine/edition.h"
#include "engine/langue.h"

using namespace korventil;

namespace {

// Codes of the two-letter tiles, as they stand in words.
const std::string AN = "\xC2", CH = "\xC7", EN = "\xCA", UI = "\xCE", NG = "\xD1", ON = "\xD4", OU = "\xDB";

}  // namespace

// Pins the Creole alphabet as the engine sees it: each letter's index, its one-byte code in words,
// its spelling on screen and its run of tiles in the bag. The Alphabet tests read the tables of
// Edition::creole(), and the Conversions tests pass text through the functions that go between
// spelling and codes. Upper-case codes are ordinary tiles, lower-case ones are letters played by a
// joker. The tests share only constants, so their order does not matter.
TEST(Alphabet, TrenteLettresEtLeursCodes) {
  const Edition& e = Edition::creole();
  ASSERT_EQ(e.nombreLettres, 30);
  std::string codes, affichage;
  // Index 0 is left out because it is the answer for no letter; the joker's blank is 1, so A is 2,
  // An 3 and Z 30.
  for (int code = 1; code <= 30; ++code) {
    codes += e.caractere[static_cast<size_t>(code)];
    affichage += std::string(e.affichage[static_cast<size_t>(code)]) + ".";
  }
  // The constants are joined with + because a hex escape takes every hex digit after it: \xC2
  // followed by B in one literal would read as \xC2B, too large for a char.
  EXPECT_EQ(codes,
            " A" + AN + "B" + CH + "DE" + EN + "FGHIJKLMN" + NG + "O" + ON + OU + "PRST" + UI + "VWYZ");
  EXPECT_EQ(affichage, " .A.An.B.Ch.D.E.En.F.G.H.I.J.K.L.M.N.Ng.O.On.Ou.P.R.S.T.Ui.V.W.Y.Z.");
  // Values and classes of a few letters, the costly ones among them.
  struct Cas {
    int index, valeur, classe;
  };
  for (auto [index, valeur, classe] :
       {Cas{1, 0, CLASSE_JOKER}, Cas{3, 4, CLASSE_VOYELLE}, Cas{5, 3, CLASSE_CONSONNE},
        Cas{11, 10, CLASSE_CONSONNE}, Cas{18, 10, CLASSE_CONSONNE}, Cas{21, 3, CLASSE_VOYELLE},
        Cas{26, 10, CLASSE_VOYELLE}, Cas{27, 4, CLASSE_VOYELLE}, Cas{29, 2, CLASSE_VOYELLE},
        Cas{30, 2, CLASSE_CONSONNE}}) {
    EXPECT_EQ(e.valeur[static_cast<size_t>(index)], valeur) << index;
    EXPECT_EQ(e.classe[static_cast<size_t>(index)], classe) << index;
  }
}

TEST(Alphabet, CentTroisJetonsDansLOrdreDesLettres) {
  const Edition& e = Edition::creole();
  ASSERT_EQ(e.nombreJetons, 103);
  // 97 is the last next-tile position that still leaves a full rack of seven, 97 to 103 (103 - 7 +
  // 1).
  EXPECT_EQ(e.limitePresqueVide(), 97);
  // First tile of each run, from the tile table: jokers 1-2, A 3-11, An 12-13, ... Z 101-103.
  const std::pair<int, int> premiers[] = {
      {1, 1},   {3, 2},   {12, 3},  {14, 4},  {16, 5},  {18, 6},  {21, 7},  {35, 8},  {37, 9},  {39, 10},
      {41, 11}, {42, 12}, {47, 13}, {50, 14}, {54, 15}, {59, 16}, {61, 17}, {65, 18}, {66, 19}, {71, 20},
      {73, 21}, {76, 22}, {78, 23}, {82, 24}, {86, 25}, {91, 26}, {92, 27}, {94, 28}, {98, 29}, {101, 30}};
  for (auto [jeton, code] : premiers) {
    EXPECT_EQ(e.lettreJeton[static_cast<size_t>(jeton)], code) << jeton;
    // Checking the tile before each run fixes both ends of the runs: tile 12 is the first An, so
    // tile 11 must still be an A. Tile 103, checked after the loop, closes the run of Z.
    if (jeton > 1) {
      EXPECT_EQ(e.lettreJeton[static_cast<size_t>(jeton - 1)], code - 1) << jeton;
    }
  }
  EXPECT_EQ(e.lettreJeton[103], 30);
}

TEST(Alphabet, TextesDeLEdition) {
  const Edition& e = Edition::creole();
  EXPECT_EQ(e.programme, "Mirelvana");
  EXPECT_EQ(e.extension, "mrv");
  EXPECT_EQ(e.fichierIni, "Mirelvana.ini");
  EXPECT_EQ(e.fichierJournal, "Mirelvana.log");
  EXPECT_EQ(e.fichierListe, "L23456789ABCDEF");
  EXPECT_EQ(e.fichierIndex, "R23456789ABCDEF");
  EXPECT_EQ(e.texteChargementListe, "Chargement de Selvarin en cours. Veuillez patienter SVP...");
  EXPECT_EQ(e.texteTailleMot, "%d jetons");
  EXPECT_EQ(e.messageMotInvalide, "Le mot %s n'est pas valable selon le Selvarin.");
  EXPECT_EQ(e.messageMotsInvalides, "Les mots %s ne sont pas valables selon le Selvarin.");
  EXPECT_EQ(e.messageFormatInconnu,
            "Ce n'est pas un fichier de partie Mirelvana ou le fichier a été généré avec une version de "
            "Mirelvana antérieure à la version 1.4.");
  EXPECT_EQ(e.lisible("M" + AN + "Je"), "MAnJ(E)");
  EXPECT_TRUE(e.langueAffichage);
  EXPECT_FALSE(Edition::francaise().langueAffichage);
}

TEST(Alphabet, CasseParTableFixe) {
  const std::pair<char, char> paires[] = {{'A', 'a'},       {'Z', 'z'},       {'\xC2', '\xE2'},
                                          {'\xC7', '\xE7'}, {'\xCA', '\xEA'}, {'\xCE', '\xEE'},
                                          {'\xD1', '\xF1'}, {'\xD4', '\xF4'}, {'\xDB', '\xFB'}};
  for (auto [majuscule, minuscule] : paires) {
    EXPECT_EQ(minusculeCode(majuscule), minuscule);
    EXPECT_EQ(majusculeCode(minuscule), majuscule);
  }
  // \xD7 and \xF7 lie 0x20 apart like the letter pairs but are the Latin-1 multiplication and
  // division signs, so a plain shift by 0x20 over the whole range would turn one into the other.
  for (char autre : {' ', '?', '1', '\xD7', '\xF7'}) {
    EXPECT_EQ(minusculeCode(autre), autre);
    EXPECT_EQ(majusculeCode(autre), autre);
  }
}

TEST(Conversions, NombreDeJetonsDUnTexteAffiche) {
  // Capitals, ? and the blank count as one tile and lower-case letters as none, so LAnNUiT gives
  // L, An, N, Ui and T. The count does not validate: the lone C of the last case is counted though
  // no tile is spelled so.
  const std::pair<const char*, int> cas[] = {
      {"AnCh?", 3}, {" ", 1}, {"", 0}, {"KOuTO", 4}, {"LAnNUiT", 5}, {"ng", 0}, {"é", 0}, {"A?B C", 5},
  };
  for (auto [texte, attendu] : cas) EXPECT_EQ(NombreJetons(texte), attendu) << texte;
}

TEST(Conversions, AffichageEtCodesDansLesDeuxSens) {
  struct Cas {
    std::string affichage, codes;
  };
  const Cas allerRetour[] = {
      {"ChOu", CH + OU},
      {"AAnBChDEEnFGHIJKLMNNgOOnOuPRSTUiVWYZ",
       "A" + AN + "B" + CH + "DE" + EN + "FGHIJKLMN" + NG + "O" + ON + OU + "PRST" + UI + "VWYZ"},
      {"?An?", "?" + AN + "?"},
      {"LAnNUiT", "L" + AN + "N" + UI + "T"},
  };
  for (const auto& [affichage, codes] : allerRetour) {
    EXPECT_EQ(AffichageVersCodes(affichage), codes) << affichage;
    EXPECT_EQ(CodesVersAffichage(codes), affichage) << affichage;
  }
  // A pair that spells nothing gives nothing for either of its letters; unknown codes are dropped.
  EXPECT_EQ(AffichageVersCodes("Ax"), "");
  EXPECT_EQ(AffichageVersCodes("BAx"), "B");
  EXPECT_EQ(AffichageVersCodes(" A"), "A");
  // E2 is the joker form of An, yet this conversion drops it along with Q and x; MotLisible,
  // MotHtml and epele are the ones that spell lower-case codes.
  EXPECT_EQ(CodesVersAffichage("AQ\xE2x"), "A");
  EXPECT_EQ(CodesVersAffichage(" " + NG + " "), " Ng ");  // the joker's blank is a code
}

TEST(Conversions, PremiereFauteDesDigrammes) {
  const std::string interdit = "Le caractère \"%\" est interdit !";
  // replace returns a reference to the local texte, but the lambda's deduced return type is
  // std::string, so the caller gets a copy.
  auto caractere = [&](const std::string& c) {
    std::string texte = interdit;
    return texte.replace(texte.find('%'), 1, c);
  };
  const std::string regleN =
      "Tout caractère \"n\" doit suivre un \"A\" (An), un \"E\" (En) ou un \"O\" (On).";
  const std::string regleU = "Tout caractère \"u\" doit suivre un \"O\" (Ou).";
  const std::string regleG = "Tout caractère \"g\" doit suivre un \"N\" (Ng).";
  const std::string regleI = "Tout caractère \"i\" doit suivre un \"U\" (Ui).";
  const std::string regleH = "Tout caractère \"h\" doit suivre un \"C\" (Ch).";
  const std::string regleC = "Tout caractère \"C\" doit précéder un \"h\" (Ch).";
  const std::string regleUi = "Tout caractère \"U\" doit précéder un \"i\" (Ui).";
  // An empty expectation means accepted. The letters n, u, g, i and h have a rule about the
  // capital before them, C and U one about what follows, so a text that ends on C or U fails too.
  // A character outside the alphabet is forbidden whatever its neighbours.
  const std::pair<std::string, std::string> cas[] = {
      {"AnChEnNgOnOuUi?", ""}, {"", ""},
      {"Q", caractere("Q")},   {"AX", caractere("X")},
      {"Ax", caractere("x")},  {"A B", caractere(" ")},
      {"Aé", caractere("é")},  {"AQn", caractere("Q")},  // positions in order: the Q comes before the n
      {"ng", regleN},          {"Bn", regleN},
      {"Au", regleU},          {"g", regleG},
      {"Ag", regleG},          {"Oi", regleI},
      {"Ah", regleH},          {"Cn", regleC},  // the C rule at the C, before the n is reached
      {"AnC", regleC},         {"U", regleUi},
      {"UA", regleUi},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(VerifierDigrammes(texte), attendu) << texte;
}

TEST(Conversions, MotsLisiblesEtHtml) {
  const std::string gris = "<FONT COLOR=\"#606060\">";
  // The spelled-out form is what a dictionary is asked for: jokers' letters as plain letters.
  struct Cas {
    std::string codes, lisible, html, epele;
  };
  // Each lower-case code gets its own parentheses or FONT pair, even in a run of six, while the
  // spelled-out form drops the mark. In the first case the byte e is a joker playing E.
  const Cas cas[] = {
      {"M" + AN + "Je", "MAnJ(E)", "MAnJ" + gris + "E</FONT>", "MAnJE"},
      {"\xF1", "(Ng)", gris + "Ng</FONT>", "Ng"},
      {CH + "e", "Ch(E)", "Ch" + gris + "E</FONT>", "ChE"},
      {"\xE2\xE7\xEA\xEE\xF4\xFB", "(An)(Ch)(En)(Ui)(On)(Ou)",
       gris + "An</FONT>" + gris + "Ch</FONT>" + gris + "En</FONT>" + gris + "Ui</FONT>" + gris +
           "On</FONT>" + gris + "Ou</FONT>",
       "AnChEnUiOnOu"},
      {"A ?", "A ?", "A ?", "A ?"},
  };
  for (const auto& [codes, lisible, html, epele] : cas) {
    EXPECT_EQ(MotLisible(codes), lisible) << lisible;
    EXPECT_EQ(MotHtml(codes), html) << lisible;
    EXPECT_EQ(Edition::creole().epele(codes), epele) << lisible;
  }
}

TEST(Conversions, IndexDesLettres) {
  const std::pair<std::string, int> cas[] = {{UI, 26},  {"Q", 0},    {" ", 1},  {"A", 2}, {AN, 3},
                                             {"Z", 30}, {"\xEE", 0}, {"AB", 0}, {"", 0}};
  for (const auto& [code, index] : cas) EXPECT_EQ(IndexLettre(code), index) << code;
  // The edition finds the same letter codes from the bytes of words.
  for (int code = 2; code <= 30; ++code)
    EXPECT_EQ(Edition::creole().codeDeCaractere(Edition::creole().caractere[static_cast<size_t>(code)]),
              code);
  EXPECT_EQ(Edition::creole().codeDeCaractere('C'), 0);
  // The two lookups differ on the blank: IndexLettre gives 1, the joker, while codeDeCaractere
  // gives 0, as for any byte that is no letter of a word.
  EXPECT_EQ(Edition::creole().codeDeCaractere(' '), 0);
}
