// The fixture list's files in a folder of their own, with the start-up file made from them, and the
// comparison of a list mapped from that file with the same list read in full.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/ecriture_atomique.h"
#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"
#include "engine/dico/empreinte.h"
#include "engine/dico/fichier_demarrage.h"
#include "engine/dico/fichier_index.h"
#include "korventil_essai.h"
#include "test/dossier_temporaire.h"

namespace korventil::essai_demarrage {

inline uint64_t champ(const std::string& octets, size_t c) {
  uint64_t v;
  std::memcpy(&v, octets.data() + c * 8, 8);
  return v;
}
inline void definirChamp(std::string& octets, size_t c, uint64_t v) {
  std::memcpy(octets.data() + c * 8, &v, 8);
}
// Sets the file's fingerprint to the bytes' own, as a forger would.
inline void sceller(std::string& octets) {
  if (octets.size() < FichierDemarrage::TAILLE_ENTETE) return;
  definirChamp(octets, FichierDemarrage::EMPREINTE, FichierDemarrage::empreinte(octets));
}

// The two list files copied from the fixture folder and, unless asked otherwise, the start-up file.
struct DossierDemarrage {
  commun::test::DossierTemporaire dossier;
  std::string demarrage;  // the bytes of the sound start-up file

  DossierDemarrage() {
    for (const char* nom : {"L23456789ABCDEF", "R23456789ABCDEF"})
      dossier.ecrire(nom, *commun::lireFichier(std::filesystem::path(DOSSIER_ESSAI) / nom));
    const TDico lu = charger();
    const TArbreMots arbre(lu);
    demarrage = *FichierDemarrage::composer(lu, arbre, dossier.chemin());
  }
  TDico charger() const { return TDico(Edition::francaise(), essai::LETTRES_PAR_LONGUEUR, dossier.chemin()); }
};

// Same words, same anagram classes, same tree, node by node.
inline void attendreMemeListe(const TDico& a, const TDico& b) {
  ASSERT_TRUE(a.Charge() && b.Charge());
  EXPECT_EQ(a.Lettres(), b.Lettres());
  for (int n = LONGUEUR_MINIMALE; n <= LONGUEUR_MAXIMALE; ++n) {
    ASSERT_EQ(a.NombreMots(n), b.NombreMots(n));
    for (int i = 0; i < a.NombreMots(n); ++i) EXPECT_TRUE(a.EstValide(b.motVue(n, i))) << b.motVue(n, i);
    const TRecherche &x = *a.Recherche(), &y = *b.Recherche();
    ASSERT_EQ(x.nombreClasses(n), y.nombreClasses(n)) << n;
    for (int k = 0; k < x.nombreClasses(n); ++k) {
      EXPECT_EQ(x.cle(n, k), y.cle(n, k));
      EXPECT_TRUE(std::ranges::equal(x.anagrammes(n, k).Mots(), y.anagrammes(n, k).Mots())) << x.cle(n, k);
    }
  }
  const TArbreMots u(a), v(b);
  ASSERT_EQ(u.nombreNoeuds(), v.nombreNoeuds());
  for (uint32_t noeud = 0; noeud < u.nombreNoeuds(); ++noeud) {
    EXPECT_EQ(u.suites(noeud), v.suites(noeud)) << noeud;
    if (u.suites(noeud) & TArbreMots::TOUTES_LETTRES) {
      const int lettre = std::countr_zero(u.suites(noeud));
      EXPECT_EQ(u.enfant(noeud, lettre), v.enfant(noeud, lettre)) << noeud;
    }
    for (int p = 1; p <= TArbreMots::PROFONDEUR_LETTRES_SOUS; ++p)
      EXPECT_EQ(u.lettresSous(noeud, p), v.lettresSous(noeud, p)) << noeud;
  }
}

}  // namespace korventil::essai_demarrage
