// The packed list: every length's first and last word, misses, and lists of the wrong size.
#include "core/ecriture_atomique.h"
#include "engine/dictionnaire.h"
#include "ivrande_essai.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

using namespace ivrande;

TEST(Dictionnaire, PremierEtDernierMotDeChaqueLongueur) {
  const dictionnaire& d = essai::dicoEssai();
  ASSERT_TRUE(d.charge());
  int longueurs = 0;
  for (int n = 2; n <= 15; ++n) {
    const int mots = d.nombreMots(n);
    if (mots == 0) continue;
    ++longueurs;
    EXPECT_TRUE(d.mot_existe(d.mot(n, 0))) << n;
    EXPECT_TRUE(d.mot_existe(d.mot(n, mots - 1))) << n;
  }
  EXPECT_GE(longueurs, 3);
  for (const char* oui : {"AS", "ET", "MOT", "MOTS", "ARBRE", "TAS", "SEL"})
    EXPECT_TRUE(d.mot_existe(oui)) << oui;
  for (const char* non : {"AA", "ZZ", "MOTT", "MOU", "TOM", "A", "ARBRES"})
    EXPECT_FALSE(d.mot_existe(non)) << non;
}

TEST(Dictionnaire, FichierAbsentCourtOuEtranger) {
  commun::test::DossierTemporaire dossier;
  dictionnaire d(essai::LETTRES_PAR_LONGUEUR);
  EXPECT_EQ(d.charger(dossier.chemin() / dictionnaire::NOM_FICHIER).erreur(),
            "Fichier L23456789ABCDEF introuvable !");
  EXPECT_FALSE(d.mot_existe("MOT"));
  auto sain = commun::lireFichier(std::filesystem::path(DOSSIER_ESSAI) / dictionnaire::NOM_FICHIER);
  ASSERT_TRUE(sain.ok());
  for (const std::string& abime : {sain->substr(0, sain->size() - 3), *sain + "abc", std::string("xyz")}) {
    EXPECT_FALSE(d.decoder(abime).ok());
    EXPECT_FALSE(d.mot_existe("MOT"));
  }
  // A group value past 26^5 is not a packed list.
  std::string faux = *sain;
  faux[0] = faux[1] = faux[2] = static_cast<char>(0xFF);
  EXPECT_FALSE(d.decoder(faux).ok());
  EXPECT_TRUE(d.decoder(*sain).ok());
  EXPECT_TRUE(d.mot_existe("MOT"));
}

TEST(Dictionnaire, DernierELaisseHorsDuFichierRestitue) {
  // Two 3-letter words, "ABC" and "DEE": six letters, the sixth an 'E' that would open a group.
  std::array<int32_t, 16> table{};
  table[3] = 6;
  dictionnaire d(table);
  // Letters ABCDE | E: the last 'E' opens a group of its own and is left out.
  uint32_t v = 0, poids = 1;
  for (char c : std::string("ABCDE")) {
    v += static_cast<uint32_t>(c - 'A') * poids;
    poids *= 26;
  }
  const std::string octets{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF)};
  ASSERT_TRUE(d.decoder(octets).ok());
  EXPECT_TRUE(d.mot_existe("ABC"));
  EXPECT_TRUE(d.mot_existe("DEE"));
}
