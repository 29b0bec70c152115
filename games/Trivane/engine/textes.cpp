// Status texts of the turn flow.
#include "engine/textes.h"

#include "core/format.h"
#include "core/texte.h"

namespace trivane {

std::string NomMajuscules(int equipe) { return commun::majusculesUtf8(NomEquipe(equipe)); }

std::string TexteEtat(const TPartie& partie) {
  if (!partie.PlateauExiste()) return {};
  if (partie.Terminee()) return "Fin de jeu.";
  const TPlateau& p = partie.Plateau();
  std::string t = "C'est au tour des " + NomMajuscules(p.EquipeCourante) + " de jouer. ";
  switch (p.Etat) {
    case ChoisirPion: return t + "Cliquez sur le pion à déplacer.";
    case ChoisirDestination: return t + "Cliquez sur la case destination ou sur le pion pour annuler le déplacement.";
    default: return t + "Fin de jeu.";
  }
}

std::string TexteTour(const TPartie& partie) {
  return commun::formater("Tour %d", {partie.Plateau().NumeroCoup / partie.NbJoueurs + 1});
}

std::string TexteReflexionAutomate(const TPartie& partie) {
  return "C'est au tour des " + NomMajuscules(partie.Plateau().EquipeCourante) + "...";
}

std::string TexteJeuAutomate(const TPartie& partie) {
  return "Les " + NomMajuscules(partie.Plateau().EquipeCourante) + " jouent...";
}

std::string TextePasse(int equipe) {
  return "Les " + NomMajuscules(equipe) + " ne peuvent déplacer aucun pion et passent leur tour.";
}

}  // namespace trivane
