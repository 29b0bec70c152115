// The packer's folding, sorting, packing, index layout and generated table.
#include <gtest/gtest.h>

#include <string>

#include "core/fichier_binaire.h"
#include "creole.h"
#include "liste_mots.h"
#include "paquet.h"
#include "pliage.h"
#include "source_table.h"

using namespace motspack;

TEST(Pliage, LettresAccentsEtLigatures) {
  const std::pair<const char*, const char*> cas[] = {
      {"abaissé", "ABAISSE"}, {"cœur", "COEUR"}, {"Ægyptus", "AEGYPTUS"},
      {"ÉTÉ", "ETE"},         {"naïf", "NAIF"},  {"über", "UBER"},
      {"ça", "CA"},           {"où", "OU"},      {"Ÿ", "Y"},
      {"ñandou", "NANDOU"},
  };
  for (auto [entree, attendu] : cas) {
    const auto mot = plierMot(entree);
    ASSERT_TRUE(mot) << entree;
    EXPECT_EQ(*mot, attendu) << entree;
  }
  for (const char* refuse :
       {"abaisse-langue", "aujourd'hui", "ac.", "deux mots", "a2", "straße", "ø", "\xff"})
    EXPECT_FALSE(plierMot(refuse)) << refuse;
}

TEST(ListeMots, LitTrieEtEcarte) {
  const auto liste = ListeMots::depuisTexte(
      "\xEF\xBB\xBF"
      "zoo\r\nété\r\nete\n\na\nabc\n  abaissé \nanticonstitutionnellement\nporte-clé\nbe\n"
      "quinzelettresok\n");
  EXPECT_EQ(liste.mots(2), (std::vector<std::string>{"BE"}));
  EXPECT_EQ(liste.mots(3), (std::vector<std::string>{"ABC", "ETE", "ZOO"}));
  EXPECT_EQ(liste.mots(7), (std::vector<std::string>{"ABAISSE"}));
  EXPECT_EQ(liste.mots(15), (std::vector<std::string>{"QUINZELETTRESOK"}));
  EXPECT_EQ(liste.nombreMotsTotal(), 6);
  // "a" (too short), the 25-letter word and the hyphenated one; the folded duplicate is merged, not dropped.
  EXPECT_EQ(liste.entreesEcartees(), 3);
  EXPECT_EQ(liste.table()[3], 9);
  EXPECT_EQ(liste.flux(), "BEABCETEZOOABAISSEQUINZELETTRESOK");
}

TEST(Emballage, GroupesDeCinqLettres) {
  struct Cas {
    const char* lettres;
    std::string octets;
  };
  const Cas cas[] = {
      {"AAAAA", std::string("\x00\x00\x00", 3)},
      {"BAAAA", std::string("\x01\x00\x00", 3)},
      {"AB", std::string("\x1A\x00\x00", 3)},      // padded with A
      {"ZZZZZ", std::string("\x9F\x4B\xB5", 3)},   // 26^5 - 1
      {"AAAAAE", std::string("\x00\x00\x00", 3)},  // the last E is implicit
      {"AAAAAF", std::string("\x00\x00\x00\x05\x00\x00", 6)},
      {"", std::string()},
  };
  for (const auto& c : cas) EXPECT_EQ(emballerLettres(c.lettres), c.octets) << c.lettres;
}

TEST(Index, DispositionDesClasses) {
  ListeMots liste;
  for (const char* mot : {"MARIE", "AIMER", "RAMIE", "ZEBRE", "ET", "TE"}) liste.ajouter(mot);
  liste.terminer();
  std::string index, erreur;
  ASSERT_TRUE(construireIndex(liste, index, erreur)) << erreur;
  commun::LecteurBinaire l(index);
  EXPECT_EQ(l.i32(), 1);  // length 2: ET and TE share the key ET
  EXPECT_EQ(l.octets(2), "ET");
  EXPECT_EQ(l.u8(), 2);
  EXPECT_EQ(l.u16(), 0);
  EXPECT_EQ(l.u16(), 1);
  EXPECT_EQ(l.i32(), 0);  // lengths 3 and 4
  EXPECT_EQ(l.i32(), 0);
  EXPECT_EQ(l.i32(), 2);  // length 5: AIMER, MARIE, RAMIE are words 0..2; ZEBRE is 3
  EXPECT_EQ(l.octets(5), "AEIMR");
  EXPECT_EQ(l.u8(), 3);
  EXPECT_EQ(l.u16(), 0);
  EXPECT_EQ(l.u16(), 1);
  EXPECT_EQ(l.u16(), 2);
  EXPECT_EQ(l.octets(5), "BEERZ");
  EXPECT_EQ(l.u8(), 1);
  EXPECT_EQ(l.u16(), 3);
  for (int n = 6; n <= 15; ++n) EXPECT_EQ(l.i32(), 0);
  EXPECT_TRUE(l.ok());
  EXPECT_TRUE(l.aLaFin());
}

