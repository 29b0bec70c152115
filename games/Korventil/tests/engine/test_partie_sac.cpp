// The bag order in the settings, the mixing step, and the check and repair of a corrupted bag.
#include <gtest/gtest.h>

#include "test/dossier_temporaire.h"

#include <filesystem>

#include "partie_essai.h"

namespace korventil {
namespace {

using essai::PartieEssai;

TEST(SacIni, SansSectionLOrdreEstLIdentite) {
  PartieEssai p;
  commun::FichierIni ini;
  // A missing key stands for its own position and is no fault, so the result is true.
  EXPECT_TRUE(p.partie.LireSac(ini));
  for (int i = 1; i <= 102; ++i) EXPECT_EQ(p.partie.Sac[static_cast<size_t>(i)], i);
}

TEST(SacIni, EcrireEtRelireDonneLeMemeOrdre) {
  const commun::test::DossierTemporaire temporaire;
  const auto dossier = temporaire.chemin();
  PartieEssai p;
  essai::sacIdentite(p.partie);
  // The values drawn are positions counted from 0: 41 and 7 become 42 and 8, and the tiles at
  // those two positions change places.
  p.alea.ajouter(41);
  p.alea.ajouter(7);
  p.partie.melangerSac();
  EXPECT_EQ(p.partie.Sac[42], 8);
  EXPECT_EQ(p.partie.Sac[8], 42);
  commun::FichierIni ini(dossier / "Korventil.ini");
  EXPECT_TRUE(p.partie.EcrireSac(ini));

  PartieEssai q;
  // A new object reads the file, so EcrireSac itself must have brought the order to disk.
  const commun::FichierIni relu(dossier / "Korventil.ini");
  EXPECT_TRUE(q.partie.LireSac(relu));
  EXPECT_EQ(q.partie.Sac, p.partie.Sac);
}

TEST(SacIni, UnOrdreAbimeDevientUnePermutation) {
  struct Cas {
    const char* cle;
    const char* valeur;
  };
  // Keys not written stand for their own number, so 5=9 clashes with position 9 and 102=1 with
  // position 1; 0, 200 and -1 fall outside 1 to 102. The bag is repaired in each case, yet LireSac
  // returns false to report the damage.
  const Cas cas[] = {{"5", "9"}, {"3", "0"}, {"4", "200"}, {"7", "-1"}, {"102", "1"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.cle) + "=" + c.valeur);
    PartieEssai p;
    commun::FichierIni ini;
    ini.ecrireChaine("Sac", c.cle, c.valeur);
    EXPECT_FALSE(p.partie.LireSac(ini));
    EXPECT_TRUE(essai::estPermutation(p.partie));
  }
  // Every position the same tile: the first keeps it, the others get the rest in order.
  PartieEssai p;
  commun::FichierIni ini;
  for (int i = 1; i <= 102; ++i) ini.ecrireEntier("Sac", std::to_string(i), 50);
  EXPECT_FALSE(p.partie.LireSac(ini));
  EXPECT_EQ(p.partie.Sac[1], 50);
  EXPECT_EQ(p.partie.Sac[2], 1);
  // Positions 2 to 50 take tiles 1 to 49. Tile 50 is already used, so from position 51 on each
  // tile is back at its own number.
  EXPECT_EQ(p.partie.Sac[51], 51);
  EXPECT_TRUE(essai::estPermutation(p.partie));
}

// A loop that drew again until the two positions differed would not end here.
TEST(SacIni, UnGenerateurBloqueNArretePasLeMelange) {
  PartieEssai p;
  essai::sacIdentite(p.partie);
  p.partie.melangerSac();  // the scripted generator gives 0 forever: the same position twice
  EXPECT_TRUE(essai::estPermutation(p.partie));
}

struct PartieEnCours : PartieEssai {
  PartieEnCours() {
    essai::sacIdentite(partie);
    commun::FichierIni ini;
    partie.NouvellePartie(ini);  // rack 1..7, next position 8
    selection = {0, 3, 4};
  }
  // Holds tile numbers from slot 1. The name hides the base's helper that builds a selection from
  // letters.
  SelectionJetons selection{};
};

TEST(VerifierSac, UnePartieSaineNeDitRien) {
  PartieEnCours p;
  EXPECT_TRUE(p.partie.VerifierSac(p.selection));
  EXPECT_TRUE(p.dialogues.avertissements.empty());
}

TEST(VerifierSac, UnePositionFausseEstCorrigeeDansLeSac) {
  PartieEnCours p;
  p.partie.Sac[3] = 50;  // tile 50 twice, tile 3 (on the rack) nowhere
  EXPECT_FALSE(p.partie.VerifierSac(p.selection));
  ASSERT_EQ(p.dialogues.avertissements.size(), 2u);
  EXPECT_EQ(p.dialogues.avertissements[0].first,
            "Le tirage a été corrompu au niveau du jeton n°3 (L). Il va être corrigé.");
  EXPECT_EQ(p.dialogues.avertissements[0].second, "Tirage corrompu");
  EXPECT_EQ(p.dialogues.avertissements[1].first,
            "Le tirage a été corrigé. La correction a été effectuée également au niveau du sac.");
  // The rack decides: it holds tile 3, so the drawn part of the bag is changed to match it.
  EXPECT_EQ(p.partie.Sac[3], 3);
  EXPECT_TRUE(essai::estPermutation(p.partie));
  EXPECT_TRUE(p.partie.VerifierSac(p.selection));
}

TEST(VerifierSac, UnJetonEnDoubleSurLeChevaletEstRemplace) {
  PartieEnCours p;
  p.partie.Chevalet[7] = 3;  // rack 1 2 3 4 5 6 3: tile 7 drawn but lost, tile 3 counted once
  p.partie.Sac[7] = 3;
  p.partie.Sac[3] = 3;
  EXPECT_FALSE(p.partie.VerifierSac(p.selection));
  ASSERT_EQ(p.dialogues.avertissements.size(), 2u);
  EXPECT_EQ(p.dialogues.avertissements[1].first,
            "Le tirage a été corrigé. La correction a été effectuée également au niveau du chevalet.");
  EXPECT_EQ(p.partie.Chevalet[7], 7);
  // The selection named the doubled tile 3 and is rewritten along with the rack.
  EXPECT_EQ(p.selection[1], 7);
  EXPECT_EQ(p.partie.Sac[7], 7);
  EXPECT_TRUE(essai::estPermutation(p.partie));
}

TEST(VerifierSac, UnJetonEnJeuEncoreDansLeSacPrendLaPlaceDuJetonPerdu) {
  PartieEnCours p;
  p.partie.Chevalet[7] = 60;  // position 7 (tile 7) is drawn, yet the rack holds the undrawn 60
  EXPECT_FALSE(p.partie.VerifierSac(p.selection));
  EXPECT_EQ(p.dialogues.avertissements.size(), 2u);
  // The bag was still a permutation; swapping positions 7 and 60 keeps it one and brings the tile
  // in play among the drawn positions.
  EXPECT_EQ(p.partie.Sac[7], 60);
  EXPECT_EQ(p.partie.Sac[60], 7);
  EXPECT_TRUE(p.partie.VerifierSac(p.selection));
}

TEST(VerifierSac, UnSacRavageSeTermine) {
  PartieEnCours p;
  // 103 is one past the last position, so the whole bag counts as drawn. What matters is that the
  // repair ends, with at most two warnings per position.
  p.partie.ProchainJeton = 103;
  for (int i = 1; i <= 102; ++i) p.partie.Sac[static_cast<size_t>(i)] = 9;
  p.partie.Plateau[7][7] = 9;
  p.partie.VerifierSac(p.selection);
  EXPECT_TRUE(essai::estPermutation(p.partie));
  EXPECT_LE(p.dialogues.avertissements.size(), 2u * 102u);
}

}  // namespace
}  // namespace korventil
