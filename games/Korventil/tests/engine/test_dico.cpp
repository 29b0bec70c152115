// Loading of the packed word list and its index from files: layout, progress steps and damaged files.
#include <gtest/gtest.h>

#include "dico_essai.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "test/dossier_temporaire.h"

using korventil::TDico;
using namespace essai;

namespace {

// AH AI AS, then AIMER MARIE RAMIE: 21 letters, so the short form leaves the final E out.
const korventil::TableLettres TABLE_ESSAI = table({{2, 6}, {5, 15}});
// A word's number is its rank among the words of its own length, counted from zero: AS is word 2
// of two letters and RAMIE word 2 of five.
const std::string LETTRES_ESSAI = "AHAIASAIMERMARIERAMIE";

// The index holds one entry for each word length from 2 to 15, in that order, so the entries must
// add up to 14: here 1 + 2 + 1 + 10. One vides too few or too many would move AEIMR to another
// length. The numbers inside a class are ranks within that length.
std::string indexEssai() {
  return IndexEssai()
      .classes({{"AH", {0}}, {"AI", {1}}, {"AS", {2}}})
      .vides(2)
      .classes({{"AEIMR", {0, 1, 2}}})
      .vides(10)
      .octets();
}

// Owns the directory the dictionary reads from, so it is declared before the TDico in each test.
// Each argument replaces one file and leaves the other valid, which ties a failure to the file
// under test.
struct FichiersEssai {
  commun::test::DossierTemporaire dossier;
  // The default list packs 20 letters as four groups of five, three bytes a group, so 12 bytes.
  explicit FichiersEssai(std::string liste = emballer(LETTRES_ESSAI.substr(0, 20)),
                         std::string index = indexEssai()) {
    dossier.ecrire("L23456789ABCDEF", liste);
    dossier.ecrire("R23456789ABCDEF", index);
  }
};

}  // namespace

TEST(DicoChargement, ListeEtIndexAvecLeursEtapes) {
  FichiersEssai fichiers;
  ProgressionEnregistree progression;
  const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin(), &progression);
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  // Only 20 letters are in the file; the 21st shows that the missing E has been added back.
  EXPECT_EQ(dico.Lettres(), LETTRES_ESSAI);
  EXPECT_EQ(dico.Mot(2, 0), "AH");
  EXPECT_EQ(dico.Mot(5, 2), "RAMIE");
  EXPECT_EQ(dico.nombreMotsTotal(), 6);
  const auto* recherche = dico.Recherche();
  ASSERT_NE(recherche, nullptr);
  EXPECT_EQ(recherche->anagrammes(5, recherche->indiceDe("AEIMR")).Nombre(), 3);

  ASSERT_EQ(progression.etapes.size(), 2u);
  const auto& mots = progression.etapes[0];
  EXPECT_EQ(mots.texte, "Chargement du dictionnaire de mots en cours. Veuillez patienter SVP...");
  // The first step counts groups of five letters from zero: four groups give 0 to 3.
  EXPECT_EQ(std::make_pair(mots.minimum, mots.maximum), std::make_pair(0, 3));
  EXPECT_EQ(mots.positions, (std::vector<int>{0, 1, 2, 3}));
  const auto& index = progression.etapes[1];
  EXPECT_EQ(index.texte, "Chargement du dictionnaire de recherche en cours. Veuillez patienter SVP...");
  // The second step counts word lengths. It starts at 1 and reports each length from 2 to 15,
  // empty ones included.
  EXPECT_EQ(std::make_pair(index.minimum, index.maximum), std::make_pair(1, 15));
  EXPECT_EQ(index.positions, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(progression.fins, 1);  // after both steps
  EXPECT_FALSE(progression.avanceApresFin);
}

// The number of groups tells the two forms apart: 20 letters fill four groups, 21 need a fifth.
// RAMIS proves that a final letter present in the file is read and not replaced by E.
TEST(DicoChargement, DerniereLettreImpliciteOuDansLeFichier) {
  struct Cas {
    std::string liste;
    const char* dernierMot;
    // RAMIS needs its own index, with word 2 under AIMRS, because a class that names a word made
    // of other letters makes the load fail.
    std::string index = indexEssai();
  };
  const Cas cas[] = {
      {emballer("AHAIASAIMERMARIERAMI"), "RAMIE"},   // one letter short: the final E is supplied
      {emballer("AHAIASAIMERMARIERAMIE"), "RAMIE"},  // every letter, last group padded
      {emballer("AHAIASAIMERMARIERAMIS"), "RAMIS",
       IndexEssai()
           .classes({{"AH", {0}}, {"AI", {1}}, {"AS", {2}}})
           .vides(2)
           .classes({{"AEIMR", {0, 1}}, {"AIMRS", {2}}})
           .vides(10)
           .octets()},
  };
  for (const auto& c : cas) {
    FichiersEssai fichiers(c.liste, c.index);
    const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin());
    ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
    EXPECT_EQ(dico.Mot(5, 2), c.dernierMot);
    EXPECT_TRUE(dico.EstValide(c.dernierMot));
  }
}

