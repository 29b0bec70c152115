// The search's prefix tree: words of every length, prefixes that are not words, the letters below a
// node, and no word at all; its file beside the list, mapped when sound, refused when not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_arbre.h"
#include "korventil_essai.h"

using korventil::FichierArbre;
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

namespace {

// A folder of this test holding the fixture list's two files, and the list loaded from it.
struct ListeCopiee {
  std::filesystem::path dossier;
  TDico dico;
  explicit ListeCopiee(const std::string& nom)
      : dossier(std::filesystem::path(testing::TempDir()) / ("arbre_" + nom + std::to_string(getpid()))) {
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    const auto& edition = korventil::Edition::francaise();
    for (auto fichier : {edition.fichierListe, edition.fichierIndex})
      std::filesystem::copy_file(std::filesystem::path(DOSSIER_ESSAI) / fichier, dossier / fichier);
    dico = TDico(edition, korventil::essai::LETTRES_PAR_LONGUEUR, dossier);
  }
  ~ListeCopiee() { std::filesystem::remove_all(dossier); }
  std::filesystem::path arbre() const { return dossier / korventil::Edition::francaise().fichierArbre; }
};

void ecrireOctets(const std::filesystem::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

}  // namespace

// The file written for a list maps back to the very tree the list builds, and the search finds it
// beside the list.
TEST(FichierArbre, AllerRetour) {
  const ListeCopiee liste("aller");
  ASSERT_TRUE(liste.dico.Charge()) << liste.dico.chargement().erreur();
  const TArbreMots construit(liste.dico);
  ASSERT_TRUE(FichierArbre::ecrire(construit, liste.dico, liste.arbre()));
  const auto lu = FichierArbre::lire(liste.arbre(), liste.dico);
  ASSERT_TRUE(lu) << lu.erreur();
  EXPECT_EQ(FichierArbre::octets(*lu, liste.dico), FichierArbre::octets(construit, liste.dico));
  const TArbreMots trouve = TArbreMots::pourListe(liste.dico);
  EXPECT_TRUE(trouve.projete());
  EXPECT_EQ(trouve.refus(), "");
  EXPECT_EQ(trouve.nombreNoeuds(), construit.nombreNoeuds());
}

// A missing, stale, cut or damaged file is refused with its reason; the tree is then built from the
// list, the same as the sound file's, and the file is left as it was.
TEST(FichierArbre, FichiersRefuses) {
  const ListeCopiee liste("refus");
  ASSERT_TRUE(liste.dico.Charge());
  const TArbreMots construit(liste.dico);
  const std::string sain = FichierArbre::octets(construit, liste.dico);
  const TDico autre = TDico::depuisMots({"AS", "SA"});
  const std::string perime = FichierArbre::octets(TArbreMots(autre), autre);
  auto modifie = [&](size_t position, char valeur, bool scelle) {
    std::string octets = sain;
    octets[position] = valeur;
    if (scelle) FichierArbre::sceller(octets);
    return octets;
  };
  // A node's first child, stored after its letters: the root's at byte 68.
  const struct {
    const char* cas;
    std::optional<std::string> octets;
    const char* raison;
  } cas[] = {
      {"absent", std::nullopt, "introuvable"},
      {"vide", std::string(), "hors des bornes"},
      {"autre liste", perime, "ne correspond pas à la liste"},
      {"coupé", sain.substr(0, sain.size() - 4), "au lieu des"},
      {"allongé", sain + "ABCD", "au lieu des"},
      {"en-tête", modifie(0, 'X', false), "pas un arbre"},
      {"en-tête à octet réservé", modifie(63, '\x01', false), "en-tête est incohérent"},
      {"octet changé", modifie(sain.size() / 2, static_cast<char>(sain[sain.size() / 2] ^ 1), false),
       "empreinte"},
      {"enfant hors de l'arbre", modifie(68 + 3, '\x7F', true), "hors de l'arbre"},
      {"enfant avant son parent", modifie(68, '\0', true), "hors de l'arbre"},
      {"lettre hors du jeu", modifie(64 + 3, '\x40', true), "hors du jeu"},
  };
  for (const auto& c : cas) {
    std::filesystem::remove(liste.arbre());
    if (c.octets) ecrireOctets(liste.arbre(), *c.octets);
    const auto lu = FichierArbre::lire(liste.arbre(), liste.dico);
    EXPECT_FALSE(lu) << c.cas;
    EXPECT_NE(lu.erreur().find(c.raison), std::string::npos) << c.cas << " : " << lu.erreur();
    const TArbreMots arbre = TArbreMots::pourListe(liste.dico);
    EXPECT_FALSE(arbre.projete()) << c.cas;
    EXPECT_EQ(arbre.refus(), lu.erreur()) << c.cas;
    EXPECT_EQ(FichierArbre::octets(arbre, liste.dico), sain) << c.cas;
    if (c.octets) {
      std::ifstream entree(liste.arbre(), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(entree), {}), *c.octets) << c.cas;
    }
  }
}
