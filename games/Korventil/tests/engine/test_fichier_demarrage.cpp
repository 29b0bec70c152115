// The start-up file beside the list: mapped when it was made from the list files lying there, refused
// with its reason otherwise (the list then read and the tree built as without it), never written by the
// load.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "demarrage_essai.h"

using namespace korventil;
using namespace korventil::essai_demarrage;

namespace {

constexpr const char* NOM = "A23456789ABCDEF";

uint64_t arrondir(uint64_t n) { return (n + 63) / 64 * 64; }

// Where the sections a forger would aim at begin, from the header's counts.
struct Sections {
  uint64_t lettres, motsDeDeux, noeuds;
};
Sections sections(const std::string& octets) {
  using F = FichierDemarrage;
  Sections s{};
  uint64_t total = 0;
  for (int32_t n : essai::LETTRES_PAR_LONGUEUR) total += static_cast<uint64_t>(n);
  s.lettres = F::TAILLE_ENTETE;
  const uint64_t classesDeDeux = champ(octets, F::CLASSES + 2) & 0xFFFFFFFFu;
  const uint64_t clesDeDeux = s.lettres + arrondir(total);
  s.motsDeDeux = clesDeDeux + arrondir(classesDeDeux * 2) + arrondir((classesDeDeux + 1) * 4);
  s.noeuds = octets.size() -
             arrondir(champ(octets, F::NOMBRE_PEU_PROFONDS) * TArbreMots::PROFONDEUR_LETTRES_SOUS * 4) -
             arrondir(champ(octets, F::NOMBRE_NOEUDS) * 8);
  return s;
}

void ecrire32(std::string& octets, uint64_t position, uint32_t v) {
  std::memcpy(octets.data() + position, &v, 4);
}
uint32_t lire32(const std::string& octets, uint64_t position) {
  uint32_t v;
  std::memcpy(&v, octets.data() + position, 4);
  return v;
}

}  // namespace

TEST(FichierDemarrage, CarteLaListeQuiLeFait) {
  const DossierDemarrage d;
  const TDico lu = d.charger();
  d.dossier.ecrire(NOM, d.demarrage);
  const TDico carte = d.charger();
  ASSERT_TRUE(carte.demarrage()) << carte.refusDemarrage();
  EXPECT_EQ(carte.refusDemarrage(), "");
  EXPECT_FALSE(lu.demarrage());
  attendreMemeListe(carte, lu);
  const TArbreMots arbre(carte);
  EXPECT_TRUE(arbre.projete());
  EXPECT_EQ(arbre.octets(), 0u);
  // What a load from the file would write back is the file itself.
  EXPECT_EQ(*FichierDemarrage::composer(carte, arbre, d.dossier.chemin()), d.demarrage);
}

// Every refusal leaves a list equal to the one read in full, says why, and leaves the file as it was.
TEST(FichierDemarrage, FichiersRefuses) {
  using F = FichierDemarrage;
  using Retouche = std::function<void(std::string&)>;
  auto champ_ = [](size_t c, uint64_t v) {
    return Retouche([c, v](std::string& o) { definirChamp(o, c, v); });
  };
  auto basculer = [](size_t c) {
    return Retouche([c](std::string& o) { definirChamp(o, c, champ(o, c) ^ 1); });
  };
  // Forged: the change, then the contents' fingerprint made to match, so that only the bounds stop it.
  auto forge = [](std::function<void(std::string&, const Sections&)> f) {
    return Retouche([f](std::string& o) {
      f(o, sections(o));
      sceller(o);
    });
  };
  struct Cas {
    const char* nom;
    Retouche retouche;  // null: no file
    const char* raison;
  };
  const Cas cas[] = {
      {"absent", nullptr, "est introuvable"},
      {"vide", [](std::string& o) { o.clear(); }, "il est trop court"},
      {"coupé", [](std::string& o) { o.pop_back(); }, "octets au lieu des"},
      {"rallongé", [](std::string& o) { o.push_back('\0'); }, "octets au lieu des"},
      {"version précédente", champ_(F::VERSION, F::VERSION_FICHIER - 1), "pas de cette version"},
      {"autre édition", basculer(F::EMPREINTE_EDITION), "autre édition"},
      {"autre table", basculer(F::TABLE + 1), "autre liste"},
      {"octet réservé", champ_(F::FIN_CHAMPS, 1), "en-tête est incohérent"},
      {"nœuds démesurés", champ_(F::NOMBRE_NOEUDS, uint64_t{1} << 40), "en-tête est incohérent"},
      {"liste d'une autre taille", champ_(F::TAILLE_LISTE, 58), "fichier L23456789ABCDEF présent"},
      {"index d'un autre contenu", basculer(F::EMPREINTE_INDEX), "fichier R23456789ABCDEF présent"},
      {"octet de l'arbre changé",
       [](std::string& o) { o[static_cast<size_t>(sections(o).noeuds) + 3] ^= 0x10; }, "contenu est altéré"},
      {"lettre hors du jeu", forge([](std::string& o, const Sections& s) { o[s.lettres] = 'a'; }),
       "pas une lettre du jeu"},
      {"classe hors de la liste",
       forge([](std::string& o, const Sections& s) { ecrire32(o, s.motsDeDeux, 1000000); }),
       "index des mots de 2 lettres"},
      {"enfant avant son parent",
       forge([](std::string& o, const Sections& s) { ecrire32(o, s.noeuds + 4, 0); }), "nœud"},
      {"enfant hors de l'arbre", forge([](std::string& o, const Sections& s) {
         ecrire32(o, s.noeuds + 4, static_cast<uint32_t>(champ(o, F::NOMBRE_NOEUDS) - 1));
       }),
       "nœud"},
      {"enfants partagés", forge([](std::string& o, const Sections& s) {
         std::memcpy(o.data() + s.noeuds + 16, o.data() + s.noeuds + 8, 8);  // node 2 takes node 1's children
       }),
       "partagent un enfant"},
      {"lettre hors de l'alphabet dans l'arbre", forge([](std::string& o, const Sections& s) {
         ecrire32(o, s.noeuds, lire32(o, s.noeuds) | 1u << 27);
       }),
       "nœud"},
  };
  const DossierDemarrage d;
  const TDico lu = d.charger();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove(d.dossier / NOM);
    std::string octets = d.demarrage;
    if (c.retouche) {
      c.retouche(octets);
      d.dossier.ecrire(NOM, octets);
    }
    const TDico dico = d.charger();
    EXPECT_FALSE(dico.demarrage());
    EXPECT_NE(dico.refusDemarrage().find(c.raison), std::string::npos) << dico.refusDemarrage();
    attendreMemeListe(dico, lu);
    EXPECT_FALSE(TArbreMots(dico).projete());
    if (c.retouche)
      EXPECT_EQ(*commun::lireFichier(d.dossier / NOM), octets);
    else
      EXPECT_FALSE(std::filesystem::exists(d.dossier / NOM));
  }
}

