// The Creole edition's definition sources: its single built-in dictionary, and what the sources dialog
// keeps when every row is left empty.
#include <gtest/gtest.h>

#include "core/fichier_ini.h"
#include "engine/outils/sources_definition.h"

namespace korventil {
namespace {

TEST(SourcesCreoles, UneSeuleSourceIntegree) {
  const commun::FichierIni ini;
  const SourcesLues lues = lireSources(ini, Edition::creole());
  ASSERT_EQ(lues.sources.size(), 1u);
  EXPECT_EQ(lues.sources[0].nom, "Haïti-Référence");
  // The word is encoded, never spliced as it stands into the address.
  const auto adresse = adresseDefinition(lues.sources[0].adresse, "pè&x=1");
  ASSERT_TRUE(adresse);
  EXPECT_TRUE(adresse->starts_with("https://")) << *adresse;
  EXPECT_TRUE(adresse->ends_with("/creole/diction/display.php?action=search&word=p%C3%A8%26x%3D1"))
      << *adresse;

  std::vector<SourceDefinition> lignes = lignesSources(ini, Edition::creole());
  ASSERT_EQ(lignes.size(), static_cast<size_t>(LIGNES_SOURCES));
  EXPECT_EQ(lignes[1], SourceDefinition{});
  // Every row emptied: one row is kept, and it is the incomplete one.
  for (SourceDefinition& l : lignes) l = {};
  EXPECT_EQ(nombreLignesUtiles(lignes, Edition::creole()), 1);
  EXPECT_EQ(ligneIncomplete(lignes, Edition::creole()), 1);
  // A source of the player's in row 2 is kept after the built-in one.
  lignes[0] = lues.sources[0];
  lignes[1] = {"Mon diksyonè", "https://egzanp.ht/?m=%s"};
  EXPECT_EQ(ligneIncomplete(lignes, Edition::creole()), 0);
  commun::FichierIni ecrit;
  ecrireSources(ecrit, lignes, Edition::creole());
  EXPECT_EQ(lireSources(ecrit, Edition::creole()).sources.size(), 2u);
  // The French edition keeps its four.
  EXPECT_EQ(sourcesIntegrees().size(), 4u);
}

}  // namespace
}  // namespace korventil
