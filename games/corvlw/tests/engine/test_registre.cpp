// Records and saved games in the key store: ordering, ties, deletions, numbering, escaped names.
#include <gtest/gtest.h>

#include "core/dateheure.h"
#include "engine/parties.h"
#include "engine/records.h"
#include "engine/registre_corvale.h"

namespace corvlw {
namespace {

TEST(Records, PlacesEtDepartages) {
  TableRecords t;
  for (int i = 0; i < NB_PLACES; ++i) t[static_cast<size_t>(i)] = {"j", 900 - 100 * i, 300, 1.0};
  EXPECT_EQ(Records::position(t, 50, 300), 9);
  EXPECT_EQ(Records::position(t, 850, 300), 1);
  EXPECT_EQ(Records::position(t, -1, 300), -1);
  // Equal score: a lower period goes first, an equal one after.
  EXPECT_EQ(Records::position(t, 800, 200), 1);
  EXPECT_EQ(Records::position(t, 800, 300), 2);
  Records::inserer(t, 1, {"n", 850, 300, 2.0});
  EXPECT_EQ(t[1].nom, "n");
  EXPECT_EQ(t[9].score, 100);  // the former tenth fell out
  TableRecords vide;
  vide.fill(placeVide(CLE_PARTIE));
  EXPECT_EQ(Records::position(vide, 0, 12), 0);  // score 0 enters the first empty place
}

TEST(Records, EnregistrementEtSuppressionGardeLeNouveauRecord) {
  commun::Registre reg;
  Records r(reg);
  const std::string serie = "a\\b";  // escaped: never another key
  EXPECT_EQ(*r.enregistrer(serie, "003", {"Léa", 4000, 500, 1.5}), 0);
  EXPECT_EQ(*r.enregistrer(serie, "003", {"Max", 4000, 400, 1.5}), 0);
  EXPECT_EQ(*r.enregistrer(serie, CLE_PARTIE, {"Max", 9000, 12, 1.5}), 0);
  EXPECT_EQ(*r.enregistrer(serie, CLE_PARTIE, {"Léa", 9000, 15, 1.5}), 1);
  TableRecords t = r.lire(serie, "003");
  EXPECT_EQ(t[0].nom, "Max");
  EXPECT_EQ(t[1].departage, 500);
  EXPECT_EQ(t[2].departage, 9999);
  EXPECT_EQ(reg.lireChaine(std::string(CLE_RECORDS) + "\\a%5Cb\\003\\0", "Score"), "004000");
  EXPECT_EQ(r.series(), std::vector<std::string>{serie});
  EXPECT_EQ(r.niveaux(serie), std::vector<std::string>{"003"});
  // Deleting the level's table together with a pending record keeps the record.
  EXPECT_EQ(*r.enregistrer(serie, "003", {"Zoé", 10, 500, 2.0}, Reinitialisation::Niveau), 0);
  t = r.lire(serie, "003");
  EXPECT_EQ(t[0].nom, "Zoé");
  EXPECT_EQ(t[1].score, 0);
  ASSERT_TRUE(r.effacerTous());
  EXPECT_TRUE(r.series().empty());
}

TEST(Records, UneTableAfficheeResteListee) {
  commun::Registre reg;
  Records r(reg);
  const TableRecords t = r.afficher("verger", "004");
  EXPECT_EQ(t[0].score, 0);
  EXPECT_EQ(t[9].departage, 9999);
  for (int i = 0; i < NB_PLACES; ++i)
    EXPECT_TRUE(reg.cleExiste(std::string(CLE_RECORDS) + "\\verger\\004\\" + std::to_string(i))) << i;
  EXPECT_EQ(r.series(), std::vector<std::string>{"verger"});
  EXPECT_EQ(r.niveaux("verger"), std::vector<std::string>{"004"});
  // Nothing is shown, so nothing is created, without a series.
  r.afficher("", "004");
  EXPECT_EQ(r.series().size(), 1u);
}

TEST(Records, UneSerieOuUnNiveauListesSEffacent) {
  // Sections written by hand: a listed series or level must be one that deleting reaches.
  const std::pair<const char*, const char*> cas[] = {
      {"verger", "verger"}, {"%2520001", " 001"}, {"", ""}, {" ", ""}, {"%", ""}, {" 001", ""}, {"a%25b", ""},
  };
  const std::string racine = "[Software\\Qrtz\\Le Corvale\\Records\\";
  for (const auto& [segment, attendu] : cas) {
    SCOPED_TRACE(segment);
    commun::Registre reg = commun::Registre::depuisOctets(racine + segment + "]\nX=s:1\n" + racine + "s\\" +
                                                          segment + "]\nX=s:1\n");
    Records r(reg);
    if (*attendu == 0) {
      EXPECT_EQ(r.series(), std::vector<std::string>{"s"});
      EXPECT_TRUE(r.niveaux("s").empty());
      continue;
    }
    EXPECT_EQ(r.niveaux("s"), std::vector<std::string>{attendu});
    ASSERT_TRUE(r.effacerNiveau("s", attendu));
    EXPECT_TRUE(r.niveaux("s").empty());
    EXPECT_EQ(r.series(), std::vector<std::string>{attendu});
    ASSERT_TRUE(r.effacerSerie(attendu));
    EXPECT_TRUE(r.series().empty());
  }
  commun::Registre reg = commun::Registre::depuisOctets("[Software\\Qrtz\\Le Corvale\\Parties\\]\nX=s:1\n");
  EXPECT_TRUE(Parties(reg).joueurs().empty());
}

TEST(Parties, NumerotationEtCles) {
  commun::Registre reg;
  Parties p(reg);
  int32_t numero = 0;
  PartieSauvee s{"", "débutant", 0, 1200, "/j/débutant.000.cvn", 1.0, 0};
  auto cle = p.sauver("Léa", numero, s);
  ASSERT_TRUE(cle);
  EXPECT_EQ(*cle, "000");
  EXPECT_EQ(numero, 1);
  // Saving after the next level replaces the entry.
  s.niveau = 1;
  s.score = 2500;
  ASSERT_TRUE(p.sauver("Léa", numero, s));
  ASSERT_EQ(p.lister("Léa").size(), 1u);
  EXPECT_EQ(p.charger("Léa", "000")->score, 2500);
  // A player with 000 and 002 saves a new game as 001.
  int32_t autre = 0, troisieme = 0;
  ASSERT_TRUE(p.sauver("Léa", autre, s));
  ASSERT_TRUE(p.sauver("Léa", troisieme, s));
  ASSERT_TRUE(p.supprimerChoisie("Léa", "001"));
  int32_t quatrieme = 0;
  EXPECT_EQ(*p.sauver("Léa", quatrieme, s), "001");
  EXPECT_EQ(quatrieme, 4);
  // An entry of the same game under another player (a name with a separator, escaped) goes too.
  const std::string autreJoueur = sousCle(CLE_PARTIES, "Max/Zoé") + "\\000";
  ASSERT_TRUE(reg.ecrireBinaire(autreJoueur, "Numero", octetsEntier(4)));
  ASSERT_EQ(p.lister("Max/Zoé").size(), 1u);
  EXPECT_EQ(p.joueurs(), (std::vector<std::string>{"Léa", "Max/Zoé"}));
  ASSERT_TRUE(p.supprimer(4));
  EXPECT_TRUE(p.lister("Max/Zoé").empty());
  EXPECT_EQ(p.lister("Léa").size(), 2u);
  ASSERT_TRUE(p.supprimerToutes());
  EXPECT_EQ(*p.nouveauNumero(), 1);
  EXPECT_FALSE(p.sauver("", numero, s));
}

TEST(Registre, DatesAffichees) {
  EXPECT_EQ(texteDate(0), "");
  EXPECT_EQ(texteDate(commun::versDateDelphi({2024, 3, 9, 14, 5, 0, 0})), "09/03/2024 14:05");
  EXPECT_EQ(texteDate(1e300), "");
  EXPECT_EQ(dateDesOctets(std::string("1234567")), std::nullopt);
}

TEST(Parties, CompteurEtEntreesAbimees) {
  commun::Registre reg;
  Parties p(reg);
  ASSERT_TRUE(reg.ecrireBinaire(CLE_PARTIES, "Numero", "\x05\x00"));  // two bytes only
  EXPECT_EQ(*p.nouveauNumero(), 1);
  EXPECT_EQ(*p.nouveauNumero(), 2);
  const std::string k = std::string(CLE_PARTIES) + "\\Léa\\000";
  ASSERT_TRUE(reg.ecrireChaine(k, "Serie", "s"));
  ASSERT_TRUE(reg.ecrireChaine(k, "Niveau", "douze"));
  EXPECT_EQ(p.charger("Léa", "000"), std::nullopt);
  EXPECT_EQ(p.charger("Léa", "999"), std::nullopt);
}

// Entries written by hand or by another version of the store: whatever key is listed loads and
// deletes under that same key, and deleting what is no longer there says so.
TEST(Parties, UneCleListeeSeChargeEtSeSupprime) {
  // The section as written in the file, and the key listed for it ("" when the store cannot reach
  // the section under any name, as a raw "%" or an encoded edge blank written by hand).
  const std::pair<const char*, const char*> cas[] = {
      {"a%25b", "a%b"}, {"..", ".."},   {" 001", " 001"}, {"000", "000"}, {"%2E%2E", ""},
      {"a%b", ""},      {"%20001", ""}, {"", ""},         {" ", ""},
  };
  for (const auto& [segment, attendue] : cas) {
    SCOPED_TRACE(segment);
    const std::string section = std::string("[Software\\Qrtz\\Le Corvale\\Parties\\Zo\\") + segment + "]\n";
    commun::Registre reg = commun::Registre::depuisOctets(section +
                                                          "Serie=s:débutant\n"
                                                          "Niveau=s:004\n"
                                                          "Score=s:001200\n"
                                                          "Chemin=s:/j/débutant.004.cvn\n"
                                                          "Numero=b:07000000\n");
    Parties p(reg);
    ASSERT_EQ(p.joueurs(), std::vector<std::string>{"Zo"});
    const auto liste = p.lister("Zo");
    if (*attendue == 0) {
      EXPECT_TRUE(liste.empty());
      continue;
    }
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].cle, attendue);
    const std::string cle = liste[0].cle;
    const auto partie = p.charger("Zo", cle);
    ASSERT_TRUE(partie);
    EXPECT_EQ(partie->cle, cle);
    EXPECT_EQ(partie->score, 1200);
    EXPECT_EQ(partie->numero, 7);
    ASSERT_TRUE(p.supprimerChoisie("Zo", cle));
    EXPECT_TRUE(p.lister("Zo").empty());
    EXPECT_FALSE(p.supprimerChoisie("Zo", cle));
  }
  commun::Registre reg;
  Parties p(reg);
  EXPECT_FALSE(p.supprimerChoisie("Zo", "000"));
  EXPECT_FALSE(p.supprimerChoisie("Zo", ""));
}

}  // namespace
}  // namespace corvlw
