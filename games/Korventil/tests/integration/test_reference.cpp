// The search against its plain reading (reference_recherche.h): same counts, ranks, keys, solutions and
// retained list, on fixture lists and on the full French list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/recherche/recherche_pose.h"
#include "fixtures/positions_recherche.h"
#include "reference_recherche.h"

using namespace korventil;

namespace {

const commun::HorlogeFixe horloge;

// The plain reading tries every rack combination and joker pair over the whole list: minutes for each
// two-joker position under AddressSanitizer. The normal build runs those rows; the sanitized build
// keeps the others, which go through the same code.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SOUS_SANITISEURS = true;
#else
constexpr bool SOUS_SANITISEURS = false;
#endif

struct Cas {
  const char* nom;
  std::vector<std::string> mots;  // empty: the full list
  std::string_view position;
  const char* tirage;
  int proposition = 0;
};

void comparer(const Cas& cas) {
  if (SOUS_SANITISEURS && cas.mots.empty() &&
      std::count(cas.tirage, cas.tirage + std::strlen(cas.tirage), '?') == 2)
    GTEST_SKIP() << "deux jokers sur la liste complète : construction normale seulement";
  commun::AleatoireScripte alea;
  TDico fixture = TDico::depuisMots(cas.mots);
  const TDico& dico = cas.mots.empty() ? positions::dicoComplet() : fixture;
  ASSERT_TRUE(dico.Charge());
  TPartie partie(Edition::francaise(), alea, &dico);
  partie.TypeTirage = 1;
  const commun::Resultat chargement = positions::charger(partie, cas.position, cas.tirage);
  ASSERT_TRUE(chargement) << chargement.erreur();
  partie.ScorePropose[partie.Tour] = cas.proposition;
  const int t = partie.Tour;

  TPartie copie = partie;
  reference::Recherche attendu(copie, dico);
  attendu.executer();

  TRecherchePose recherche(dico);
  TListeSolutions liste, retenues;
  recherche.RechercherSolutions(partie, liste, retenues, ContexteRecherche(horloge));

  // A case that finds nothing would compare nothing.
  ASSERT_GT(copie.NbSolutions[t], 0);
  EXPECT_EQ(partie.NbSolutions[t], copie.NbSolutions[t]);
  EXPECT_EQ(partie.Rang[t], copie.Rang[t]);
  EXPECT_EQ(partie.ScoreTop[t], copie.ScoreTop[t]);
  EXPECT_EQ(partie.TopTour, copie.TopTour);
  ASSERT_EQ(liste.nombre(), attendu.liste.nombre());
  for (int i = 0; i < liste.nombre(); ++i) {
    ASSERT_EQ(liste.texte(i), attendu.liste.texte(i)) << i;
    const TSolution& a = liste.Solution(i);
    const TSolution& b = attendu.liste.Solution(i);
    EXPECT_EQ(a.Mot, b.Mot);
    EXPECT_EQ(a.Colonne, b.Colonne);
    EXPECT_EQ(a.Ligne, b.Ligne);
    EXPECT_EQ(a.Direction, b.Direction);
    EXPECT_EQ(a.Selection, b.Selection) << liste.texte(i);
    EXPECT_EQ(a.DernierChoisi, b.DernierChoisi);
    EXPECT_EQ(a.LettresJokersSolution, b.LettresJokersSolution) << liste.texte(i);
  }
  ASSERT_EQ(retenues.nombre(), attendu.retenues.nombre());
  for (int i = 0; i < retenues.nombre(); ++i) {
    EXPECT_EQ(retenues.texte(i), attendu.retenues.texte(i));
    const TSolution& a = retenues.Solution(i);
    const TSolution& b = attendu.retenues.Solution(i);
    EXPECT_EQ(a.Mot, b.Mot);
    EXPECT_EQ(a.Colonne, b.Colonne);
    EXPECT_EQ(a.Ligne, b.Ligne);
    EXPECT_EQ(a.Direction, b.Direction);
    EXPECT_EQ(a.Selection, b.Selection);
    EXPECT_EQ(a.DernierChoisi, b.DernierChoisi);
    EXPECT_EQ(a.LettresJokersSolution, b.LettresJokersSolution);
  }
}

}  // namespace

