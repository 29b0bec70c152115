// Writes the start-up file beside the list the build has just made (list, index and search tree as the
// program uses them), so that the program maps it at start. Run by the build once per edition: the
// list's table header and namespace, and the edition, come from the target's definitions.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/dico/arbre_mots.h"
#include "engine/dico/dico.h"
#include "engine/dico/fichier_demarrage.h"
#include "engine/edition.h"
#include DONNEES_ENTETE

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage : %s <dossier de la liste>\n", argv[0]);
    return 2;
  }
  const korventil::Edition& edition = EDITION_LISTE();
  const std::filesystem::path dossier(argv[1]);
  // The old file goes first, so that the list and its index are read and checked in full.
  std::error_code ec;
  std::filesystem::remove(dossier / edition.fichierDemarrage, ec);
  const korventil::TDico dico(edition, DONNEES_ESPACE::LETTRES_PAR_LONGUEUR, dossier);
  if (!dico.Charge()) {
    std::fprintf(stderr, "%s\n", dico.chargement().erreur().c_str());
    return 1;
  }
  const korventil::TArbreMots arbre(dico);
  const commun::Resultat ecrit = korventil::FichierDemarrage::ecrire(dico, arbre, dossier);
  if (!ecrit) {
    std::fprintf(stderr, "%s\n", ecrit.erreur().c_str());
    return 1;
  }
  return 0;
}
