// Lookup, pattern scan and anagram classes of a list built in memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"

using korventil::TDico;

namespace {

// `nombre` words of three letters spaced two apart (BAB, BAD, BAF...), and the strings around them.
std::string motEspace(int k) {
  std::string mot = "BAB";
  mot[1] = static_cast<char>('A' + (2 * k + 1) / 26);
  mot[2] = static_cast<char>('A' + (2 * k + 1) % 26);
  return mot;
}

std::string voisin(int k) {  // the string just below word k
  std::string mot = motEspace(k);
  --mot[2];
  return mot;
}

}  // namespace

TEST(EstValide, TrouveChaqueMotEtRienEntreEux) {
  // Every size from one word up exercises the rule that tests the last two candidates one after the other.
  for (int nombre = 1; nombre <= 40; ++nombre) {
    std::vector<std::string> mots;
    for (int k = 0; k < nombre; ++k) mots.push_back(motEspace(k));
    const TDico dico = TDico::depuisMots(mots);
    for (int k = 0; k < nombre; ++k) {
      EXPECT_TRUE(dico.EstValide(motEspace(k))) << nombre << " mots, mot " << k;
      EXPECT_FALSE(dico.EstValide(voisin(k))) << nombre << " mots, avant le mot " << k;
    }
    EXPECT_FALSE(dico.EstValide(voisin(nombre))) << nombre << " mots, après le dernier";
  }
}

TEST(EstValide, LongueursHorsListe) {
  const TDico dico = TDico::depuisMots({"AB", "ABCD", "ABCDEFGHIJKLMNO"});
  EXPECT_TRUE(dico.EstValide(""));
  EXPECT_TRUE(dico.EstValide("Z"));
  EXPECT_TRUE(dico.EstValide("AB"));
  EXPECT_TRUE(dico.EstValide("ABCDEFGHIJKLMNO"));
  // No three-letter word: the first letters of ABCD must not answer for ABC.
  EXPECT_FALSE(dico.EstValide("ABC"));
  EXPECT_FALSE(dico.EstValide("ABCDEFGHIJKLMNOP"));
  EXPECT_FALSE(dico.EstValide("ab"));
  EXPECT_FALSE(TDico().EstValide("AB"));
  EXPECT_TRUE(TDico().EstValide("A"));
}

TEST(Filtrer, PremierSuivantEtFin) {
  const TDico dico = TDico::depuisMots({"AH", "AI", "AS", "ET", "TE", "ZOO"});
  EXPECT_EQ(dico.Filtrer(-1, "??"), 0);
  std::vector<int> suite;
  for (int i = dico.Filtrer(-1, "A?"); i >= 0; i = dico.Filtrer(i, "A?")) suite.push_back(i);
  EXPECT_EQ(suite, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(dico.Filtrer(-1, "?E"), 4);
  EXPECT_EQ(dico.Filtrer(4, "?E"), -1);
  EXPECT_EQ(dico.Filtrer(-1, "Z?"), -1);
  EXPECT_EQ(dico.Filtrer(-1, "?O?"), 0);
  EXPECT_EQ(dico.Filtrer(-1, "????"), -1);  // no word of that length
  EXPECT_EQ(dico.Filtrer(-1, "????????????????"), -1);
  EXPECT_EQ(dico.Filtrer(-1, ""), -1);
  EXPECT_EQ(dico.Filtrer(5, "??"), -1);
  EXPECT_EQ(dico.Filtrer(1000, "??"), -1);
}

TEST(Recherche, ClasseDAnagrammes) {
  const TDico dico = TDico::depuisMots({"RAMIE", "AIMER", "MARIE", "ZEBRE", "ET", "TE"});
  const auto& r = *dico.Recherche();
  std::string cle = "EIMRA";
  std::sort(cle.begin(), cle.end());
  EXPECT_EQ(cle, "AEIMR");
  const int entree = r.indiceDe(cle);
  ASSERT_GE(entree, 0);
  EXPECT_EQ(r.indiceDe("aeimr"), entree);
  std::vector<std::string> mots;
  for (int32_t numero : r.anagrammes(5, entree).Mots()) mots.push_back(dico.Mot(5, numero));
  EXPECT_EQ(mots, (std::vector<std::string>{"AIMER", "MARIE", "RAMIE"}));
  EXPECT_EQ(r.anagrammes(2, r.indiceDe("ET")).Nombre(), 2);

  EXPECT_EQ(r.indiceDe("ABCDE"), -1);
  EXPECT_EQ(r.indiceDe("ABC"), -1);  // a length without class
  EXPECT_EQ(r.indiceDe(""), -1);
  EXPECT_EQ(r.indiceDe("AAAAAAAAAAAAAAAA"), -1);
  EXPECT_EQ(r.anagrammes(5, 99).Nombre(), 0);
  EXPECT_EQ(korventil::TRecherche().indiceDe("AEIMR"), -1);
}
