// Turn flow: throws, holds, the choice, the end of the game and the records it beats.
#include "engine/partie.h"

#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "test/dossier_temporaire.h"

namespace quorb {
namespace {

class PartieTest : public ::testing::Test {
 protected:
  PartieTest() : records(dossier.chemin() / Records::NOM_FICHIER), partie(alea, records) {}

  // One roll tick that leaves the dice on `faces` (the faces of dice that do not roll are ignored).
  void rouler(const Des& faces) {
    for (int i = 0; i < NB_DES; ++i)
      if (!partie.des()[i].actif && !partie.des()[i].garde) alea.ajouter(faces[i] - 1);
    ASSERT_TRUE(partie.Rouler());
    ASSERT_EQ(partie.faces(), faces);
  }

  // A whole turn: first throw gives `premier`, the dice marked in `garder` are held, the two other
  // throws give `final`; then the choice of `code`.
  ResultatChoix tour(const Des& premier, std::initializer_list<int> garder, const Des& final, int code) {
    rouler(premier);
    EXPECT_TRUE(partie.Suite());  // step 1: stopped
    for (int i : garder) EXPECT_TRUE(partie.BasculerDe(i));
    EXPECT_TRUE(partie.Suite());  // step 2: rolling
    rouler(final);
    EXPECT_TRUE(partie.Suite());  // step 3
    EXPECT_TRUE(partie.Suite());  // step 4
    rouler(final);
    EXPECT_TRUE(partie.Suite());  // the choice
    EXPECT_TRUE(partie.choix_permis());
    return partie.Choisir(code);
  }

