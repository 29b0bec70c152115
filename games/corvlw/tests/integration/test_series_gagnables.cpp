// Every shipped level is won by the reacting player on the first ten starting states of the fixed
// sequence: all ten for "débutant", at least eight for "chevronné". The full table over 200 states is
// the tool's (corvlw_solveur).
#include <gtest/gtest.h>

#include <string>

#include "core/format.h"
#include "engine/fichier_niveau.h"
#include "fixtures/series_livrees.h"
#include "fixtures/solveur.h"
#include "test/fixtures.h"

namespace corvlw {
namespace {

constexpr int GRAINES = 10;

TEST(SeriesGagnables, LeJoueurQuiReagitGagneChaqueNiveau) {
  for (const essai::NiveauLivre& d : essai::SERIES_LIVREES) {
    const std::string nom = std::string(d.serie) + commun::formater(".%03d.cvn", {d.numero});
    niveau n;
    ASSERT_TRUE(chargerNiveau(n, commun::test::fixture("data/" + nom))) << nom;
    int victoires = 0;
    std::string pertes;
    for (int i = 0; i < GRAINES; ++i) {
      commun::AleatoireDefaut alea = essai::generateurDeDepart(static_cast<uint32_t>(i));
      const essai::Partie p = essai::jouerNiveau(n, alea);
      if (p.gagnee())
        ++victoires;
      else
        pertes += " " + std::to_string(i) + " (" + texteFin(p.fin) + ")";
    }
    const int attendu = std::string(d.serie) == "débutant" ? GRAINES : 8;
    EXPECT_GE(victoires, attendu) << nom << " perdu pour les graines" << pertes;
  }
}

}  // namespace
}  // namespace corvlw
