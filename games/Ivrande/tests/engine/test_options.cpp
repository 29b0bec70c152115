// "Ivrande.ini": defaults, values out of range, other sections kept, colours in the file's order.
#include <gtest/gtest.h>

#include "engine/options.h"
#include "test/dossier_temporaire.h"

using namespace ivrande;

TEST(Options, LectureAvecDefautsEtValeursRefusees) {
  EXPECT_EQ(Options::depuisOctets(""), Options{});
  EXPECT_EQ(Options{}.police, "Comics Sans MS");
  EXPECT_EQ(Options{}.fondRgb(), 0xC0C0C0u);
  const Options o = Options::depuisOctets("[Options]\r\nPolice=Arial\r\nFond=255\r\n");
  EXPECT_EQ(o.police, "Arial");
  EXPECT_EQ(o.fondRgb(), 0xFF0000u);  // the file keeps Windows' blue-green-red order
  const struct {
    const char* fichier;
  } refus[] = {
      {"[Options]\r\nFond=-1\r\n"}, {"[Options]\r\nFond=16777216\r\n"}, {"[Options]\r\nFond=rouge\r\n"}};
  for (const auto& r : refus)
    EXPECT_EQ(Options::depuisOctets(r.fichier).fond, Options::FOND_DEFAUT) << r.fichier;
  // A control character in the font name (a NUL here) would not survive a rewrite.
  const std::string nul("[Options]\r\nPolice=Comic\0x\r\n", 27);
  EXPECT_EQ(Options::depuisOctets(nul).police, Options{}.police);
}

TEST(Options, EcritureGardeLesAutresSections) {
  commun::test::DossierTemporaire dossier;
  const auto chemin = dossier.chemin() / Options::NOM_FICHIER;
  Options o;
  o.police = "Courier New";
  o.definirFondRgb(0x102030);
  ASSERT_TRUE(o.ecrire(chemin).ok());
  EXPECT_EQ(Options::lire(chemin), o);
  const std::string avec = Options::versOctets(o, "[Autre]\r\ncle=1\r\n");
  EXPECT_NE(avec.find("[Autre]"), std::string::npos);
  EXPECT_EQ(Options::depuisOctets(avec), o);
}
