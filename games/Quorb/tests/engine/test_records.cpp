// The records file: creation, bytes, strict updates and damaged files.
#include "engine/records.h"

#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "test/dossier_temporaire.h"

namespace quorb {
namespace {

int32_t entierA(const std::string& octets, size_t position) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(octets[position + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

class RecordsTest : public ::testing::Test {
 protected:
  std::filesystem::path fichier() const { return dossier.chemin() / Records::NOM_FICHIER; }
  std::string contenu() const { return commun::lireFichier(fichier()).value_or("<absent>"); }
  void poser(const std::string& octets) { ASSERT_TRUE(commun::ecrireFichierAtomique(fichier(), octets)); }

  commun::test::DossierTemporaire dossier{"quorb"};
};

TEST_F(RecordsTest, PremierDemarrageCreeCentQuatreZeros) {
  Records r(fichier());
  EXPECT_EQ(contenu(), std::string(104, '\0'));
  EXPECT_TRUE(r.chargement());
  EXPECT_EQ(r.feuille_record(), Scores{});
}

TEST_F(RecordsTest, RecordDeCombinaisonStrictementSuperieur) {
  Records r(fichier());
  EXPECT_TRUE(r.maj_record_combinaison(Full, 25));
  const std::string apres = contenu();
  ASSERT_EQ(apres.size(), 104u);
  // Full is code 6: only the category array changes, at bytes 76..79.
  EXPECT_EQ(entierA(apres, 76), 25);
  EXPECT_EQ(entierA(apres, 24), 0);
  EXPECT_EQ(apres, Records::encoder({}, {0, 0, 0, 0, 0, 0, 25}));

  EXPECT_FALSE(r.maj_record_combinaison(Full, 25));
  EXPECT_FALSE(r.maj_record_combinaison(Full, 0));
  EXPECT_FALSE(r.maj_record_combinaison(13, 99));
  EXPECT_TRUE(r.maj_record_combinaison(Chance, 1));
  EXPECT_EQ(entierA(contenu(), 52 + 4 * Chance), 1);
}

TEST_F(RecordsTest, RecordDePartieSurLeTotalAvecBonus) {
  Records r(fichier());
  const Scores s97{0, 0, 0, 0, 0, 0, 25, 0, 0, 50, 22};  // 97, no bonus
  ASSERT_TRUE(r.maj_record_partie(s97));
  EXPECT_EQ(entierA(contenu(), 24), 25);  // Full of the record sheet at bytes 24..27
  EXPECT_FALSE(r.maj_record_partie(s97));

  const Scores s98{3, 6, 9, 12, 15, 18};  // upper 63 + bonus 35 = 98
  ASSERT_TRUE(r.maj_record_partie(s98));
  EXPECT_EQ(r.feuille_record(), s98);
  EXPECT_EQ(contenu(), Records::encoder(s98, {}));

  // The file reads back the same, and writing it again gives the same bytes.
  Records relu(fichier());
  EXPECT_EQ(relu.feuille_record(), s98);
  ASSERT_TRUE(relu.ecrire());
  EXPECT_EQ(contenu(), Records::encoder(s98, {}));
}

TEST_F(RecordsTest, FichierDeMauvaiseTailleSignaleUneFoisPuisRemplace) {
  const Scores valeurs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const std::string bon = Records::encoder(valeurs, valeurs);
  const struct {
    const char* nom;
    std::string octets;
  } cas[] = {
      {"court", bon.substr(0, 100)},
      {"long", bon + std::string(4, '\x7f')},
      {"vide", std::string()},
      {"énorme", std::string(200000, '\x01')},
  };
  for (const auto& c : cas) {
    poser(c.octets);
    Records r(fichier());
    EXPECT_EQ(r.feuille_record(), Scores{}) << c.nom;
    EXPECT_EQ(r.record_combinaison(), Scores{}) << c.nom;
    const std::string message = r.chargement().erreur();
    EXPECT_NE(message.find("endommagé"), std::string::npos) << c.nom << ": " << message;
    EXPECT_NE(message.find(fichier().string()), std::string::npos) << c.nom;
    // The damaged file stays as it is until a record is beaten...
    EXPECT_EQ(contenu(), c.octets) << c.nom;
    EXPECT_FALSE(r.maj_record_combinaison(Brelan, 0));
    EXPECT_EQ(contenu(), c.octets) << c.nom;
    // ...and then gives way to fresh records.
    EXPECT_TRUE(r.maj_record_combinaison(Brelan, 12));
    EXPECT_EQ(contenu(), Records::encoder({}, {0, 0, 0, 0, 0, 0, 0, 12})) << c.nom;
    EXPECT_TRUE(r.derniereEcriture()) << c.nom;
  }
}

TEST_F(RecordsTest, FichierIlliblePuisEcritureImpossibleSignalesUneFoisChacun) {
  // A folder in the file's place can be neither read nor replaced.
  std::filesystem::create_directories(fichier() / "x");
  Records r(fichier());
  EXPECT_EQ(r.chargement().erreur(),
            "Impossible d'ouvrir le fichier des records en lecture :\n\n" + fichier().string());
  EXPECT_TRUE(r.maj_record_combinaison(Quorb, 50));
  EXPECT_EQ(r.derniereEcriture().erreur(),
            "Impossible d'ouvrir le fichier des records en écriture :\n\n" + fichier().string());
  EXPECT_TRUE(r.echecEcritureNouveau());
  // The records stay in memory; further failed writes are not new failures.
  EXPECT_TRUE(r.maj_record_combinaison(Chance, 30));
  EXPECT_FALSE(r.echecEcritureNouveau());
  EXPECT_TRUE(r.maj_record_partie({0, 0, 0, 0, 0, 0, 0, 0, 0, 50}));
  EXPECT_FALSE(r.derniereEcriture());
  EXPECT_FALSE(r.echecEcritureNouveau());
  EXPECT_EQ(r.record_combinaison()[Quorb], 50);

  // Once the file can be written again, the next record saves everything; a later failure is new.
  std::filesystem::remove_all(fichier());
  EXPECT_TRUE(r.maj_record_combinaison(Quorb, 51));
  EXPECT_TRUE(r.derniereEcriture());
  EXPECT_EQ(contenu(), Records::encoder(r.feuille_record(), r.record_combinaison()));
}

TEST_F(RecordsTest, CreationImpossibleUnSeulMessage) {
  Records r(dossier.chemin() / "absent" / Records::NOM_FICHIER);
  EXPECT_NE(r.chargement().erreur().find("en écriture"), std::string::npos);
  // The same file failing again at the first record is not told twice.
  EXPECT_TRUE(r.maj_record_combinaison(Chance, 30));
  EXPECT_FALSE(r.derniereEcriture());
  EXPECT_FALSE(r.echecEcritureNouveau());
}

TEST_F(RecordsTest, ValeursExtremesLuesSansDebordement) {
  Scores grand{};
  grand.fill(INT32_MAX);
  Scores negatif{};
  negatif.fill(INT32_MIN);
  poser(Records::encoder(grand, negatif));
  Records r(fichier());
  EXPECT_TRUE(r.chargement());
  EXPECT_EQ(r.feuille_record(), grand);
  EXPECT_FALSE(r.maj_record_partie({50, 50, 50, 50, 50, 50}));
  EXPECT_TRUE(r.maj_record_combinaison(Full, 0));
}

}  // namespace
}  // namespace quorb