TEST(Index, RefuseCeQueLaDispositionNePeutTenir) {
  std::string index, erreur;
  ListeMots classeTropGrande;  // the 720 orders of ABCDEF are one class
  std::string mot = "ABCDEF";
  do classeTropGrande.ajouter(mot);
  while (std::next_permutation(mot.begin(), mot.end()));
  classeTropGrande.terminer();
  EXPECT_FALSE(construireIndex(classeTropGrande, index, erreur));
  EXPECT_NE(erreur.find("ABCDEF"), std::string::npos) << erreur;

  ListeMots tropDeMots;  // word numbers are 16 bits
  for (int i = 0; i < 65537; ++i) {
    std::string m(4, 'A');
    for (int k = 0, v = i; k < 4; ++k, v /= 26) m[3 - k] = static_cast<char>('A' + v % 26);
    tropDeMots.ajouter(m);
  }
  tropDeMots.terminer();
  EXPECT_FALSE(construireIndex(tropDeMots, index, erreur));
  EXPECT_NE(erreur.find("65 536"), std::string::npos) << erreur;
}

TEST(SourceTable, IdentifiantsEtContenu) {
  EXPECT_TRUE(identifiantValide("korventil::donnees", true));
  EXPECT_TRUE(identifiantValide("LettresParLongueur", false));
  for (const char* faux : {"", "a::", "::a", "2x", "a b", "x;y", "a::b"})
    EXPECT_FALSE(identifiantValide(faux, false) && identifiantValide(faux, true)) << faux;
  EXPECT_FALSE(identifiantValide("a::b", false));

  ListeMots liste;
  for (const char* mot : {"AA", "BE", "ZOO"}) liste.ajouter(mot);
  liste.terminer();
  const auto texte = source(liste, "jeu::donnees", "Table", "table.h", "mots.txt");
  EXPECT_NE(texte.find("#include \"table.h\""), std::string::npos);
  EXPECT_NE(
      texte.find("const std::array<std::int32_t, 16> Table = {\n    0, 0,\n    4,  // 2 letters: 2 words\n"
                 "    3,  // 3 letters: 1 words\n"),
      std::string::npos)
      << texte;
  EXPECT_NE(
      entete("jeu::donnees", "Table", "mots.txt").find("extern const std::array<std::int32_t, 16> Table;"),
      std::string::npos);
}

TEST(ListeMots, Retouches) {
  auto liste = ListeMots::depuisTexte("av\nété\nzoo\nvs\n");
  std::string erreur;
  std::vector<std::string> sansEffet;
  ASSERT_TRUE(liste.retoucher("# mots du jeu\n+BA\n-AV\n\n+ shogi\r\n-VS\n+ZOO\n-KA\n", erreur, sansEffet))
      << erreur;
  EXPECT_EQ(liste.mots(2), (std::vector<std::string>{"BA"}));
  EXPECT_EQ(liste.mots(3), (std::vector<std::string>{"ETE", "ZOO"}));
  EXPECT_EQ(liste.mots(5), (std::vector<std::string>{"SHOGI"}));
  EXPECT_EQ(sansEffet, (std::vector<std::string>{"+ZOO", "-KA"}));

  // A malformed line refuses the whole file.
  for (const char* faux : {"+BE\nBA\n", "+B\n", "-PORTE-CLE\n", "+\n"}) {
    const auto avant = liste.flux();
    EXPECT_FALSE(liste.retoucher(faux, erreur, sansEffet)) << faux;
    EXPECT_NE(erreur.find("ligne"), std::string::npos);
    EXPECT_EQ(liste.flux(), avant);
  }
}

