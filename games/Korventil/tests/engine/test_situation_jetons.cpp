// The tile situation: places and counts at the start of a game, jokers under "_", the colour of a
// letter by the last place counted, and the bag mixing held while the controller counts.
#include <gtest/gtest.h>

#include "engine/outils/situation_jetons.h"
#include "flux_essai.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

using essai::code;
using essai::PartieEssai;

TEST(SituationJetons, DebutDePartie) {
  PartieEssai essai;
  TPartie& p = essai.partie;
  essai::sacIdentite(p);
  p.Tirer();
  const SituationJetons s = calculerSituation(p);
  EXPECT_EQ(s.sac, 95);
  EXPECT_EQ(s.chevalet, 7);
  EXPECT_EQ(s.plateau, 0);
  ASSERT_EQ(s.ordreTirage.size(), 102u);
  EXPECT_EQ(s.ordreTirage.substr(0, 12), "__AAAAAAAAAB");
  for (int pos = 1; pos <= 102; ++pos)
    EXPECT_EQ(s.lieuPosition[static_cast<size_t>(pos)], pos <= 7 ? LieuJeton::Chevalet : LieuJeton::Sac)
        << pos;
  EXPECT_EQ(s.parCode[CODE_JOKER].chevalet, 2);
  EXPECT_EQ(s.parCode[code('A')].chevalet, 5);
  EXPECT_EQ(s.parCode[code('A')].sac, 4);
  EXPECT_EQ(s.parCode[code('A')].couleur, LieuJeton::Sac);
  EXPECT_EQ(s.parCode[CODE_JOKER].couleur, LieuJeton::Chevalet);
  EXPECT_EQ(nombreDansLeJeu(p.edition(), code('E')), 15);
  EXPECT_EQ(nombreDansLeJeu(p.edition(), CODE_JOKER), 2);
}

TEST(SituationJetons, PlateauEtJokers) {
  PartieEssai essai;
  TPartie& p = essai.partie;
  essai::sacIdentite(p);
  // K (tile 49) and a joker lettered E on the board, then the rack, the rest still in the bag.
  p.Plateau[7][7] = 49;
  p.Plateau[8][7] = 1;
  p.LettresJokers[1] = code('E');
  p.Chevalet = {0, 3, 4, 5, 6, 7, 8, 9};
  p.ProchainJeton = 10;
  // The bag's drawn part holds the board's tiles; the other joker is still to be drawn.
  p.Sac[1] = 49;
  p.Sac[2] = 1;
  p.Sac[49] = 2;
  const SituationJetons s = calculerSituation(p);
  EXPECT_EQ(s.ordreTirage.substr(0, 2), "K_");
  EXPECT_EQ(s.parCode[CODE_JOKER].plateau, 1);
  EXPECT_EQ(s.parCode[code('E')].plateau, 0);
  EXPECT_EQ(s.parCode[code('K')].plateau, 1);
  EXPECT_EQ(s.parCode[code('K')].couleur, LieuJeton::Plateau);  // its only tile is on the board
  EXPECT_EQ(s.lieuPosition[1], LieuJeton::Plateau);
  EXPECT_EQ(s.lieuPosition[2], LieuJeton::Plateau);
  EXPECT_EQ(s.plateau, 102 - 7 - 93);
  // A tile of it still in the bag makes it green (the bag ready again between two games).
  p.ProchainJeton = 1;
  EXPECT_EQ(calculerSituation(p).parCode[code('K')].couleur, LieuJeton::Sac);
}

TEST(SituationJetons, EntreDeuxPartiesJamaisNegatif) {
  PartieEssai essai;
  TPartie& p = essai.partie;
  essai::sacIdentite(p);
  p.Plateau[7][7] = 49;
  p.Chevalet = {0, 3};
  p.ProchainJeton = 1;
  EXPECT_EQ(calculerSituation(p).plateau, 0);
}

TEST(SituationJetons, LeControleurTientLeMelange) {
  commun::test::DossierTemporaire dossier("situation");
  essai_flux::Programme prog(dossier);
  ASSERT_TRUE(prog.controleur.melangeEnCours());
  const SituationJetons s = prog.controleur.situationJetons();
  EXPECT_EQ(s.sac, 102);
  EXPECT_TRUE(prog.controleur.melangeEnCours());  // running again afterwards
  prog.controleur.nouvellePartie();
  EXPECT_EQ(prog.controleur.situationJetons().chevalet, 7);
  EXPECT_FALSE(prog.controleur.melangeEnCours());
}

}  // namespace
}  // namespace korventil