class Reference : public ::testing::TestWithParam<Cas> {};

TEST_P(Reference, MemesResultats) { comparer(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Positions, Reference,
    ::testing::Values(Cas{"AsSa", {"AS", "SA"}, positions::DEBUT, "ASBCDFG"},
                      Cas{"JokerEtLettre", {"AS", "SA", "ASE", "SEAS"}, positions::DEBUT, "AS?EEBS", 3},
                      Cas{"DeuxJokers", {"ES", "SE", "ESE", "EES", "SES"}, positions::DEBUT, "??ESBCD"},
                      // Jokers standing for letters the rack also holds twice, across board words.
                      Cas{"DeuxJokersLettresDoubles",
                          {"ES", "SE", "ESE", "EES", "SES", "ESSE", "SESE", "RESTE", "TESTE", "RE", "ER"},
                          positions::MILIEU_1,
                          "??EESSR",
                          8},
                      Cas{"PremierTour", {}, positions::DEBUT, "ESARINT", 20},
                      Cas{"PremierTourJoker", {}, positions::DEBUT, "ESA?INT", 50},
                      // Repeated letters, and a short rack whose starts see a shorter line.
                      Cas{"PremierTourDoubles", {}, positions::DEBUT, "AAEESST", 15},
                      Cas{"PremierTourCourt", {}, positions::DEBUT, "EAS?"},
                      Cas{"MilieuUn", {}, positions::MILIEU_1, "ELNOSTU", 10},
                      Cas{"MilieuDeux", {}, positions::MILIEU_2, "AEIRSTZ"},
                      Cas{"MilieuJoker", {}, positions::MILIEU_2, "RE?SONT", 30},
                      Cas{"MilieuDeuxJokers", {}, positions::MILIEU_1, "??EE"},
                      Cas{"PremierTourDeuxJokers", {}, positions::DEBUT, "??ELMTU", 12},
                      Cas{"MilieuDeuxJokersSept", {}, positions::MILIEU_2, "??ERSTA", 25},
                      Cas{"MilieuUnJeton", {}, positions::MILIEU_1, "E"},
                      Cas{"MilieuTroisDeuxJokers", {}, positions::MILIEU_3, "??AEINS", 60},
                      Cas{"MilieuTroisJokerCourt", {}, positions::MILIEU_3, "?AU"},
                      Cas{"MilieuQuatreJoker", {}, positions::MILIEU_4, "ELO?RSV", 15},
                      Cas{"MilieuQuatreDeuxJokers", {}, positions::MILIEU_4, "??ELORS"},
                      Cas{"MilieuCinqJoker", {}, positions::MILIEU_5, "EI?TUWZ"},
                      Cas{"MilieuCinqDeuxJokers", {}, positions::MILIEU_5, "??EIRTU", 35},
                      // The benchmark's racks not met above.
                      Cas{"MilieuUnBanc", {}, positions::MILIEU_1, "BUSEBDU", 12},
                      Cas{"MilieuDeuxBanc", {}, positions::MILIEU_2, "NALGSAR"},
                      Cas{"MilieuUnDeuxJokersBanc", {}, positions::MILIEU_1, "??ELMTU", 40}),
    [](const auto& info) { return std::string(info.param.nom); });

// The plain build of the tree walk, which processors without the bit-count instruction take, on a first
// turn, a mid-game and a joker rack.
TEST(ReferenceCompteLogiciel, MemesResultats) {
  struct Retablir {
    ~Retablir() { utiliserCompteEnUneInstruction(true); }
  } retablir;
  utiliserCompteEnUneInstruction(false);
  for (const Cas& cas : {Cas{"PremierTour", {}, positions::DEBUT, "ESARINT", 20},
                         Cas{"MilieuUn", {}, positions::MILIEU_1, "ELNOSTU", 10},
                         Cas{"MilieuJoker", {}, positions::MILIEU_2, "RE?SONT", 30}}) {
    SCOPED_TRACE(cas.nom);
    comparer(cas);
  }
}
