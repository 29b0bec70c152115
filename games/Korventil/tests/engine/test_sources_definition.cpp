// Definition sources: the settings section as read and written, the sources dialog's checks, and the
// page address built from hostile templates and words.
#include <gtest/gtest.h>

#include "core/fichier_ini.h"
#include "engine/outils/sources_definition.h"

namespace korventil {
namespace {

// An absent section reads as zero sources, yet the list is filled with the four built-in ones, so
// callers must not take `nombreLu` for the size of `sources`.
TEST(SourcesDefinition, SansReglagesLesQuatreSourcesIntegrees) {
  const commun::FichierIni ini;
  const SourcesLues lues = lireSources(ini);
  EXPECT_EQ(lues.nombreLu, 0);
  ASSERT_EQ(lues.sources.size(), 4u);
  EXPECT_EQ(lues.sources[0].nom, "Wiktionnaire");
  EXPECT_EQ(lues.sources[1].nom, "Centre National de Ressources Textuelles et Lexicales");
  EXPECT_EQ(lues.sources[3].nom, "Reverso");
  for (const SourceDefinition& s : lues.sources)
    EXPECT_TRUE(adresseDefinition(s.adresse, "mot")) << s.adresse;
  EXPECT_EQ(*adresseDefinition(lues.sources[2].adresse, "chat"),
            "https://www.larousse.fr/dictionnaires/francais/chat");
}

// Resizing pads the four sources with empty rows, as in the dialog. Those trailing rows are
// neither counted nor reported as incomplete, and reading back gives the four sources alone.
TEST(SourcesDefinition, EcritesPuisRelues) {
  std::vector<SourceDefinition> lignes = sourcesIntegrees();
  lignes.resize(LIGNES_SOURCES);
  EXPECT_EQ(nombreLignesUtiles(lignes), 4);
  EXPECT_EQ(ligneIncomplete(lignes), 0);
  commun::FichierIni ini;
  ecrireSources(ini, lignes);
  EXPECT_EQ(ini.lireEntier("SrcDef", "N", -1), 4);
  EXPECT_EQ(lireSources(ini).sources, sourcesIntegrees());

  // Index 5 is row 6, so the last filled row brings the count from 4 to 6 when the same settings
  // are written again.
  lignes[5] = {"Mon dico", "https://exemple.fr/?q=%s"};
  lignes[4] = {"Autre", "http://autre.fr/%s"};
  ecrireSources(ini, lignes);
  const SourcesLues lues = lireSources(ini);
  EXPECT_EQ(lues.nombreLu, 6);
  ASSERT_EQ(lues.sources.size(), 6u);
  EXPECT_EQ(lues.sources[5], (SourceDefinition{"Mon dico", "https://exemple.fr/?q=%s"}));
  // The rows for the dialog are padded to eight, while lireSources returns just the six stored
  // sources.
  EXPECT_EQ(lignesSources(ini).size(), 8u);
}

// Rows are numbered from 1, and 0 means that none is incomplete. A row counts when it or a later
// one is filled: filling row 7 makes the empty row 5 the first fault, and emptying row 2 is
// reported because rows 3 and 4 follow it.
TEST(SourcesDefinition, LignesIncompletes) {
  std::vector<SourceDefinition> lignes = sourcesIntegrees();
  lignes.resize(LIGNES_SOURCES);
  const struct {
    int ligne;
    SourceDefinition source;
    int attendue;
  } cas[] = {
      {5, {"Cinq", ""}, 5},
      {5, {"", "http://x.fr/%s"}, 5},
      {5, {"   ", "http://x.fr/%s"}, 5},
      {7, {"Sept", "http://x.fr/%s"}, 5},  // rows 5 and 6 left empty before it
      {2, {"", ""}, 2},
  };
  for (const auto& c : cas) {
    // Each case changes its own copy, so one case's row cannot alter the next result.
    std::vector<SourceDefinition> l = lignes;
    l[static_cast<size_t>(c.ligne - 1)] = c.source;
    EXPECT_EQ(ligneIncomplete(l), c.attendue) << c.ligne;
  }
  EXPECT_EQ(titreSourceIncomplete(5), "Définition incomplète de la source n°5");
  // Every row empty keeps four, all of them incomplete.
  EXPECT_EQ(ligneIncomplete(std::vector<SourceDefinition>(LIGNES_SOURCES)), 1);
}

// The stored count is limited at both ends. A huge value gives exactly MAX_SOURCES_LUES entries
// even though no names or addresses are stored, and a negative one is read as 0, which brings back
// the four built-in sources.
TEST(SourcesDefinition, NombreLuBorne) {
  commun::FichierIni ini;
  ini.ecrireEntier("SrcDef", "N", 2000000000);
  EXPECT_EQ(lireSources(ini).sources.size(), static_cast<size_t>(MAX_SOURCES_LUES));
  ini.ecrireEntier("SrcDef", "N", -3);
  EXPECT_EQ(lireSources(ini).nombreLu, 0);
  EXPECT_EQ(lireSources(ini).sources.size(), 4u);
}

TEST(SourcesDefinition, AdresseSansConfianceDansLeModeleNiLeMot) {
  // The word is encoded byte by byte before it replaces each %s: é is two bytes in UTF-8 and
  // becomes %C3%A9, and a slash becomes %2F. The rest of the template is kept as written, so one
  // without %s comes back unchanged. A template that is only %s is refused even for a word that is
  // a full web address, since its encoded colon and slashes no longer form a scheme and host.
  const struct {
    const char* modele;
    const char* mot;
    const char* adresse;  // null: refused
  } cas[] = {
      {"https://fr.wiktionary.org/wiki/%s", "été", "https://fr.wiktionary.org/wiki/%C3%A9t%C3%A9"},
      // The word cannot leave its place in the address.
      {"https://fr.wiktionary.org/wiki/%s", "a/../../b?x=1#f",
       "https://fr.wiktionary.org/wiki/a%2F..%2F..%2Fb%3Fx%3D1%23f"},
      {"https://x.fr/%s", "%n%s%x", "https://x.fr/%25n%25s%25x"},
      {"https://x.fr/%s", "a b\r\nc", "https://x.fr/a%20b%0D%0Ac"},
      {"https://x.fr/%s", "@evil.com", "https://x.fr/%40evil.com"},
      // Other percent signs of the template are not format directives.
      {"https://x.fr/%d/%s/%n%20", "mot", "https://x.fr/%d/mot/%n%20"},
      {"https://x.fr/%s-%s", "a", "https://x.fr/a-a"},
      {"HTTP://X.FR:8080/%s", "a", "HTTP://X.FR:8080/a"},
      {"https://x.fr", "a", "https://x.fr"},
      {"https://x.fr?q=%s", "a&b", "https://x.fr?q=a%26b"},
      // Only web addresses with a host are opened.
      {"file:///etc/passwd", "a", nullptr},
      {"javascript:alert(1)//%s", "a", nullptr},
      {"%s", "https://evil.com", nullptr},
      {"%s", "file:///etc/passwd", nullptr},
      {"smb://serveur/%s", "a", nullptr},
      {"https:///chemin/%s", "a", nullptr},
      {"https://user@evil.com/%s", "a", nullptr},
      {"https://x.fr:/%s", "a", nullptr},
      {"https://x.fr:99999999/%s", "a", nullptr},
      {"https://x.fr/ %s", "a", nullptr},
      {"https://x.fr/\x01%s", "a", nullptr},
      {"", "a", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.modele);
    const auto r = adresseDefinition(c.modele, c.mot);
    if (c.adresse) {
      ASSERT_TRUE(r) << r.erreur();
      EXPECT_EQ(*r, c.adresse);
    } else {
      EXPECT_FALSE(r);
      // A refusal must also carry a message that says the page was not opened.
      EXPECT_NE(r.erreur().find("n'a pas été ouverte"), std::string::npos) << r.erreur();
    }
  }
}

}  // namespace
}  // namespace korventil
