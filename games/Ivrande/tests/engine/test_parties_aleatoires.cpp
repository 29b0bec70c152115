// Random games on the fixture list: after every turn the board and the six score sheets agree.
#include <random>
#include <tuple>
#include <vector>

#include "engine/fichier_brd.h"
#include "partie_essai.h"

using namespace ivrande;

namespace {

// Plays twelve games with words drawn at random and checks the whole state after each accepted
// turn. A try picks a word, a direction and a start cell, types the missing letters, places them,
// runs through the found words and calls the coherence check. A refused placement must leave the
// position untouched and just uses up a try. Totals gathered over all games show at the end
// whether enough happened for the checks to mean something.
const char* const MOTS[] = {"AMI", "ARBRE", "ART", "AS",   "ET",   "IL",  "LA",   "LE", "LES", "LIT", "MARE",
                            "MOT", "MOTS",  "NE",  "OURS", "RAME", "RAT", "RATS", "SA", "SEL", "TAS"};

class PartiesAleatoires : public essai::PartieEssai {
 protected:
  void verifierCoherence() {
    const plateau& p = partie.plat();
    int libres = 0;
    for (int r = 0; r < p.taille(); ++r)
      for (int c = 0; c < p.taille(); ++c) {
        const hexagone& h = p.cellule(r, c);
        ASSERT_EQ(h.marque, 0);
        // Recounts the empty valid cells, to be compared with the counter the game keeps up to
        // date as letters are placed.
        if (p.case_valide(r, c) && h.lettre == 0) ++libres;
        if (h.lettre) {
          ASSERT_GE(h.nombre, 0);
        }
      }
    ASSERT_EQ(libres, p.cases_libres);
    const int n = partie.nombreDeCamps();
    for (int i = 1; i <= n; ++i) {
      const bilan& b = partie.camp(i).bilan_partie;
      // In the per-camp arrays, index 0 holds the total and 1 to n the share of each camp. A camp
      // with 4 points added and 2 taken must show 6.
      ASSERT_EQ(b.points, b.points_ajoutes + b.points_pris[0]);
      int pris = 0, prises = 0, perdus = 0, perdues = 0;
      for (int k = 1; k <= n; ++k) {
        const bilan& o = partie.camp(k).bilan_partie;
        pris += b.points_pris[static_cast<size_t>(k)];
        prises += b.lettres_prises[static_cast<size_t>(k)];
        perdus += b.points_perdus[static_cast<size_t>(k)];
        perdues += b.lettres_perdues[static_cast<size_t>(k)];
        // Double entry: what camp i took from camp k must be what camp k lost to camp i.
        ASSERT_EQ(b.points_pris[static_cast<size_t>(k)], o.points_perdus[static_cast<size_t>(i)]);
        ASSERT_EQ(b.lettres_prises[static_cast<size_t>(k)], o.lettres_perdues[static_cast<size_t>(i)]);
      }
      ASSERT_EQ(pris, b.points_pris[0]);
      ASSERT_EQ(prises, b.lettres_prises[0]);
      ASSERT_EQ(perdus, b.points_perdus[0]);
      ASSERT_EQ(perdues, b.lettres_perdues[0]);
      for (const hexagone& h : partie.camp(i).main) ASSERT_GE(h.nombre, 0);
    }
    Partie relue(essai::dicoEssai(), horloge);
    const std::string octets = enregistrer_partie(partie);
    ASSERT_TRUE(charger_partie(octets, relue).ok());
    ASSERT_EQ(relue.texte(), partie.texte());
  }
};

}  // namespace

TEST_F(PartiesAleatoires, LePlateauEtLesScoresRestentCoherents) {
  // A fixed seed gives the same draws on each run, so a failure can be replayed.
  std::mt19937 hasard(2368);
  int acceptes = 0, baisses = 0, prises = 0;
  for (int partieNo = 0; partieNo < 12; ++partieNo) {
    // Games 0, 4 and 8 have three camps, the others six.
    partie.nouvelle_partie(7, partieNo % 4 == 0 ? 1 : 2, 6);
    for (int essai = 0; essai < 4000 && partie.enCours(); ++essai) {
      plateau& p = partie.plat();
      // A refused placement keeps the typed letters, so they are cleared before the next word.
      while (partie.effacerLettre()) {
      }
      // Passes are rare because a run of them ends the game, and round 0 does not allow them.
      if (hasard() % 3000 == 0 && p.tour > 0) {
        ASSERT_TRUE(partie.passer().ok());
        continue;
      }
      const std::string mot = MOTS[hasard() % std::size(MOTS)];
      const int direction = static_cast<int>(hasard() % 6) + 1;
      int r = 0, c = 0;
      std::string lettres = mot;
      if (p.tour == 0) {
        std::tie(r, c) = coinDepart(p.option_camps, p.camp_courant, p.cote);
      } else {
        // Through one of the camp's own letters, which the word then jumps over.
        std::vector<std::pair<int, int>> miennes;
        for (int x = 0; x < p.taille(); ++x)
          for (int y = 0; y < p.taille(); ++y)
            if (p.case_valide(x, y) && p.lettre_anterieure_du_camp(x, y)) miennes.emplace_back(x, y);
        if (miennes.empty()) continue;
        const auto [x, y] = miennes[hasard() % miennes.size()];
        const size_t i = mot.find(p.cellule(x, y).lettre);
        if (i == std::string::npos) continue;
        // Steps back from the camp's letter to the cell where the word begins. For RAT through an
        // A, i is 1: the start is one cell back and RT is typed.
        r = x - static_cast<int>(i) * DR[static_cast<size_t>(direction)];
        c = y - static_cast<int>(i) * DC[static_cast<size_t>(direction)];
        lettres.erase(i, 1);
      }
      // A letter missing from the hand is refused and simply left out; the shorter string makes
      // another try.
      for (char l : lettres) partie.taper(l);
      // The start may fall off the board, so validity is tested before the cell is read.
      if (!p.case_valide(r, c) || p.cellule(r, c).lettre != 0) continue;
      const std::string avant = partie.texte();
      if (!partie.placer(r, c, direction).ok()) {
        ASSERT_EQ(partie.texte(), avant);
        continue;
      }
      ++acceptes;
      // Typing, placing and passing are refused while found words are still being shown, so they
      // are all run through here.
      while (partie.afficherMotSuivant()) {
      }
      // A fatal assertion inside the helper leaves just the helper; this wrapper stops the test as
      // well.
      ASSERT_NO_FATAL_FAILURE(verifierCoherence());
    }
    // Read before the next new game resets the score sheets.
    for (int i = 1; i <= partie.nombreDeCamps(); ++i) {
      baisses += partie.camp(i).bilan_partie.points_pris[0];
      prises += partie.camp(i).bilan_partie.lettres_prises[0];
    }
  }
  // Enough turns, lowerings and captures for the checks to have met every effect.
  EXPECT_GT(acceptes, 200);
  EXPECT_GT(baisses, 20);
  EXPECT_GE(prises, 3);
}
