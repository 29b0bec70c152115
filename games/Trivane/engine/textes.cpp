// Status texts of the turn flow.
#include "engine/textes.h"

#include "core/format.h"
#include "core/texte.h"

namespace trivane {

std::string nomMajuscules(int equipe) { return commun::majusculesUtf8(nomEquipe(equipe)); }

namespace {

// At the end the team to play is named only when it could still move: not when its pawns have all
// left the board, nor when the game stopped because no team could move. A race ends only on a
// counter that is a multiple of the team count with some team done; any other end is a blockage.
bool equipeFinaleNommable(const TPartie& partie) {
  const TPlateau& p = partie.plateau();
  if (p.EquipeCourante < 1 || p.EquipeCourante > partie.NbJoueurs) return false;
  if (partie.joueur(p.EquipeCourante).aFini()) return false;
  bool uneEquipeFinie = false;
  for (int t = 1; t <= partie.NbJoueurs; ++t) uneEquipeFinie = uneEquipeFinie || partie.joueur(t).aFini();
  return uneEquipeFinie && p.NumeroCoup % partie.NbJoueurs == 0;
}

}  // namespace

std::string texteEtat(const TPartie& partie) {
  if (!partie.plateauExiste()) return {};
  const TPlateau& p = partie.plateau();
  if (partie.terminee())
    return equipeFinaleNommable(partie)
               ? "C'est au tour des " + nomMajuscules(p.EquipeCourante) + " de jouer. Fin de jeu."
               : "Fin de jeu.";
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