// A count of the header moved within its section's padding keeps the file's size: the fingerprint covers
// the header, and a forger who seals the change again still meets the tree itself, which fixes each count.
// The list is chosen so that both sections have room: 14 nodes, 13 of them shallow (an odd count).
TEST(FichierDemarrage, CompteDeLEnteteDeplaceRefuse) {
  using F = FichierDemarrage;
  const commun::test::DossierTemporaire dossier;
  dossier.ecrire("L23456789ABCDEF", "liste");
  dossier.ecrire("R23456789ABCDEF", "index");
  const TDico dico = TDico::depuisMots({"ARBRE", "ARBRES", "BRAS", "ZOO"});
  const std::string sain = *F::composer(dico, TArbreMots(dico), dossier.chemin());
  ASSERT_EQ(champ(sain, F::NOMBRE_NOEUDS), 14u);
  ASSERT_EQ(champ(sain, F::NOMBRE_PEU_PROFONDS), 13u);
  auto ouvrir = [&](const std::string& octets) {
    dossier.ecrire(NOM, octets);
    return F::ouvrir(Edition::francaise(), dico.table(), dossier.chemin());
  };
  ASSERT_TRUE(ouvrir(sain));
  struct Cas {
    size_t champ;
    uint64_t ajout;
  };
  for (const Cas c : {Cas{F::NOMBRE_NOEUDS, 1}, Cas{F::NOMBRE_NOEUDS, 2}, Cas{F::NOMBRE_PEU_PROFONDS, 1}}) {
    for (const bool scelle : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "champ " << c.champ << " +" << c.ajout << (scelle ? ", scellé" : ""));
      std::string octets = sain;
      definirChamp(octets, c.champ, champ(octets, c.champ) + c.ajout);
      if (scelle) sceller(octets);
      const auto ouvert = ouvrir(octets);
      EXPECT_FALSE(ouvert);
      if (ouvert) continue;
      EXPECT_NE(ouvert.erreur().find(scelle ? "ne compte pas les nœuds de son arbre" : "contenu est altéré"),
                std::string::npos)
          << ouvert.erreur();
    }
  }
}

// A sound start-up file never hides a damaged list or index: their readers run and give their message.
TEST(FichierDemarrage, ListeEndommageeDonneLeMessageDuLecteur) {
  struct Cas {
    const char* fichier;
    std::function<void(std::string&)> abimer;
    const char* message;
  };
  const Cas cas[] = {
      {"L23456789ABCDEF", [](std::string& o) { o[0] = o[1] = o[2] = '\xFF'; }, "ne code pas cinq lettres"},
      {"R23456789ABCDEF", [](std::string& o) { o.resize(o.size() - 3); }, "s'arrête avant la fin des mots"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    const DossierDemarrage d;
    d.dossier.ecrire(NOM, d.demarrage);
    std::string octets = *commun::lireFichier(d.dossier / c.fichier);
    c.abimer(octets);
    d.dossier.ecrire(c.fichier, octets);
    const TDico dico = d.charger();
    EXPECT_FALSE(dico.Charge());
    EXPECT_NE(dico.chargement().erreur().find(c.message), std::string::npos) << dico.chargement().erreur();
    EXPECT_NE(dico.refusDemarrage().find(c.fichier), std::string::npos) << dico.refusDemarrage();
    EXPECT_EQ(*commun::lireFichier(d.dossier / NOM), d.demarrage);
  }
}

// The reads point into the tables held or mapped: a copy or a move outlives its source and reads its own.
TEST(FichierDemarrage, ArbreCopieOuDeplaceSurvitASaSource) {
  const DossierDemarrage d;
  const TDico lu = d.charger();
  d.dossier.ecrire(NOM, d.demarrage);
  const TDico carte = d.charger();
  ASSERT_TRUE(carte.demarrage());
  const TArbreMots reference(lu);
  for (const TDico* dico : {&lu, &carte}) {
    TArbreMots copie, deplace;
    {
      TArbreMots source(*dico);
      copie = source;
      deplace = std::move(source);
      source = TArbreMots(*dico);
    }
    for (const TArbreMots* arbre : {&copie, &deplace}) {
      ASSERT_EQ(arbre->nombreNoeuds(), reference.nombreNoeuds());
      for (uint32_t noeud = 0; noeud < reference.nombreNoeuds(); ++noeud)
        EXPECT_EQ(arbre->suites(noeud), reference.suites(noeud));
      EXPECT_EQ(arbre->lettresSous(TArbreMots::RACINE, 2), reference.lettresSous(TArbreMots::RACINE, 2));
    }
  }
}
