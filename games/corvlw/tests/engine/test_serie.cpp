// Series paths from the ".NNN.cvn" suffix only, comments, navigation and saving under the level's
// number; cell images.
#include "engine/serie.h"

#include <gtest/gtest.h>

#include "core/fichier_ini.h"
#include "engine/fichier_niveau.h"
#include "niveau_essai.h"
#include "test/dossier_temporaire.h"

namespace corvlw {
namespace {

TEST(Serie, NumeroPrisDuSuffixeSeulement) {
  EXPECT_EQ(numeroDuChemin("/jeux/verger.004.cvn"), 4);
  EXPECT_EQ(numeroDuChemin("/jeux/verger.004.CVN"), 4);
  EXPECT_EQ(numeroDuChemin("/jeux/004/verger.cvn"), std::nullopt);
  EXPECT_EQ(numeroDuChemin("/jeux/verger004.cvn"), std::nullopt);
  EXPECT_EQ(cheminAvecNumero("/j/005/s.005.cvn", 6)->string(), "/j/005/s.006.cvn");
  EXPECT_EQ(cheminAvecNumero("/j/s.005.cvn", 1000), std::nullopt);
  EXPECT_EQ(nomSerie("/j/débutant.000.cvn"), "débutant");
  EXPECT_EQ(nomSerie("/j/verger.001"), "verger");  // ".cvn" appended first
  EXPECT_EQ(fichierCommentaires("/j/verger.001.cvn").string(), "/j/verger.ini");
  EXPECT_EQ(cleCommentaire("/j/verger.001.cvn"), "001");
  EXPECT_EQ(nomEnregistrement("/j/serie1.012.cvn", 4).string(), "/j/serie1.004.cvn");
  EXPECT_EQ(nomEnregistrement("/j/essai.cvn", 7).string(), "/j/essai.007.cvn");
  EXPECT_EQ(nomEnregistrement("/j/112.cvn", 7).string(), "/j/112.007.cvn");
  EXPECT_EQ(titre(true, "La haie"), "Le Corvale [PAUSE] - La haie");
  EXPECT_EQ(titre(false, ""), "Le Corvale");
}

struct Oui : Dialogues {
  int questions = 0;
  bool reponse = true;
  bool confirmerEcrasement(const std::filesystem::path&) override {
    ++questions;
    return reponse;
  }
};

class SerieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(serie);
    for (int i : {0, 1, 3}) {
      niveau n = essai::petitNiveau({"@."}, 0);
      n.numero = i;
      n.nb_max_tours = 100;
      ASSERT_TRUE(sauverNiveau(n, serie / ("verger." +
                                           std::string(i == 3 ? "003"
                                                       : i    ? "001"
                                                              : "000") +
                                           ".cvn")));
    }
    commun::FichierIni ini(serie / "verger.ini");
    ini.ecrireChaine("Commentaires", "001", "La haie");
    ASSERT_TRUE(ini.enregistrer());
  }
  commun::test::DossierTemporaire dossier{"corvlw"};
  // A folder whose name holds the digits of a level number.
  std::filesystem::path serie = dossier.chemin() / "niveaux 001";
};

TEST_F(SerieTest, NavigationDansLaSerie) {
  Navigation nav(dossier.chemin());
  nav.definirCheminNiveau(serie / "verger.001.cvn");
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  EXPECT_EQ(nav.CommentaireNiveau(), "La haie");
  EXPECT_EQ(nav.serie(), "verger");
  EXPECT_EQ(nav.ouvrirSuivant().erreur(),
            "Le fichier \"" + (serie / "verger.002.cvn").string() + "\" est introuvable !");
  EXPECT_EQ(nav.CheminNiveau(), serie / "verger.001.cvn");
  // Level 001 won: there is no 002, so the series is won even though the folder holds "001".
  EXPECT_EQ(nav.niveauSuivantPartie(), std::nullopt);
  ASSERT_TRUE(nav.ouvrirPrecedent());
  EXPECT_EQ(nav.courant().numero, 0);
  EXPECT_EQ(nav.niveauSuivantPartie(), serie / "verger.001.cvn");
  EXPECT_EQ(nav.ouvrirPrecedent().erreur(), "Il n'y a pas de niveau précédant le niveau 0.");
  nav.definirCheminNiveau(serie / "verger.003.cvn");
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  ASSERT_TRUE(nav.ouvrirPremierNiveau());
  EXPECT_EQ(nav.CheminNiveau(), serie / "verger.000.cvn");
}

TEST_F(SerieTest, ScoreReporteEnPartieEtEchecSansPerte) {
  Navigation nav(dossier.chemin());
  nav.definirCheminNiveau(serie / "verger.000.cvn");
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  // A saved game taken up after level 0: the total is carried to level 1.
  ASSERT_TRUE(nav.reprendreApres(nav.CheminNiveau(), "verger", 0, 5000));
  EXPECT_EQ(nav.courant().score_total, 5000);
  const auto abime = dossier.ecrire("abime.000.cvn", "court");
  EXPECT_FALSE(nav.ouvrir(abime));
  EXPECT_EQ(nav.courant().numero, 1);  // the level in place stays
  EXPECT_EQ(nav.CheminNiveau(), serie / "verger.001.cvn");
}

