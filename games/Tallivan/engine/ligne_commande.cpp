// Reading the problem of the command line.
#include "engine/ligne_commande.h"

#include <charconv>

#include "engine/plaques.h"

namespace tallivan {

// Checks the seven command-line arguments, six tiles then a target, and turns them into a problem
// or an error message. Each argument is first read as an integer and then checked against the
// range its position demands.
const char* const TITRE_ERREUR_LIGNE_COMMANDE = "Erreur dans les paramètres de la ligne de commande";
const char* const SYNTAXE_LIGNE_COMMANDE =
    "\nSyntaxe : TALLIVAN Plaque1 Plaque2 Plaque3 Plaque4 Plaque5 Plaque6 Resultat";

bool lireEntier(const std::string& texte, int64_t& valeur) {
  const char* debut = texte.data();
  const char* fin = debut + texte.size();
  // std::from_chars takes no leading plus sign, so it is skipped here.
  if (debut != fin && *debut == '+') ++debut;
  if (debut == fin) return false;
  const auto r = std::from_chars(debut, fin, valeur);
  // Stopping before the end means trailing characters: "12a" fails although 12 was read.
  return r.ec == std::errc() && r.ptr == fin;
}

commun::Resultat lireProblemeLigneCommande(const std::vector<std::string>& arguments,
                                           ProblemeLigneCommande& probleme) {
  probleme = {};
  std::string message;
  if (arguments.size() != 7) message = "Nombre incorrect d'arguments.";
  for (size_t i = 0; i < arguments.size(); ++i) {
    int64_t v = 0;
    if (!lireEntier(arguments[i], v)) {
      message = "Argument \"" + arguments[i] + "\" incorrect.";
      continue;
    }
    // After a first fault nothing more is stored or range-checked, but an unreadable argument
    // still replaces the message. A line starting 11 5 x reports x, not the bad tile 11.
    if (!message.empty()) continue;
    if (i < 6) {
      if (!plaqueValide(v)) {
        message = "Plaque incorrecte (de 1 à 10, 25, 50, 75 ou 100).";
      } else {
        probleme.plaques[i] = v;
        probleme.plaqueLue[i] = true;
      }
    } else if (v < 101 || v > 999) {
      message = "Résultat à trouver incorrect (de 101 à 999).";
    } else {
      probleme.cible = v;
    }
  }
  return message.empty() ? commun::Resultat() : commun::Resultat::Echec(message);
}

}  // namespace tallivan
