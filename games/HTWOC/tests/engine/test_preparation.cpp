// New-game seating: colours, seat shuffle and the quick deal of the properties.
#include "tests/engine/partie_essai.h"

using namespace htwoc;
using namespace htwoc::essai;

namespace {

class Preparation : public PartieEssai {};

TEST_F(Preparation, CouleursLibresDonneesDansLOrdre) {
  // As the players dialog leaves them: seat 1 without a colour.
  partie.definirJoueur(0, "", 3, false);
  partie.definirJoueur(1, "", 0, false);
  partie.definirJoueur(2, "", 3, false);  // held twice: given anew
  partie.AttribueCouleurs(3);
  EXPECT_EQ(partie.joueur(0).pion, 3);
  EXPECT_EQ(partie.joueur(1).pion, 1);
  EXPECT_EQ(partie.joueur(2).pion, 2);
}

TEST_F(Preparation, MelangeEchangeNomCouleurEtAutomateEnsemble) {
  Disposition(partie).joueur(0).automate = true;
  alea.ajouter(0);  // one exchange of seats 0 and 2, then the same seat drawn twice
  alea.ajouter(2);
  partie.MelangePlaces(3);
  EXPECT_EQ(partie.joueur(2).nom, partie.t().jugaireDefaut + std::string("1"));
  EXPECT_EQ(partie.joueur(2).pion, 1);
  EXPECT_TRUE(partie.joueur(2).automate);
  EXPECT_EQ(partie.joueur(0).pion, 3);
  EXPECT_FALSE(partie.joueur(0).automate);
}

TEST_F(Preparation, DistributionRapideAlterneDepuisLeJoueur1) {
  partie.NouvellePartie(2);
  partie.DistributionRapide();  // the scripted generator draws 0: always the first square left
  const Plateau& p = partie.plateau();
  EXPECT_EQ(p[1].proprietaire, 2);
  EXPECT_EQ(p[3].proprietaire, 1);
  EXPECT_EQ(p[5].proprietaire, 2);
  int total = 0;
  int32_t prix = 0;
  for (int c = 0; c < NB_CASES; ++c)
    if (p[c].proprietaire != 0) {
      ++total;
      prix += p[c].prix;
    }
  EXPECT_GT(total, 10);  // two capitals do not pay for all 28: the rest stays with the bank
  EXPECT_EQ(partie.joueur(0).especes + partie.joueur(1).especes, 2 * CAPITAL_INITIAL - prix);
}

TEST_F(Preparation, DistributionRapideLaisseALaBanqueCeQueNulNePeutPayer) {
  partie.NouvellePartie(2);
  Disposition(partie).joueur(0).especes = 0;
  partie.DistributionRapide();
  for (int c = 0; c < NB_CASES; ++c) EXPECT_NE(partie.plateau()[c].proprietaire, 1) << c;
  EXPECT_GE(partie.joueur(1).especes, 0);
}

}  // namespace
