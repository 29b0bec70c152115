// The word list reader: lookups, both ends of every length, missing and damaged files.
#include <gtest/gtest.h>

#include <sstream>

#include "core/ecriture_atomique.h"
#include "engine/dico/dictionnaire.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"
#include "test/fixtures.h"

namespace ulvan::test {
namespace {

TEST(Dictionnaire, MotsDeLaListeEtLongueursHorsLimites) {
  const auto& d = dicoEssai();
  for (const char* mot : {"AI", "OS", "AME", "TON", "TALON", "TENSION", "BALAI", "ARBRE"})
    EXPECT_TRUE(d.mot_existe(mot)) << mot;
  for (const char* mot : {"AA", "ZZ", "TALONS", "AMER", "A", ""}) EXPECT_FALSE(d.mot_existe(mot)) << mot;
  EXPECT_FALSE(d.mot_existe("AIAIAIAIAIAIAIAI", 16));
}

TEST(Dictionnaire, PremierEtDernierMotDeChaqueLongueur) {
  // Every word of the fixture, which holds the ends of each length, is found.
  auto texte = commun::lireFichier(commun::test::fixture("fixtures/mots_essai.txt"));
  ASSERT_TRUE(texte);
  std::istringstream lignes(*texte);
  std::string mot;
  int vus = 0;
  while (std::getline(lignes, mot)) {
    for (auto& ch : mot) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(dicoEssai().mot_existe(mot)) << mot;
    ++vus;
  }
  EXPECT_GT(vus, 20);
}

TEST(Dictionnaire, FichierAbsentCourtOuEndommage) {
  commun::test::DossierTemporaire dossier;
  const auto& table = essai::LETTRES_PAR_LONGUEUR;
  Dictionnaire d;
  auto absent = d.charger_dictionnaire(dossier.chemin(), table);
  EXPECT_EQ(absent.erreur(), "Fichier L23456789ABCDEF introuvable !");
  EXPECT_FALSE(d.mot_existe("AI"));

  auto octets = commun::lireFichier(std::filesystem::path(DOSSIER_ESSAI) / NOM_FICHIER_DICO);
  ASSERT_TRUE(octets);
  ASSERT_TRUE(d.chargerOctets(*octets, table));
  EXPECT_EQ(d.octetsPaquet(), *octets);
  // A short file and a group out of range are refused, and the loaded list stays.
  EXPECT_FALSE(d.chargerOctets(std::string_view(*octets).substr(0, octets->size() - 6), table));
  std::string abime = *octets;
  abime[2] = static_cast<char>(0xFF);
  EXPECT_FALSE(d.chargerOctets(abime, table));
  EXPECT_TRUE(d.mot_existe("TALON"));
}

}  // namespace
}  // namespace ulvan::test
