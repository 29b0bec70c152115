// The costly-letter word lists: the summary, the match of letters and of values, and the file's layout.
#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "dico_essai.h"
#include "engine/dico/dico.h"
#include "engine/outils/lettres_cheres.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

const TDico& liste() {
  static const TDico dico =
      TDico::depuisMots({"QUIZ", "JAZZ", "ZOOM", "KAYAK", "JUJU", "JOQUE", "JQJAA", "AZURE", "BAZAR",
                         "ABAQUE", "ZAZOU", "KIWI", "MARIE", "WAPITI"});
  return dico;
}

CritereLettresCheres lettres(int minimum, int maximum, std::array<int, 7> comptes) {
  CritereLettresCheres c;
  c.minimum = minimum;
  c.maximum = maximum;
  c.mode = ModeLettresCheres::Lettres;
  c.lettres = comptes;
  return c;
}

CritereLettresCheres valeurs(int huit, int dix) {
  CritereLettresCheres c;
  c.mode = ModeLettresCheres::Valeurs;
  c.huitPoints = huit;
  c.dixPoints = dix;
  return c;
}

TEST(LettresCheres, Resumes) {
  EXPECT_EQ(resumeLettresCheres(lettres(2, 15, {1, 2, 0, 0, 0, 0, 0})), "1 J + 2 K.");
  EXPECT_EQ(resumeLettresCheres(lettres(2, 15, {0, 0, 0, 0, 0, 0, 1})), "1 Z.");
  EXPECT_EQ(resumeLettresCheres(valeurs(2, 0)), "2 lettres à 8 pts.");
  EXPECT_EQ(resumeLettresCheres(valeurs(1, 1)), "1 lettre à 8 pts et 1 lettre à 10 pts.");
  EXPECT_EQ(resumeLettresCheres(valeurs(0, 4)), "4 lettres à 10 pts.");
  EXPECT_EQ(resumeLettresCheres(lettres(2, 15, {})), "");
  // "Aucun" everywhere cannot be generated.
  EXPECT_FALSE(lettres(2, 15, {}).generable());
  EXPECT_FALSE(valeurs(0, 0).generable());
  EXPECT_TRUE(valeurs(0, 1).generable());
}

TEST(LettresCheres, DispositionDuFichier) {
  // One Z from 4 to 5 letters: a length with one word, one with two; the other words hold no Z, two Z,
  // or a Z beside another costly letter.
  const std::string attendu =
      "Liste de mots de 4 à 5 lettres comportant 1 Z.\r\n"
      "\r\nMots de 4 lettres\r\nZOOM \r\n1 mot de 4 lettres trouvé.\r\n"
      "\r\nMots de 5 lettres\r\nAZURE BAZAR \r\n2 mots de 5 lettres trouvés.\r\n"
      "\r\nNombre total de mots trouvés : 3\r\n";
  EXPECT_EQ(listeMotsCheres(liste(), lettres(4, 5, {0, 0, 0, 0, 0, 0, 1})), attendu);

  // On disk: cp1252 bytes ("à" and "é" one byte each), CRLF lines.
  const commun::test::DossierTemporaire dossier;
  const auto fichier = dossier / FICHIER_LISTE_MOTS;
  ASSERT_TRUE(genererListeMotsCheres(liste(), lettres(4, 5, {0, 0, 0, 0, 0, 0, 1}), fichier));
  const auto lu = commun::lireFichier(fichier);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->substr(0, 48), "Liste de mots de 4 \xE0 5 lettres comportant 1 Z.\r\n");
  EXPECT_NE(lu->find("trouv\xE9s : 3\r\n"), std::string::npos);

  // Equal bounds: no "à"; nothing found: the header and the total only.
  EXPECT_EQ(listeMotsCheres(liste(), lettres(6, 6, {0, 0, 0, 0, 0, 0, 1})),
            "Liste de mots de 6 lettres comportant 1 Z.\r\n\r\nNombre total de mots trouvés : 0\r\n");
}

TEST(LettresCheres, LettresEtValeurs) {
  const auto mots = [](const CritereLettresCheres& c) {
    const std::string texte = listeMotsCheres(liste(), c);
    std::string r;
    for (size_t p = 0; (p = texte.find(" \r\n", p)) != std::string::npos; ++p) {
      const size_t debut = texte.rfind('\n', p) + 1;
      r += texte.substr(debut, p - debut) + "|";
    }
    return r;
  };
  // Two 8-point letters and no 10-point one: two J, two Q, or one of each; not three.
  EXPECT_EQ(mots(valeurs(2, 0)), "JUJU|JOQUE|");
  EXPECT_EQ(mots(valeurs(3, 0)), "JQJAA|");
  EXPECT_EQ(mots(lettres(2, 15, {2, 0, 0, 0, 0, 0, 0})), "JUJU|");
  EXPECT_EQ(mots(valeurs(1, 1)), "QUIZ|");
  EXPECT_EQ(mots(valeurs(0, 2)), "KIWI|ZAZOU|");  // not JAZZ: its J is one of 8 points
  EXPECT_EQ(mots(lettres(2, 15, {0, 1, 0, 1, 0, 0, 0})), "KIWI|");
  EXPECT_EQ(mots(lettres(2, 15, {0, 2, 0, 0, 0, 1, 0})), "KAYAK|");
}

TEST(LettresCheres, ProgressionSurLesLettresParcourues) {
  essai::ProgressionEnregistree progression;
  (void)listeMotsCheres(liste(), valeurs(0, 1), &progression);
  ASSERT_EQ(progression.etapes.size(), 1u);
  ASSERT_FALSE(progression.etapes[0].positions.empty());
  EXPECT_EQ(progression.etapes[0].positions.back(), 100);
  EXPECT_EQ(progression.fins, 1);
}

}  // namespace
}  // namespace korventil
