// The preference numbers of the solutions the player chooses from.
#include <gtest/gtest.h>

#include <memory>

#include "core/aleatoire.h"
#include "engine/flux/ordres_solutions.h"
#include "engine/partie/solution.h"

namespace korventil {
namespace {

class OrdresSolutions : public ::testing::Test {
 protected:
  OrdresSolutions() : partie(Edition::francaise(), alea) {}

  // Tiles 1 and 2 are the jokers; the first tile worth `valeur` points.
  uint8_t jetonDeValeur(int valeur, int apres = 2) const {
    for (int t = apres + 1; t <= partie.edition().nombreJetons; ++t)
      if (partie.valeurJeton(t) == valeur) return static_cast<uint8_t>(t);
    return 0;
  }
  void remplirChevalet(int n) {
    partie.Chevalet = {};
    for (int k = 1; k <= n; ++k) partie.Chevalet[static_cast<size_t>(k)] = static_cast<uint8_t>(20 + k);
  }
  void ajouter(const char* texte, SelectionJetons selection, uint8_t dernier) {
    liste.ajouter(texte, std::make_shared<TSolution>("MOT", 7, 7, 1, selection, 1, dernier, PaireJokers{},
                                                     PaireJokers{}));
  }

  commun::AleatoireScripte alea;
  TPartie partie;
  TListeSolutions liste;
};

TEST_F(OrdresSolutions, LesJokersPassentApresEtLesEgauxPartagentLeurNumero) {
  remplirChevalet(7);
  const uint8_t a = jetonDeValeur(1), b = jetonDeValeur(1, a);
  const uint8_t c = jetonDeValeur(1, b), d = jetonDeValeur(1, c);
  ajouter("A", {0, a, b}, 2);
  ajouter("B", {0, 1, c}, 2);  // a joker
  ajouter("C", {0, c, d}, 2);
  EXPECT_EQ(ordresSolutions(partie, liste), (std::vector<int>{1, 3, 1}));
}

TEST_F(OrdresSolutions, ChevaletCompletMoinsDeJetonsPuisPlusPetiteValeur) {
  remplirChevalet(7);
  const uint8_t un = jetonDeValeur(1), un2 = jetonDeValeur(1, un), dix = jetonDeValeur(10);
  ajouter("A", {0, un, dix, un2}, 3);  // three tiles
  ajouter("B", {0, un, dix}, 2);       // two tiles, 11 points
  ajouter("C", {0, un, un2}, 2);       // two tiles, 2 points
  EXPECT_EQ(ordresSolutions(partie, liste), (std::vector<int>{3, 2, 1}));
}

TEST_F(OrdresSolutions, ChevaletCourtToutPoserDAbord) {
  remplirChevalet(3);
  const uint8_t un = jetonDeValeur(1), un2 = jetonDeValeur(1, un), dix = jetonDeValeur(10);
  ajouter("A", {0, un, un2}, 2);       // two of the three tiles, small value
  ajouter("B", {0, dix, un, un2}, 3);  // every tile, larger value
  EXPECT_EQ(ordresSolutions(partie, liste), (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace korventil
