// The draw entry: kept and new tiles, letter buttons among the bag's tiles only, Backspace limited to
// this draw's tiles (also at an empty bag), OK's draw text, typed mark and forced joker, and the
// controller's part (only during a turn, bag check and rack laid out again).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "engine/outils/saisie_tirage.h"
#include "flux_essai.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil {
namespace {

using essai::code;
using essai::estPermutation;
using essai::PartieEssai;

// The bag starts with `premiers` (tile numbers), the other tiles following in order.
void remplirSac(TPartie& p, std::initializer_list<int> premiers) {
  std::array<bool, MAX_JETONS + 1> pris{};
  int pos = 1;
  for (int t : premiers) {
    p.Sac[static_cast<size_t>(pos++)] = static_cast<uint8_t>(t);
    pris[static_cast<size_t>(t)] = true;
  }
  for (int t = 1; t <= p.edition().nombreJetons; ++t)
    if (!pris[static_cast<size_t>(t)]) p.Sac[static_cast<size_t>(pos++)] = static_cast<uint8_t>(t);
}

// Turn 2 of a game: Z Y X W played at turn 1, K J Q kept, B E S T just drawn.
struct SaisieEssai : ::testing::Test {
  SaisieEssai() {
    TPartie& p = essai.partie;
    remplirSac(p, {102, 101, 100, 99, 49, 48, 72, 12, 19, 79, 85});
    p.Tirer();
    SelectionJetons joues{0, 102, 101, 100, 99};
    p.RetirerJetons(joues, 1, 4);
    p.Tour = 2;
    p.Tirer();
  }
  PartieEssai essai;
};

TEST_F(SaisieEssai, ReliquatEtNouveauTirage) {
  TPartie& p = essai.partie;
  ASSERT_EQ(p.ProchainJeton, 12);
  TSaisieTirage s(p);
  EXPECT_EQ(s.reliquat(), "KJQ");
  EXPECT_EQ(s.nouveauTirage(), "BEST");
  EXPECT_TRUE(s.complet());
  for (uint8_t c = CODE_JOKER; c <= 27; ++c) EXPECT_FALSE(s.disponible(c)) << int(c);

  ASSERT_TRUE(s.effacer());
  EXPECT_EQ(s.nouveauTirage(), "BES");
  EXPECT_FALSE(s.complet());
  EXPECT_EQ(p.ProchainJeton, 11);
  // Exactly the letters still in the bag, the one just given back included.
  EXPECT_TRUE(s.disponible(code('T')));
  EXPECT_TRUE(s.disponible(CODE_JOKER));
  EXPECT_FALSE(s.disponible(code('Z')));  // its only tile was played
  EXPECT_FALSE(s.disponible(code('K')));  // its only tile is kept on the rack
  EXPECT_FALSE(s.valider());

  EXPECT_FALSE(s.choisir(code('Z')));
  EXPECT_TRUE(s.modifie());
  ASSERT_TRUE(s.choisir(code('A')));
  EXPECT_EQ(s.nouveauTirage(), "BESA");
  EXPECT_EQ(p.Chevalet[7], 3);  // the first A of the bag
  EXPECT_EQ(p.Sac[11], 3);
  EXPECT_EQ(p.ProchainJeton, 12);
  EXPECT_TRUE(estPermutation(p));

  ASSERT_TRUE(s.valider());
  EXPECT_EQ(p.TexteTirage[2], "KJQBESA");
  EXPECT_EQ(p.TirageSaisi[2], 1);
  EXPECT_EQ(p.TirageSaisi[1], 0);
}

TEST_F(SaisieEssai, RetourArriereSeulementSurCeTirage) {
  TPartie& p = essai.partie;
  TSaisieTirage s(p);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.effacer());
  EXPECT_FALSE(s.effacer());
  EXPECT_EQ(p.ProchainJeton, 8);
  EXPECT_EQ(s.reliquat(), "KJQ");
  EXPECT_EQ(s.nouveauTirage(), "");
  // The kept tiles stay where they were.
  EXPECT_EQ(p.Chevalet[1], 49);
  EXPECT_EQ(p.Chevalet[3], 72);
  for (char c : std::string("?ZZZ")) s.choisir(c == '?' ? CODE_JOKER : code(c));
  EXPECT_EQ(s.nouveauTirage(), "?");  // one joker, no Z left
  for (char c : std::string("AAA")) s.choisir(code(c));
  EXPECT_EQ(s.nouveauTirage(), "?AAA");
  ASSERT_TRUE(s.valider());
  // The joker is a blank in the turn's draw text.
  EXPECT_EQ(p.TexteTirage[2], "KJQ AAA");
  EXPECT_TRUE(estPermutation(p));
}

