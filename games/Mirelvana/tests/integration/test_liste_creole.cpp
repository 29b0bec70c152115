// The shipped Creole list: its table, order, lookup and index, a few everyday words, and the 15-tile
// words page written from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/ecriture_atomique.h"
#include "demarrage_livre.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "mirelvana_donnees.h"

using namespace korventil;

namespace {

const std::filesystem::path DOSSIER = std::filesystem::path(DOSSIER_BIN) / "Mirelvana";

// Built at the first call, then shared by the tests below, so the list is read once per run. Each
// test asserts Charge() before using it, since a failed load shows only there.
const TDico& liste() {
  static const TDico dico(Edition::creole(), mirelvana::donnees::LETTRES_PAR_LONGUEUR, DOSSIER);
  return dico;
}

}  // namespace

TEST(ListeCreoleComplete, ChargeeEtCoherente) {
  const TDico& dico = liste();
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  int total = 0;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    EXPECT_GT(dico.NombreMots(n), 0) << n;
    total += dico.NombreMots(n);
    // Each word read by length and index must be found again by the lookup. ASSERT stops at the
    // first miss instead of reporting thousands.
    for (int i = 0; i < dico.NombreMots(n); ++i) ASSERT_TRUE(dico.EstValide(dico.Mot(n, i))) << n << " " << i;
  }
  EXPECT_GT(total, 10000);
  std::ostringstream compte;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n)
    compte << n << ":" << dico.NombreMots(n) << " ";
  std::printf("Selvarin : %d mots (%s)\n", total, compte.str().c_str());
}

TEST(ListeCreoleComplete, MotsCourants) {
  const TDico& dico = liste();
  ASSERT_TRUE(dico.Charge());
  // moun, zanmi, lang, chen, kouto, bèl: spelled in tiles.
  for (const char* affichage : {"MOuN", "ZAnMI", "LAnG", "ChEn", "KOuTO", "BEL", "LAnNUiT"})
    EXPECT_TRUE(dico.EstValide(AffichageVersCodes(affichage))) << affichage;
  // The two letters of a digraph are not its tile.
  EXPECT_FALSE(dico.EstValide("MOUN"));
  EXPECT_FALSE(dico.EstValide("CHEN"));
}

TEST(ListeCreoleComplete, PageDesMotsDeQuinzeJetons) {
  const TDico& dico = liste();
  ASSERT_TRUE(dico.Charge());
  const auto texte = commun::lireFichier(DOSSIER / "html" / "top15KA.txt");
  ASSERT_TRUE(texte) << texte.erreur();
  std::istringstream lignes(*texte);
  std::string ligne;
  int mots = 0;
  // Starts above any expected word value, so the first line passes the descending check.
  int precedente = 1000;
  // The first two lines are skipped unchecked; the ranking starts on the third.
  std::getline(lignes, ligne);
  std::getline(lignes, ligne);
  while (std::getline(lignes, ligne)) {
    // "place  word  value points", the word spelled out.
    std::istringstream champs(ligne);
    int place = 0, valeurLue = 0;
    std::string mot, unite;
    ASSERT_TRUE(champs >> place >> mot >> valeurLue >> unite) << ligne;
    EXPECT_EQ(place, mots + 1) << ligne;
    const std::string codes = AffichageVersCodes(mot);
    // A code is one char per tile, so this counts tiles: a word with two-letter tiles is longer
    // than 15 letters on the page.
    ASSERT_EQ(codes.size(), 15u) << ligne;
    EXPECT_TRUE(dico.EstValide(codes)) << ligne;
    int valeur = 0;
    // The points are summed again from the edition's tile values rather than trusted from the
    // page.
    for (char c : codes) valeur += Edition::creole().valeur[IndexLettre(std::string(1, c))];
    EXPECT_EQ(valeurLue, valeur) << ligne;
    // Equal values may follow each other, but places still run 1, 2, 3 without ties.
    EXPECT_LE(valeur, precedente) << ligne;
    precedente = valeur;
    ++mots;
  }
  // The loop checks only the lines present; this catches a page cut short.
  EXPECT_EQ(mots, dico.NombreMots(15));
}

TEST(ListeCreoleComplete, FichierDeDemarrageCarteEtFideleALaListe) {
  essai_demarrage::verifierDemarrageLivre(Edition::creole(), mirelvana::donnees::LETTRES_PAR_LONGUEUR,
                                          DOSSIER);
}
