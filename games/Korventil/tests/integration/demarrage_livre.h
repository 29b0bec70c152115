// The start-up file the build ships beside an edition's full list: the program maps it, and it is byte
// for byte what the list and its index, read and checked in full, make.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ecriture_atomique.h"
#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_demarrage.h"
#include "test/dossier_temporaire.h"

namespace korventil::essai_demarrage {

inline void verifierDemarrageLivre(const Edition& edition, const TableLettres& table,
                                   const std::filesystem::path& dossier) {
  const TDico carte(edition, table, dossier);
  ASSERT_TRUE(carte.Charge()) << carte.chargement().erreur();
  ASSERT_TRUE(carte.demarrage()) << carte.refusDemarrage();
  EXPECT_TRUE(TArbreMots(carte).projete());

  // The same two files without the start-up file beside them: read in full, tree built.
  const commun::test::DossierTemporaire copie;
  for (const std::string_view nom : {edition.fichierListe, edition.fichierIndex})
    copie.ecrire(nom, *commun::lireFichier(dossier / nom));
  const TDico lu(edition, table, copie.chemin());
  ASSERT_TRUE(lu.Charge()) << lu.chargement().erreur();
  ASSERT_FALSE(lu.demarrage());
  const auto compose = FichierDemarrage::composer(lu, TArbreMots(lu), copie.chemin());
  ASSERT_TRUE(compose) << compose.erreur();
  EXPECT_TRUE(*compose == *commun::lireFichier(dossier / edition.fichierDemarrage));
}

}  // namespace korventil::essai_demarrage
