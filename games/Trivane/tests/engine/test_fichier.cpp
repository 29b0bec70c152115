// Heuristics files: layout in cp1252, round trip, kept text, damaged files, safe names and folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/chemins.h"
#include "core/ecriture_atomique.h"
#include "engine/heuristiques_fichier.h"
#include "test/dossier_temporaire.h"
#include "test/fixtures.h"

namespace trivane {
namespace {

namespace fs = std::filesystem;

// Builds a sample whose values are nearly all different, so that a swapped rule or pawn shows in a
// comparison. Odd pawns get positive coefficients and even ones negative: rule 1 has 101, -102,
// 103. The exponents k % 4 run through the whole allowed range 0 to 3.
THeuristiques exemple() {
  THeuristiques h;
  for (size_t k = 1; k <= 11; ++k) {
    h.degres[k] = static_cast<int>(k % 4);
    for (size_t p = 1; p <= 6; ++p)
      h.coefficients[k][p] = static_cast<int32_t>(k * 100 + p) * (p % 2 ? 1 : -1);
  }
  // Close to the int32_t maximum of 2 147 483 647, to show that a large coefficient is written in
  // full and read back unchanged.
  h.coefficients[7][1] = 2000000000;
  // Indexes 1, 2 and 3 are the modes for Pion, Direction and NbCases; index 0 is not one of the
  // three.
  h.choix = {0, 3, 4, 2};
  return h;
}

TEST(FichierHeuristiques, AllerRetourEnCp1252) {
  const THeuristiques h = exemple();
  const std::string octets = ecrireHeuristiques(h);
  // The bytes E8 and E9 are è and é in cp1252, one byte each where UTF-8 would use two. Lines end
  // in CR LF.
  EXPECT_NE(octets.find("[R\xE8gle01]\r\nDegr\xE9=1\r\nPion1=101\r\nPion2=-102\r\n"), std::string::npos);
  EXPECT_NE(octets.find("[R\xE8gle11]\r\nDegr\xE9=3\r\n"), std::string::npos);
  EXPECT_NE(octets.find("Pion1=2000000000"), std::string::npos);
  EXPECT_GT(octets.find("[Choix]\r\nPion=3\r\nDirection=4\r\nNbCases=2"), octets.find("[R\xE8gle11]"));
  THeuristiques lu;
  // The result counts the unreadable values, so 0 means that the whole text was understood.
  EXPECT_EQ(lireHeuristiques(octets, lu), 0);
  EXPECT_EQ(lu, h);
  // Writing the same values over their own text must change no byte.
  EXPECT_EQ(ecrireHeuristiques(lu, octets), octets);
}

// Rewriting starts from the existing text: known keys take their new value in place, while
// comments, unknown keys and foreign sections stay.
TEST(FichierHeuristiques, AutreTexteConserveALaReecriture) {
  const std::string existant =
      "; mes essais\r\n[R\xE8gle01]\r\nDegr\xE9=0\r\nNote=garder\r\n[Autre]\r\nx=1\r\n";
  const std::string octets = ecrireHeuristiques(exemple(), existant);
  EXPECT_NE(octets.find("; mes essais"), std::string::npos);
  EXPECT_NE(octets.find("Note=garder"), std::string::npos);
  EXPECT_NE(octets.find("[Autre]\r\nx=1"), std::string::npos);
  const size_t regle = octets.find("[R\xE8gle01]");
  // Cuts out the first rule alone, up to the next bracket. The search for the old exponent needs
  // this, because rules 4 and 8 of the sample rightly contain an exponent of 0.
  const std::string section = octets.substr(regle, octets.find("[", regle + 1) - regle);
  EXPECT_NE(section.find("Degr\xE9=1\r\n"), std::string::npos);
  EXPECT_NE(section.find("Note=garder"), std::string::npos);
  // The old line must be replaced, not left beside the new one.
  EXPECT_EQ(section.find("Degr\xE9=0"), std::string::npos);
}

TEST(FichierHeuristiques, ValeursManquantesHorsBornesEtIllisibles) {
  THeuristiques h;
  // A missing key is 0, exponents and modes take the nearest allowed value; text is unreadable.
  const std::string texte =
      "[R\xE8gle02]\r\nDegr\xE9=7\r\nPion1=abc\r\nPion2=-5\r\n[R\xE8gle03]\r\nDegr\xE9=-2\r\nPion3="
      "99999999999\r\n";
  // The two faults are "abc" and 99999999999, which does not fit in an int32_t. The exponents 7
  // and -2 are brought back to 3 and 0 without being counted.
  EXPECT_EQ(lireHeuristiques(texte, h), 2);
  EXPECT_EQ(h.degres[1], 0);
  EXPECT_EQ(h.degres[2], 3);
  EXPECT_EQ(h.degres[3], 0);
  EXPECT_EQ(h.coefficients[2][1], 0);
  EXPECT_EQ(h.coefficients[2][2], -5);
  EXPECT_EQ(h.coefficients[3][3], 0);
  EXPECT_EQ(h.choix[1], 0);
  // Starts from a filled object, so that the comparison with a default one proves that a failed
  // read also clears what was there.
  THeuristiques rien = exemple();
  // The length 18 is given because the text begins with a null byte, where a plain C string would
  // stop. The result -1 sets a text with nothing recognisable apart from one with some bad values.
  EXPECT_EQ(lireHeuristiques(std::string("\x00\xFF\x01 pas un fichier", 18), rien), -1);
  EXPECT_EQ(rien, THeuristiques{});
}

// The heuristics shipped beside the program read without a fault.
TEST(FichierHeuristiques, FichierLivreAvecLeJeu) {
  const auto lues = chargerFichierHeuristiques(commun::test::fixture("data/Fonceurs.has"));
  ASSERT_TRUE(lues) << lues.erreur();
  EXPECT_TRUE(lues->avertissement.empty()) << lues->avertissement;
  EXPECT_EQ(lues->heuristiques.coefficients[2][4], 10);
  EXPECT_EQ(lues->heuristiques.coefficients[10][1], -100);
  EXPECT_EQ(lues->heuristiques.degres[11], 1);
}

// A user folder and a program folder of their own, removed after the test.
class Dossiers : public ::testing::Test {
 protected:
  // The folders are created first, then registered through free functions, so the lookups in each
  // test use them without receiving the fixture.
  Dossiers() {
    fs::create_directories(utilisateur());
    fs::create_directories(programme());
    commun::definirDossierUtilisateur(utilisateur());
    commun::definirDossierProgramme(programme());
  }
  fs::path utilisateur() const { return racine_ / "utilisateur"; }
  fs::path programme() const { return racine_ / "programme"; }

