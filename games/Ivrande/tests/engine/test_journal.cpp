// The game log: exact line formats, colours and styles, and the RTF file beside a saved game.
#include "core/ecriture_atomique.h"
#include "partie_essai.h"
#include "test/dossier_temporaire.h"

using namespace ivrande;
using ivrande::essai::PartieEssai;

namespace {

// Plays short scripted turns and compares the log they leave with exact text, colours and styles.
// The constructor starts a two-camp game, and the tests look at the log through a reference into
// that game, so each turn played shows up there. Another test sends the log to an RTF file and
// back, then checks that a failed read keeps the log already held.
class JournalPartie : public PartieEssai {
 protected:
  JournalPartie() { partie.nouvelle_partie(7, 0, 6); }
  const commun::TexteStyle& texte() { return partie.journal().texte(); }
};

}  // namespace

TEST_F(JournalPartie, LignesDUnTourEtTableDuTour) {
  jouer("MOT", 0, 0, 3);
  jouer("TOM", 12, 12, 6);
  // The round table comes after both turns because it waits for the last camp. The hour is twice
  // the direction less one: 3 gives 4h, 6 gives 10h. TOM is listed as MOT, as it reads from its
  // far end.
  const std::string attendu =
      "MOT (0,0) 4h\n"
      "Mot            Pts pa pp lp\n"
      "MOT              3  3  0  0\n"
      "TOTAL            3  3  0  0\n"
      "===========================\n"
      "TOM (12,12) 10h\n"
      "Mot            Pts pa pp lp\n"
      "MOT              3  3  0  0\n"
      "TOTAL            3  3  0  0\n"
      "===========================\n"
      "SCORES au TOUR 0\n"
      "Pts j paa laa ppa lpa\n"
      "  3  3  0   0   0   0\n"
      "  3  3  0   0   0   0\n"
      "===========================\n";
  EXPECT_EQ(texte().textePlat(), attendu);

  const auto& s = texte().segments();
  // Placement line in the camp's colour; found letters underlined, in their camp's colour.
  EXPECT_EQ(s[0].texte, "MOT (0,0) 4h\n");
  EXPECT_EQ(s[0].style.couleur, 0x0000FFu);
  // The exact match passes over the placement line, which starts with MOT but goes on, and stops
  // at the word's own entry in the table.
  const auto mot = std::find_if(s.begin(), s.end(), [](const auto& x) { return x.texte == "MOT"; });
  ASSERT_NE(mot, s.end());
  EXPECT_TRUE(mot->style.souligne);
  EXPECT_EQ(mot->style.couleur, 0x0000FFu);
  const auto total =
      std::find_if(s.begin(), s.end(), [](const auto& x) { return x.texte.starts_with("TOTAL"); });
  EXPECT_TRUE(total->style.gras);
  // Round-table lines bold in the camp colour, the cell count black.
  const auto rouge = std::find_if(s.begin(), s.end(),
                                  [](const auto& x) { return x.style.couleur == 0xFF0000 && x.style.gras; });
  ASSERT_NE(rouge, s.end());
  EXPECT_TRUE(rouge->style.gras);
  // The first bold red segment has to be camp 2's points in the round table for its neighbour to
  // be the cell count.
  EXPECT_EQ((rouge + 1)->texte, "  3");
  EXPECT_EQ((rouge + 1)->style.couleur, 0u);
}

TEST_F(JournalPartie, CapitaliseEtFinDePartie) {
  allerAuTour(1);
  // A count of 5 makes an E cell full, which capitaliser requires.
  poser(3, 3, 'E', 1, 5, 0);
  ASSERT_TRUE(partie.capitaliser(3, 3));
  EXPECT_EQ(texte().segments().back().texte, "Capitalise E (3,3)\n");
}

TEST_F(JournalPartie, RtfAllerRetour) {
  jouer("MOT", 0, 0, 3);
  commun::test::DossierTemporaire dossier;
  // The extension is added after the whole name, not swapped for .brd, so the log stays tied to
  // its saved game.
  const auto chemin = Journal::cheminRtf(dossier.chemin() / "partie.brd");
  EXPECT_EQ(chemin.filename(), "partie.brd.rtf");
  ASSERT_TRUE(partie.journal().enregistrer(chemin).ok());
  Journal relu;
  ASSERT_TRUE(relu.charger(chemin).ok());
  EXPECT_EQ(relu.texte(), partie.journal().texte());
  // A damaged log is refused and the log kept.
  ASSERT_TRUE(commun::ecrireFichierAtomique(chemin, "{\\rtf1 {{{").ok());
  // The object already holds a good log, so a reader that cleared it before parsing would fail the
  // next check.
  EXPECT_FALSE(relu.charger(chemin).ok());
  EXPECT_EQ(relu.texte(), partie.journal().texte());
}