TEST_F(SerieTest, NiveauChoisiIllisiblePerdLaSerieAbimeLaGarde) {
  Navigation nav(dossier.chemin());
  nav.definirCheminNiveau(serie / "verger.001.cvn");
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  // A file with the wrong bytes is refused with the series kept.
  EXPECT_FALSE(nav.ouvrirChoisi(dossier.ecrire("abime.000.cvn", "court")));
  EXPECT_EQ(nav.serie(), "verger");
  // A file that cannot be read leaves the level in place outside any series.
  EXPECT_EQ(nav.ouvrirChoisi(dossier.chemin() / "absent.000.cvn").erreur(), ERREUR_OUVERTURE);
  EXPECT_EQ(nav.serie(), "");
  EXPECT_EQ(nav.courant().numero, 1);
  EXPECT_EQ(nav.CheminNiveau(), serie / "verger.001.cvn");
  ASSERT_TRUE(nav.ouvrirChoisi(serie / "verger.003.cvn"));
  EXPECT_EQ(nav.serie(), "verger");
}

TEST_F(SerieTest, PremierNiveauNumeroteZeroEtDefaut) {
  Navigation nav(dossier.chemin());
  // No "débutant.000.cvn" beside the program.
  EXPECT_EQ(nav.ouvrirPremierNiveau().refus, RefusPremierNiveau::Introuvable);
  niveau trois = essai::petitNiveau({"@."}, 0);
  trois.numero = 3;
  trois.nb_max_tours = 100;
  ASSERT_TRUE(sauverNiveau(trois, dossier / PREMIER_NIVEAU_DEFAUT));
  const OuverturePremierNiveau o = nav.ouvrirPremierNiveau();
  EXPECT_EQ(o.erreur(), "Le premier niveau doit avoir le numéro 0.");
  EXPECT_EQ(o.refus, RefusPremierNiveau::NumeroNonNul);
}

TEST_F(SerieTest, EnregistrerSousLeNumeroDuNiveauDemandeAvantDEcraser) {
  Navigation nav(dossier.chemin());
  nav.definirCheminNiveau(serie / "verger.003.cvn");
  ASSERT_TRUE(nav.ouvrirNiveauCourant());
  Oui dialogues;
  dialogues.reponse = false;
  // Typed verger.000.cvn: the file written would be verger.003.cvn, which exists.
  EXPECT_FALSE(nav.enregistrer(serie / "verger.000.cvn", dialogues));
  EXPECT_EQ(dialogues.questions, 1);
  dialogues.reponse = true;
  ASSERT_TRUE(nav.enregistrer(serie / "verger.000.cvn", dialogues));
  EXPECT_EQ(nav.CheminNiveau(), serie / "verger.003.cvn");
  // A new name: nothing to ask.
  ASSERT_TRUE(nav.enregistrer(serie / "autre.cvn", dialogues));
  EXPECT_EQ(dialogues.questions, 2);
  EXPECT_EQ(nav.CheminNiveau(), serie / "autre.003.cvn");
  EXPECT_EQ(nav.serie(), "autre");
  // The start cell must be passable.
  nav.placerDepart(0, 0);
  ASSERT_TRUE(nav.poserMur(0, 0));
  ASSERT_FALSE(nav.placerDepart(0, 0));  // already the start cell
  EXPECT_EQ(nav.enregistrer(serie / "autre.cvn", dialogues).erreur(),
            "Vous devez laisser le curseur sur une case libre (position initiale du niveau).");
}

TEST(Images, IndicesDesCases) {
  // A door in a north-south wall line at closure 3, then hidden; themes by level number.
  niveau n = essai::petitNiveau({"#.#", ".o.", "#.#", "@.."}, 0);
  definirCase(n.at(1, 1), porte, 3);
  n.at(1, 0) = {mur, 0, 0, -1};
  n.at(1, 2) = {mur, 0, 0, -1};
  EXPECT_EQ(image_case(n, 1, 1, VUE_TOUT), 8);
  EXPECT_EQ(image_case(n, 1, 1, VUE_BETES), 0);
  n.numero = 12;
  EXPECT_EQ(imageAvecTheme(n, 1, 1, VUE_TOUT), 8 + 48);
  n.numero = 35;
  EXPECT_EQ(imageAvecTheme(n, 1, 1, VUE_TOUT), 8);
  // A beast moving west, phase 1: own cell 39, target 43.
  n.betes.assign(1, {0, 2, 3, 1, 4});
  n.at(2, 3).bete = 0;
  n.at(1, 3).bete = 0;
  EXPECT_EQ(image_case(n, 2, 3, VUE_TOUT), 39);
  EXPECT_EQ(image_case(n, 1, 3, VUE_TOUT), 43);
  EXPECT_EQ(image_case(n, 2, 3, VUE_PORTES), 0);
}

}  // namespace
}  // namespace corvlw
