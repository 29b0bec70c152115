// The expander against a small affix file: each feature as a case of the table, then the choice of
// entries and forms, and damaged affix files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "affixes.h"
#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "selection.h"

using namespace formes;

namespace {

// When the file cannot be read, the expectation records the failure and an empty text is returned,
// so the result is not dereferenced.
std::string fixture() {
  const auto texte = commun::lireFichier(DOSSIER_SOURCES_TEST "/tests/essai.aff");
  EXPECT_TRUE(texte) << texte.erreur();
  return texte ? *texte : std::string();
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot be used in a
// function that returns one.
Affixes lire(const std::string& aff) {
  Affixes affixes;
  std::string erreur;
  EXPECT_TRUE(affixes.lire(aff, erreur)) << erreur;
  return affixes;
}

// Collecting into a set hides the order of the forms and the duplicates that deplier may send, so
// the tests compare only which forms exist.
std::set<std::string> formesDe(const Affixes& affixes, std::string_view ligne) {
  Entree entree;
  EXPECT_TRUE(affixes.lireEntree(ligne, entree)) << ligne;
  std::set<std::string> formes;
  affixes.deplier(entree, [&](const std::u32string& f) { formes.insert(commun::encoderUtf8(f)); });
  return formes;
}

using Formes = std::set<std::string>;

}  // namespace

// Sets are compared whole, so an unexpected extra form fails a case just as a missing one does.
TEST(Deplier, ChaqueMecanisme) {
  const Affixes affixes = lire(fixture());
  struct Cas {
    const char* quoi;
    const char* ligne;
    Formes attendu;
  };
  // What is absent matters as much as what is listed. "antichats" without "antichat" shows a
  // prefix that comes from the suffix rule, and "décoller" without "décolle" shows a prefix that
  // refuses to cross with suffixes.
  const Cas cas[] = {
      {"suffixe et condition", "chat/S.", {"chat", "chats", "antichats"}},
      {"condition refusée", "nez/S.", {"nez"}},
      {"drapeaux voisins", "chou/S=", {"chou", "choux"}},
      {"second suffixe", "chanteur/Fx", {"chanteur", "chanteuse", "chanteuses", "antichanteuses"}},
      {"racine qui demande un affixe", "chanter/Vb()", {"chanter", "chante", "chantons"}},
      {"produit croisé",
       "coller/VbReRn",
       {"coller", "colle", "collons", "recoller", "recolle", "recollons", "décoller"}},
      {"préfixe non croisé sur voyelle", "aimer/Rn", {"aimer"}},
      {"racine entièrement retirée", "avoir/zA()", {"avoir", "eu", "ai"}},
      {"suffixe apporté par le préfixe", "ampère/Um()", {"ampère", "ampères", "kiloampère", "kiloampères"}},
      {"UTF-8", "aimé/Ac", {"aimé", "aimée"}},
      {"interdit", "chats/{}", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(formesDe(affixes, c.ligne), c.attendu) << c.quoi;
}

// Without FULLSTRIP, "avoir" loses "eu" and "ai", whose rules strip the entire word. "chanter"
// keeps its forms because its rules leave part of the word in place.
TEST(Deplier, SansFullstripLaRacineResteEntiere) {
  std::string aff = fixture();
  // Ten characters are the nine of the keyword plus its line feed. The fixture must contain that
  // line, since erase throws when find returns npos.
  aff.erase(aff.find("FULLSTRIP\n"), 10);
  const Affixes affixes = lire(aff);
  EXPECT_FALSE(affixes.depouillementComplet());
  EXPECT_EQ(formesDe(affixes, "avoir/zA()"), Formes{"avoir"});
  EXPECT_EQ(formesDe(affixes, "chanter/Vb()"), (Formes{"chanter", "chante", "chantons"}));
}

TEST(Deplier, PrefixesEcartesParLAppelant) {
  const Affixes affixes = lire(fixture());
  Entree entree;
  ASSERT_TRUE(affixes.lireEntree("avion/S.L'", entree));
  Formes avec, sans;
  affixes.deplier(entree, [&](const std::u32string& f) { avec.insert(commun::encoderUtf8(f)); });
  // The filter sees only the added text: "l'" is refused for its apostrophe, while "anti" passes
  // and "antiavions" stays. The empty case is allowed apart because formeRetenue refuses an empty
  // text.
  affixes.deplier(
      entree, [&](const std::u32string& f) { sans.insert(commun::encoderUtf8(f)); },
      [](const std::u32string& ajout) { return formeRetenue(ajout) || ajout.empty(); });
  EXPECT_TRUE(avec.count("l'avion") && avec.count("l'avions"));
  EXPECT_EQ(sans, (Formes{"avion", "avions", "antiavions"}));
}

TEST(Deplier, AutresModesDeDrapeaux) {
  // One character per flag (UTF-8), then flag numbers through AF aliases.
  const Affixes utf8 = lire("SET UTF-8\nFLAG UTF-8\nSFX é Y 1\nSFX é 0 s .\nSFX à Y 1\nSFX à 0 x .\n");
  EXPECT_EQ(formesDe(utf8, "pou/à"), (Formes{"pou", "poux"}));
  EXPECT_EQ(formesDe(utf8, "rat/éà"), (Formes{"rat", "rats", "ratx"}));
  // "AF 2" is the count, so alias 1 is {7} and alias 2 is {7,12}. "pou/1" therefore gets the s
  // alone and "pou/2" gets both s and x, although no flag is numbered 1 or 2.
  const Affixes nombres =
      lire("FLAG num\nAF 2\nAF 7\nAF 7,12\nSFX 7 Y 1\nSFX 7 0 s .\nSFX 12 Y 1\nSFX 12 0 x .\n");
  EXPECT_EQ(formesDe(nombres, "pou/1"), (Formes{"pou", "pous"}));
  EXPECT_EQ(formesDe(nombres, "pou/2"), (Formes{"pou", "pous", "poux"}));
}

TEST(Entrees, LectureDesLignes) {
  const Affixes affixes = lire(fixture());
  Entree e;
  // One line combines an escaped slash, a flag, a tab, two fields and a carriage return, which
  // must not end up in "is:inv".
  ASSERT_TRUE(affixes.lireEntree("km\\/h/||\tpo:nom is:inv\r", e));
  EXPECT_EQ(e.mot, U"km/h");
  EXPECT_TRUE(affixes.porte(e, affixes.gardeCasse()));
  EXPECT_EQ(e.morphologie, (std::vector<std::string>{"po:nom", "is:inv"}));
  ASSERT_TRUE(affixes.lireEntree("/", e));  // a lone slash is the word
  EXPECT_EQ(e.mot, U"/");
  EXPECT_FALSE(affixes.lireEntree("  \r", e));
}

TEST(Entrees, Selection) {
  const Affixes affixes = lire(fixture());
  // Most refusals rest on a single reason: a capital, the keep-case flag or a part of speech.
  // "bien" stays because one of its two categories is acceptable, and "zut" because it has none.
  const std::pair<const char*, bool> cas[] = {
      {"maison/S. po:nom is:fem", true},
      {"Paris po:npr", false},
      {"ADN/L' po:nom", false},
      {"Élodie po:prn", false},
      {"ba/|| po:nom", false},
      {"ab po:loc.adv", false},
      {"bien po:mg po:loc.cj", true},
      {"anti po:pfx", false},
      {"be po:sfx", false},
      {"xiv po:nbro", false},
      {"fautif po:err", false},
      {"dupont po:patr", false},
      {"zut", true},
  };
  for (auto [ligne, attendu] : cas) {
    Entree e;
    ASSERT_TRUE(affixes.lireEntree(ligne, e));
    EXPECT_EQ(entreeRetenue(e, affixes), attendu) << ligne;
  }
  // "straße" is refused because ß is 0xDF, just below the accepted range that starts at 0xE0.
  for (auto [forme, attendu] : {std::pair{U"cœur", true},
                                {U"été", true},
                                {U"l'eau", false},
                                {U"Œuvre", false},
                                {U"porte-clé", false},
                                {U"1er", false},
                                {U"straße", false},
                                {U"", false}})
    EXPECT_EQ(formeRetenue(forme), attendu) << commun::encoderUtf8(forme);
}

// Each case checks a fragment of the message, so that a file refused for another reason than the
// intended one still fails the test. "ligne 3" also proves that the empty first line is counted.
TEST(Affixes, FichiersEndommages) {
  const std::pair<const char*, const char*> cas[] = {
      {"SET ISO8859-1\n", "ligne 1"},
      {"FLAG bizarre\n", "FLAG"},
      {"\nSFX A Y 1\nSFX A 0 s [ab\n", "ligne 3"},
      {"SFX A Y x\n", "en-tête"},
      {"SFX A Y 1\nPFX A 0 s .\n", "autre sorte"},
      {"SFX A Y 1\nSFX A 0\n", "incomplet"},
      {"NEEDAFFIX\n", "drapeau"},
  };
  for (auto [texte, attendu] : cas) {
    // A new object for each case, since lire adds to what the object already holds.
    Affixes a;
    std::string erreur;
    EXPECT_FALSE(a.lire(texte, erreur)) << texte;
    EXPECT_NE(erreur.find(attendu), std::string::npos) << texte << " : " << erreur;
  }
}

TEST(Entrees, AbreviationsEcarteesCommeEntrees) {
  // Covers a comment line, CRLF endings, a blank line, indentation, a comment after a spelling,
  // and a last line without a line feed.
  const Abreviations abreviations = lireAbreviations("# mois\r\njanv\r\n\n  tél  # téléphone\nfig");
  EXPECT_EQ(abreviations, (Abreviations{U"janv", U"tél", U"fig"}));
  const Affixes affixes = lire(fixture());
  // "figue" stays although "fig" is listed, because the whole word is compared and not its
  // beginning.
  const std::pair<const char*, bool> cas[] = {
      {"janv po:nom is:mas is:inv", false},
      {"tél po:nom is:mas is:inv", false},
      {"tel po:adj", true},  // same folded form, another entry: TEL stays
      {"figue/S. po:nom is:fem", true},
  };
  for (auto [ligne, attendu] : cas) {
    Entree e;
    ASSERT_TRUE(affixes.lireEntree(ligne, e));
    EXPECT_EQ(entreeRetenue(e, affixes, abreviations), attendu) << ligne;
  }
}
