// Status texts of the turn flow.
#include "engine/textes.h"

#include "core/format.h"
#include "core/texte.h"

namespace trivane {

std::string nomMajuscules(int equipe) { return commun::majusculesUtf8(nomEquipe(equipe)); }

std::string texteEtat(const TPartie& partie) {
  if (!partie.plateauExiste()) return {};
  if (partie.terminee()) return "Fin de jeu.";
  const TPlateau& p = partie.plateau();
  std::string t = "C'est au tour des " + nomMajuscules(p.EquipeCourante) + " de jouer. ";
  switch (p.Etat) {
    case ChoisirPion:
      return t + "Cliquez sur le pion à déplacer.";
    case ChoisirDestination:
      return t + "Cliquez sur la case destination ou sur le pion pour annuler le déplacement.";
    default:
      return t + "Fin de jeu.";
  }
}

std::string texteTour(const TPartie& partie) {
  return commun::formater("Tour %d", {partie.plateau().NumeroCoup / partie.NbJoueurs + 1});
}

std::string texteReflexionAutomate(const TPartie& partie) {
  return "C'est au tour des " + nomMajuscules(partie.plateau().EquipeCourante) + "...";
}

std::string texteJeuAutomate(const TPartie& partie) {
  return "Les " + nomMajuscules(partie.plateau().EquipeCourante) + " jouent...";
}

std::string textePasse(int equipe) {
  return "Les " + nomMajuscules(equipe) + " ne peuvent déplacer aucun pion et passent leur tour.";
}

}  // namespace trivane
