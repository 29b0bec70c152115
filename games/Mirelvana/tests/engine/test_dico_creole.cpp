// The Creole list: the fixture cut and written by the build, read back in the plain layout with its
// index, the lookup's byte order, and the files the loader refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ecriture_atomique.h"
#include "core/progression.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_index.h"
#include "engine/edition.h"
#include "mirelvana_essai.h"
#include "test/dossier_temporaire.h"

using namespace korventil;

namespace {

const std::string AN = "\xC2", CH = "\xC7", EN = "\xCA", UI = "\xCE", NG = "\xD1", ON = "\xD4", OU = "\xDB";

const std::filesystem::path DOSSIER = DOSSIER_ESSAI;

std::string lire(const std::string& nom) { return *commun::lireFichier(DOSSIER / nom); }

TDico chargerDepuis(const std::filesystem::path& dossier, commun::Progression* progression = nullptr) {
  return TDico(Edition::creole(), mirelvana::essai::LETTRES_PAR_LONGUEUR, dossier, progression);
}

struct Etapes : commun::Progression {
  std::vector<std::string> textes;
  std::vector<int> maximums;
  std::vector<int> positions;
  int fins = 0;
  void etape(const std::string& texte, int, int maximum) override {
    textes.push_back(texte);
    maximums.push_back(maximum);
  }
  void avancer(int position) override {
    if (textes.size() == 1) positions.push_back(position);
  }
  void terminer() override { ++fins; }
};

}  // namespace

// The fixture's spellings give these tiles: every cutting rule, and the entries the list leaves out
// (one tile long, a capital, an accent of no Creole spelling).
TEST(ListeCreole, DecoupageDuFixtureEnJetons) {
  const TDico dico = chargerDepuis(DOSSIER);
  ASSERT_TRUE(dico.Charge()) << dico.chargement().erreur();
  const std::vector<std::string> attendus[] = {
      {"AK", "B" + ON, "K" + OU, "N" + OU, "P" + EN, "TI", CH + EN, OU + "I", OU + "N"},
      {"ANE", "KAY", "L" + AN + "G", "M" + OU + "N", "PAN", "SEK", "T" + OU + "T", CH + "AT"},
      {"KAFE", "K" + OU + "TO", "T" + ON + "T" + ON, "Z" + AN + "MI"},
      {"L" + AN + "N" + UI + "T"},
      {"BILDI" + NG},
  };
  for (const auto& mots : attendus) {
    const int n = static_cast<int>(mots[0].size());
    std::vector<std::string> lus;
    for (int i = 0; i < dico.NombreMots(n); ++i) lus.push_back(dico.Mot(n, i));
    EXPECT_EQ(lus, mots) << n;
  }
  EXPECT_EQ(dico.Mot(13, 0), "ADMINISTRASY" + ON);
  EXPECT_EQ(dico.nombreMotsTotal(), 9 + 8 + 4 + 1 + 1 + 1);
  EXPECT_EQ(lire("L23456789ABCDEF"), dico.Lettres());
}

TEST(ListeCreole, RechercheDesMotsEtDesAnagrammes) {
  const TDico dico = chargerDepuis(DOSSIER);
  ASSERT_TRUE(dico.Charge());
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n)
    for (int i = 0; i < dico.NombreMots(n); ++i) EXPECT_TRUE(dico.EstValide(dico.Mot(n, i))) << n << " " << i;
  // A digraph spelled with its two letters is another word; a joker's lower-case code is not a letter.
  const std::string absents[] = {"BON", "PEN", "CHAT", "b" + ON, "AA", OU + OU, "ZZ", "L" + AN + "H"};
  for (const std::string& absent : absents) EXPECT_FALSE(dico.EstValide(absent)) << absent;
  EXPECT_TRUE(dico.EstValide(AN));  // shorter than two tiles

  const TRecherche* index = dico.Recherche();
  ASSERT_NE(index, nullptr);
  // Keys in ascending byte order: N (0x4E) before Ou (0xDB).
  const int classe = index->indiceDe("N" + OU);
  ASSERT_GE(classe, 0);
  std::vector<std::string> anagrammes;
  for (int32_t m : index->anagrammes(2, classe).Mots()) anagrammes.push_back(dico.Mot(2, m));
  EXPECT_EQ(anagrammes, (std::vector<std::string>{"N" + OU, OU + "N"}));
  EXPECT_EQ(index->indiceDe("n\xFB"), classe);                        // lower-case codes taken as capitals
  EXPECT_EQ(index->indiceDe(OU + "N"), -1);                           // not in ascending order
  EXPECT_EQ(index->cle(4, index->indiceDe("IMZ" + AN)), "IMZ" + AN);  // ZAnMI
}

