// Placement check, word finding on the main line and across, word effects and the anchor rule.
#include "partie_essai.h"

using namespace ivrande;
using ivrande::essai::PartieEssai;

namespace {

class Mots : public PartieEssai {
 protected:
  Mots() { partie.nouvelle_partie(7, 0, 7); }
};

}  // namespace

TEST_F(Mots, RefusDuPlacementEtSesMessages) {
  int d = 0, debut = 0, fin = 0;
  EXPECT_EQ(partie.verifier_placement("", 0, 0, 3, d, debut, fin).erreur(),
            "Vous devez spécifier les lettres à placer sur le plateau de jeu.");
  EXPECT_EQ(partie.verifier_placement("MOT", 3, 3, 3, d, debut, fin).erreur(),
            "La case départ doit être la case de votre couleur lors du premier tour.");
  // From the top corner towards 0h the line leaves the board at once.
  EXPECT_EQ(
      partie.verifier_placement("MOT", 0, 0, 1, d, debut, fin).erreur(),
      "Il n'est pas possible de placer toutes les lettres sur le plateau depuis la case et dans la direction "
      "choisies.");
  EXPECT_TRUE(partie.verifier_placement("MOTSMOT", 0, 0, 3, d, debut, fin).ok());
  EXPECT_EQ(d, 6);
  EXPECT_FALSE(partie.verifier_placement("MOTSMOTS", 0, 0, 3, d, debut, fin).ok());
}

TEST_F(Mots, PremierTourMotLuEnAvantPuisEnArriere) {
  jouer("MOT", 0, 0, 3);
  ASSERT_EQ(partie.plat().camp_courant, 2);
  taper("TOM");
  ASSERT_TRUE(partie.placer(12, 12, 6).ok());
  const auto& mots = partie.campCourant().mots;
  ASSERT_EQ(mots.size(), 1u);
  // Read from the far end back to the start cell.
  EXPECT_EQ(mots[0].mot, "MOT");
  EXPECT_EQ(mots[0].ligne, 12);
  EXPECT_EQ(mots[0].colonne, 10);
  EXPECT_EQ(mots[0].direction, 3);
}

TEST_F(Mots, SautDeCaseOccupeeMotCroiseEtEffets) {
  allerAuTour(1);
  poser(3, 4, 'A', 1, 1, 0);
  poser(3, 6, 'S', 2, 0, 0);  // taken over at count 0
  poser(2, 5, 'E', 2, 1, 0);  // lowered by the cross word
  taper("RT");
  int d = 0, debut = 0, fin = 0;
  ASSERT_TRUE(partie.verifier_placement("RT", 3, 3, 3, d, debut, fin).ok());
  EXPECT_EQ(d, 2);
  EXPECT_EQ(fin, 3);
  ASSERT_TRUE(partie.placer(3, 3, 3).ok());
  const auto& mots = partie.camp(1).mots;
  ASSERT_EQ(mots.size(), 2u);
  EXPECT_EQ(mots[0].mot, "RATS");
  EXPECT_EQ(mots[1].mot, "ET");
  EXPECT_EQ(mots[1].ligne, 2);
  EXPECT_EQ(mots[1].direction, 5);
  EXPECT_EQ(afficherTout(), 3);

  const plateau& p = partie.plat();
  EXPECT_EQ(p.cellule(3, 3).nombre, 1);
  EXPECT_EQ(p.cellule(3, 4).nombre, 2);
  EXPECT_EQ(p.cellule(3, 5).nombre, 2);  // in both words
  EXPECT_EQ(p.cellule(3, 6).camp, 1);
  EXPECT_EQ(p.cellule(3, 6).nombre, 1);
  EXPECT_EQ(p.cellule(2, 5).camp, 2);
  EXPECT_EQ(p.cellule(2, 5).nombre, 0);
  const bilan& b = partie.camp(1).bilan_partie;
  EXPECT_EQ(b.points, 6);
  EXPECT_EQ(b.points_ajoutes, 4);
  EXPECT_EQ(b.points_pris[2], 2);
  EXPECT_EQ(b.lettres_prises[2], 1);
  EXPECT_EQ(b.lettres_prises[0], 1);
  const bilan& perte = partie.camp(2).bilan_partie;
  EXPECT_EQ(perte.points_perdus[1], 2);
  EXPECT_EQ(perte.lettres_perdues[0], 1);
  EXPECT_EQ(partie.camp(1).mots[0].effet.points, 4);
}

TEST_F(Mots, UneCaseAdverseDeCompteDeuxResisteATroisLettres) {
  allerAuTour(1);
  poser(3, 4, 'A', 1, 1, 0);
  poser(3, 6, 'S', 2, 2, 0);
  jouer("RT", 3, 3, 3);
  EXPECT_EQ(partie.plat().cellule(3, 6).camp, 2);
  EXPECT_EQ(partie.plat().cellule(3, 6).nombre, 1);
}

TEST_F(Mots, RegleDeLAncreApresLePremierTour) {
  allerAuTour(1);
  poser(3, 4, 'A', 2, 1, 0);
  taper("RT");
  const std::string avant = partie.texte();
  EXPECT_EQ(partie.placer(3, 3, 3).erreur(),
            "Au moins une lettre déjà placée de votre camp doit participer à la formation du mot principal.");
  EXPECT_EQ(partie.texte(), avant);
  EXPECT_EQ(partie.lettres(), "RT");
  // A letter captured earlier counts as the camp's own.
  partie.plat().cellule(3, 4).camp = 1;
  EXPECT_TRUE(partie.placer(3, 3, 3).ok());
}

TEST_F(Mots, SansMotLePlacementEstDefait) {
  taper("ZA");
  const std::string avant = partie.texte();
  EXPECT_EQ(partie.placer(0, 0, 3).erreur(),
            "Les lettres placées ne permettent pas de former un mot valide.");
  EXPECT_EQ(partie.texte(), avant);
  EXPECT_EQ(partie.plat().cellule(0, 0).camp, 1);  // the corner is given back
  EXPECT_FALSE(partie.motsEnAffichage());
  EXPECT_EQ(partie.lettres(), "ZA");
}

TEST_F(Mots, UnMotPlusLongLEmporteEtUnMotInclusEstEcarte) {
  // "MOTS" wins over "MOT" for the same start; "OTS" cannot follow since it ends no further.
  jouer("MOTS", 0, 0, 3);
  ASSERT_EQ(partie.camp(1).bilan_partie.points, 4);
}
