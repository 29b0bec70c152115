// The packer's output on a small list, read back by the engine with the table generated beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "korventil_essai.h"

using korventil::TDico;

TEST(AllerRetour, ListeDEssaiRelueTelleQuelle) {
  const TDico dico(korventil::Edition::francaise(), korventil::essai::LETTRES_PAR_LONGUEUR, DOSSIER_ESSAI);
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();

  // Folded, deduplicated, sorted by length then bytes; hyphenated, quoted, too short and too long left out.
  const std::vector<std::vector<std::string>> attendus = {{"AH", "AI", "AS"},
                                                          {"ETE", "SEL", "ZOO"},
                                                          {"ELAN", "NAIF", "RIME"},
                                                          {"AIMEE", "AIMER", "COEUR", "MARIE", "RAMIE"}};
  for (int n = 2; n <= 5; ++n) {
    std::vector<std::string> mots;
    for (int i = 0; i < dico.NombreMots(n); ++i) mots.push_back(dico.Mot(n, i));
    EXPECT_EQ(mots, attendus[n - 2]) << n << " lettres";
  }
  EXPECT_EQ(dico.Mot(7, 0), "ABAISSE");
  EXPECT_EQ(dico.Mot(8, 0), "ELEPHANT");
  EXPECT_EQ(dico.Mot(14, 0), "EXTRAORDINAIRE");
  EXPECT_EQ(dico.Mot(15, 0), "ANTICONFORMISTE");
  EXPECT_EQ(dico.nombreMotsTotal(), 18);
  for (int n : {6, 9, 10, 11, 12, 13}) EXPECT_EQ(dico.NombreMots(n), 0) << n;

  // 96 letters: the file takes the short form, 19 groups and the final E left implicit.
  EXPECT_EQ(std::filesystem::file_size(std::filesystem::path(DOSSIER_ESSAI) / "L23456789ABCDEF"), 57u);
  EXPECT_TRUE(dico.EstValide("ANTICONFORMISTE"));
  EXPECT_TRUE(dico.EstValide("AH"));
  EXPECT_FALSE(dico.EstValide("ANTICONFORMISTS"));
  EXPECT_FALSE(dico.EstValide("PORTECLE"));

  const auto& r = *dico.Recherche();
  const auto aimer = r.anagrammes(5, r.indiceDe("AEIMR"));
  std::vector<std::string> anagrammes;
  for (int32_t numero : aimer.Mots()) anagrammes.push_back(dico.Mot(5, numero));
  EXPECT_EQ(anagrammes, (std::vector<std::string>{"AIMER", "MARIE", "RAMIE"}));
  EXPECT_EQ(r.nombreClasses(5), 3);
}
