// Passwords: the hashed field, old plain passwords read, checked and upgraded, definition dialogs.
#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

TEST(MotDePasse, HacheSaleEtVerifie) {
  SelFixe sel;
  MotDePasse m;
  m.definir("Òc-secret", sel);
  EXPECT_EQ(m.champ()[0], MotDePasse::MARQUE_HACHE);
  EXPECT_EQ(m.champ()[1], 0x5A);  // the salt comes from the injected source
  EXPECT_TRUE(m.verifier("Òc-secret"));
  EXPECT_FALSE(m.verifier("òc-secret"));
  EXPECT_FALSE(m.verifier(""));
  MotDePasse autre;
  autre.definir("Òc-secret", sel);
  EXPECT_NE(autre.champ(), m.champ());  // another salt, another field
  m.definir("", sel);
  EXPECT_TRUE(m.vide());
}

TEST(MotDePasse, AncienFormatLuVerifieEtMisAJour) {
  MotDePasse::Champ champ{};
  const std::string clair = "vielh";
  std::copy(clair.begin(), clair.end(), champ.begin());
  champ[10] = 'Z';  // garbage after the terminator, as old files may hold
  MotDePasse m;
  ASSERT_TRUE(m.lireChamp(champ));
  EXPECT_TRUE(m.ancienFormat());
  EXPECT_TRUE(m.verifier("vielh"));
  EXPECT_FALSE(m.verifier("vielhZ"));
  SelFixe sel;
  m.mettreAJour(sel);
  EXPECT_FALSE(m.ancienFormat());
  EXPECT_TRUE(m.verifier("vielh"));
  MotDePasse::Champ sansFin{};
  sansFin.fill('a');
  EXPECT_FALSE(m.lireChamp(sansFin));
}

class MotsDePasseEnPartie : public PartieEssai {};

TEST_F(MotsDePasseEnPartie, FichierAncienMisAJourALaSauvegarde) {
  std::string o = partie.octetsPartie();
  const size_t champ = 1736 + 724 + 21;  // player 1's password
  o.replace(champ, 6, std::string("clar\0\0", 6));
  ASSERT_TRUE(partie.chargerOctets(o));
  EXPECT_TRUE(partie.joueur(1).motDePasse.ancienFormat());
  EXPECT_TRUE(partie.ControleMotDePasse(1, true) == false);  // nothing typed: Cancel
  dialogues.motsDePasse = {std::string("clar")};
  EXPECT_TRUE(partie.ControleMotDePasse(1, true));
  const std::string nouveau = partie.octetsPartie();
  EXPECT_EQ(static_cast<uint8_t>(nouveau[champ]), MotDePasse::MARQUE_HACHE);
  EXPECT_EQ(nouveau.find("clar"), std::string::npos);
  ASSERT_TRUE(partie.chargerOctets(nouveau));
  dialogues.motsDePasse = {std::string("clar")};
  EXPECT_TRUE(partie.ControleMotDePasse(1, true));
}

TEST_F(MotsDePasseEnPartie, DefinitionAuDebutDePartie) {
  {
    Disposition d(partie);
    d.options().motsDePasse = 1;
    d.joueur(2).automate = true;
  }
  // Player 0: two different entries, then a matching pair. Player 1: an empty pair he refuses to
  // keep, then Cancel, which turns the option off for the game.
  dialogues.motsDePasse = {std::string("a"), std::string("b"), std::string("ab"), std::string("ab"),
                           std::string(""),  std::string(""),  std::nullopt};
  dialogues.reponses = {Reponse::Non};
  partie.NouvellePartie(3);
  EXPECT_FALSE(partie.joueur(0).motDePasse.vide());
  EXPECT_TRUE(partie.joueur(1).motDePasse.vide());
  EXPECT_EQ(partie.options().motsDePasse, 0);
  EXPECT_TRUE(dialogues.aMontre("As pas entrat\nlo meme mòt de passa"));
}

TEST_F(MotsDePasseEnPartie, SansMotDePasseOuiNon) {
  dialogues.reponses = {Reponse::Oui, Reponse::Non};
  EXPECT_TRUE(partie.ControleMotDePasse(0, false, "La proprietat\nX\nper F100."));
  EXPECT_FALSE(partie.ControleMotDePasse(0, false, "La proprietat\nX\nper F100."));
  EXPECT_EQ(dialogues.messages.back().titre, "Acceptacion de Jugaire 1");
  EXPECT_TRUE(partie.ControleMotDePasse(0, true));
}

}  // namespace