TEST(ListeCreole, ListeEnMemoireCommeLeFichier) {
  const TDico fichier = chargerDepuis(DOSSIER);
  std::vector<std::string> mots;
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n)
    for (int i = fichier.NombreMots(n) - 1; i >= 0; --i) mots.push_back(fichier.Mot(n, i));
  mots.push_back("CAT");  // no Creole tile is a lone C
  const TDico memoire = TDico::depuisMots(mots, Edition::creole());
  ASSERT_TRUE(memoire.Charge());
  EXPECT_EQ(memoire.Lettres(), fichier.Lettres());
  EXPECT_EQ(memoire.Recherche()->nombreClasses(2), fichier.Recherche()->nombreClasses(2));
  EXPECT_TRUE(memoire.EstValide("Z" + AN + "MI"));
}

TEST(ListeCreole, EtapesDeChargement) {
  Etapes etapes;
  const TDico dico = chargerDepuis(DOSSIER, &etapes);
  ASSERT_TRUE(dico.Charge());
  ASSERT_EQ(etapes.textes.size(), 2u);
  EXPECT_EQ(etapes.textes[0], "Chargement de Selvarin en cours. Veuillez patienter SVP...");
  // 9*2 + 8*3 + 4*4 + 5 + 6 + 13 = 82 bytes: one gauge step, at byte 0.
  EXPECT_EQ(etapes.maximums[0], 0);
  EXPECT_EQ(etapes.positions, (std::vector<int>{0}));
  EXPECT_EQ(etapes.fins, 1);
}

TEST(ListeCreole, FichiersRefuses) {
  const std::string liste = lire("L23456789ABCDEF");
  const std::string index = lire("R23456789ABCDEF");
  std::string desordre = liste;
  std::swap_ranges(desordre.begin() + 2, desordre.begin() + 4, desordre.begin() + 4);  // KOu before BOn
  std::string pasUneLettre = liste;
  pasUneLettre[5] = 'C';
  std::string minuscule = liste;
  minuscule[0] = 'a';
  struct Cas {
    const char* nom;
    std::string liste, index, raison;
  };
  const Cas cas[] = {
      {"ordre", desordre, index, "le mot n° 2 de 2 jetons n'est pas dans l'ordre des codes"},
      {"lettre", pasUneLettre, index, "l'octet n° 5 n'est pas une lettre de l'alphabet du jeu"},
      {"minuscule", minuscule, index, "l'octet n° 0 n'est pas une lettre"},
      {"courte", liste.substr(1), index, "il fait 81 octets au lieu des 82 attendus"},
      {"longue", liste + "A", index, "il fait 83 octets"},
      {"index d'une autre liste", liste, index.substr(0, 4) + std::string(index.size() - 4, '\0'),
       "R23456789ABCDEF est endommagé"},
  };
  for (const auto& c : cas) {
    commun::test::DossierTemporaire dossier;
    dossier.ecrire("L23456789ABCDEF", c.liste);
    dossier.ecrire("R23456789ABCDEF", c.index);
    const TDico dico = chargerDepuis(dossier.chemin());
    EXPECT_FALSE(dico.Charge()) << c.nom;
    EXPECT_NE(dico.chargement().erreur().find(c.raison), std::string::npos)
        << c.nom << " : " << dico.chargement().erreur();
    EXPECT_TRUE(dico.Lettres().empty()) << c.nom;
    EXPECT_FALSE(dico.EstValide("AK")) << c.nom;
  }
}

// The same bytes read as the French edition are a packed list of another size: refused, never misread.
TEST(ListeCreole, LaListeFrancaiseNeSeLitPasCommeCreole) {
  const TDico dico(Edition::francaise(), mirelvana::essai::LETTRES_PAR_LONGUEUR, DOSSIER);
  EXPECT_FALSE(dico.Charge());
  EXPECT_NE(dico.chargement().erreur().find("octets au lieu des"), std::string::npos)
      << dico.chargement().erreur();
}
