// The search on the full French list: every solution listed is valid, scores what its key says and
// sits in key order; the counts agree with the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/rapports/journal.h"
#include "engine/rapports/rapports.h"
#include "engine/recherche/recherche_pose.h"
#include "engine/recherche/statistiques_tour.h"
#include "fixtures/positions_recherche.h"

using namespace korventil;

namespace {

// Runs the search on fixed positions and racks, then replays its results through the game's own
// checks and scoring. The other tests compare two searches of the same position: saved file
// against text form, and without against with a journal. One more test, skipped unless an
// environment variable is set, plays a game to produce the saved positions. In each of them the
// game must be loaded and its rack filled before the search, which writes its counts and scores
// into the game at the current turn.
const commun::HorlogeFixe horloge;

struct Cas {
  const char* nom;
  std::string_view position;
  const char* tirage;  // rack replacing the position's, or null
};

std::filesystem::path fichierPosition(std::string_view nom) {
  return std::filesystem::path(DOSSIER_POSITIONS) / nom;
}

// Treats the list as claims to be proved again one by one: words, placement, score and key are
// recomputed from the position and the solution's own fields. The game is modified along the way,
// but only in its joker letters, which are put back after each solution.
void verifierInvariants(TPartie& partie, const TListeSolutions& liste, const TListeSolutions& retenues) {
  const int t = partie.Tour;
  ASSERT_GT(liste.nombre(), 0);
  // The count kept by the game may exceed the length of the list, so only a lower bound is
  // checked.
  EXPECT_GE(partie.NbSolutions[t], liste.nombre());
  // The first key must carry the best score, since the list is sorted with the top solution first.
  EXPECT_EQ(partie.ScoreTop[t], scoreDeCle(liste.texte(0)));
  for (int i = 0; i < liste.nombre(); ++i) {
    const TSolution& s = liste.Solution(i);
    if (i > 0) {
      // Strictly increasing keys prove both the order and the absence of duplicates, case ignored.
      ASSERT_LT(comparerSansCasse(liste.texte(i - 1), liste.texte(i)), 0) << i;
    }
    // Each solution may give the jokers other letters. They are set before the words are checked
    // and restored at the end of the pass, otherwise one solution's letters would carry over into
    // the next.
    const TableJokers avant = partie.LettresJokers;
    s.AppliquerJokers(partie.LettresJokers);
    ASSERT_TRUE(partie.VerifierMots(s.Colonne, s.Ligne, s.Direction, s.Selection, s.PremierChoisi,
                                    s.DernierChoisi, 0))
        << liste.texte(i);
    ASSERT_TRUE(partie.VerifierPlacement(s.Colonne, s.Ligne, s.Direction, s.Selection, s.PremierChoisi,
                                         s.DernierChoisi))
        << liste.texte(i) << " " << partie.Erreur;
    const int score =
        partie.CalculerScore(s.Colonne, s.Ligne, s.Direction, s.Selection, s.PremierChoisi, s.DernierChoisi);
    EXPECT_EQ(score, scoreDeCle(liste.texte(i))) << liste.texte(i);
    EXPECT_EQ(partie.DernierMot, s.Mot);
    // Rebuilds the key from the word it contains and the solution's fields; equality shows that
    // the text and the stored move describe the same play.
    const std::string cle = CleSolution(partie, motDeCle(liste.texte(i)), s.Colonne, s.Ligne, s.Direction,
                                        s.Selection, s.PremierChoisi, s.DernierChoisi);
    EXPECT_EQ(cle, liste.texte(i));
    partie.LettresJokers = avant;
  }
  for (int i = 0; i < retenues.nombre(); ++i) EXPECT_EQ(partie.TopTour, partie.ScoreTop[t]);
}

}  // namespace

class RechercheComplete : public ::testing::TestWithParam<Cas> {};