TEST_F(SaisieEssai, SansBoutonLeTourNEstPasMarque) {
  TPartie& p = essai.partie;
  p.TexteTirage[2] = "xxxxxxx";
  TSaisieTirage s(p);
  ASSERT_TRUE(s.valider());
  EXPECT_EQ(p.TexteTirage[2], "KJQBEST");
  EXPECT_EQ(p.TirageSaisi[2], 0);
}

TEST_F(SaisieEssai, PartieJokerForceLeJoker) {
  TPartie& p = essai.partie;
  p.TypeTirage = 2;
  TSaisieTirage s(p);
  essai.alea.ajouter(1);  // among the new slots 4..7: slot 5
  ASSERT_TRUE(s.valider());
  EXPECT_TRUE(p.estJoker(p.Chevalet[5]));
  EXPECT_EQ(p.TexteTirage[2], "KJQB ST");
  EXPECT_TRUE(estPermutation(p));
}

TEST(SaisieTirage, SacVide) {
  // The turn drew nothing: every tile on the rack is kept, and Backspace reaches none of them.
  PartieEssai essai;
  TPartie& p = essai.partie;
  essai::sacIdentite(p);
  p.Tour = 30;
  p.Chevalet = {0, 100, 101, 102};
  p.ProchainJeton = 103;
  p.PremierNouveau = 0;
  TSaisieTirage vide(p);
  EXPECT_TRUE(vide.complet());
  EXPECT_EQ(vide.reliquat(), "XYZ");
  EXPECT_EQ(vide.nouveauTirage(), "");
  EXPECT_FALSE(vide.effacer());
  EXPECT_EQ(p.ProchainJeton, 103);

  // The turn drew the last two tiles: those two only can go back.
  p.Chevalet = {0, 97, 98, 99, 101, 102};
  p.PremierNouveau = 4;
  TSaisieTirage fin(p);
  EXPECT_TRUE(fin.complet());
  EXPECT_EQ(fin.reliquat(), "VVW");
  EXPECT_EQ(fin.nouveauTirage(), "YZ");
  EXPECT_TRUE(fin.effacer());
  EXPECT_FALSE(fin.complet());
  EXPECT_TRUE(fin.disponible(code('Z')));
  EXPECT_TRUE(fin.effacer());
  EXPECT_FALSE(fin.effacer());
  EXPECT_EQ(fin.reliquat(), "VVW");
  EXPECT_EQ(p.ProchainJeton, 101);
}

TEST(SaisieTirage, ParLeControleur) {
  commun::test::DossierTemporaire dossier("saisie");
  essai_flux::Programme p(dossier);
  EXPECT_FALSE(p.controleur.commencerSaisieTirage());  // no turn running
  p.controleur.nouvellePartie();
  auto saisie = p.controleur.commencerSaisieTirage();
  ASSERT_TRUE(saisie);
  EXPECT_EQ(saisie->reliquat(), "");
  ASSERT_EQ(saisie->nouveauTirage().size(), 7u);
  ASSERT_TRUE(saisie->effacer());
  ASSERT_TRUE(saisie->effacer());
  // Two tiles that satisfy the draw rule whatever the five others.
  ASSERT_TRUE(saisie->choisir(code('E')));
  ASSERT_TRUE(saisie->choisir(code('S')));
  p.controleur.terminerSaisieTirage(*saisie);
  const TPartie& partie = p.controleur.partie();
  EXPECT_EQ(partie.TirageSaisi[1], 1);
  EXPECT_EQ(partie.TexteTirage[1].substr(5), "ES");
  EXPECT_TRUE(p.dialogues.messages.empty());  // nothing to repair, the draw is valid
  // The rack window's slots show the new rack.
  for (int k = 1; k <= 7; ++k)
    EXPECT_NE(std::find(p.controleur.selection.begin(), p.controleur.selection.end(),
                        partie.Chevalet[static_cast<size_t>(k)]),
              p.controleur.selection.end());
  EXPECT_TRUE(estPermutation(partie));
}

}  // namespace
}  // namespace korventil
