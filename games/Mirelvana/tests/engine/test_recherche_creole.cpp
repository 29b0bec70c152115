// The placement search in the Creole edition: jokers tried as every one of the 29 letters, two-letter
// tiles in candidates, keys, journal and retained texts, and the same results as the plain reading of
// the search on a small Creole list.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"
#include "engine/langue.h"
#include "engine/partie/partie.h"
#include "engine/rapports/journal.h"
#include "engine/recherche/recherche_pose.h"
#include "reference_recherche.h"
#include "test/dossier_temporaire.h"
#include "tests/engine/recherche_essai.h"

using namespace korventil;

namespace {

// Codes of a display text ("AnB" gives the codes of An and B).
std::string codes(std::string_view affichage) { return AffichageVersCodes(affichage); }

std::vector<std::string> enCodes(const std::vector<std::string>& affichages) {
  std::vector<std::string> r;
  for (const auto& a : affichages) r.push_back(codes(a));
  return r;
}

// The display spelling of every letter after the joker, in alphabet order.
std::vector<std::string> lettresCreoles() {
  std::vector<std::string> r;
  for (size_t i = 1; i < ALPHABET_CREOLE.size(); ++i) r.emplace_back(ALPHABET_CREOLE[i].texte);
  return r;
}

// An empty board of 15 rows, with `rangees` (row, display text of the whole row) in place.
std::string plateau(const std::vector<std::pair<int, std::string>>& rangees) {
  std::string texte;
  for (int ligne = 0; ligne < 15; ++ligne) {
    if (ligne) texte += '/';
    std::string rangee = "15";
    for (const auto& [numero, contenu] : rangees)
      if (numero == ligne) rangee = contenu;
    // Digits and letters alike: the conversion keeps the codes, the digits are put back around them.
    std::string converti;
    size_t i = 0;
    while (i < rangee.size()) {
      if (rangee[i] >= '0' && rangee[i] <= '9') {
        converti += rangee[i++];
        continue;
      }
      size_t fin = i;
      while (fin < rangee.size() && !(rangee[fin] >= '0' && rangee[fin] <= '9')) ++fin;
      converti += codes(rangee.substr(i, fin - i));
      i = fin;
    }
    texte += converti;
  }
  return texte;
}

struct PositionCreole : essai_recherche::Banc {
  PositionCreole(const std::vector<std::string>& mots, const std::string& position, std::string_view tirage,
                 int tour)
      : Banc(TDico::depuisMots(enCodes(mots), Edition::creole()), Edition::creole()) {
    const commun::Resultat lu =
        partie.chargerTexte(position + " " + codes(tirage) + " " + std::to_string(tour));
    EXPECT_TRUE(lu) << lu.erreur();
  }
};

std::vector<std::string> lignes(const std::filesystem::path& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  std::vector<std::string> r;
  for (std::string l; std::getline(entree, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

// A journal line of one expansion: six blanks, then the letters.
bool estDeveloppement(const std::string& l) {
  return l.size() > 6 && l.rfind("      ", 0) == 0 && l[6] != ' ';
}

// The letter A on the centre square, turn 2, a joker alone on the rack, and a two-letter word A + x and
// x + A for every letter x.
std::vector<std::string> motsAvecA() {
  std::vector<std::string> mots;
  for (const auto& lettre : lettresCreoles()) {
    mots.push_back("A" + lettre);
    mots.push_back(lettre + "A");
  }
  return mots;
}
const std::string CENTRE_A = plateau({{7, "7A7"}});

}  // namespace

// The prefix tree numbers letters by alphabet index, whereas the list runs in byte order, where the
// two-letter codes (Latin-1 capitals) come after Z: An (index 1) sits between A and B.
TEST(RechercheCreole, ArbreEnOrdreDeLAlphabet) {
  const TDico dico = TDico::depuisMots(enCodes({"AB", "AnD", "BA", "ZAn"}), Edition::creole());
  const TArbreMots arbre(dico);
  const int a = 0, an = 1, b = 2, d = 4, z = 28;
  EXPECT_EQ(arbre.suites(TArbreMots::RACINE), (1u << a) | (1u << an) | (1u << b) | (1u << z));
  EXPECT_EQ(arbre.suites(arbre.enfant(TArbreMots::RACINE, an)), 1u << d);
  EXPECT_EQ(arbre.suites(arbre.enfant(TArbreMots::RACINE, b)), 1u << a);
  const uint32_t za = arbre.enfant(TArbreMots::RACINE, z);
  EXPECT_EQ(arbre.suites(za), 1u << an);
  EXPECT_TRUE(arbre.estMot(arbre.enfant(za, an)));
}

// With and without a journal (the two ways through the search), the one joker of the rack stands for
// each of the 29 letters, two-letter ones included, and both ways find the same placements.
TEST(RechercheCreole, UnJokerEssaieLesVingtNeufLettres) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "mirelvana_joker.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  PositionCreole avecJournal(motsAvecA(), CENTRE_A, "?", 2);
  avecJournal.journal = &journal;
  avecJournal.rechercher();
  journal.arreter();
  PositionCreole sansJournal(motsAvecA(), CENTRE_A, "?", 2);
  sansJournal.rechercher();

  EXPECT_EQ(avecJournal.nb(), sansJournal.nb());
  ASSERT_EQ(avecJournal.liste.nombre(), sansJournal.liste.nombre());
  for (int i = 0; i < sansJournal.liste.nombre(); ++i)
    EXPECT_EQ(avecJournal.liste.texte(i), sansJournal.liste.texte(i));

  std::set<int> lettresJoker;
  for (int i = 0; i < sansJournal.liste.nombre(); ++i)
    lettresJoker.insert(sansJournal.liste.Solution(i).LettresJokersSolution[1]);
  std::set<int> toutes;
  for (int code = 2; code <= 30; ++code) toutes.insert(code);
  EXPECT_EQ(lettresJoker, toutes);
  EXPECT_EQ(sansJournal.partie.LettresJokers[1], CODE_JOKER);

  // In the journal, one combination of the joker is expanded into the 29 letters in alphabet order.
  const auto texte = lignes(chemin);
  auto it = std::find(texte.begin(), texte.end(), "    *1,");
  ASSERT_NE(it, texte.end());
  std::vector<std::string> developpees;
  for (++it; it != texte.end() && developpees.size() < 29; ++it)
    if (estDeveloppement(*it)) developpees.push_back(it->substr(6, it->find_first_of("<>=", 6) - 6));
  EXPECT_EQ(developpees, lettresCreoles());
}

// A two-letter tile played by a joker: lower-case Latin-1 code in the candidate (and so in the key),
// "(Ng)" in the retained text and in the journal, which never holds its code byte.
TEST(RechercheCreole, JokerDeuxLettresDansCandidatTexteEtJournal) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "mirelvana_ng.log";
  for (const bool avecJournal : {false, true}) {
    SCOPED_TRACE(avecJournal ? "journal" : "arbre");
    TJournal journal;
    PositionCreole p({"ANg"}, CENTRE_A, "?", 2);
    if (avecJournal) {
      ASSERT_TRUE(journal.demarrer(chemin));
      p.journal = &journal;
    }
    p.rechercher();
    journal.arreter();
    ASSERT_GT(p.liste.nombre(), 0);
    const std::string cle(p.liste.texte(0));
    EXPECT_EQ(cle.substr(cle.rfind(';') + 1), "A\xF1");
    EXPECT_EQ(p.liste.Solution(0).Mot, codes("ANg"));
    // Right of the A and below it.
    ASSERT_EQ(p.retenues.nombre(), 2);
    EXPECT_EQ(p.retenues.texte(0), "A(Ng) : Horizontalement en H9");
    EXPECT_EQ(p.retenues.texte(1), "A(Ng) : Verticalement en 8I");
    if (avecJournal) {
      const auto texte = lignes(chemin);
      EXPECT_NE(std::find(texte.begin(), texte.end(), "          A(Ng) => POSE VALIDE rapportant 1 points !"),
                texte.end());
      for (const auto& l : texte) EXPECT_EQ(l.find_first_of("\xD1\xF1"), std::string::npos) << l;
    }
  }
}

// Quality types 1 and 2 build the retained text from the sorted list's key: the whole word is shown
// readable, not cut to its number of tiles.
TEST(RechercheCreole, SolutionRetenueParQualiteEnToutesLettres) {
  for (const uint8_t type : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(static_cast<int>(type));
    PositionCreole p({"AnB", "ChOu"}, plateau({}), "AnBChOu", 1);
    p.rechercher(type, 100);
    ASSERT_GT(p.retenues.nombre(), 0);
    const std::string texte(p.retenues.texte(0));
    EXPECT_TRUE(texte.rfind("AnB : ", 0) == 0 || texte.rfind("ChOu : ", 0) == 0) << texte;
  }
}

// Two jokers: 29 x 29 expansions of the pair.
TEST(RechercheCreole, DeuxJokersDeveloppent841Lettres) {
  const commun::test::DossierTemporaire temporaire;
  const auto chemin = temporaire / "mirelvana_jokers.log";
  TJournal journal;
  ASSERT_TRUE(journal.demarrer(chemin));
  PositionCreole p({"ChA"}, plateau({}), "??", 1);
  p.journal = &journal;
  p.rechercher();
  journal.arreter();
  const auto texte = lignes(chemin);
  auto it = std::find(texte.begin(), texte.end(), "    *1,*2,");
  ASSERT_NE(it, texte.end());
  int developpements = 0;
  for (++it; it != texte.end() && it->rfind("    ", 0) == 0 && (*it)[4] == ' '; ++it)
    if (estDeveloppement(*it)) ++developpements;
  EXPECT_EQ(developpements, 841);
  // The key sorts the codes by byte: Ui's before Ng's.
  EXPECT_NE(std::find(texte.begin(), texte.end(), "      NgUi=>UiNg"), texte.end());
  EXPECT_NE(std::find(texte.begin(), texte.end(), "          (Ch)(A) => POSE VALIDE rapportant 0 points !"),
            texte.end());
  // ChA is a word of two tiles, made of the two jokers; their letters are unset again after the search.
  EXPECT_GT(p.nb(), 0);
  EXPECT_EQ(p.partie.LettresJokers[1], CODE_JOKER);
  EXPECT_EQ(p.partie.LettresJokers[2], CODE_JOKER);
}

// ---- Against the plain reading of the search, on a small Creole list.

const std::vector<std::string> MOTS_REFERENCE = {
    "AK",    "BOn",   "ChAT", "ChEn",   "KAY",   "LAnG",  "LAnNUiT", "MOuN",  "NOu",   "OuN",
    "PEn",   "ZAnMI", "ANE",  "TOnTOn", "KOu",   "KOuTO", "TOuT",    "TI",    "AYITI", "KAFE",
    "SEK",   "NgA",   "ANg",  "UiT",    "NUi",   "ChOu",  "DOu",     "EnDE",  "MEn",   "SEn",
    "TEn",   "TA",    "AT",   "ET",     "TE",    "SA",    "AS",      "ES",    "SE",    "ESE",
    "MANgE", "NgE",   "AnB",  "BAn",    "TAn",   "SAn",   "MAn",     "OnT",   "KOnT",  "ChAn",
    "SOu",   "OuT",   "NAn",  "ANAn",   "MAKOu", "TOuTI", "ChAnTE",  "ZOnBI", "KAnNE"};

struct Cas {
  const char* nom;
  std::vector<std::pair<int, std::string>> rangees;
  const char* tirage;
  int tour;
  int proposition = 0;
};

class ReferenceCreole : public ::testing::TestWithParam<Cas> {};

TEST_P(ReferenceCreole, MemesResultats) {
  const Cas& cas = GetParam();
  PositionCreole p(MOTS_REFERENCE, plateau(cas.rangees), cas.tirage, cas.tour);
  p.partie.ScorePropose[p.partie.Tour] = cas.proposition;
  const int t = p.partie.Tour;
  TPartie copie = p.partie;
  reference::Recherche attendu(copie, p.dico);
  attendu.executer();
  p.rechercher();

  ASSERT_GT(copie.NbSolutions[t], 0);
  EXPECT_EQ(p.partie.NbSolutions[t], copie.NbSolutions[t]);
  EXPECT_EQ(p.partie.Rang[t], copie.Rang[t]);
  EXPECT_EQ(p.partie.ScoreTop[t], copie.ScoreTop[t]);
  ASSERT_EQ(p.liste.nombre(), attendu.liste.nombre());
  for (int i = 0; i < p.liste.nombre(); ++i) {
    ASSERT_EQ(p.liste.texte(i), attendu.liste.texte(i)) << i;
    const TSolution& a = p.liste.Solution(i);
    const TSolution& b = attendu.liste.Solution(i);
    EXPECT_EQ(a.Mot, b.Mot);
    EXPECT_EQ(a.Selection, b.Selection) << p.liste.texte(i);
    EXPECT_EQ(a.LettresJokersSolution, b.LettresJokersSolution) << p.liste.texte(i);
  }
  ASSERT_EQ(p.retenues.nombre(), attendu.retenues.nombre());
  for (int i = 0; i < p.retenues.nombre(); ++i) EXPECT_EQ(p.retenues.texte(i), attendu.retenues.texte(i));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ReferenceCreole,
    ::testing::Values(Cas{"PremierTour", {}, "ChAnTEKOu", 1}, Cas{"PremierTourJoker", {}, "?AnTEOuK", 1, 10},
                      Cas{"PremierTourDeuxJokers", {}, "??ATNgOu", 1},
                      // KOuTO across the centre, TI down from its T.
                      Cas{"Milieu", {{7, "5KOuTO6"}, {8, "7I7"}}, "ANgESTOu", 5, 8},
                      Cas{"MilieuJoker", {{7, "5KOuTO6"}, {8, "7I7"}}, "?AnEMUiT", 5},
                      Cas{"MilieuDeuxJokers", {{7, "5KOuTO6"}, {8, "7I7"}}, "??ASEn", 5, 12},
                      Cas{"MilieuUnJeton", {{7, "5KOuTO6"}, {8, "7I7"}}, "S", 5}),
    [](const auto& info) { return std::string(info.param.nom); });
