// Heuristics files (".has"): any text reads into values within their ranges; the values written into
// the same text read back the same, without an unreadable value, and writing them again changes
// nothing.
#include <string>

#include "engine/heuristiques_fichier.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace trivane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  THeuristiques lues;
  const int illisibles = lireHeuristiques(octets, lues);
  verifier(illisibles >= -1, "le compte des valeurs illisibles est sensé");
  for (size_t k = 1; k < lues.degres.size(); ++k)
    verifier(lues.degres[k] >= 0 && lues.degres[k] <= 3, "degré borné");
  for (size_t i = 1; i < lues.choix.size(); ++i) verifier(lues.choix[i] >= 0, "mode de choix borné");

  const std::string ecrit = ecrireHeuristiques(lues, octets);
  THeuristiques relues;
  verifier(lireHeuristiques(ecrit, relues) == 0, "le fichier réécrit se relit sans valeur illisible");
  verifier(relues == lues, "les heuristiques réécrites se relisent");
  verifier(ecrireHeuristiques(relues, ecrit) == ecrit, "le fichier réécrit est stable");

  // What the dialog does with a file: settings applied to a team and read back from it.
  TJoueur joueur;
  appliquerHeuristiques(lues, joueur);
  THeuristiques equipe = heuristiquesDe(joueur);
  TJoueur autre;
  appliquerHeuristiques(equipe, autre);
  verifier(heuristiquesDe(autre) == equipe, "une équipe garde les heuristiques qu'on lui donne");
  return 0;
}
