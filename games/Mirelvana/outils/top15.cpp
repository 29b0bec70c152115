// mirelvana_top15: writes the list of the 15-tile words of the Creole list with their values, highest
// first, the page the 15-tile challenge links to ("html/top15KA.txt").
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/ecriture_atomique.h"
#include "engine/dico/dico.h"
#include "engine/edition.h"
#include "engine/langue.h"
#include "mirelvana_donnees.h"

using namespace korventil;

// Loads the word list from the folder given first, totals the tile values of its 15-tile words,
// sorts them and writes one text to the path given second. The output is touched only after a
// successful load, so a refused list leaves an earlier page as it was. Each failure prints to
// stderr and returns 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage : mirelvana_top15 <dossier de la liste> <fichier à écrire>\n");
    return 1;
  }
  const Edition& edition = Edition::creole();
  const TDico dico(edition, mirelvana::donnees::LETTRES_PAR_LONGUEUR, argv[1]);
  if (!dico.Charge()) {
    std::fprintf(stderr, "mirelvana_top15 : %s\n", dico.chargement().erreur().c_str());
    return 1;
  }
  std::vector<std::pair<int, std::string>> mots;
  for (int i = 0; i < dico.NombreMots(LONGUEUR_MAXIMALE); ++i) {
    const std::string mot = dico.Mot(LONGUEUR_MAXIMALE, i);
    int valeur = 0;
    // A two-letter tile is one byte of the word, so it adds its value once: An adds 4.
    for (char c : mot) valeur += edition.valeur[edition.codeDeCaractere(c)];
    mots.emplace_back(valeur, mot);
  }
  // Highest value first, then the list's own order.
  std::stable_sort(mots.begin(), mots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string texte = "Mots de 15 jetons du Selvarin, du plus cher au moins cher (mot = valeur)\r\n\r\n";
  for (const auto& [valeur, mot] : mots)
    texte += CodesVersAffichage(mot) + " = " + std::to_string(valeur) + "\r\n";
  // Passing ec keeps create_directories from throwing, for instance on the empty parent path of a
  // bare file name.
  std::error_code ec;
  const std::filesystem::path sortie = argv[2];
  std::filesystem::create_directories(sortie.parent_path(), ec);
  const commun::Resultat ecrit = commun::ecrireFichierAtomique(sortie, texte);
  if (!ecrit) {
    std::fprintf(stderr, "mirelvana_top15 : %s\n", ecrit.erreur().c_str());
    return 1;
  }
  return 0;
}
