// Writes "html/top15.txt", the list of the 15-letter words with their places and values that the
// challenge page links, from the packed list the build has just made. Run by the build, never shipped.
#include <cstdio>
#include <filesystem>

#include "core/ecriture_atomique.h"
#include "core/texte.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/outils/defi15.h"
#include "korventil_donnees.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage : korventil_top15 <dossier de la liste> <fichier produit>\n");
    return 2;
  }
  const korventil::TDico dico(korventil::Edition::francaise(), korventil::donnees::LETTRES_PAR_LONGUEUR,
                              std::filesystem::path(argv[1]));
  if (!dico.Charge()) {
    std::fprintf(stderr, "%s\n", dico.chargement().erreur().c_str());
    return 1;
  }
  const korventil::TDefi15Lettres defi(dico, korventil::Edition::francaise());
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
