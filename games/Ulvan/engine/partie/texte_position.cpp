// The one-line text form of a position.
#include "engine/partie/texte_position.h"

#include <sstream>

#include "engine/fichiers/sauvegarde.h"

namespace ulvan {

// Writes a position as one line and reads it back. textePosition writes the four counters, a bar
// and the occupied cells; lirePosition splits the same text on spaces, fills a fresh EtatPartie
// cell by cell and lets verifierPartie judge the result. Every refusal returns the same message
// and no position.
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

commun::ResultatDe<EtatPartie> lirePosition(std::string_view texte) {
  auto echec = [] { return commun::Resultat::Echec("Position illisible."); };
  std::istringstream flux{std::string(texte)};
  EtatPartie etat;
  std::string barre;
  if (!(flux >> etat.nb_joueurs >> etat.joueur_courant >> etat.tour >> etat.grille.passes >> barre) ||
      barre != "|")
    return echec();
  // Checked first, because this number bounds the loop below that indexes the players.
  if (etat.nb_joueurs != 2 && etat.nb_joueurs != 3 && etat.nb_joueurs != 6) return echec();
  // The players are a new game's, on the vertices of their number.
  for (int i = 0; i < etat.nb_joueurs; ++i) {
    const auto& s = SOMMETS[static_cast<size_t>(numeroSommet(i, etat.nb_joueurs))];
    etat.joueur(i).fixer_sommet(s.ligne, s.colonne);
  }
  std::string cellule;
  while (flux >> cellule) {
    int r = 0, c = 0, poids = 0, proprietaire = 0;
    char lettre = 0, virgule = 0, deuxPoints = 0, barreOblique = 0;
    std::istringstream lu(cellule);
    // For 7,7:A3/2 this reads row 7, column 7, letter A, count 3, owner 2; eof() refuses anything
    // left after the owner.
    if (!(lu >> r >> virgule >> c >> deuxPoints >> lettre >> poids >> barreOblique >> proprietaire) ||
        virgule != ',' || deuxPoints != ':' || barreOblique != '/' || !lu.eof())
      return echec();
    // surPlateau comes first so that at() is not given an index outside the table; a cell listed
    // twice is refused.
    if (!Grille::surPlateau(r, c) || etat.grille.at(r, c).proprietaire != 0 || proprietaire == 0)
      return echec();
    etat.grille.at(r, c) = {0, 0, lettre, poids, proprietaire};
    // A fresh board starts with 169 free cells, so two occupied cells leave 167.
    --etat.grille.cases_libres;
  }
  // The rest is what a saved game must hold.
  if (!verifierPartie(etat)) return echec();
  return etat;
}

}  // namespace ulvan