  // Being a member, it is built before the constructor body runs, which utilisateur() and
  // programme() rely on.
  commun::test::DossierTemporaire racine_{"trivane"};
};

// The accented name must survive the whole way: name to path, save, load, and path back to name.
TEST_F(Dossiers, EnregistreDansLeDossierUtilisateurEtRelit) {
  const auto chemin = cheminHeuristiques("Équipe Test");
  ASSERT_TRUE(chemin);
  EXPECT_EQ(*chemin, utilisateur() / "Équipe Test.has");
  const commun::Resultat enregistre = enregistrerFichierHeuristiques(*chemin, exemple());
  ASSERT_TRUE(enregistre) << enregistre.erreur();
  const auto lues = chargerFichierHeuristiques(*chemin);
  ASSERT_TRUE(lues) << lues.erreur();
  EXPECT_TRUE(lues->avertissement.empty());
  EXPECT_EQ(lues->heuristiques, exemple());
  EXPECT_EQ(nomDepuisFichier(*chemin), "Équipe Test");
  // The last four characters are dropped without looking at them: "Test" leaves nothing and
  // "Essai.h" leaves "Ess".
  EXPECT_EQ(nomDepuisFichier("/x/Test"), "");
  EXPECT_EQ(nomDepuisFichier("/x/Essai.h"), "Ess");
}

// The order of the writes matters: the name is first found in the program folder alone, then a
// file of the same name in the user folder takes its place.
TEST_F(Dossiers, CherchePremierChezLUtilisateurPuisAuProgramme) {
  ASSERT_TRUE(commun::ecrireFichierAtomique(programme() / "Livre.has", ecrireHeuristiques({})));
  EXPECT_EQ(trouverHeuristiques("Livre"), programme() / "Livre.has");
  ASSERT_TRUE(commun::ecrireFichierAtomique(utilisateur() / "Livre.has", ecrireHeuristiques(exemple())));
  EXPECT_EQ(trouverHeuristiques("Livre"), utilisateur() / "Livre.has");
  EXPECT_FALSE(trouverHeuristiques("Absente"));
}

// A team name becomes a file name, so separators, a double dot even inside a word, control
// characters and the empty name are refused. The path and search functions must refuse them too,
// not only the name check.
TEST_F(Dossiers, NomsDangereuxRefuses) {
  for (const char* nom : {"", "..", "../Test", "a/b", "a\\b", "x..y", "ligne\nsaut"}) {
    EXPECT_FALSE(nomEquipeValide(nom)) << nom;
    EXPECT_FALSE(cheminHeuristiques(nom)) << nom;
    EXPECT_FALSE(trouverHeuristiques(nom)) << nom;
  }
  EXPECT_TRUE(nomEquipeValide("Les Terribles"));
}

// Three outcomes are told apart: a damaged file loads with a warning, a file without heuristics
// loads with another warning, and a missing file is an error.
TEST_F(Dossiers, FichierEndommageSignale) {
  const fs::path chemin =
      racine_.ecrire("utilisateur/Abime.has", "[R\xE8gle01]\r\nDegr\xE9=2\r\nPion1=12a\r\n");
  const auto lues = chargerFichierHeuristiques(chemin);
  ASSERT_TRUE(lues) << lues.erreur();
  // One bad value does not cost its neighbours: the exponent 2 is kept although "12a", which only
  // begins like a number, becomes 0.
  EXPECT_EQ(lues->heuristiques.degres[1], 2);
  EXPECT_EQ(lues->avertissement, "Le fichier " + chemin.string() +
                                     " est endommagé : 1 valeur(s) illisible(s) remplacée(s) par 0.");
  const auto vide = chargerFichierHeuristiques(racine_.ecrire("utilisateur/Vide.has", "; rien\r\n"));
  ASSERT_TRUE(vide);
  EXPECT_NE(vide->avertissement.find("ne contient aucune heuristique"), std::string::npos);
  const auto absent = chargerFichierHeuristiques(racine_ / "absent.has");
  EXPECT_FALSE(absent);
  EXPECT_FALSE(absent.erreur().empty());
}

// The write fails even as root (its size is capped): the old file is still whole afterwards.
TEST_F(Dossiers, EnregistrementImpossibleLaisseLAncienFichier) {
  const fs::path chemin = utilisateur() / "Garde.has";
  ASSERT_TRUE(enregistrerFichierHeuristiques(chemin, exemple()));
  // The callback returns true when the save fails, so echoue is true for the expected failure.
  const bool echoue = commun::test::executerSousLimiteDeTaille(
      64, [&] { return !enregistrerFichierHeuristiques(chemin, THeuristiques{}).ok(); });
  EXPECT_TRUE(echoue);
  const auto lues = chargerFichierHeuristiques(chemin);
  ASSERT_TRUE(lues) << lues.erreur();
  // The refused save held default values, so finding the sample again shows that nothing of it
  // reached the file.
  EXPECT_EQ(lues->heuristiques, exemple());
}

// A folder standing where the file should be: the save fails with a reason.
TEST_F(Dossiers, DossierALaPlaceDuFichier) {
  const fs::path chemin = utilisateur() / "Occupe.has";
  // Creates a folder at the very path of the file, name and extension included.
  fs::create_directories(chemin);
  const commun::Resultat enregistre = enregistrerFichierHeuristiques(chemin, exemple());
  EXPECT_FALSE(enregistre);
  EXPECT_FALSE(enregistre.erreur().empty());
}

}  // namespace
}  // namespace trivane
