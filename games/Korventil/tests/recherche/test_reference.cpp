// The search against its plain reading (reference_recherche.h): same counts, ranks, keys, solutions and
// retained list, on fixture lists and on the full French list.
#include <gtest/gtest.h>

#include <functional>

#include "engine/recherche_pose.h"
#include "positions_recherche.h"
#include "reference_recherche.h"

using namespace korventil;

namespace {

// Gives the same position to the fast search and to the reference one, then compares everything
// they produce. Each case chooses a word list, a board and a rack; the game is prepared once and
// copied, so that each search writes its results into its own game. Small lists keep a failure
// easy to follow, while the full list covers real boards and jokers.
const commun::HorlogeFixe horloge;

struct Cas {
  const char* nom;
  std::vector<std::string> mots;  // empty: the full list
  const char* fichier;            // saved position, or null for turn 1
  const char* tirage;
  int proposition = 0;
};

void comparer(const Cas& cas) {
  commun::AleatoireScripte alea;
  // Lives as long as the function because `dico` may refer to it. With an empty word list it goes
  // unused and the shared full list is taken instead.
  TDico fixture = TDico::DepuisMots(cas.mots);
  const TDico& dico = cas.mots.empty() ? positions::dicoComplet() : fixture;
  ASSERT_TRUE(dico.Charge());
  TPartie partie(Edition::francaise(), alea, &dico);
  partie.TypeTirage = 1;
  if (cas.fichier) {
    EtatFenetres fenetres;
    std::string message;
    ASSERT_TRUE(partie.Charger(positions::fichierPosition(cas.fichier), fenetres, message)) << message;
  }
  // Comes after loading, since it writes the rack and draw text of the current turn and avoids the
  // tiles already on the board. It fails if the remaining tiles cannot supply the rack.
  ASSERT_TRUE(positions::chevalet(partie, cas.tirage));
  // Set before the copy, so both searches rank the same proposed score.
  partie.ScorePropose[partie.Tour] = cas.proposition;
  const int t = partie.Tour;

  // Copied before either search runs; a later copy would already contain the results to be
  // compared.
  TPartie copie = partie;
  reference::Recherche attendu(copie, dico);
  attendu.Executer();

  TRecherchePose recherche(dico);
  TListeSolutions liste, retenues;
  recherche.RechercherSolutions(partie, liste, retenues, ContexteRecherche(horloge));

  EXPECT_EQ(partie.NbSolutions[t], copie.NbSolutions[t]);
  EXPECT_EQ(partie.Rang[t], copie.Rang[t]);
  EXPECT_EQ(partie.ScoreTop[t], copie.ScoreTop[t]);
  EXPECT_EQ(partie.TopTour, copie.TopTour);
  // Stops here on different lengths, as the loop reads both lists at the same index.
  ASSERT_EQ(liste.Count(), attendu.liste.Count());
  for (int i = 0; i < liste.Count(); ++i) {
    // A first differing key ends the comparison, because the entries after it would no longer line
    // up.
    ASSERT_EQ(liste.Texte(i), attendu.liste.Texte(i)) << i;
    const TSolution& a = liste.Solution(i);
    const TSolution& b = attendu.liste.Solution(i);
    EXPECT_EQ(a.Mot, b.Mot);
    EXPECT_EQ(a.Colonne, b.Colonne);
    EXPECT_EQ(a.Ligne, b.Ligne);
    EXPECT_EQ(a.Direction, b.Direction);
    EXPECT_EQ(a.Selection, b.Selection) << liste.Texte(i);
    EXPECT_EQ(a.DernierChoisi, b.DernierChoisi);
    EXPECT_EQ(a.LettresJokersSolution, b.LettresJokersSolution) << liste.Texte(i);
  }
  ASSERT_EQ(retenues.Count(), attendu.retenues.Count());
  for (int i = 0; i < retenues.Count(); ++i) {
    EXPECT_EQ(retenues.Texte(i), attendu.retenues.Texte(i));
    // Retained solutions are compared by key and by tiles used, not field by field as above.
    EXPECT_EQ(retenues.Solution(i).Selection, attendu.retenues.Solution(i).Selection);
  }
}

}  // namespace

class Reference : public ::testing::TestWithParam<Cas> {};

TEST_P(Reference, MemesResultats) { comparer(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Positions, Reference,
    ::testing::Values(Cas{"AsSa", {"AS", "SA"}, nullptr, "ASBCDFG"},
                      Cas{"JokerEtLettre", {"AS", "SA", "ASE", "SEAS"}, nullptr, "AS?EEBS", 3},
                      Cas{"DeuxJokers", {"ES", "SE", "ESE", "EES", "SES"}, nullptr, "??ESBCD"},
                      Cas{"PremierTour", {}, nullptr, "ESARINT", 20},
                      Cas{"PremierTourJoker", {}, nullptr, "ESA?INT", 50},
                      Cas{"MilieuUn", {}, "milieu_1.kvt", "ELNOSTU", 10},
                      Cas{"MilieuDeux", {}, "milieu_2.kvt", "AEIRSTZ"},
                      Cas{"MilieuJoker", {}, "milieu_2.kvt", "RE?SONT", 30},
                      Cas{"MilieuDeuxJokers", {}, "milieu_1.kvt", "??EE"},
                      Cas{"PremierTourDeuxJokers", {}, nullptr, "??ELMTU", 12},
                      Cas{"MilieuDeuxJokersSept", {}, "milieu_2.kvt", "??ERSTA", 25}),
    [](const auto& info) { return std::string(info.param.nom); });