  commun::test::DossierTemporaire dossier{"quorb"};
  commun::AleatoireScripte alea;
  Records records;
  Partie partie;
};

TEST_F(PartieTest, RienAvantLaPremierePartie) {
  EXPECT_EQ(partie.etat(), EtatPartie::Inactive);
  EXPECT_FALSE(partie.Rouler());
  EXPECT_FALSE(partie.Suite());
  EXPECT_FALSE(partie.BasculerDe(0));
  EXPECT_FALSE(partie.Choisir(Chance).accepte);
}

TEST_F(PartieTest, EtapesDuTourEtDesGardes) {
  partie.Nouvelle();
  EXPECT_EQ(partie.etape(), 0);
  EXPECT_TRUE(partie.suitePermise());
  EXPECT_FALSE(partie.choix_permis());
  // Rolling dice cannot be held, nor a category chosen.
  EXPECT_FALSE(partie.BasculerDe(0));
  EXPECT_FALSE(partie.Choisir(Chance).accepte);

  rouler({2, 3, 2, 6, 1});
  ASSERT_TRUE(partie.Suite());
  EXPECT_EQ(partie.texte(), "etape 1 : 2+ 3+ 2+ 6+ 1+");
  EXPECT_FALSE(partie.Rouler());  // stopped dice show their value

  ASSERT_TRUE(partie.BasculerDe(0));
  ASSERT_TRUE(partie.BasculerDe(2));
  ASSERT_TRUE(partie.BasculerDe(3));
  ASSERT_TRUE(partie.BasculerDe(3));  // released again
  ASSERT_TRUE(partie.Suite());
  EXPECT_EQ(partie.texte(), "etape 2 : 2* 3 2* 6 1");
  EXPECT_FALSE(partie.BasculerDe(1));  // rolling again

  // Only the three dice not held roll.
  const int avant = alea.appels();
  rouler({2, 2, 2, 5, 5});
  EXPECT_EQ(alea.appels() - avant, 3);

  ASSERT_TRUE(partie.Suite());
  EXPECT_EQ(partie.texte(), "etape 3 : 2* 2+ 2* 5+ 5+");
  ASSERT_TRUE(partie.Suite());
  EXPECT_EQ(partie.etape(), 4);
  rouler({2, 2, 2, 5, 5});
  ASSERT_TRUE(partie.Suite());  // third throw stopped: the choice

  EXPECT_EQ(partie.etape(), 0);
  EXPECT_TRUE(partie.choix_permis());
  EXPECT_FALSE(partie.suitePermise());
  EXPECT_FALSE(partie.Suite());
  EXPECT_EQ(partie.texte(), "etape 0 : 2* 2* 2* 5* 5*");
  EXPECT_FALSE(partie.Rouler());
  const Feuille& f = partie.feuille();
  EXPECT_EQ(f.etat(Full), EtatCombinaison::Proposee);
  EXPECT_EQ(f.score(Full), 25);
  EXPECT_EQ(f.score(Brelan), 16);
  EXPECT_EQ(f.etat(Quorb), EtatCombinaison::Libre);

  ASSERT_TRUE(partie.Choisir(Full).accepte);
  EXPECT_EQ(partie.nb_choix(), 1);
  // Next turn: every die rolls again.
  EXPECT_EQ(partie.texte(), "etape 0 : 2 2 2 5 5");
  EXPECT_TRUE(partie.suitePermise());
  EXPECT_FALSE(partie.Choisir(Brelan).accepte);
}

TEST_F(PartieTest, CinqDesGardesVontDroitAuChoix) {
  partie.Nouvelle();
  rouler({4, 4, 4, 4, 4});
  ASSERT_TRUE(partie.Suite());
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(partie.BasculerDe(i));
  EXPECT_FALSE(partie.choix_permis());
  ASSERT_TRUE(partie.BasculerDe(4));
  EXPECT_TRUE(partie.choix_permis());
  EXPECT_FALSE(partie.suitePermise());
  EXPECT_EQ(partie.etape(), 0);
  EXPECT_EQ(partie.feuille().score(Quorb), 50);
  EXPECT_EQ(partie.feuille().etat(Full), EtatCombinaison::Libre);
  // The dice are no longer active: no release at the choice.
  EXPECT_FALSE(partie.BasculerDe(4));
}

TEST_F(PartieTest, CategorieBarreeNePeutPlusEtreChoisie) {
  partie.Nouvelle();
  tour({1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, Quorb);
  EXPECT_EQ(partie.feuille().etat(Quorb), EtatCombinaison::Barree);
  tour({5, 5, 5, 5, 5}, {}, {5, 5, 5, 5, 5}, Chance);
  rouler({5, 5, 5, 5, 5});
  partie.Suite();
  for (int i = 0; i < NB_DES; ++i) partie.BasculerDe(i);
  ASSERT_TRUE(partie.choix_permis());
  EXPECT_EQ(partie.feuille().etat(Quorb), EtatCombinaison::Barree);
  EXPECT_FALSE(partie.Choisir(Quorb).accepte);
  EXPECT_FALSE(partie.Choisir(Chance).accepte);
  EXPECT_TRUE(partie.choix_permis());
}

TEST_F(PartieTest, PartieEntiereDeTreizeTours) {
  partie.Nouvelle();
  struct Tour {
    Des premier;
    std::initializer_list<int> garder;
    Des final;
    int code;
  };
  const Tour tours[] = {
      {{1, 1, 6, 2, 3}, {0, 1}, {1, 1, 1, 2, 3}, TotalDes1},
      {{2, 2, 2, 1, 3}, {0, 1, 2}, {2, 2, 2, 1, 3}, TotalDes2},
      {{3, 3, 3, 1, 2}, {}, {3, 3, 3, 1, 2}, TotalDes3},
      {{4, 5, 4, 1, 2}, {0, 2}, {4, 4, 4, 1, 2}, TotalDes4},
      {{5, 5, 5, 1, 2}, {}, {5, 5, 5, 1, 2}, TotalDes5},
      {{6, 6, 6, 1, 2}, {}, {6, 6, 6, 1, 2}, TotalDes6},  // upper 63: bonus
      {{2, 2, 2, 5, 5}, {}, {2, 2, 2, 5, 5}, Full},
      {{6, 6, 6, 3, 2}, {}, {6, 6, 6, 3, 2}, Brelan},
      {{4, 4, 4, 4, 1}, {}, {4, 4, 4, 4, 1}, Carre},
      {{3, 3, 3, 3, 3}, {}, {3, 3, 3, 3, 3}, Quorb},
      {{6, 6, 5, 5, 4}, {}, {6, 6, 5, 5, 4}, Chance},
      {{1, 2, 3, 4, 6}, {}, {1, 2, 3, 4, 6}, PetiteSuite},
      {{1, 1, 2, 2, 3}, {}, {1, 1, 2, 2, 3}, GrandeSuite},  // scratched
  };
  int n = 0;
  for (const Tour& t : tours) {
    const ResultatChoix r = tour(t.premier, t.garder, t.final, t.code);
    ASSERT_TRUE(r.accepte) << "tour " << n;
    // Every kept score above 0 beats the fresh records, and so does the growing sheet.
    EXPECT_EQ(r.recordCombinaison[t.code], t.code != GrandeSuite) << "tour " << n;
    EXPECT_TRUE(r.recordPartie || t.code == GrandeSuite) << "tour " << n;
    ++n;
    EXPECT_EQ(partie.nb_choix(), n);
  }
  EXPECT_EQ(partie.etat(), EtatPartie::Finie);
  const Feuille& f = partie.feuille();
  EXPECT_EQ(f.totalGauche(), 63);
  EXPECT_EQ(f.bonus(), 35);
  EXPECT_EQ(f.cumulGauche(), 98);
  EXPECT_EQ(f.cumulDroite(), 25 + 23 + 17 + 50 + 26 + 30);
  EXPECT_EQ(f.total(), 269);
  EXPECT_EQ(f.etat(GrandeSuite), EtatCombinaison::Barree);

  // After the thirteenth choice the dice show nothing and nothing moves.
  EXPECT_EQ(partie.texte(), "etape 0 : 0 0 0 0 0");
  EXPECT_FALSE(partie.Rouler());
  EXPECT_FALSE(partie.Suite());
  EXPECT_FALSE(partie.BasculerDe(0));
  EXPECT_FALSE(partie.Choisir(GrandeSuite).accepte);
  EXPECT_TRUE(partie.recordPartieBattu());
  EXPECT_TRUE(partie.recordCombinaisonBattu(Quorb));
  EXPECT_FALSE(partie.recordCombinaisonBattu(GrandeSuite));

  // The records file holds the whole sheet twice.
  const Scores attendu{3, 6, 9, 12, 15, 18, 25, 23, 17, 50, 26, 30, 0};
  EXPECT_EQ(*commun::lireFichier(records.fichier()), Records::encoder(attendu, attendu));

  // A new game starts afresh; the same sheet again beats no record.
  partie.Nouvelle();
  EXPECT_EQ(partie.etat(), EtatPartie::EnCours);
  EXPECT_EQ(partie.nb_choix(), 0);
  EXPECT_EQ(partie.feuille().total(), 0);
  EXPECT_FALSE(partie.recordPartieBattu());
  EXPECT_FALSE(partie.recordCombinaisonBattu(Quorb));
  const ResultatChoix r = tour({3, 3, 3, 3, 3}, {}, {3, 3, 3, 3, 3}, Quorb);
  EXPECT_FALSE(r.recordCombinaison[Quorb]);  // equal is not beaten
  EXPECT_FALSE(r.recordPartie);
}

TEST_F(PartieTest, NouvellePartieAToutMoment) {
  partie.Nouvelle();
  tour({6, 6, 6, 6, 6}, {}, {6, 6, 6, 6, 6}, Quorb);
  rouler({1, 2, 3, 4, 5});
  partie.Suite();
  partie.BasculerDe(1);
  partie.Nouvelle();
  EXPECT_EQ(partie.nb_choix(), 0);
  EXPECT_EQ(partie.etape(), 0);
  EXPECT_EQ(partie.feuille().etat(Quorb), EtatCombinaison::Libre);
  EXPECT_FALSE(partie.recordCombinaisonBattu(Quorb));
  EXPECT_EQ(partie.texte(), "etape 0 : 1 2 3 4 5");
}

TEST_F(PartieTest, RecordsImpossiblesAEcrireDitsUneSeuleFois) {
  // A folder in the file's place: no write can succeed, even as root.
  std::filesystem::remove(records.fichier());
  std::filesystem::create_directory(records.fichier());
  partie.Nouvelle();
  const ResultatChoix premier = tour({6, 6, 6, 6, 6}, {}, {6, 6, 6, 6, 6}, Quorb);
  EXPECT_TRUE(premier.recordCombinaison[Quorb]);
  EXPECT_NE(premier.ecritureRecords.erreur().find("en écriture"), std::string::npos);
  const ResultatChoix second = tour({5, 5, 5, 5, 5}, {}, {5, 5, 5, 5, 5}, Chance);
  EXPECT_TRUE(second.recordCombinaison[Chance]);
  EXPECT_TRUE(second.ecritureRecords) << "déjà signalé";
}

}  // namespace
}  // namespace quorb
