/*
 * Checks a registry-like store of typed values under backslash-separated keys, kept in an INI file
 * or held in memory only. The file tests write through one Registre, let it go out of scope and
 * read through a second one, so that what they see comes from disk. The others check that
 * arbitrary player names, once passed through segment, stay inside a single key and can be
 * recovered with nomDuSegment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/registre.h"
#include "test/dossier_temporaire.h"

using namespace commun;
namespace fs = std::filesystem;

TEST(Registre, ValeursTypeesSurviventAuRedemarrage) {
  const test::DossierTemporaire dossier("registre");
  const fs::path f = dossier / "registre.ini";
  {
    // The block ends this object before the second one opens the file. No save call appears, so
    // the writes have to reach the disk without one.
    Registre r(f);
    // The value holds an equals sign, a semicolon, brackets and a line break, all of which mean
    // something in an INI file and must come back unchanged.
    EXPECT_TRUE(r.ecrireChaine("Software\\Qrtz\\Le Corvale", "Joueur", "Zoé = 1; [x]\nfin"));
    EXPECT_TRUE(r.ecrireEntier("Software\\Qrtz\\Le Corvale\\Records", "Niveau 1", -42));
    EXPECT_TRUE(r.ecrireReel("Software\\Qrtz", "Temps", 1.25));
    EXPECT_TRUE(r.ecrireBinaire("Software\\Qrtz", "Octets", std::string("\0\xFF\x10", 3)));
  }
  Registre r(f);
  EXPECT_EQ(r.lireChaine("software\\QRTZ\\le corvale", "joueur"), "Zoé = 1; [x]\nfin");
  EXPECT_EQ(r.lireEntier("Software\\Qrtz\\Le Corvale\\Records", "Niveau 1"), -42);
  EXPECT_EQ(r.lireReel("Software\\Qrtz", "Temps"), 1.25);
  EXPECT_EQ(r.lireBinaire("Software\\Qrtz", "Octets"), std::string("\0\xFF\x10", 3));
  EXPECT_FALSE(r.lireEntier("Software\\Qrtz", "Temps"));  // another type
  // Only direct children are listed: Records lies one level deeper and does not appear.
  EXPECT_EQ(r.sousCles("Software\\Qrtz"), std::vector<std::string>{"Le Corvale"});
  EXPECT_TRUE(r.supprimerCle("Software\\Qrtz\\Le Corvale"));
  // Deleting a key takes its subkeys with it but leaves the parent.
  EXPECT_FALSE(r.cleExiste("Software\\Qrtz\\Le Corvale\\Records"));
  EXPECT_TRUE(r.cleExiste("Software\\Qrtz"));
}

TEST(Registre, NomsDeJoueurNeSortentPasDeLeurCle) {
  Registre r;
  const char* noms[] = {"..", "..\\..\\Software", "a/b", "x\\y", "..."};
  for (const char* nom : noms) {
    // A backslash separates keys, so a raw name such as "..\\..\\Software" would spread over
    // several levels; segment turns it into one.
    const std::string cle = std::string("Jeu\\Joueurs\\") + Registre::segment(nom);
    ASSERT_TRUE(r.ecrireEntier(cle, "Score", 7)) << nom;
    EXPECT_EQ(Registre::segment(nom).find('\\'), std::string::npos) << nom;
    EXPECT_EQ(Registre::nomDuSegment(Registre::segment(nom)), nom);
    EXPECT_EQ(r.lireEntier(cle, "Score"), 7) << nom;
  }
  // Five distinct names must give five distinct keys, and the root must still hold nothing but
  // Jeu.
  EXPECT_EQ(r.sousCles("Jeu\\Joueurs").size(), std::size(noms));
  EXPECT_FALSE(r.cleExiste("Software"));
  EXPECT_EQ(r.sousCles("").size(), 1u);
}

TEST(Registre, BlancsAuxBordsGardesApresRechargement) {
  const test::DossierTemporaire dossier("registre");
  const fs::path f = dossier / "registre.ini";
  // Several names differ only by blanks at an edge, which INI reading tends to trim; others are
  // empty or begin like a comment.
  const char* noms[] = {"Bob", "Bob ", " Bob", "  ", " ", "", "#1", ";x"};
  {
    Registre r(f);
    // Each name is used twice, as a key segment and as a value name, because the two take
    // different places in the file. The added space checks trailing blanks in values.
    for (const char* nom : noms) {
      ASSERT_TRUE(r.ecrireChaine("Jeu\\" + Registre::segment(nom), "Nom", nom)) << nom;
      ASSERT_TRUE(r.ecrireChaine("Jeu", nom, std::string(nom) + " ")) << nom;
    }
  }
  Registre r(f);
  EXPECT_EQ(r.sousCles("Jeu").size(), std::size(noms));
  // Listing the keys gives back every name as it was written.
  std::set<std::string> relus;
  for (const std::string& segment : r.sousCles("Jeu")) relus.insert(Registre::nomDuSegment(segment));
  EXPECT_EQ(relus, std::set<std::string>(std::begin(noms), std::end(noms)));
  for (const char* nom : noms) {
    EXPECT_EQ(r.lireChaine("Jeu\\" + Registre::segment(nom), "Nom"), nom) << '"' << nom << '"';
    EXPECT_EQ(r.lireChaine("Jeu", nom), std::string(nom) + " ") << '"' << nom << '"';
  }
}

TEST(Registre, NomsEcritsALaMainNonListes) {
  // Raw control characters or accents: no name reads them, so none is listed.
  const Registre r = Registre::depuisOctets("[Jeu]\r\nA%20b=i:1\r\n25\rx=i:2\r\n\xE9t\xE9=i:3\r\n%=i:4\r\n");
  // %20 stands for a space and a lone % for the empty name, so these two can be read and listed.
  EXPECT_EQ(r.valeurs("Jeu"), (std::vector<std::string>{"A b", ""}));
  EXPECT_EQ(r.lireEntier("Jeu", ""), 4);
}
