// The problem given on the command line (arguments separated by NUL bytes in the input): a bad line is
// refused with a message; an accepted one, written back in decimal, reads back to the same problem.
#include <string>
#include <vector>

#include "engine/ligne_commande.h"
#include "fuzz/fuzz_outils.h"

using commun::fuzz::verifier;
using namespace tallivan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  commun::fuzz::Entree entree(data, size);
  std::vector<std::string> arguments;
  while (!entree.vide() && arguments.size() < 12) arguments.push_back(entree.texte());

  for (const auto& a : arguments) {
    int64_t v = 0;
    if (lireEntier(a, v)) {
      int64_t relu = 0;
      verifier(lireEntier(std::to_string(v), relu) && relu == v, "un entier lu se réécrit et se relit");
    }
  }

  ProblemeLigneCommande probleme;
  const commun::Resultat lu = lireProblemeLigneCommande(arguments, probleme);
  if (!lu) {
    verifier(!lu.erreur().empty(), "un refus donne son message");
    return 0;
  }
  std::vector<std::string> canonique;
  for (int64_t p : probleme.plaques) canonique.push_back(std::to_string(p));
  canonique.push_back(std::to_string(probleme.cible));
  ProblemeLigneCommande relu;
  verifier(lireProblemeLigneCommande(canonique, relu).ok(), "le problème réécrit se relit");
  verifier(relu.plaques == probleme.plaques && relu.cible == probleme.cible, "le problème relu est le même");
  return 0;
}