TEST_P(RechercheComplete, ToutesLesSolutionsSontValables) {
  const TDico& dico = positions::dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  // Shared by all the positions of the suite, so a search that kept something from an earlier rack
  // or board would show up here.
  static TRecherchePose recherche(dico);
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea, &dico);
  partie.TypeTirage = 1;
  const Cas cas = GetParam();
  const commun::Resultat chargement = positions::charger(partie, cas.position, cas.tirage);
  ASSERT_TRUE(chargement) << chargement.erreur();
  TListeSolutions liste, retenues;
  ContexteRecherche contexte(horloge);
  recherche.RechercherSolutions(partie, liste, retenues, contexte);
  verifierInvariants(partie, liste, retenues);
  // The search may try letters on the rack's jokers, but must leave each of them at 1 when it
  // returns.
  for (int s = 1; s <= 7; ++s) {
    if (partie.estJoker(partie.Chevalet[s])) {
      EXPECT_EQ(partie.LettresJokers[partie.Chevalet[s]], 1);
    }
  }
}

// The last argument names each test after `nom`, which must therefore be unique and made of
// characters that GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Positions, RechercheComplete,
                         ::testing::Values(Cas{"PremierTour", positions::DEBUT, "ESARINT"},
                                           Cas{"PremierTourJoker", positions::DEBUT, "ESA?INT"},
                                           Cas{"MilieuUn", positions::MILIEU_1, nullptr},
                                           Cas{"MilieuDeux", positions::MILIEU_2, nullptr},
                                           Cas{"MilieuJoker", positions::MILIEU_2, "RE?SONT"},
                                           Cas{"MilieuDeuxJokers", positions::MILIEU_1, "??ELMTU"},
                                           // One tile: vertical solutions replace top horizontal twins.
                                           Cas{"MilieuUnJeton", positions::MILIEU_1, "E"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The saved games read as the text forms of the fixtures, and the search finds the same in both.
TEST(RechercheComplete, PartiesEnregistreesEtTextes) {
  const TDico& dico = positions::dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  TRecherchePose recherche(dico);
  commun::AleatoireScripte alea;
  for (const auto& [fichier, texte] :
       {std::pair{"milieu_1.kvt", positions::MILIEU_1}, std::pair{"milieu_2.kvt", positions::MILIEU_2}}) {
    TPartie enregistree(Edition::francaise(), alea, &dico), lue(Edition::francaise(), alea, &dico);
    EtatFenetres fenetres;
    const commun::Resultat charge = enregistree.Charger(fichierPosition(fichier), fenetres);
    ASSERT_TRUE(charge) << charge.erreur();
    // Checked before searching: if the file and the fixture differed, comparing their solutions
    // would mean nothing.
    EXPECT_EQ(enregistree.texte(), texte) << fichier;
    ASSERT_TRUE(lue.chargerTexte(texte));
    TListeSolutions depuisFichier, depuisTexte, retenues;
    recherche.RechercherSolutions(enregistree, depuisFichier, retenues, ContexteRecherche(horloge));
    recherche.RechercherSolutions(lue, depuisTexte, retenues, ContexteRecherche(horloge));
    EXPECT_EQ(lue.NbSolutions[lue.Tour], enregistree.NbSolutions[enregistree.Tour]) << fichier;
    ASSERT_EQ(depuisTexte.nombre(), depuisFichier.nombre()) << fichier;
    for (int i = 0; i < depuisTexte.nombre(); ++i) EXPECT_EQ(depuisTexte.texte(i), depuisFichier.texte(i));
  }
}

// Re-records the saved positions (KORVENTIL_REENREGISTRER=1): a game played top after top from a fixed
// bag with the jokers last, saved at turns 6 and 12. Their text forms, printed, go into the fixtures.
TEST(RechercheComplete, EnregistrerPositions) {
  if (!std::getenv("KORVENTIL_REENREGISTRER")) GTEST_SKIP() << "KORVENTIL_REENREGISTRER non défini";
  const TDico& dico = positions::dicoComplet();
  ASSERT_TRUE(dico.Charge());
  TRecherchePose recherche(dico);
  // The fixed seed makes the shuffle, and so the whole game, the same on each run.
  commun::AleatoireDefaut alea(20081);
  TPartie partie(Edition::francaise(), alea, &dico);
  std::vector<uint8_t> sac;
  for (int i = 1; i <= 102; ++i) sac.push_back(static_cast<uint8_t>(i));
  commun::melanger(sac, alea);
  // The jokers stay in the bag, so that the positions can be searched with racks holding them.
  std::erase_if(sac, [](uint8_t t) { return t <= 2; });
  // Tiles 1 and 2 end up at positions 101 and 102. By turn 12 at most 7 + 11 × 7 = 84 tiles have
  // been drawn, so neither joker has reached the rack.
  sac.push_back(1);
  sac.push_back(2);
  // The bag counts from 1 and the vector from 0.
  for (int i = 1; i <= 102; ++i) partie.Sac[static_cast<size_t>(i)] = sac[static_cast<size_t>(i - 1)];
  partie.Reinitialiser();
  partie.TypeTirage = 1;
  partie.DureeTour = 3;
  partie.NumPartie = 1;
  partie.Tirer();
  while (partie.Tour <= 12) {
    TListeSolutions liste, retenues;
    recherche.RechercherSolutions(partie, liste, retenues, ContexteRecherche(horloge));
    ASSERT_FALSE(liste.vide());
    // Saved before the move is played, so the file holds the board and the full rack of that turn,
    // ready to be searched.
    if (partie.Tour == 6 || partie.Tour == 12) {
      const commun::Resultat ecrit = partie.Enregistrer(
          fichierPosition(partie.Tour == 6 ? "milieu_1.kvt" : "milieu_2.kvt"), EtatFenetres{});
      ASSERT_TRUE(ecrit) << ecrit.erreur();
      std::printf("%s\n", partie.texte().c_str());
    }
    // A top solution is noted and scored under the current turn first, because Jouer moves on to
    // the next turn, which also ends the loop after turn 12.
    TSolution s = liste.Solution(0);
    s.AppliquerJokers(partie.LettresJokers);
    partie.ScoreJoue[partie.Tour] = partie.ScoreTop[partie.Tour];
    partie.NoterSolutionTour(s.Colonne, s.Ligne, s.Direction, s.Mot);
    partie.Jouer(s.Colonne, s.Ligne, s.Direction, s.Selection, s.PremierChoisi, s.DernierChoisi);
  }
}

// Writing the journal changes nothing in what the search finds.
TEST(RechercheComplete, LeJournalNeChangeRien) {
  const TDico& dico = positions::dicoComplet();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  TRecherchePose recherche(dico);
  commun::AleatoireScripte alea;
  TPartie partie(Edition::francaise(), alea, &dico);
  ASSERT_TRUE(positions::charger(partie, positions::MILIEU_2));
  TListeSolutions sans, avec, retenues;
  recherche.RechercherSolutions(partie, sans, retenues, ContexteRecherche(horloge));
  // Kept aside because the second search writes its own count to the same place.
  const int nombre = partie.NbSolutions[partie.Tour];
  const auto chemin = std::filesystem::temp_directory_path() / "korventil_complet.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  ContexteRecherche contexte(horloge);
  // The context only points to the journal, which must outlive the search.
  contexte.journal = &journal;
  recherche.RechercherSolutions(partie, avec, retenues, contexte);
  journal.arreter();
  // A large file shows that the journal was really written; with an empty one the comparison below
  // would prove nothing.
  EXPECT_GT(std::filesystem::file_size(chemin), 100000u);
  std::filesystem::remove(chemin);
  EXPECT_EQ(partie.NbSolutions[partie.Tour], nombre);
  ASSERT_EQ(avec.nombre(), sans.nombre());
  for (int i = 0; i < sans.nombre(); ++i) EXPECT_EQ(avec.texte(i), sans.texte(i));
}
