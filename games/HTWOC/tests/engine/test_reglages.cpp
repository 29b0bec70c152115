// The settings file: defaults, the round trip of every key, names and out-of-range values.
#include <gtest/gtest.h>

#include "engine/reglages.h"

using namespace htwoc;

namespace {

commun::FichierIni ini(std::string_view texte) {
  commun::FichierIni f;
  f.depuisOctets(texte);
  return f;
}

TEST(Reglages, FichierAbsentDonneLesValeursParDefaut) {
  const Reglages r = LitOptions(commun::FichierIni{});
  EXPECT_EQ(r.options.son, 1);
  EXPECT_EQ(r.options.avecEncheres, 1);
  EXPECT_EQ(r.options.achatsSiToutVendu, 1);
  EXPECT_EQ(r.options.delaiInfo, 2000);
  EXPECT_TRUE(r.evolutionVisible);
  EXPECT_EQ(r.options.dmdAchAuto, 8);
  for (const std::string& nom : r.noms) EXPECT_TRUE(nom.empty());
}

TEST(Reglages, EnregistrerPuisRelireRendToutesLesValeurs) {
  Reglages r;
  r.options.son = 0;
  r.options.achatsSiToutVendu = 3;
  r.options.delaiInfo = 700;
  r.options.creditPG = 24;
  r.options.dmdAchAuto = 5;
  r.options.svgAuto = 1;
  r.options.coefAV[1][4] = 33;
  r.evolutionVisible = false;
  for (int i = 0; i < NB_NOMS_REGLABLES; ++i)
    r.noms[static_cast<size_t>(i)] = "Carrièra " + std::to_string(i);
  commun::FichierIni f;
  EcritOptions(f, r);
  commun::FichierIni relu;
  relu.depuisOctets(f.versOctets());
  EXPECT_EQ(LitOptions(relu), r);
}

TEST(Reglages, ValeursLuesCommeLeProfilPuisBornees) {
  struct Cas {
    const char* valeur;
    int attendu;
  };
  for (const Cas& c : {Cas{"  700", 700}, Cas{"+12abc", 12}, Cas{"abc", 0}, Cas{"-5", 0},
                       Cas{"99999999999", 3000}, Cas{"", 2000}}) {
    const Reglages r = LitOptions(ini(std::string("[Param\xe8tres]\r\nDelaiInfo=") + c.valeur + "\r\n"));
    EXPECT_EQ(r.options.delaiInfo, c.attendu) << c.valeur;
  }
  EXPECT_EQ(LitOptions(ini("[Param\xe8tres]\r\nDmdAchAuto=12\r\n")).options.dmdAchAuto, 11);
}

TEST(Reglages, NomsCoupesA39CaracteresSansCaracteresDeControle) {
  const std::string long50(50, 'x');
  const Reglages r =
      LitOptions(ini("[Param\xe8tres]\r\nNomPrp05=" + long50 + "\r\nNomPrp23=Gara\tde Nissa\r\n"));
  EXPECT_EQ(r.noms[4], std::string(39, 'x'));
  EXPECT_EQ(r.noms[22], "Garade Nissa");
  EXPECT_EQ(nomNettoye("èèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèèè").size(), 39u * 2);
  Plateau p;
  appliquerNoms(r, p);
  EXPECT_EQ(p.nomRue(5), std::string(39, 'x'));
  EXPECT_EQ(p.nomGare(0), "Garade Nissa");
  EXPECT_EQ(p.nomTaxe(1), Plateau().nomTaxe(1));
}

// A name is written as read back: a cut that ends on a blank, or blanks at either end, would
// otherwise be trimmed by the settings file on the next read and the name change on every save.
TEST(Reglages, NomCoupeSurUnBlancRelitLeMemeNom) {
  struct Cas {
    std::string lu;
    std::string attendu;
  };
  const std::string a38(38, 'A');
  for (const Cas& c : {Cas{a38 + " B", a38}, Cas{a38 + "  ", a38}, Cas{"  Gara  ", "Gara"}, Cas{" \t ", ""},
                       Cas{std::string(38, 'e') + "\t B", std::string(38, 'e')}}) {
    Reglages r;
    r.noms[0] = nomNettoye(c.lu);
    EXPECT_EQ(r.noms[0], c.attendu) << c.lu;
    commun::FichierIni f;
    EcritOptions(f, r);
    commun::FichierIni relu;
    relu.depuisOctets(f.versOctets());
    EXPECT_EQ(LitOptions(relu).noms[0], r.noms[0]) << c.lu;
  }
  // Read from the file, the cut name is the one written back.
  const Reglages r = LitOptions(ini("[Param\xe8tres]\r\nNomPrp01=" + a38 + " B\r\n"));
  EXPECT_EQ(r.noms[0], a38);
}

}  // namespace
