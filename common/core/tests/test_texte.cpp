/*
 * Checks conversion between UTF-8, cp1252 and Latin-1, and case handling built on it. Known pairs
 * are tested in both directions, then malformed input and characters without a byte.
 */
#include <gtest/gtest.h>

#include "core/texte.h"

using namespace commun;

TEST(Texte, TousLesOctetsFontLAllerRetour) {
  std::string tous;
  // All 256 values are covered, including zero and bytes such as 0x81 that have no printable
  // character.
  for (int i = 0; i < 256; ++i) tous += static_cast<char>(i);
  EXPECT_EQ(utf8VersCp1252(cp1252VersUtf8(tous)), tous);
}

TEST(Texte, CorrespondancesConnues) {
  struct Cas {
    std::string cp;
    std::string utf8;
  };
  const Cas cas[] = {
      {"\xE8", "è"},
      {"\x80", "€"},
      {"\x8C", "Œ"},
      {"\x9C", "œ"},
      {"\x92", "’"},
      {"\xA0", "\u00A0"},
      {"Param\xE8tres", "Paramètres"},
      {"\x81", "\u0081"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(cp1252VersUtf8(c.cp), c.utf8);
    EXPECT_EQ(utf8VersCp1252(c.utf8), c.cp);
  }
}

TEST(Texte, CaracteresSansOctetEtUtf8Invalide) {
  EXPECT_EQ(utf8VersCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(utf8VersCp1252("x\xC3"), "x?");          // truncated sequence
  // Decoding resumes one byte further on after an error, so three bad bytes give three
  // replacements.
  EXPECT_EQ(utf8VersCp1252("\xE0\x80\x80"), "???");  // overlong form
  EXPECT_FALSE(representableCp1252("\u4E2D"));
  EXPECT_TRUE(representableCp1252("Œuvre à l'été"));
  EXPECT_EQ(utf8VersLatin1("é€"), "\xE9?");
}

TEST(Texte, CasseEtComparaison) {
  EXPECT_EQ(majusculesUtf8("règle œuf ÿ"), "RÈGLE ŒUF Ÿ");
  EXPECT_EQ(minusculesUtf8("ÉTÉ"), "été");
  EXPECT_EQ(comparerSansCasseCp1252("R\xE8gle01", "R\xC8GLE01"), 0);
  EXPECT_LT(comparerSansCasseCp1252("abc", "ABD"), 0);
  // With an equal common part, the longer string comes last.
  EXPECT_GT(comparerSansCasseCp1252("abcd", "ABC"), 0);
}
