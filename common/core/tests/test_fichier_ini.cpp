/*
 * Checks the INI reader and writer: lookup without regard to case, strict number parsing with
 * defaults, and rewriting that keeps foreign lines. Most tests load bytes straight into memory
 * with depuisOctets and inspect either typed reads or the bytes from versOctets; the last one goes
 * through a real file. Bytes are cp1252 on the file side, while names and values are UTF-8 on the
 * caller's side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <utility>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "test/dossier_temporaire.h"

using namespace commun;
namespace fs = std::filesystem;

TEST(FichierIni, SectionsEtClesSansCasse) {
  FichierIni ini;
  // E8 and E9 are the cp1252 bytes of è and é, so the lookups below cover both conversion and
  // accented case folding.
  ini.depuisOctets("[Jeu]\r\nNiveau=3\r\n[R\xE8gle01]\r\nDegr\xE9=2\r\n");
  EXPECT_EQ(ini.lireEntier("JEU", "niveau", 0), 3);
  EXPECT_EQ(ini.lireEntier("RÈGLE01", "DEGRÉ", 0), 2);
  ini.ecrireEntier("jeu", "NIVEAU", 4);
  // Writing under another spelling must update the existing key and not add a second one.
  EXPECT_EQ(ini.lireCles("Jeu").size(), 1u);
  EXPECT_EQ(ini.lireEntier("Jeu", "Niveau", 0), 4);
}

TEST(FichierIni, EntiersAvecDefaut) {
  FichierIni ini;
  ini.depuisOctets("[S]\nA=12\nB=abc\nC=\nD= -7 \nE=$1F\nF=12x\nG=99999999999\n");
  struct Cas {
    const char* cle;
    int attendu;
  };
  // The default 5 stands in for text that is not wholly a number (B, C, F), a value beyond 32 bits
  // (G) and a missing key. Blanks around D are ignored, and $1F is hexadecimal: 1 * 16 + 15 = 31.
  const Cas cas[] = {{"A", 12}, {"B", 5}, {"C", 5}, {"D", -7}, {"E", 31}, {"F", 5}, {"G", 5}, {"Absente", 5}};
  for (const auto& c : cas) EXPECT_EQ(ini.lireEntier("S", c.cle, 5), c.attendu) << c.cle;
  EXPECT_EQ(ini.lireEntier("Absente", "A", 5), 5);
  EXPECT_TRUE(ini.lireBooleen("S", "A", false));
  EXPECT_FALSE(ini.lireBooleen("S", "Absente", false));
}

TEST(FichierIni, UnSeulSignePuisDesChiffres) {
  // One sign is allowed, and it comes before the hex prefix: -$1F is -31 but $-1 is refused.
  // Decimal text must fit a signed 32-bit integer, while hex may fill all 32 bits, so 0xFFFFFFFF
  // reads as -1 and $100000000, which needs 33 bits, gives the default.
  const std::pair<const char*, int> cas[] = {{"--9223372036854775808", 5},
                                             {"--5", 5},
                                             {"+-5", 5},
                                             {"-+5", 5},
                                             {"0x-5", 5},
                                             {"$-1", 5},
                                             {"$+1", 5},
                                             {"- 5", 5},
                                             {"+7", 7},
                                             {"-2147483648", INT32_MIN},
                                             {"-2147483649", 5},
                                             {"2147483648", 5},
                                             {"0xFFFFFFFF", -1},
                                             {"-$1F", -31},
                                             {"$100000000", 5},
                                             {"0x", 5},
                                             {"$", 5}};
  for (const auto& [texte, attendu] : cas) {
    FichierIni ini;
    ini.depuisOctets(std::string("[S]\nV=") + texte + "\n");
    EXPECT_EQ(ini.lireEntier("S", "V", 5), attendu) << texte;
  }
}

TEST(FichierIni, ReelsFinisSeulement) {
  // Names such as nan and inf, and 1e999, which overflows a double, give the default, so callers
  // receive finite values. A decimal comma is accepted.
  const std::pair<const char*, double> cas[] = {{"nan", 0.5},  {"-nan", 0.5},     {"inf", 0.5},
                                                {"-inf", 0.5}, {"infinity", 0.5}, {"1e999", 0.5},
                                                {"-1,5", -1.5}};
  for (const auto& [texte, attendu] : cas) {
    FichierIni ini;
    ini.depuisOctets(std::string("[S]\nV=") + texte + "\n");
    EXPECT_EQ(ini.lireReel("S", "V", 0.5), attendu) << texte;
  }
}

TEST(FichierIni, LignesInconnuesEtCommentairesSurvivent) {
  const std::string origine =
      "; en-t\xEAte\r\n[Sac]\r\n; commentaire\r\nJeton1=5\r\nligne bizarre\r\n\r\n[Autre]\r\nX=1\r\n";
  FichierIni ini;
  ini.depuisOctets(origine);
  ini.ecrireEntier("Sac", "Jeton1", 6);
  ini.ecrireEntier("Sac", "Jeton2", 7);
  ini.ecrireChaine("Paramètres", "Nom", "Zoé");
  const std::string ecrit = ini.versOctets();
  EXPECT_NE(ecrit.find("; en-t\xEAte\r\n"), std::string::npos);
  // The changed key keeps its place. The new key goes after the last filled line of its section,
  // before the blank line that separates it from the next one.
  EXPECT_NE(ecrit.find("; commentaire\r\nJeton1=6\r\nligne bizarre\r\nJeton2=7\r\n\r\n[Autre]"),
            std::string::npos);
  EXPECT_NE(ecrit.find("[Param\xE8tres]\r\nNom=Zo\xE9\r\n"), std::string::npos);
}

TEST(FichierIni, ValeursSansSautsDeLigneEtReels) {
  FichierIni ini;
  // Each CR or LF in a value becomes one space, hence two spaces after "a". Kept as they are, they
  // would open a new section when the file is read again.
  ini.ecrireChaine("S", "Nom", "a\r\n[Piège]\nX=1");
  FichierIni relu;
  relu.depuisOctets(ini.versOctets());
  EXPECT_FALSE(relu.sectionExiste("Piège"));
  EXPECT_EQ(relu.lireChaine("S", "Nom"), "a  [Piège] X=1");
  ini.ecrireReel("S", "Temps", 2.5);
  // Reals are written with a decimal comma, which lireReel takes back.
  EXPECT_EQ(ini.lireChaine("S", "Temps"), "2,5");
  EXPECT_DOUBLE_EQ(ini.lireReel("S", "Temps", 0), 2.5);
}

TEST(FichierIni, EnregistreEnCp1252EtRelit) {
  const test::DossierTemporaire dossier("ini");
  const fs::path& d = dossier.chemin();
  FichierIni ini(d / "Jeu.ini");
  ini.ecrireChaine("Paramètres", "Clé", "été");
  ASSERT_TRUE(ini.enregistrer());
  // The comparison covers the exact bytes: one byte per accented letter and CRLF line ends.
  EXPECT_EQ(*lireFichier(d / "Jeu.ini"), "[Param\xE8tres]\r\nCl\xE9=\xE9t\xE9\r\n");
  FichierIni relu(d / "Jeu.ini");
  EXPECT_EQ(relu.lireChaine("PARAMÈTRES", "clé"), "été");
  // Names of sections to erase are matched without regard to case too, accents included.
  ini.effacerSection("paramètres");
  EXPECT_FALSE(ini.sectionExiste("Paramètres"));
}
