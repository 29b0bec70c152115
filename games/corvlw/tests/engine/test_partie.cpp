// A game through a series: saved after each won level, next level or series won, end of game,
// taking a saved game up, and the editor's test read again.
#include "engine/partie.h"

#include <gtest/gtest.h>

#include "engine/fichier_niveau.h"
#include "niveau_essai.h"
#include "test/dossier_temporaire.h"

namespace corvlw {
namespace {

class PartieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dossier / "pré 000");
    for (int i = 0; i < 2; ++i) {
      niveau n = essai::petitNiveau({"@.."}, 0);
      n.numero = i;
      n.nb_max_tours = 100;
      n.delai = 300;
      ASSERT_TRUE(sauverNiveau(n, chemin(i)));
    }
    nav.definirChemin(chemin(0));
    ASSERT_TRUE(partie.ouvrirPremierNiveau());
  }
  std::filesystem::path chemin(int i) const {
    return dossier / "pré 000" / ("s." + std::string(i ? "001" : "000") + ".cvn");
  }
  // The end of a won level, as the count-down leaves it.
  Suite gagner(int32_t score) {
    nav.courant().score_niveau = score;
    nav.courant().score_total += score;
    partie.definirNomJoueur("Léa");
    return partie.terminerNiveau(false, true);
  }

  commun::test::DossierTemporaire dossier{"corvlw"};
  commun::Registre registre;
  Parties parties{registre};
  commun::HorlogeFixe horloge;
  Navigation nav{dossier.chemin()};
  Partie partie{nav, parties, horloge};
};

TEST_F(PartieTest, SerieGagneeNiveauApresNiveau) {
  ASSERT_TRUE(partie.commencer());
  EXPECT_EQ(gagner(4000), Suite::NiveauSuivant);
  EXPECT_EQ(nav.courant().numero, 1);
  EXPECT_EQ(nav.courant().score_total, 4000);  // carried to the next level
  ASSERT_EQ(parties.lister("Léa").size(), 1u);
  EXPECT_EQ(parties.lister("Léa")[0].niveau, 0);
  EXPECT_EQ(partie.candidatPartie().departage, 1);
  EXPECT_EQ(partie.candidatNiveau().departage, 300);
  EXPECT_EQ(gagner(3000), Suite::SerieReussie);
  EXPECT_EQ(nav.courant().score_total, 7000);
  EXPECT_FALSE(partie.enCours());
  EXPECT_TRUE(parties.lister("Léa").empty());
  ASSERT_TRUE(partie.apresDiplome());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(partie.nomJoueur(), "");
}

TEST_F(PartieTest, BarreNonAtteinteFinDePartie) {
  ASSERT_TRUE(partie.commencer());
  ASSERT_EQ(gagner(4000), Suite::NiveauSuivant);
  EXPECT_EQ(partie.terminerNiveau(false, false), Suite::FinDePartie);
  EXPECT_TRUE(parties.lister("Léa").empty());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(nav.courant().score_total, 0);
  EXPECT_EQ(partie.numero(), 0);
}

TEST_F(PartieTest, ReprendreUnePartieSauvegardee) {
  ASSERT_TRUE(partie.commencer());
  ASSERT_EQ(gagner(4000), Suite::NiveauSuivant);
  const int32_t numero = partie.numero();
  ASSERT_TRUE(partie.arreter());  // the saved entry stays
  ASSERT_EQ(parties.lister("Léa").size(), 1u);
  ASSERT_TRUE(partie.reprendre("Léa", "000"));
  EXPECT_TRUE(partie.enCours());
  EXPECT_EQ(nav.courant().numero, 1);
  EXPECT_EQ(nav.courant().score_total, 4000);
  EXPECT_EQ(partie.numero(), numero);
  // A saved game whose next level is gone changes nothing.
  ASSERT_TRUE(partie.arreter());
  std::filesystem::remove(chemin(1));
  EXPECT_FALSE(partie.reprendre("Léa", "000"));
  EXPECT_FALSE(partie.enCours());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(nav.chemin(), chemin(0));
  EXPECT_EQ(partie.reprendre("Max", "000").erreur(),
            "Impossible d'ouvrir les informations de la partie demandée !");
}

TEST_F(PartieTest, CommencerDemandeUnPremierNiveauCorrect) {
  nav.nouveau();
  EXPECT_EQ(partie.commencer().erreur(),
            "Vous devez avoir ouvert le premier niveau d'une série avant de commencer une nouvelle partie.");
  bool introuvable = false;
  EXPECT_FALSE(partie.ouvrirPremierNiveau(&introuvable));  // no default series beside the program
  EXPECT_TRUE(introuvable);
  nav.definirChemin(chemin(0));
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  definirCase(nav.courant().at(0, 0), mur, 0);
  EXPECT_EQ(
      partie.commencer().erreur(),
      "Impossible de commencer une nouvelle partie : ce niveau est incorrect. Le curseur doit être sur une "
      "case libre (position initiale du niveau).");
  EXPECT_FALSE(partie.enCours());
}

TEST_F(PartieTest, FinDuTestDeLEditeurRelitLeNiveau) {
  definirCase(nav.courant().at(2, 0), mur, 0);
  EXPECT_EQ(partie.terminerNiveau(true, true), Suite::TestTermine);
  EXPECT_EQ(nav.courant().at(2, 0).type, libre);
}

}  // namespace
}  // namespace corvlw
