// The shipped files are those of the table: each level as drawn, with its comment. That each level can
// be won whatever the draws is the integration tests' part (the reacting player).
#include <gtest/gtest.h>

#include "core/ecriture_atomique.h"
#include "core/fichier_ini.h"
#include "core/format.h"
#include "engine/fichier_niveau.h"
#include "engine/serie.h"
#include "fixtures/series_livrees.h"
#include "test/fixtures.h"

namespace corvlw {
namespace {

TEST(SeriesLivrees, ChaqueFichierEstCeluiDuPlan) {
  int debutant = 0, autres = 0;
  for (const essai::NiveauLivre& d : essai::SERIES_LIVREES) {
    // A series is played from 000 up to the first missing number: no gap once reordered.
    EXPECT_EQ(d.numero, std::string(d.serie) == "débutant" ? debutant : autres) << d.serie << " " << d.numero;
    const std::string nom = std::string(d.serie) + commun::formater(".%03d.cvn", {d.numero});
    const auto chemin = commun::test::fixture("data/" + nom);
    niveau attendu;
    ASSERT_TRUE(essai::construire(d, attendu)) << nom;
    const auto octets = commun::lireFichier(chemin);
    ASSERT_TRUE(octets) << nom;
    EXPECT_EQ(*octets, ecrire_niveau(attendu)) << nom << " differs from its plan";
    niveau n;
    ASSERT_TRUE(chargerNiveau(n, chemin)) << nom;
    EXPECT_EQ(lireCommentaire(chemin), d.commentaire) << nom;
    (std::string(d.serie) == "débutant" ? debutant : autres) += 1;
  }
  EXPECT_GE(debutant, 12);
  EXPECT_GE(autres, 8);
}

}  // namespace
}  // namespace corvlw
