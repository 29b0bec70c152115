/*
 * Checks the RTF writer and reader together and the reader alone. Styled runs are written and read
 * back for equality, then hand-made RTF covers what a rich-text control emits, surrogate pairs and
 * input to refuse. Comparing whole TexteStyle objects checks the split into runs and their styles
 * as well as the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/rtf.h"

using namespace commun;

TEST(Rtf, CeQueLEcrivainEcritSeRelitALIdentique) {
  TexteStyle t;
  t.ajouter("Tour 1 : ", {0x000000, true, false, false});
  t.ajouter("ÉTÉ à 100 € {x} \\ fin\n", {0xFF0000, false, true, false});
  t.ajouter("\tsouligné – œuvre ✓\n", {0x008000, false, false, true});
  const std::string rtf = ecrireRtf(t);
  EXPECT_NE(rtf.find("\\'c9T\\'c9"), std::string::npos);  // accents as cp1252 escapes
  EXPECT_NE(rtf.find("\\'80"), std::string::npos);
  const auto relu = lireRtf(rtf);
  ASSERT_TRUE(relu) << relu.erreur();
  EXPECT_EQ(*relu, t);
}

TEST(Rtf, LitLeRtfDUnControleDeTexteRiche) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl "
      ";\\red0\\green0\\blue255;}"
      "{\\*\\generator Msftedit 5.41;}\\viewkind4\\uc1\\pard\\f0\\fs20 Mot \\cf1\\b BL\\'c9\\b0\\cf0  "
      "ok\\par\r\n"
      "\\u8364? \\{fin\\}\\par\r\n}";
  const auto t = lireRtf(rtf);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->textePlat(), "Mot BLÉ ok\n€ {fin}\n");
  ASSERT_GE(t->segments().size(), 3u);
  EXPECT_EQ(t->segments()[1].texte, "BLÉ");
  // The colour table starts with an empty entry, index 0, so \cf1 selects the blue one.
  EXPECT_EQ(t->segments()[1].style, (StyleTexte{0x0000FF, true, false, false}));
}

TEST(Rtf, CaracteresHorsDuPlanDeBase) {
  // A surrogate pair is one character; a surrogate without its other half is U+FFFD.
  const std::pair<const char*, const char*> cas[] = {
      {"\\u-10179?\\u-8704?", "😀"},
      {"\\u55357?\\u56832?", "😀"},
      {"a\\u-10179?b", "a\uFFFDb"},
      {"a\\u-8704?b", "a\uFFFDb"},
      {"\\u-10179?\\u-10179?\\u-8704?", "\uFFFD😀"},
      {"\\u-10179?", "\uFFFD"},
  };
  for (const auto& [corps, attendu] : cas) {
    const auto t = lireRtf(std::string("{\\rtf1\\ansi\\uc1 ") + corps + "}");
    ASSERT_TRUE(t) << corps;
    EXPECT_EQ(t->textePlat(), attendu) << corps;
  }
  TexteStyle t;
  // The control character and the bare CR at the end must also survive the round trip.
  t.ajouter("Bravo 😀 𝄞 fin\x01\r", {0x112233, false, false, false});
  const std::string rtf = ecrireRtf(t);
  EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos) << rtf;
  const auto relu = lireRtf(rtf);
  ASSERT_TRUE(relu) << relu.erreur();
  EXPECT_EQ(*relu, t);
}

TEST(Rtf, RefuseCeQuiNEstPasDuRtf) {
  // The cases are a missing header, a group left open, and 100000 nested groups that the reader
  // must refuse without running out of stack.
  for (const std::string& mauvais : {std::string("bonjour"), std::string("{\\rtf1 sans fin"),
                                     std::string("{\\rtf1 ") + std::string(100000, '{')}) {
    const auto lu = lireRtf(mauvais);
    EXPECT_FALSE(lu);
    EXPECT_FALSE(lu.erreur().empty());
  }
}
