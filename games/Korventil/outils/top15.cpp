// Writes the list of the 15-tile words with their places and values that the challenge page links, from
// the list the build has just made. Run by the build, never shipped. Built once per edition: the list's
// table header and namespace, and the edition, come from the target's definitions.
#include <cstdio>
#include <filesystem>

#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/outils/defi15.h"
#include DONNEES_ENTETE

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage : %s <dossier de la liste> <fichier produit>\n", argv[0]);
    return 2;
  }
  const korventil::Edition& edition = EDITION_LISTE();
  const korventil::TDico dico(edition, DONNEES_ESPACE::LETTRES_PAR_LONGUEUR, std::filesystem::path(argv[1]));
  if (!dico.Charge()) {
    std::fprintf(stderr, "%s\n", dico.chargement().erreur().c_str());
    return 1;
  }
  const korventil::TDefi15Lettres defi(dico, edition);
  const std::filesystem::path sortie(argv[2]);
  std::error_code erreur;
  std::filesystem::create_directories(sortie.parent_path(), erreur);
  const commun::Resultat ecrit =
      commun::ecrireFichierAtomique(sortie, commun::utf8VersCp1252(defi.texteListe()));
  if (!ecrit) {
    std::fprintf(stderr, "%s\n", ecrit.erreur().c_str());
    return 1;
  }
  return 0;
}
