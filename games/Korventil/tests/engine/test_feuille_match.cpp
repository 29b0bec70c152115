// The match sheet model: rows by format and layout, their marks, the read-back and the RTF copy.
#include <gtest/gtest.h>

#include "engine/flux/feuille_match.h"
#include "partie_essai.h"

namespace korventil {
namespace {

using essai::PartieEssai;

// Turn 1 of a game: rack ASETRIN, proposal AS in H8, solution SA in 8H, both worth 4 (the top).
struct Tour1 {
  explicit Tour1(int32_t format) {
    p.partie.NumeroFormat = format;
    p.chevalet("ASETRIN");
    p.partie.TexteTirage[1] = "ASETRIN";
    p.partie.PremierNouveau = 1;
    for (int k = 1; k <= 7; ++k) rack[static_cast<size_t>(k)] = p.partie.Chevalet[static_cast<size_t>(k)];
    p.partie.ScorePropose[1] = p.partie.ScoreTop[1] = 4;
    p.partie.CumulPropose[1] = p.partie.CumulTop[1] = 4;
    feuille.Reinitialiser(p.partie);
  }
  void ajouter(std::string_view mot = "AS", uint8_t dernierProp = 2) {
    feuille.AjouterLigne(p.partie, mot, 7, 7, DIRECTION_HORIZONTALE, rack, 1, dernierProp, "SA", 7, 7,
                         DIRECTION_VERTICALE, solution(), 1, 2);
  }
  SelectionJetons solution() const {
    SelectionJetons s{};
    s[1] = rack[2];
    s[2] = rack[1];
    return s;
  }
  size_t debutLigne() const { return feuille.texte().find("  1. "); }

