// A game checked and scored against the shipped word list, laid, saved and read back.
#include <gtest/gtest.h>

#include "korventil_donnees.h"
#include "tests/engine/partie_essai.h"

namespace korventil {
namespace {

// Plays two known turns on a stacked bag. The first twelve tiles are set so that turn 1 draws
// ENTRAIS and turn 2 starts with ARBRE; each word is picked from the rack, checked for placement,
// checked against the list, scored, then laid. The finished state goes through bytes into a second
// game, which must write the same bytes again.
constexpr uint8_t H = DIRECTION_HORIZONTALE;
constexpr uint8_t V = DIRECTION_VERTICALE;

const TDico& listeComplete() {
  static const TDico dico(Edition::francaise(), donnees::LETTRES_PAR_LONGUEUR, DOSSIER_BIN "/Korventil");
  return dico;
}

// Moves the tiles of `mot` to the front of the bag, in order.
void enTeteDuSac(TPartie& p, std::string_view mot) {
  // Bag and selection positions start at 1, so letter k goes to position k + 1. The scan starts
  // there too, which leaves the letters already placed alone, and swapping keeps every tile in the
  // bag exactly once. A letter that is not found is skipped without an error.
  for (size_t k = 0; k < mot.size(); ++k)
    for (int pos = static_cast<int>(k) + 1; pos <= 102; ++pos) {
      const uint8_t t = p.Sac[static_cast<size_t>(pos)];
      if (!p.estJoker(t) && p.caractereJeton(t) == mot[k]) {
        std::swap(p.Sac[static_cast<size_t>(pos)], p.Sac[k + 1]);
        break;
      }
    }
}

SelectionJetons duChevalet(const TPartie& p, std::string_view lettres) {
  SelectionJetons s{};
  // Marks the slots already used, so that the two R of ARBRE take two different tiles. A letter
  // missing from the rack leaves a 0 in the selection.
  std::array<bool, 8> pris{};
  for (size_t k = 0; k < lettres.size(); ++k)
    for (int slot = 1; slot <= 7; ++slot)
      if (!pris[static_cast<size_t>(slot)] && p.Chevalet[static_cast<size_t>(slot)] != 0 &&
          p.caractereJeton(p.Chevalet[static_cast<size_t>(slot)]) == lettres[k]) {
        pris[static_cast<size_t>(slot)] = true;
        s[k + 1] = p.Chevalet[static_cast<size_t>(slot)];
        break;
      }
  return s;
}

TEST(PartieListeComplete, DeuxToursVerifiesCompterPosesEtRelus) {
  ASSERT_TRUE(listeComplete().Charge()) << listeComplete().chargement().erreur();
  commun::AleatoireScripte alea;
  essai::DialoguesScriptes dialogues;
  TPartie p(Edition::francaise(), alea, &listeComplete());
  p.definirDialogues(&dialogues);
  p.TypeTirage = 1;
  p.DureeTour = 3;
  essai::sacIdentite(p);
  enTeteDuSac(p, "ENTRAISARBRE");
  commun::FichierIni ini;
  p.NouvellePartie(ini);
  ASSERT_EQ(p.TexteTirage[1], "ENTRAIS");
  EXPECT_TRUE(p.TirageValide());

  // Columns and rows count from 0: seven tiles from column 1 on row 7 end at column 7, which is
  // H8.
  SelectionJetons s = duChevalet(p, "ENTRAIS");
  ASSERT_TRUE(p.VerifierPlacement(1, 7, H, s, 1, 7)) << p.Erreur;
  ASSERT_TRUE(p.VerifierMots(1, 7, H, s, 1, 7, 1)) << p.Erreur;
  EXPECT_EQ(p.CalculerScore(1, 7, H, s, 1, 7), 66);
  p.Jouer(1, 7, H, s, 1, 7);
  EXPECT_EQ(p.TexteTirage[2].substr(0, 5), "ARBRE");

  // A word that runs into the S of H8.
  s = duChevalet(p, "ARBRE");
  // Five tiles fill rows 2 to 6 of column 7, and the S already on row 7 completes ARBRES.
  ASSERT_TRUE(p.VerifierPlacement(7, 2, V, s, 1, 5)) << p.Erreur;
  ASSERT_TRUE(p.VerifierMots(7, 2, V, s, 1, 5, 1)) << p.Erreur;
  EXPECT_EQ(p.MotPropose[2], "ARBRES");
  EXPECT_EQ(p.CalculerScore(7, 2, V, s, 1, 5), 9);

  // Selections start at index 1, hence the leading 0. Column 8 touches the end of ENTRAIS, so the
  // word read is ENTRAISX. This is only a check: the board is unchanged and `s` still holds ARBRE
  // for the move below.
  const SelectionJetons x{0, 100};  // the X
  EXPECT_FALSE(p.VerifierMots(8, 7, H, x, 1, 1, 2));
  EXPECT_EQ(p.Erreur, "Le mot ENTRAISX n'est pas valable selon l'VLM7.");

  p.Jouer(7, 2, V, s, 1, 5);
  EXPECT_EQ(p.Tour, 3);
  SelectionJetons vide{};
  EXPECT_TRUE(p.VerifierSac(vide));
  EXPECT_TRUE(dialogues.avertissements.empty());

  const std::string octets = p.versOctets({});
  TPartie relue(Edition::francaise(), alea, &listeComplete());
  EtatFenetres f;
  const commun::Resultat lu = relue.depuisOctets(octets, f);
  ASSERT_TRUE(lu) << lu.erreur();
  // `f` carries the window states just read, so writing them back must give the same bytes.
  EXPECT_EQ(relue.versOctets(f), octets);
  EXPECT_EQ(relue.LettreCase(7, 2), "A");
}

}  // namespace
}  // namespace korventil
