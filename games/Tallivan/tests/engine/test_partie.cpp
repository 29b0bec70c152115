// The flow of a problem held by the game object: defined whole or from the command line, drawn at
// random tick by tick, proposed on the keypad, solved in either order, browsed and counted.
#include <gtest/gtest.h>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/fichier_ini.h"
#include "engine/partie.h"
#include "engine/statistiques.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

using namespace tallivan;

namespace {

// A nonzero flag in plaque_cachee means that the tile is hidden, so one such flag is enough to
// answer false.
bool plaquesVisibles(const Partie& p) {
  for (uint8_t cachee : p.affichage.plaque_cachee)
    if (cachee) return false;
  return true;
}

// Each case starts from a valid problem, 952, so that a refusal can be told from a reset: the old
// tiles and the old target must still be there. The targets 101 and 999 are accepted, 100 and 1000
// refused.
TEST(Partie, ProblemeDefiniValideOuRefuseSansRienChanger) {
  struct Cas {
    std::array<int64_t, NB_PLAQUES> plaques;
    int64_t cible;
    const char* erreur;  // empty when accepted
  };
  const Cas cas[] = {
      {{1, 2, 3, 4, 5, 6}, 284, ""},
      {{100, 100, 100, 100, 100, 100}, 999, ""},  // values only: the pool's limits are the keypad's
      {{1, 2, 3, 4, 5, 6}, 101, ""},
      {{1, 2, 0, 4, 5, 6}, 284, "Plaque incorrecte (de 1 à 10, 25, 50, 75 ou 100)."},
      {{1, 2, 3, 4, 5, 11}, 284, "Plaque incorrecte (de 1 à 10, 25, 50, 75 ou 100)."},
      {{1, 2, 3, 4, 5, 6}, 100, "Résultat à trouver incorrect (de 101 à 999)."},
      {{1, 2, 3, 4, 5, 6}, 1000, "Résultat à trouver incorrect (de 101 à 999)."},
  };
  for (const Cas& c : cas) {
    Partie p;
    ASSERT_TRUE(p.definirProbleme({25, 50, 75, 100, 3, 6}, 952));
    const commun::Resultat r = p.definirProbleme(c.plaques, c.cible);
    EXPECT_EQ(r.erreur(), std::string(c.erreur)) << c.cible;
    const bool accepte = std::string(c.erreur).empty();
    EXPECT_EQ(r.ok(), accepte);
    // The array literal stands in parentheses because the macro would otherwise split its
    // arguments at the commas of the braces and of the template list.
    EXPECT_EQ(p.etat.plaques, accepte ? c.plaques : (std::array<int64_t, NB_PLAQUES>{25, 50, 75, 100, 3, 6}));
    EXPECT_EQ(p.etat.cible, accepte ? c.cible : 952);
    EXPECT_TRUE(p.problemeComplet());
    EXPECT_TRUE(plaquesVisibles(p));
    EXPECT_FALSE(p.stats_a_faire);  // a problem given whole is never counted
    EXPECT_EQ(p.ordre_solutions, 0);
  }
}

TEST(Partie, LigneDeCommandeMontreLesPlaquesLuesAvantLaFaute) {
  Partie p;
  // The tiles are shown as they are read, so the fault on the third argument leaves 7 and 8
  // visible and the other four hidden, although 4, 5 and 6 would have been valid.
  const commun::Resultat r = p.definirProblemeLigneCommande({"7", "8", "x", "4", "5", "6", "284"});
  EXPECT_EQ(r.erreur(), "Argument \"x\" incorrect.");
  EXPECT_EQ(p.affichage.plaque_cachee, (std::array<uint8_t, NB_PLAQUES>{0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(p.etat.plaques[1], 8);
  EXPECT_FALSE(p.problemeComplet());

  // The same object then takes a correct line, which checks that the refused one left nothing
  // behind that blocks it.
  ASSERT_TRUE(p.definirProblemeLigneCommande({"25", "50", "75", "100", "3", "6", "952"}));
  EXPECT_TRUE(p.problemeComplet());
  // The clock stands still, so the duration in the sentence is 0 ms and the whole text can be
  // compared.
  commun::HorlogeFixe h;
  EXPECT_EQ(p.rechercher(h), "2 bon(s) compte(s), 99470 calculs en 0 ms.");
  EXPECT_EQ(p.ordre_solutions, 1);  // the first solve takes the simplest first
  EXPECT_EQ(p.textePosition(), "1/2");
}

TEST(Partie, TirageAnimeJusquAuProblemeCompletPuisCompte) {
  commun::test::DossierTemporaire dossier("tallivan_partie");
  commun::AleatoireDefaut alea(12345);
  commun::HorlogeFixe h;
  Partie p;
  // A solved problem comes first, so that there is an order and a list of solutions for
  // commencerTirage to clear.
  ASSERT_TRUE(p.definirProbleme({1, 2, 3, 4, 5, 6}, 284));
  p.rechercher(h);
  p.commencerTirage(alea);
  EXPECT_EQ(p.ordre_solutions, 0);
  EXPECT_TRUE(p.etat.solutions.empty());
  EXPECT_FALSE(p.problemeComplet());
  EXPECT_TRUE(p.stats_a_faire);
  EXPECT_EQ(p.affichage.type_tirage, TYPE_TIRE_AU_SORT);
  int fixees = 0;
  bool fini = false;
  // The limit on ticks turns a draw that never ends into a failed assertion instead of a hang.
  for (int tick = 0; tick < 2000 && !fini; ++tick) {
    const auto ev = p.avancerTirage(alea);
    // plaqueFixee is negative on a tick that settles no tile. Otherwise it is the index of the
    // tile, which must already be visible when the event is returned.
    if (ev.plaqueFixee >= 0) {
      EXPECT_EQ(p.affichage.plaque_cachee[static_cast<size_t>(ev.plaqueFixee)], 0);
      ++fixees;
    }
    fini = ev.fini;
  }
  ASSERT_TRUE(fini);
  EXPECT_EQ(fixees, NB_PLAQUES);
  EXPECT_TRUE(p.problemeComplet());

  p.rechercher(h);
  commun::FichierIni ini(dossier / "tallivan.ini");
  ASSERT_TRUE(p.majStatistiques(ini));
  // The file is read again through a new object, so the count must already be on disk. No player's
  // calculation was entered, hence 1 random draw and 0 searches by the player.
  const Statistiques s = Statistiques::lire(commun::FichierIni(dossier / "tallivan.ini"));
  EXPECT_EQ(s.valeur("TiresAuSort"), 1);
  EXPECT_EQ(s.valeur("Proposes"), 0);
  EXPECT_EQ(s.valeur("RecherchesH"), 0);
}

TEST(Partie, PropositionAuPaveEtOrdreDesSolutions) {
  Partie p;
  ASSERT_TRUE(essai::proposer(p, {25, 50, 75, 100, 3, 6}, 952));
  EXPECT_TRUE(p.problemeComplet());
  EXPECT_EQ(p.affichage.type_tirage, TYPE_PROPOSE);
  EXPECT_TRUE(p.stats_a_faire);

  commun::HorlogeFixe h;
  // The orders are 1 and 2, so both neighbours are tried. A refusal before any search leaves 0,
  // meaning that no order is chosen yet.
  for (int refuse : {0, 3}) EXPECT_FALSE(p.changerOrdre(refuse)) << refuse;
  EXPECT_EQ(p.ordre_solutions, 0);
  // The order is chosen before the search, which must then keep 2 instead of falling back on 1 as
  // a first solve does.
  ASSERT_TRUE(p.changerOrdre(2));
  p.rechercher(h);
  EXPECT_EQ(p.ordre_solutions, 2);
  EXPECT_EQ(p.etat.modeTri, 2);
  ASSERT_NE(p.solutionAffichee(), nullptr);
  EXPECT_EQ(p.solutionAffichee()->texte, "100+3=103\n103*75=7725\n7725*6=46350\n46350/50=927\n927+25=952\n");
  EXPECT_FALSE(p.changerOrdre(3));
  EXPECT_EQ(p.ordre_solutions, 2);  // a refused order leaves the chosen one
}

TEST(Partie, SolutionUtilisantNPlaques) {
  Partie p;
  ASSERT_TRUE(p.definirProbleme({25, 50, 75, 100, 3, 6}, 952));
  commun::HorlogeFixe h;
  p.rechercher(h);
  // Both solutions use six tiles. Starting on the last one, index 1, shows that a failed lookup
  // does not move and that a successful one returns to the first match, index 0.
  p.montrerDerniere();
  EXPECT_FALSE(p.montrerPremiereUtilisant(4));
  EXPECT_EQ(p.etat.solution_courante, 1);  // unchanged when none uses 4 tiles
  EXPECT_TRUE(p.montrerPremiereUtilisant(6));
  EXPECT_EQ(p.etat.solution_courante, 0);
  p.liberer();
  EXPECT_EQ(p.solutionAffichee(), nullptr);
}

}  // namespace
