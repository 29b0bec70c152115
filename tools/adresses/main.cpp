// adresses_fenetres: fails when a game's window text, label or link holds a web or mail address other
// than the real ones listed as allowed.
#include <cstdio>
#include <string>

#include "adresses.h"
#include "core/ecriture_atomique.h"

// Returns 0 when the addresses found and the allowed list agree, 1 when they differ, and 2 when
// the comparison could not be made: wrong arguments, an unreadable or malformed list, or a failed
// walk of the tree.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage : adresses_fenetres <racine de la suite> <adresses autorisées>\n");
    return 2;
  }
  const auto texte = commun::lireFichier(argv[2]);
  if (!texte) {
    std::fprintf(stderr, "%s : %s\n", argv[2], texte.erreur().c_str());
    return 2;
  }
  const auto autorisees = adresses::lireAutorisations(*texte);
  if (!autorisees) {
    std::fprintf(stderr, "%s : %s\n", argv[2], autorisees.erreur().c_str());
    return 2;
  }
  const auto trouvees = adresses::parcourirArbre(argv[1]);
  if (!trouvees) {
    std::fprintf(stderr, "%s\n", trouvees.erreur().c_str());
    return 2;
  }
  const adresses::Bilan bilan = adresses::comparer(*trouvees, *autorisees);
  for (const auto& t : bilan.interdites)
    std::printf("%s:%d: adresse non autorisée : %s\n", t.fichier.c_str(), t.ligne, t.adresse.c_str());
  for (const auto& a : bilan.introuvables)
    std::printf("%s: adresse autorisée mais absente (liste à mettre à jour) : %s\n", a.fichier.c_str(),
                a.adresse.c_str());
  // A stale entry fails the run as a forbidden address does, which keeps the list from outliving
  // the texts it describes.
  if (!bilan.interdites.empty() || !bilan.introuvables.empty()) return 1;
  // Counts occurrences: an address present twice counts twice.
  std::printf("%zu adresses, toutes autorisées.\n", trouvees->size());
  return 0;
}
