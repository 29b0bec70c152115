// The one-line text form of a position.
#include "engine/partie/texte_position.h"

#include <sstream>

namespace ulvan {

std::string textePosition(const EtatPartie& etat) {
  std::string texte = std::to_string(etat.nb_joueurs) + " " + std::to_string(etat.joueur_courant) + " " +
                      std::to_string(etat.tour) + " " + std::to_string(etat.grille.passes) + " |";
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) {
      const auto& cg = etat.grille.at(r, c);
      if (cg.proprietaire == 0) continue;
      texte += " " + std::to_string(r) + "," + std::to_string(c) + ":" + static_cast<char>(cg.lettre) +
               std::to_string(cg.poids) + "/" + std::to_string(cg.proprietaire);
    }
  return texte;
}

commun::ResultatDe<EtatPartie> lirePosition(std::string_view texte, const EtatPartie& base) {
  auto echec = [] { return commun::Resultat::Echec("Position illisible."); };
  std::istringstream flux{std::string(texte)};
  EtatPartie etat = base;
  std::string barre;
  if (!(flux >> etat.nb_joueurs >> etat.joueur_courant >> etat.tour >> etat.grille.passes >> barre) ||
      barre != "|")
    return echec();
  if ((etat.nb_joueurs != 2 && etat.nb_joueurs != 3 && etat.nb_joueurs != 6) || etat.joueur_courant < 0 ||
      etat.joueur_courant >= etat.nb_joueurs || etat.tour < 0 || etat.grille.passes < 0)
    return echec();
  for (int r = 0; r < TAILLE; ++r)
    for (int c = 0; c < TAILLE; ++c) etat.grille.at(r, c) = case_grille{};
  etat.grille.cases_libres = NB_CASES;
  std::string cellule;
  while (flux >> cellule) {
    int r = 0, c = 0, poids = 0, proprietaire = 0;
    char lettre = 0, virgule = 0, deuxPoints = 0, barreOblique = 0;
    std::istringstream lu(cellule);
    if (!(lu >> r >> virgule >> c >> deuxPoints >> lettre >> poids >> barreOblique >> proprietaire) ||
        virgule != ',' || deuxPoints != ':' || barreOblique != '/' || !lu.eof())
      return echec();
    if (!Grille::surPlateau(r, c) || lettre < 'A' || lettre > 'Z' || poids < 0 || proprietaire < 1 ||
        proprietaire > etat.nb_joueurs || etat.grille.at(r, c).proprietaire != 0)
      return echec();
    etat.grille.at(r, c) = {0, 0, lettre, poids, proprietaire};
    --etat.grille.cases_libres;
  }
  return etat;
}

}  // namespace ulvan