// Creole spellings cut into tiles, one rule per row; the ambiguity is the first one met.
TEST(Creole, DecoupageEnJetons) {
  const std::string AN = "\xC2", CH = "\xC7", EN = "\xCA", UI = "\xCE", NG = "\xD1", ON = "\xD4", OU = "\xDB";
  struct Cas {
    const char* orthographe;
    std::string codes;
    Ambiguite ambiguite = Ambiguite::Aucune;
  };
  const Cas cas[] = {
      {"chat", CH + "AT"},
      {"moun", "M" + OU + "N"},                // ou before the n, which then stands alone
      {"lannuit", "L" + AN + "N" + UI + "T"},  // nasal before a consonant, even another n
      {"pen", "P" + EN},                       // nasal at the end
      {"bon", "B" + ON},
      {"ane", "ANE"},  // n before a vowel is a letter of its own
      {"pàn", "PAN"},  // the grave accent keeps the n apart
      {"sèn", "SEN"},
      {"mòn", "MON"},
      {"sèk", "SEK"},
      {"anwo", AN + "WO"},  // w and y count as consonants
      {"anyen", AN + "Y" + EN},
      {"bilding", "BILDI" + NG},  // ng at the end
      {"lang", "L" + AN + "G", Ambiguite::NasalePuisG},
      {"oui", OU + "I", Ambiguite::OuPuisI},
      {"lingo", "LINGO", Ambiguite::NPuisGDevantVoyelle},
      {"kuit", "K" + UI + "T"},
  };
  for (const auto& c : cas) {
    const auto d = decouperCreole(c.orthographe);
    ASSERT_TRUE(d) << c.orthographe;
    EXPECT_EQ(d->codes, c.codes) << c.orthographe;
    EXPECT_EQ(d->ambiguite, c.ambiguite) << c.orthographe;
  }
  // No tile spells a lone c, q, u or x; capitals, other accents and signs are not plain spellings.
  for (const char* refuse : {"kafe\xCC\x81", "café", "cat", "qui", "xa", "bu", "Ayiti", "a-b", "lòt'", "ê"})
    EXPECT_FALSE(decouperCreole(refuse)) << refuse;
  EXPECT_EQ(lisibleCreole("L" + AN + "N" + UI + "T" + CH + EN + NG + ON + OU), "LAnNUiTChEnNgOnOu");
}

// The Creole list keeps one byte per tile, sorts each length by unsigned bytes (the two-letter codes
// after Z) and writes its index keys in the same order.
TEST(Creole, ListeEtIndexEnOctetsNonSignes) {
  const auto liste = ListeMots::depuisTexte(
      "zo\nchen\nak\nan\nkay\nnou\noun\nQuebec\n",
      [](std::string_view e) -> std::optional<std::string> {
        const auto d = decouperCreole(e);
        if (!d) return std::nullopt;
        return d->codes;
      },
      CODES_CREOLES);
  EXPECT_EQ(liste.mots(2), (std::vector<std::string>{"AK", "N\xDB", "ZO", "\xC7\xCA", "\xDBN"}));
  EXPECT_EQ(liste.flux(), "AKN\xDBZO\xC7\xCA\xDBNKAY");
  EXPECT_EQ(liste.entreesEcartees(), 2);  // "an" is one tile; "Quebec" has capitals
  std::string index, erreur;
  ASSERT_TRUE(construireIndex(liste, index, erreur)) << erreur;
  commun::LecteurBinaire l(index);
  EXPECT_EQ(l.i32(), 4);
  EXPECT_EQ(l.octets(2), "AK");
  EXPECT_EQ(l.u8(), 1);
  EXPECT_EQ(l.u16(), 0);
  EXPECT_EQ(l.octets(2), "N\xDB");  // NOu and OuN
  EXPECT_EQ(l.u8(), 2);
  EXPECT_EQ(l.u16(), 1);
  EXPECT_EQ(l.u16(), 4);
  EXPECT_EQ(l.octets(2), "OZ");
  EXPECT_EQ(l.u8(), 1);
  EXPECT_EQ(l.u16(), 2);
  EXPECT_EQ(l.octets(2), "\xC7\xCA");
}