  PartieEssai p;
  SelectionJetons rack{};
  TFeuilleMatch feuille;
};

TEST(FeuilleMatch, LignesSelonFormatEtDisposition) {
  struct Cas {
    int32_t format;
    std::string ligne;
    bool souligne;  // new draw letters underlined (else italic)
    bool gras;      // score digits bold
  };
  const std::string debut = "  1. ASETRIN H8  AS              8H  SA             ";
  for (const Cas& c : {Cas{358, debut + "*   4    4    4", true, true},
                       Cas{356, debut + "*   4    4    4    4    4    4", false, true},
                       Cas{339, debut + "    4    4    4    4    4    4", false, true},
                       Cas{319, debut + "    4    4    4    4", false, false}}) {
    Tour1 t(c.format);
    t.ajouter();
    const std::string& texte = t.feuille.texte();
    const size_t d = t.debutLigne();
    ASSERT_NE(d, std::string::npos) << c.format;
    EXPECT_EQ(texte.substr(d, texte.find('\n', d) - d), c.ligne) << c.format;
    EXPECT_EQ(t.feuille.nombreLignes(), 3);
    EXPECT_EQ(t.feuille.texteStatut(), "Cumuls Score/Joué/Top :                                 4    4    4");
    const auto& styles = t.feuille.styles();
    EXPECT_EQ(styles[d + 5].souligne, c.souligne) << c.format;
    EXPECT_EQ(styles[d + 11].italique, !c.souligne) << c.format;
    // A value under 100 marks the blank before it too.
    EXPECT_FALSE(styles[d + 54].gras);
    EXPECT_EQ(styles[d + 55].gras, c.gras) << c.format;
    EXPECT_EQ(styles[d + 56].gras, c.gras) << c.format;
    EXPECT_EQ(t.p.partie.PropSeptJetons[1], 0);
  }
}

TEST(FeuilleMatch, LettresPoseesEtRelecture) {
  Tour1 t(358);
  t.ajouter();
  bool marque = true;
  uint8_t prime = 9;
  bool gris = true;
  commun::StyleTexte style;
  char c = 0;
  // A of AS lands on the centre (double word), S on a plain square.
  ASSERT_TRUE(t.feuille.CouleurLettre(1, 0, marque, prime, gris, style, c, 1));
  EXPECT_EQ(c, 'A');
  EXPECT_FALSE(marque);
  EXPECT_FALSE(gris);
  EXPECT_EQ(prime, PRIME_MOT_DOUBLE);
  EXPECT_TRUE(style.souligne);
  ASSERT_TRUE(t.feuille.CouleurLettre(1, 1, marque, prime, gris, style, c, 2));
  EXPECT_EQ(c, 'A');
  EXPECT_EQ(prime, PRIME_AUCUNE);
  EXPECT_EQ(style.couleur, COULEUR_FEUILLE);
  EXPECT_FALSE(t.feuille.CouleurLettre(2, 0, marque, prime, gris, style, c, 1));
  EXPECT_FALSE(t.feuille.CouleurLettre(1, 0, marque, prime, gris, style, c, 500));
  EXPECT_FALSE(t.feuille.CouleurLettre(1, 0, marque, prime, gris, style, c, 0));
  ASSERT_TRUE(t.feuille.StyleLettre(1, 7, style, c));
  EXPECT_EQ(c, 'N');
  EXPECT_TRUE(style.souligne);
  EXPECT_FALSE(t.feuille.StyleLettre(2, 1, style, c));
}

TEST(FeuilleMatch, SeptJetonsEtJokersEnMinuscules) {
  Tour1 t(358);
  // The second slot holds a joker: its letter is shown in lower case.
  t.rack[2] = t.p.jeton('?');
  t.p.partie.LettresJokers[t.rack[2]] = essai::code('S');
  t.p.partie.ScorePropose[1] = 120;
  t.ajouter("ASETRIN", 7);
  const size_t d = t.debutLigne();
  EXPECT_EQ(t.feuille.texte().substr(d + 17, 7), "AsETRIN");
  EXPECT_EQ(t.p.partie.PropSeptJetons[1], 1);
  EXPECT_EQ(t.p.partie.TopSeptJetons[1], 0);
  // 120: one blank before three digits; bold and underlined.
  EXPECT_FALSE(t.feuille.styles()[d + 53].souligne);
  EXPECT_TRUE(t.feuille.styles()[d + 54].souligne);
  EXPECT_TRUE(t.feuille.styles()[d + 54].gras);
}

TEST(FeuilleMatch, PasseSansProposition) {
  Tour1 t(358);
  t.p.partie.ScorePropose[1] = 0;
  t.p.partie.ScoreTop[1] = 4;
  t.feuille.AjouterLigne(t.p.partie, "", 0, 0, DIRECTION_AUCUNE, t.rack, 0, 0, "SA", 7, 7,
                         DIRECTION_VERTICALE, t.solution(), 1, 2);
  const size_t d = t.debutLigne();
  EXPECT_EQ(t.feuille.texte().substr(d, 57),
            "  1. ASETRIN  -                  8H  SA              "
            "   0");
  EXPECT_EQ(t.p.partie.PropDirection[1], DIRECTION_AUCUNE);
}

TEST(FeuilleMatch, CopieRtfAllerRetourEtRefus) {
  Tour1 t(356);
  t.ajouter();
  t.p.partie.Tour = 2;
  const std::string rtf = t.feuille.versRtf();
  // The copy is written dark on light.
  EXPECT_NE(rtf.find("\\red0\\green0\\blue0"), std::string::npos);

  TFeuilleMatch relue;
  ASSERT_TRUE(relue.depuisRtf(rtf, t.p.partie));
  EXPECT_EQ(relue.texte(), t.feuille.texte());
  EXPECT_EQ(relue.styles(), t.feuille.styles());
  EXPECT_EQ(relue.Disposition, DISPOSITION_COMPLETE);

  // A copy of another game (more rows, other layout) or no RTF at all is refused; nothing changes.
  for (const std::string& autre : {std::string("pas du rtf"), std::string("{\\rtf1 {\\b"), rtf}) {
    TFeuilleMatch f = relue;
    t.p.partie.Tour = 3;
    EXPECT_FALSE(f.depuisRtf(autre, t.p.partie));
    EXPECT_EQ(f.texte(), relue.texte());
  }
  t.p.partie.Tour = 2;
  t.p.partie.NumeroFormat = 358;
  EXPECT_FALSE(relue.depuisRtf(rtf, t.p.partie));
}

TEST(FeuilleMatch, ReconstruiteAvecUneLigneVideParTour) {
  Tour1 t(358);
  t.p.partie.Tour = 3;
  t.p.partie.CumulPropose[2] = 12;
  t.p.partie.CumulJoue[2] = 15;
  t.p.partie.CumulTop[2] = 20;
  t.feuille.Reconstruire(t.p.partie);
  EXPECT_EQ(t.feuille.nombreLignes(), 4);
  EXPECT_EQ(t.feuille.texte().substr(t.feuille.texte().size() - 2), "\n\n");
  EXPECT_EQ(t.feuille.texteStatut(), "Cumuls Score/Joué/Top :                                12   15   20");
  EXPECT_EQ(cheminFeuille("/d/partie1.kvt"), std::filesystem::path("/d/partie1.rtf"));
}

}  // namespace
}  // namespace korventil