// A group is a 24-bit number, low byte first, written in base 26 with the first letter as the
// lowest digit. 0x1A is 26, so the second letter becomes B: ABAAA. 0xB54B9F is 11881375, or 26^5 -
// 1, the highest valid value: ZZZZZ.
TEST(DicoChargement, DepaquetageDUnGroupe) {
  // The explicit length 3 keeps the zero bytes, which would otherwise end the string early.
  const std::pair<std::string, const char*> cas[] = {
      {std::string("\x00\x00\x00", 3), "AAAAA"},
      {std::string("\x01\x00\x00", 3), "BAAAA"},
      {std::string("\x1A\x00\x00", 3), "ABAAA"},
      {std::string("\x9F\x4B\xB5", 3), "ZZZZZ"},
  };
  for (const auto& [octets, mot] : cas) {
    // An index with no class at all still loads: words of the list need not appear in it.
    FichiersEssai fichiers(octets, IndexEssai().vides(14).octets());
    const TDico dico(korventil::Edition::francaise(), table({{5, 5}}), fichiers.dossier.chemin());
    ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
    EXPECT_EQ(dico.Mot(5, 0), mot);
  }
}

// Either missing file makes the whole load fail: without the index, even a good list answers for
// no word. One-letter strings stay valid because they don't depend on the list.
TEST(DicoChargement, FichierAbsent) {
  for (const char* absent : {"L23456789ABCDEF", "R23456789ABCDEF"}) {
    FichiersEssai fichiers;
    std::filesystem::remove(fichiers.dossier.chemin() / absent);
    ProgressionEnregistree progression;
    const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin(), &progression);
    EXPECT_FALSE(dico.Charge());
    EXPECT_EQ(progression.fins, 1);  // a failed load ends its progress too
    EXPECT_EQ(dico.chargement().erreur(), std::string("Le fichier ") + absent + " est introuvable !");
    EXPECT_EQ(dico.Recherche(), nullptr);
    EXPECT_FALSE(dico.EstValide("AH"));
    EXPECT_TRUE(dico.EstValide("A"));
  }
  FichiersEssai fichiers;
  std::filesystem::remove(fichiers.dossier.chemin() / "L23456789ABCDEF");
  const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin());
  // Queries on a dictionary that failed to load return an empty word or -1.
  EXPECT_EQ(dico.Mot(2, 0), "");
  EXPECT_EQ(dico.Filtrer(-1, "??"), -1);
}

// For 21 letters only 12 bytes (short form) or 15 (full form) fit. That is why the oversized case
// adds two groups, 18 bytes: a single extra group would have the size of the full form.
TEST(DicoChargement, ListeEndommageeRefusee) {
  const std::string juste = emballer(LETTRES_ESSAI.substr(0, 20));
  struct Cas {
    const char* quoi;
    std::string liste;
    const char* raison;
  };
  // Groups and words are numbered from zero in the messages. A0 4B B5 is 26^5 exactly, the first
  // value beyond ZZZZZ. In the last list AH follows AI, so word 1 is the one reported.
  const Cas cas[] = {
      {"un octet de trop", juste + 'x', "octets"},
      {"un octet de moins", juste.substr(0, 11), "octets"},
      {"vide", "", "octets"},
      {"deux groupes de trop", juste + std::string(6, '\0'), "octets"},
      {"groupe FF FF FF", juste.substr(0, 9) + "\xFF\xFF\xFF", "groupe n° 3"},
      {"groupe de 26^5", "\xA0\x4B\xB5" + juste.substr(3), "groupe n° 0"},
      {"mots dans le désordre", emballer("AIAHASAIMERMARIERAMI"), "mot n° 1 de 2 lettres"},
  };
  for (const auto& c : cas) {
    FichiersEssai fichiers(c.liste);
    const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin());
    EXPECT_FALSE(dico.Charge()) << c.quoi;
    // rfind with position 0 tests only the start of the message, so this checks a prefix.
    EXPECT_EQ(dico.chargement().erreur().rfind("Le fichier L23456789ABCDEF est endommagé : ", 0), 0u)
        << dico.chargement().erreur();
    EXPECT_NE(dico.chargement().erreur().find(c.raison), std::string::npos) << dico.chargement().erreur();
    // A refused list leaves no letters behind, even when the bad group is the last one.
    EXPECT_TRUE(dico.Lettres().empty()) << c.quoi;
    EXPECT_FALSE(dico.EstValide("AH")) << c.quoi;
  }
}

