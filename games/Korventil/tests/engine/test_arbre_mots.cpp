// The search's prefix tree: words of every length, prefixes that are not words, the letters below a
// node, and no word at all.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"

using korventil::TArbreMots;
using korventil::TDico;

namespace {

// The node of `prefixe`, or none when no word starts so.
std::optional<uint32_t> noeudDe(const TArbreMots& arbre, const std::string& prefixe) {
  uint32_t noeud = TArbreMots::RACINE;
  for (char c : prefixe) {
    if (!(arbre.suites(noeud) >> (c - 'A') & 1u)) return std::nullopt;
    noeud = arbre.enfant(noeud, c - 'A');
  }
  return noeud;
}

}  // namespace

TEST(ArbreMots, MotsPrefixesEtSuites) {
  // Lengths mixed, one word the prefix of others, and a duplicate.
  const TDico dico = TDico::depuisMots({"SEAS", "AS", "ZZZZZZZZZZZZZZZ", "ASE", "SA", "AS", "BAS", "ASES"});
  const TArbreMots arbre(dico);
  for (const char* mot : {"AS", "ASE", "ASES", "SA", "SEAS", "BAS", "ZZZZZZZZZZZZZZZ"}) {
    const auto noeud = noeudDe(arbre, mot);
    ASSERT_TRUE(noeud) << mot;
    EXPECT_TRUE(arbre.estMot(*noeud)) << mot;
  }
  for (const char* prefixe : {"", "A", "S", "SE", "SEA", "BA", "ZZZZ"}) {
    const auto noeud = noeudDe(arbre, prefixe);
    ASSERT_TRUE(noeud) << prefixe;
    EXPECT_FALSE(arbre.estMot(*noeud)) << prefixe;
  }
  for (const char* absent : {"C", "AA", "ASS", "SEAT", "ASESA"})
    EXPECT_FALSE(noeudDe(arbre, absent)) << absent;
  // The next letters of a node, in order: A..Z bits and the word-end bit apart.
  EXPECT_EQ(arbre.suites(*noeudDe(arbre, "")), (1u << 0) | (1u << 1) | (1u << 18) | (1u << 25));
  EXPECT_EQ(arbre.suites(*noeudDe(arbre, "S")), (1u << 0) | (1u << 4));
  EXPECT_EQ(arbre.suites(*noeudDe(arbre, "ASE")), TArbreMots::FIN_DE_MOT | (1u << 18));
  // One node per distinct prefix: root, A AS ASE ASES, B BA BAS, S SA SE SEA SEAS, Z..Z (15).
  EXPECT_EQ(arbre.nombreNoeuds(), 1u + 4 + 3 + 5 + 15);
}

// The letters met at each depth below a node, which let a walk give up a prefix early: exact for the
// shallow nodes, every letter where nothing is kept (a deep node, a depth past those kept).
TEST(ArbreMots, LettresSous) {
  const TDico dico = TDico::depuisMots({"SEAS", "AS", "ZZZZZZZZZZZZZZZ", "ASE", "SA", "BAS", "ASES"});
  const TArbreMots arbre(dico);
  auto lettres = [](const std::string& texte) {
    uint32_t masque = 0;
    for (char c : texte) masque |= 1u << (c - 'A');
    return masque;
  };
  const struct {
    const char* prefixe;
    int profondeur;
    uint32_t attendu;
  } cas[] = {
      {"", 1, lettres("ABSZ")},
      {"", 2, lettres("AESZ")},
      {"", 3, lettres("AESZ")},
      {"", 4, lettres("SZ")},
      {"", 5, lettres("Z")},
      {"", 8, lettres("Z")},
      {"SE", 1, lettres("A")},
      {"SE", 2, lettres("S")},
      {"SE", 3, 0},
      {"AS", 2, lettres("S")},
      {"", 9, TArbreMots::TOUTES_LETTRES},
      {"", 0, TArbreMots::TOUTES_LETTRES},
      {"ZZZZZ", 1, lettres("Z")},
      {"ZZZZZZ", 1, TArbreMots::TOUTES_LETTRES},
  };
  for (const auto& c : cas) {
    const auto noeud = noeudDe(arbre, c.prefixe);
    ASSERT_TRUE(noeud) << c.prefixe;
    EXPECT_EQ(arbre.lettresSous(*noeud, c.profondeur), c.attendu) << c.prefixe << " " << c.profondeur;
  }
}

TEST(ArbreMots, ListeNonChargee) {
  const TArbreMots arbre{TDico()};
  EXPECT_EQ(arbre.suites(TArbreMots::RACINE), 0u);
  EXPECT_EQ(arbre.nombreNoeuds(), 1u);
}
