// The shipped French list: it matches its table, and the game plays real words on it.
#include <gtest/gtest.h>

#include "core/dateheure.h"
#include "engine/dictionnaire.h"
#include "engine/partie.h"
#include "ivrande_donnees.h"

using namespace ivrande;

namespace {

// Checks the shipped word list against its table, then plays a word with it. The list is read from
// disk on the first call and kept in a static, so both tests share one copy. A failed load is
// reported by EXPECT_TRUE in whichever test calls first, and the empty dictionary is still handed
// back.
const dictionnaire& liste() {
  static const dictionnaire d = [] {
    dictionnaire x(donnees::LETTRES_PAR_LONGUEUR);
    const auto res = x.charger(std::filesystem::path(DOSSIER_BIN) / "Ivrande" / dictionnaire::NOM_FICHIER);
    EXPECT_TRUE(res.ok()) << res.erreur();
    return x;
  }();
  return d;
}

}  // namespace

TEST(ListeComplete, ChaqueLongueurEstTrieeEtSesBornesTrouvees) {
  const dictionnaire& d = liste();
  ASSERT_TRUE(d.charge());
  for (int n = 2; n <= 15; ++n) {
    const int mots = d.nombreMots(n);
    ASSERT_GT(mots, 0) << n;
    EXPECT_TRUE(d.mot_existe(d.mot(n, 0))) << n;
    EXPECT_TRUE(d.mot_existe(d.mot(n, mots - 1))) << n;
    // Strict order also rules out duplicates: two equal neighbours fail here as surely as two
    // swapped ones.
    for (int i = 1; i < mots; ++i) ASSERT_LT(d.mot(n, i - 1), d.mot(n, i)) << n << " " << i;
    for (char c : d.mot(n, mots - 1)) ASSERT_TRUE(c >= 'A' && c <= 'Z');
  }
  for (const char* oui : {"MAISON", "ARBRE", "ET", "ECOLE", "ZYTHUM"}) EXPECT_TRUE(d.mot_existe(oui)) << oui;
  for (const char* non : {"QZX", "MAISONX", "AAAAAAAAAAAAAAA"}) EXPECT_FALSE(d.mot_existe(non)) << non;
}

TEST(ListeComplete, UnePartieSurLaVraieListe) {
  commun::HorlogeFixe horloge;
  Partie partie(liste(), horloge);
  partie.nouvelle_partie(12, 0, 11);
  // The letters must be typed before placer, which lays them from cell (0, 0).
  for (char l : std::string("MAISON")) ASSERT_TRUE(partie.taper(l));
  ASSERT_TRUE(partie.placer(0, 0, 3).ok());
  EXPECT_EQ(partie.campCourant().mots.front().mot, "MAISON");
}