TEST(DicoChargement, IndexEndommageRefuse) {
  // Varies only the two-letter classes and keeps the other lengths valid. compte lets a case
  // declare a count that differs from the classes it gives, such as 2 for AH alone.
  auto avecDeux = [](std::vector<IndexEssai::Classe> deux, uint32_t compte = UINT32_MAX) {
    return IndexEssai()
        .classes(std::move(deux), compte)
        .vides(2)
        .classes({{"AEIMR", {0, 1, 2}}})
        .vides(10)
        .octets();
  };
  struct Cas {
    const char* quoi;
    std::string index;
    const char* raison;
  };
  // Word 3 is the first number out of range, since the two-letter words are 0 to 2. With thirteen
  // empty lengths the data stops after 14, so 15 is the one reported. The empty reason matches any
  // message, leaving just the file prefix to check for the excessive count.
  const Cas cas[] = {
      {"tronqué", indexEssai().substr(0, 30), "avant la fin des mots de"},
      {"sans les dernières longueurs", IndexEssai().vides(13).octets(),
       "avant la fin des mots de 15 lettres"},
      {"numéro hors liste", avecDeux({{"AH", {3}}}), "mot n° 3"},
      {"clé en minuscules", avecDeux({{"ah", {0}}}), "clé"},
      {"clé non triée", avecDeux({{"HA", {0}}}), "clé"},
      {"clé hors lettres", avecDeux({{"A\xC9", {0}}}), "clé"},
      {"compte trop grand", avecDeux({{"AH", {0}}}, 2), ""},
      {"octets en trop", indexEssai() + '\0', "après les mots de 15 lettres"},
      {"mot d'autres lettres", avecDeux({{"AH", {0}}, {"AI", {2}}}), "la classe AI renvoie au mot AS"},
  };
  for (const auto& c : cas) {
    // The list is packed in full and valid, so the failure can come only from the index.
    FichiersEssai fichiers(emballer(LETTRES_ESSAI), c.index);
    const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin());
    EXPECT_FALSE(dico.Charge()) << c.quoi;
    EXPECT_EQ(dico.chargement().erreur().rfind("Le fichier R23456789ABCDEF est endommagé : ", 0), 0u)
        << dico.chargement().erreur();
    EXPECT_NE(dico.chargement().erreur().find(c.raison), std::string::npos)
        << c.quoi << " : " << dico.chargement().erreur();
    EXPECT_EQ(dico.Recherche(), nullptr);
  }
}

TEST(DicoChargement, IndexLuCommeUneListeTriee) {
  // Only the low 16 bits of a count are read; classes out of order are sorted, and a key given twice
  // keeps its first class.
  const std::string index = IndexEssai()
                                .classes({{"AS", {2}}, {"AH", {0}}, {"AI", {1}}, {"AH", {2}}}, 0x10004)
                                .vides(2)
                                .classes({{"AEIMR", {2, 0}}})
                                .vides(10)
                                .octets();
  FichiersEssai fichiers(emballer(LETTRES_ESSAI), index);
  const TDico dico(korventil::Edition::francaise(), TABLE_ESSAI, fichiers.dossier.chemin());
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  const auto& r = *dico.Recherche();
  // 0x10004 reads as 4 classes, and dropping the second AH leaves 3. That dropped class names word
  // 2, AS, whose letters don't match its key, yet the load succeeds.
  ASSERT_EQ(r.nombreClasses(2), 3);
  EXPECT_EQ(r.cle(2, 0), "AH");
  EXPECT_EQ(r.cle(2, 2), "AS");
  EXPECT_EQ(std::vector<int32_t>(r.anagrammes(2, r.indiceDe("AH")).Mots().begin(),
                                 r.anagrammes(2, r.indiceDe("AH")).Mots().end()),
            std::vector<int32_t>{0});
  // Sorting applies to the classes, not to the words inside them: 2 stays before 0. MARIE is left
  // out of its class without causing an error.
  const auto aimer = r.anagrammes(5, r.indiceDe("AEIMR"));
  EXPECT_EQ(std::vector<int32_t>(aimer.Mots().begin(), aimer.Mots().end()), (std::vector<int32_t>{2, 0}));
}

// 5000 letters make 1000 groups, hence 3000 bytes and a maximum of 999. The bounds allow about one
// report per hundredth, plus a few, instead of one per group. All the words are AAAAA, so equal
// neighbours pass the order check.
TEST(DicoChargement, JaugeAvanceParCentiemes) {
  FichiersEssai fichiers(std::string(3000, '\0'), IndexEssai().vides(14).octets());
  ProgressionEnregistree progression;
  const TDico dico(korventil::Edition::francaise(), table({{5, 5000}}), fichiers.dossier.chemin(),
                   &progression);
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  const auto& positions = progression.etapes.at(0).positions;
  EXPECT_EQ(progression.etapes[0].maximum, 999);
  EXPECT_EQ(positions.front(), 0);
  EXPECT_EQ(positions.back(), 999);
  EXPECT_GE(positions.size(), 100u);
  EXPECT_LE(positions.size(), 112u);
}

// Five letters can't be cut into two-letter words. The message names the table although the
// 12-byte list doesn't fit it either, so the table is checked before the file size.
TEST(DicoChargement, TableIncoherente) {
  FichiersEssai fichiers;
  const TDico dico(korventil::Edition::francaise(), table({{2, 5}}), fichiers.dossier.chemin());
  EXPECT_FALSE(dico.Charge());
  EXPECT_NE(dico.chargement().erreur().find("longueur 2 : 5 lettres"), std::string::npos)
      << dico.chargement().erreur();
}
