// The word search and the costly-tile lists of the Creole edition: criteria typed in display form,
// jokers over the 29 letters, words given back in display form or readable form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fichier_ini.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "engine/outils/defi15.h"
#include "engine/outils/lettres_cheres.h"
#include "engine/outils/recherche_mots.h"

using namespace korventil;

namespace {

// Runs the Creole edition's word tools on small lists held in memory and compares their exact
// French texts. A typed criterion is checked and turned into one-byte tile codes, the search works
// on those codes, and its words are spelled out again for comparison. The six words built here
// once are shared by the search and costly-tile tests, whose counts depend on them: four have two
// tiles, FAnV and HUiNg three. The challenge test has a list of its own.
const TDico& liste() {
  static const TDico dico =
      TDico::depuisMots({AffichageVersCodes("AnB"), AffichageVersCodes("BAn"), AffichageVersCodes("ChOu"),
                         AffichageVersCodes("BA"), AffichageVersCodes("FAnV"), AffichageVersCodes("HUiNg")},
                        Edition::creole());
  return dico;
}

TEST(RechercheCreole, ControlesDuCritereDansLOrdre) {
  const std::string taille = "Vous devez entrer un tirage ou un filtre de 2 à 15 jetons.";
  const std::string jokers =
      "Pour des soucis de durée de recherche, le nombre de jokers est limité à 7 en mode tirage.";
  struct Cas {
    const char* critere;
    ModeRecherche mode;
    std::string message;  // empty: accepted
    size_t codes;
  };
  // Lengths are counted in tiles, not characters: fifteen An are 30 characters yet just reach the
  // limit of 15, and Ch alone is one tile, below 2. The joker limit holds for draws only, so A
  // with eight jokers is refused as a draw and passes as a filter of nine positions.
  const std::vector<Cas> cas = {
      {"AnB?", ModeRecherche::Tirage, "", 3},
      {"AnAnAnAnAnAnAnAnAnAnAnAnAnAnAn", ModeRecherche::Filtre, "", 15},
      {"OuChEnOnNgUi", ModeRecherche::Tirage, "", 6},
      {"AQ", ModeRecherche::Tirage, "Le caractère \"Q\" est interdit !", 0},
      {"Xa", ModeRecherche::Filtre, "Le caractère \"X\" est interdit !", 0},
      {"ab", ModeRecherche::Filtre, "Le caractère \"a\" est interdit !", 0},
      {"Bn", ModeRecherche::Tirage,
       "Tout caractère \"n\" doit suivre un \"A\" (An), un \"E\" (En) ou un \"O\" (On).", 0},
      {"CA", ModeRecherche::Tirage, "Tout caractère \"C\" doit précéder un \"h\" (Ch).", 0},
      // The digraph check comes before the count: a bad single letter is named, not the length.
      {"U", ModeRecherche::Tirage, "Tout caractère \"U\" doit précéder un \"i\" (Ui).", 0},
      {"Ch", ModeRecherche::Filtre, taille, 0},
      {"", ModeRecherche::Filtre, taille, 0},
      {"AAAAAAAAAAAAAAAA", ModeRecherche::Filtre, taille, 0},
      {"A????????", ModeRecherche::Tirage, jokers, 0},
      {"A????????", ModeRecherche::Filtre, "", 9},
  };
  for (const Cas& c : cas) {
    // The starting text proves that a refusal empties codes rather than leaving the caller's old
    // value in it.
    std::string codes = "avant";
    const commun::Resultat r = verifierCritereAffichage(c.critere, c.mode, codes);
    if (c.message.empty()) {
      EXPECT_TRUE(r) << c.critere;
      EXPECT_EQ(codes.size(), c.codes) << c.critere;
    } else {
      ASSERT_FALSE(r) << c.critere;
      EXPECT_EQ(r.erreur(), c.message) << c.critere;
      EXPECT_TRUE(codes.empty()) << c.critere;
    }
  }
}

// Returns the words in the order the callback received them; bilan must not be null. EXPECT is
// used because gtest's ASSERT macros need a function returning void, so after a refused criterion
// the test is marked failed but the search still runs.
std::vector<std::string> chercher(std::string_view affichage, ModeRecherche mode, BilanRecherche* bilan) {
  std::string codes;
  EXPECT_TRUE(verifierCritereAffichage(affichage, mode, codes)) << affichage;
  std::vector<std::string> mots;
  *bilan = rechercherMots(liste(), codes, mode, nullptr,
                          [&](std::string_view mot, bool) { mots.push_back(CodesVersAffichage(mot)); });
  return mots;
}

TEST(RechercheCreole, TiragesEtFiltresSurLesCodes) {
  BilanRecherche bilan;
  // Two tiles and a joker: every one of the 29 letters tried once.
  auto mots = chercher("B?", ModeRecherche::Tirage, &bilan);
  EXPECT_EQ(bilan.recherches, 29);
  // With A the joker makes BA; with An it makes one set of tiles that spells both BAn and AnB, so
  // a single search can give two words.
  EXPECT_EQ(mots, (std::vector<std::string>{"BA", "BAn", "AnB"}));
  mots = chercher("??", ModeRecherche::Tirage, &bilan);
  // Two jokers are tried as unordered pairs with repeats: 29 doubles plus 29 * 28 / 2 = 406 mixed
  // pairs make 435. AnB and BAn share one pair, so neither is found twice.
  EXPECT_EQ(bilan.recherches, nombreMultisets(2, 29));
  EXPECT_EQ(nombreMultisets(2, 29), 435);
  EXPECT_EQ(mots.size(), 4u);
  // A two-letter tile is one position of the filter.
  mots = chercher("?Ou", ModeRecherche::Filtre, &bilan);
  EXPECT_EQ(mots, (std::vector<std::string>{"ChOu"}));
  // Three positions leave only FAnV and HUiNg, and the H in first place keeps the second.
  mots = chercher("H??", ModeRecherche::Filtre, &bilan);
  EXPECT_EQ(mots, (std::vector<std::string>{"HUiNg"}));
  EXPECT_EQ(statutRechercheSimple(bilan.mots), "1 mots trouvé(s)");
}

TEST(LettresCheresCreoles, JetonsEtClassesDeLEdition) {
  const LettresCheresEdition& jeu = lettresCheres(Edition::creole());
  ASSERT_EQ(jeu.nombre, 8);
  CritereLettresCheres c;
  c.minimum = 2;
  c.maximum = 3;
  c.mode = ModeLettresCheres::Lettres;
  // lettres follows the edition's own order of its eight costly tiles: place 0 is An, and places 3
  // and 4, used below, are F and V.
  c.lettres[0] = 1;  // An
  EXPECT_EQ(resumeLettresCheres(c, jeu), "1 An.");
  std::string liste1 = listeMotsCheres(liste(), c);
  EXPECT_NE(liste1.find("Liste de mots de 2 à 3 jetons comportant 1 An.\r\n"), std::string::npos) << liste1;
  EXPECT_NE(liste1.find("Mots de 2 jetons\r\nBAn AnB \r\n2 mots de 2 jetons trouvés."), std::string::npos)
      << liste1;
  // Every costly tile is counted exactly: F and V keep FAnV out.
  EXPECT_EQ(liste1.find("FAnV"), std::string::npos);
  c.lettres[3] = 1;
  c.lettres[4] = 1;
  EXPECT_EQ(resumeLettresCheres(c, jeu), "1 An + 1 F + 1 V.");
  liste1 = listeMotsCheres(liste(), c);
  EXPECT_NE(liste1.find("Mots de 3 jetons\r\nFAnV \r\n1 mot de 3 jetons trouvé."), std::string::npos)
      << liste1;

  c.mode = ModeLettresCheres::Valeurs;
  c.lettres = {};
  c.huitPoints = 2;  // An and F and V count at 4 points
  c.dixPoints = 0;
  // Counts by value are exact too: FAnV has three 4-point tiles, so a request for two leaves it
  // out.
  EXPECT_EQ(resumeLettresCheres(c, jeu), "2 jetons à 4 pts.");
  EXPECT_EQ(listeMotsCheres(liste(), c).find("FAnV"), std::string::npos);
  c.huitPoints = 0;
  c.dixPoints = 3;  // H, Ui, Ng
  EXPECT_EQ(resumeLettresCheres(c, jeu), "3 jetons à 10 pts.");
  EXPECT_NE(listeMotsCheres(liste(), c).find("HUiNg \r\n1 mot de 3 jetons trouvé."), std::string::npos);
  // The French edition keeps its letters.
  EXPECT_EQ(lettresCheres(Edition::francaise()).nombre, 7);
}

// The challenge entries carry the list's name as VD; the page lists those only, and links the Creole list
// of 15-tile words.
TEST(DefiCreole, EntreesSelvarinEtLienDeLaListe) {
  const TDico dico = TDico::depuisMots({"BBBBBBBBBBBBBBB", "DDDDDDDDDDDDDDD"}, Edition::creole());
  const TDefi15Lettres defi(dico, Edition::creole());
  ASSERT_EQ(defi.nombreMots(), 2);
  commun::FichierIni ini;
  EntreeDefi selvarin;
  selvarin.numero = 1;
  selvarin.liste = "Selvarin";
  selvarin.mot = "BBBBBBBBBBBBBBB";
  selvarin.performance = {12, 3, 90, 200};
  ecrireDefi(ini, selvarin);
  // This entry has no list name, and its word is one the challenge list holds, so its absence from
  // the page below is not due to an unknown word.
  EntreeDefi francaise = selvarin;
  francaise.numero = 2;
  francaise.liste.clear();
  francaise.edition = 7;
  francaise.mot = "DDDDDDDDDDDDDDD";
  ecrireDefi(ini, francaise);
  ini.ecrireEntier(SECTION_DEFIS, "ND", 2);
  EXPECT_EQ(ini.lireChaine(SECTION_DEFIS, "VD1"), "Selvarin");
  // Reading keeps both entries, equal to what was written; it is pageHtml that leaves one out.
  const std::vector<EntreeDefi> defis = lireDefis(ini);
  ASSERT_EQ(defis.size(), 2u);
  EXPECT_EQ(defis[0], selvarin);
  EXPECT_EQ(defis[1], francaise);

  const std::string page = defi.pageHtml(defis);
  EXPECT_NE(page.find("href=\"./html/top15KA.txt\""), std::string::npos);
  EXPECT_NE(page.find("Défi Mirelvana n°1&nbsp;:"), std::string::npos);
  EXPECT_NE(page.find("(*) Dernier coup du mot de 15 jetons <b>exclu</b>."), std::string::npos);
  EXPECT_NE(page.find("BBBBBBBBBBBBBBB"), std::string::npos);
  EXPECT_EQ(page.find("DDDDDDDDDDDDDDD"), std::string::npos);
  EXPECT_EQ(page.find("quinze lettres"), std::string::npos);
}

}  // namespace
