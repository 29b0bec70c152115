// The word list and index generated for Korventil, loaded whole and checked against each other.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "korventil_donnees.h"

using korventil::TDico;

namespace {

const TDico& dicoComplet() {
  static const TDico dico(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                          DOSSIER_BIN "/Korventil");
  return dico;
}

}  // namespace

TEST(ListeComplete, ChargeeEtCoherente) {
  const TDico& dico = dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  EXPECT_GT(dico.nombreMotsTotal(), 300000);

  const auto& r = *dico.Recherche();
  for (int n = 2; n <= 15; ++n) {
    const int nombre = dico.NombreMots(n);
    ASSERT_GT(nombre, 0) << n;
    EXPECT_TRUE(dico.EstValide(dico.Mot(n, 0))) << n;
    EXPECT_TRUE(dico.EstValide(dico.Mot(n, nombre - 1))) << n;
    EXPECT_EQ(dico.Filtrer(-1, std::string(static_cast<size_t>(n), '?')), 0);
    for (int i = 1; i < nombre; ++i)
      ASSERT_LT(dico.motVue(n, i - 1), dico.motVue(n, i)) << n << " lettres, mot " << i;

    // Every word sits in exactly one class, the one keyed by its sorted letters.
    std::vector<int> vus(static_cast<size_t>(nombre), 0);
    for (int c = 0; c < r.nombreClasses(n); ++c) {
      for (int32_t numero : r.anagrammes(n, c).Mots()) {
        std::string cle = dico.Mot(n, numero);
        std::sort(cle.begin(), cle.end());
        ASSERT_EQ(cle, r.cle(n, c));
        ++vus[static_cast<size_t>(numero)];
      }
    }
    EXPECT_TRUE(std::all_of(vus.begin(), vus.end(), [](int v) { return v == 1; })) << n << " lettres";
  }
}

TEST(ListeComplete, MotsFrancaisPlies) {
  const TDico& dico = dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  for (const char* mot : {"MAISON", "ABAISSE", "ETE", "ELEPHANT", "NAIF", "COEUR", "ANTICONFORMISTE"})
    EXPECT_TRUE(dico.EstValide(mot)) << mot;
  for (const char* faux : {"ZZZZ", "MAISONX", "ABAISSELANGUE", "QWERTY"})
    EXPECT_FALSE(dico.EstValide(faux)) << faux;
  const auto& r = *dico.Recherche();
  const int entree = r.indiceDe("AEIMR");
  ASSERT_GE(entree, 0);
  std::vector<std::string> mots;
  for (int32_t numero : r.anagrammes(5, entree).Mots()) mots.push_back(dico.Mot(5, numero));
  EXPECT_NE(std::find(mots.begin(), mots.end(), "AIMER"), mots.end());
  EXPECT_NE(std::find(mots.begin(), mots.end(), "MARIE"), mots.end());
}
