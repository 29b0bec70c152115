// The address finder: what counts as an address, where it is looked for, and the allowed list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adresses.h"
#include "test/dossier_temporaire.h"

namespace adresses {
namespace {

// Keeps the order and the duplicates, so the cases below also check how often and in what order
// addresses are reported.
std::vector<std::string> adressesDe(const std::vector<Trouvaille>& trouvees) {
  std::vector<std::string> seules;
  for (const auto& t : trouvees) seules.push_back(t.adresse);
  return seules;
}

TEST(Adresses, CeQuiEstUneAdresse) {
  struct Cas {
    const char* texte;
    std::vector<std::string> attendues;
  };
  // The expected values show the passes of the finder at work: final punctuation removed, a URL's
  // own domain not repeated, "mailto:" and "?subject" left outside the address, and upper case
  // kept as written.
  const Cas cas[] = {
      {"Voir http://jeu.exemple.fr/aide.", {"http://jeu.exemple.fr/aide"}},
      {"<a href=\"https://qrtz.example/trivane\">", {"https://qrtz.example/trivane"}},
      {"sur www.site.com, ou", {"www.site.com"}},
      {"Écrire à contact@jeux-de-lettres.fr.", {"contact@jeux-de-lettres.fr"}},
      {"mailto:auteur@x.org?subject=Jeu", {"auteur@x.org"}},
      {"korventil.jeux-de-lettres.fr", {"korventil.jeux-de-lettres.fr"}},
      // The end of a name put together in code.
      {".jeux-de-lettres.fr", {"jeux-de-lettres.fr"}},
      {"SITE.COM et site.example", {"SITE.COM", "site.example"}},
      // Neither a scheme without a host, nor a message without recipient, nor a file name or a version.
      {"Adresse de la page (http://...)", {}},
      {"mailto:?subject=Ulvan", {}},
      {"HTW.TXT Ulvan.html partie.ini chevronné.000.cvn Fonceurs.has", {}},
      {"v1.6.1, 1.0.0, Dé n°1, std::string, %s.txt, Niv.de diff., Rech.Sol.(s)", {}},
      {"<kbd>@</kbd> a @ b", {}},
  };
  // The text is added to the message because the cases share this one line, which alone would not
  // tell which of them failed.
  for (const Cas& c : cas) EXPECT_EQ(adressesDe(trouverDansTexte(c.texte, "f")), c.attendues) << c.texte;
}

TEST(Adresses, DansUnSourceSeulsLesTextesComptent) {
  const std::string source =
      "// Voir https://commentaire.fr\n"
      "/* contact@commentaire.fr */\n"
      "const char c = '\"'; int n = 1'000; auto x = objet.fr;\n"
      "auto a = QStringLiteral(\"Site : korventil.jeux-de-lettres.fr\");\n"
      "auto b = \"ligne\\nwww.site.com\";\n"
      "auto r = R\"x(brut \" https://brut.example/)x\";\n"
      "#include \"ui/main_f.h\"\n";
  const auto trouvees = trouverDansSource(source, "jeu/ui/f.cpp");
  // The raw literal contains a lone quote before its address; finding that address shows that only
  // )x" closes it.
  const std::vector<Trouvaille> attendues = {{"jeu/ui/f.cpp", 4, "korventil.jeux-de-lettres.fr"},
                                             {"jeu/ui/f.cpp", 5, "www.site.com"},
                                             {"jeu/ui/f.cpp", 6, "https://brut.example/"}};
  EXPECT_EQ(trouvees, attendues);
}

TEST(Adresses, ParcoursDesFenetresEtDesTextesLivres) {
  const commun::test::DossierTemporaire d("adresses");
  d.ecrire("games/Jeu/ui/apropos_f.cpp", "// https://commentaire.fr\nauto s = \"jeu@site.fr\";\n");
  d.ecrire("games/Jeu/engine/textes.h", "inline const char* T = \"https://moteur.example/\";\n");
  d.ecrire("games/Jeu/data/html/aide.html", "<p>\n<a href=\"http://aide.example/\">aide</a>\n");
  // The explicit size, 15 characters and the zero byte, is needed: built from the literal alone,
  // the string would stop before the zero and the file would be read as text.
  d.ecrire("games/Jeu/data/niveau.bin", std::string("www.binaire.com\0", 16));
  d.ecrire("games/Jeu/outils/page.cpp", "auto s = \"www.page.com\";\n");
  // A game's tests folder is not among those visited, even though it has a "ui" folder inside.
  d.ecrire("games/Jeu/tests/ui/test_f.cpp", "auto s = \"https://essai.example/\";\n");
  // Only the last extension counts, so "LISEZMOI.txt.in" is taken as a ".in" file.
  d.ecrire("tools/liste/LISEZMOI.txt.in", "Source : https://liste.example/\n");
  const auto trouvees = parcourirArbre(d.chemin());
  ASSERT_TRUE(trouvees) << trouvees.erreur();
  // Sorted by path (data, engine, outils, ui, then tools), not in the order the files were written
  // above.
  const std::vector<Trouvaille> attendues = {{"games/Jeu/data/html/aide.html", 2, "http://aide.example/"},
                                             {"games/Jeu/engine/textes.h", 1, "https://moteur.example/"},
                                             {"games/Jeu/outils/page.cpp", 1, "www.page.com"},
                                             {"games/Jeu/ui/apropos_f.cpp", 2, "jeu@site.fr"},
                                             {"tools/liste/LISEZMOI.txt.in", 1, "https://liste.example/"}};
  EXPECT_EQ(*trouvees, attendues);
  // The games folder exists but has no games/ of its own, so it is refused as a root.
  EXPECT_FALSE(parcourirArbre(d / "games"));
}

TEST(Adresses, AutorisationsParFichier) {
  // The comment and the empty line give no entry, the run of blanks before the second address is
  // removed, and the "%s" is kept as plain text.
  const auto autorisees = lireAutorisations(
      "# Les vraies\n\n"
      "games/Jeu/engine/sources.cpp https://dico.example/%s\n"
      "tools/liste/LISEZMOI.txt.in   https://liste.example/\n");
  ASSERT_TRUE(autorisees) << autorisees.erreur();
  ASSERT_EQ(autorisees->size(), 2u);
  const std::vector<Trouvaille> trouvees = {{"games/Jeu/engine/sources.cpp", 3, "https://dico.example/%s"},
                                            // The same address elsewhere is not the one allowed.
                                            {"games/Jeu/ui/apropos_f.cpp", 9, "https://dico.example/%s"}};
  const Bilan bilan = comparer(trouvees, *autorisees);
  // Two finds share one address, but only the one in the listed file is allowed.
  ASSERT_EQ(bilan.interdites.size(), 1u);
  EXPECT_EQ(bilan.interdites[0].fichier, "games/Jeu/ui/apropos_f.cpp");
  // An allowed address gone from its file makes the list out of date.
  ASSERT_EQ(bilan.introuvables.size(), 1u);
  EXPECT_EQ(bilan.introuvables[0].adresse, "https://liste.example/");

  // A file name without an address makes the whole list fail, and the message gives the line
  // counted from 1.
  const auto incomplete = lireAutorisations("games/Jeu/engine/sources.cpp\n");
  ASSERT_FALSE(incomplete);
  EXPECT_EQ(incomplete.erreur(), "Ligne 1 : un fichier et une adresse sont attendus.");
}

}  // namespace
}  // namespace adresses
