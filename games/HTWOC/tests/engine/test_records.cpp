// The records file: its order, the check order, ties, creation, humans only.
#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "core/fichier_binaire.h"
#include "test/dossier_temporaire.h"
#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

TEST(Records, FichierCreeVideEtOrdreDuFichier) {
  commun::test::DossierTemporaire dossier;
  const auto chemin = dossier.chemin() / Records::NOM_FICHIER;
  Records r;
  ASSERT_TRUE(r.ChargeRecords(chemin, Edition::occitane()));
  // 12 rankings of 10 places, each place a 17-byte name and a 4-byte value: 12 x 10 x 21 = 2520.
  EXPECT_EQ(std::filesystem::file_size(chemin), 2520u);

  std::array<int32_t, NB_CATEGORIES> v{};
  // The values all differ, so each one shows which category landed where in the file.
  for (int c = 0; c < NB_CATEGORIES; ++c) v[static_cast<size_t>(c)] = 100 + c;  // by name-table order
  EXPECT_FALSE(r.VerifRecords("Anna", v, Edition::occitane()).empty());
  const std::string o = r.octets();
  commun::LecteurBinaire l(o);
  // File order: wealth, cash, goods, squares travelled, rents received, rents paid, card receipts,
  // card payments, pot, bail, salaries, taxes.
  const std::array<int32_t, NB_CATEGORIES> attendu = {100, 102, 103, 101, 104, 105,
                                                      108, 109, 106, 107, 110, 111};
  for (int rang = 0; rang < NB_CATEGORIES; ++rang) {
    // A ranking takes 210 bytes, so this jumps to its first place. The one at byte 630 (rang 3)
    // must hold 101, since category 1 comes fourth in the file.
    l.aller(static_cast<size_t>(rang) * 210);
    EXPECT_EQ(l.chaineFixe(17), "Anna");
    EXPECT_EQ(l.i32(), attendu[static_cast<size_t>(rang)]) << rang;
  }
  Records relu;
  ASSERT_TRUE(relu.lireOctets(o, Edition::occitane()));
  EXPECT_EQ(relu, r);
}

TEST(Records, EgaliteEtRapport) {
  Records r;
  Classement& c = r.classement(RICHESSE);
  // The places run from 1000 down to 910 in steps of 10. So 911 beats only the last and gets index
  // 9, while 910 gets 10, one past the end.
  for (int i = 0; i < 10; ++i) c.Insere(i, "x", 1000 - 10 * i);
  EXPECT_EQ(c.RangDe(910), 10);  // equal to the tenth: out
  EXPECT_EQ(c.RangDe(911), 9);
  EXPECT_EQ(c.RangDe(1000), 1);  // below the equal one
  std::array<int32_t, NB_CATEGORIES> v{};
  v[RICHESSE] = 910;
  v[PARCOURS] = 50;
  v[SOMME] = 40;
  v[NATURE] = 30;
  // The tie at 910 earns no line in the report and leaves the tenth place as it was, while 50 and
  // 40 enter empty rankings at the top.
  const std::string rapport = r.VerifRecords("Bèrta", v, Edition::occitane());
  EXPECT_EQ(rapport.rfind("Cl.  Marca        Categoria\n", 0), 0u);
  EXPECT_NE(rapport.find("01. 00000050 Percors\n"), std::string::npos);
  EXPECT_NE(rapport.find("01. 00000040 Soma\n"), std::string::npos);
  EXPECT_EQ(rapport.find("Riquessa"), std::string::npos);
  EXPECT_EQ(r.classement(RICHESSE).positions[9].valeur, 910);
  EXPECT_EQ(r.classement(RICHESSE).positions[9].nom, "x");
}

TEST(Records, FichierAbimeRefuse) {
  Records r;
  r.classement(SOMME).Insere(0, "Anna", 5);
  const Records avant = r;
  std::string o = r.octets();
  // One byte short, so the length no longer fits.
  EXPECT_FALSE(r.lireOctets(o.substr(1), Edition::occitane()));
  // Seventeen letters fill the first name field and leave no terminator, which the reader refuses.
  // Neither failed read may touch the rankings already held, hence the comparison with avant.
  o.replace(0, 17, std::string(17, 'z'));
  EXPECT_FALSE(r.lireOctets(o, Edition::occitane()));
  EXPECT_EQ(r, avant);
}

class RecordsFinDePartie : public PartieEssai {};

TEST_F(RecordsFinDePartie, HumainsSeulement) {
  commun::test::DossierTemporaire dossier;
  const auto chemin = dossier.chemin() / Records::NOM_FICHIER;
  partie.definirFichierRecords(chemin);
  Disposition(partie).joueur(0).automate = true;
  // A computer player's result must not even create the file; the human's result below does.
  partie.RecordsFinDePartie(0);
  EXPECT_FALSE(std::filesystem::exists(chemin));
  Disposition(partie).joueur(1).casesParcourues = 77;
  partie.RecordsFinDePartie(1);
  // A fresh Records loaded from the disk checks what was really written, not what the game holds
  // in memory.
  Records r;
  ASSERT_TRUE(r.ChargeRecords(chemin, Edition::occitane()));
  EXPECT_EQ(r.classement(PARCOURS).positions[0].nom, "Jugaire 2");
  EXPECT_EQ(r.classement(PARCOURS).positions[0].valeur, 77);
  EXPECT_TRUE(dialogues.aMontre("01. 00150000 Riquessa\n"));
  // A folder standing where the file should be: the game goes on, nothing recorded.
  commun::test::DossierTemporaire autre;
  // The folder takes the file's own name, so loading fails and the player is told.
  std::filesystem::create_directory(autre.chemin() / Records::NOM_FICHIER);
  partie.definirFichierRecords(autre.chemin() / Records::NOM_FICHIER);
  partie.RecordsFinDePartie(2);
  EXPECT_TRUE(dialogues.aMontre("\nError pendent lo cargament."));
}

}  // namespace
