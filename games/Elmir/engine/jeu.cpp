// Board operations of a game and the field-by-field reading and writing of its saved form.
#include "engine/jeu.h"

#include <algorithm>

namespace elmir {

void position::lire(commun::LecteurBinaire& l) {
  col = l.i32();
  ligne = l.i32();
}

void position::ecrire(commun::EcrivainBinaire& e) const {
  e.i32(col);
  e.i32(ligne);
}

bool tour::valide() const {
  return std::all_of(placements.begin(), placements.end(), [](const position& p) { return p.valide(); }) &&
         depart.valide() && arrivee.valide() && tir.valide();
}

void tour::lire(commun::LecteurBinaire& l) {
  for (position& p : placements) p.lire(l);
  depart.lire(l);
  arrivee.lire(l);
  tir.lire(l);
}

void tour::ecrire(commun::EcrivainBinaire& e) const {
  for (const position& p : placements) p.ecrire(e);
  depart.ecrire(e);
  arrivee.ecrire(e);
  tir.ecrire(e);
}

bool joueur::valide() const {
  return nbDemiTours >= 0 && nbButs >= 0 && occupation >= 0 && nbPionsPlaces >= 0 &&
         nbPionsPlaces <= NB_PLACEMENTS;
}

void joueur::lire(commun::LecteurBinaire& l) {
  nbDemiTours = l.i32();
  nbButs = l.i32();
  nbPionsPlaces = l.i32();
  occupation = l.i32();
}

void joueur::ecrire(commun::EcrivainBinaire& e) const {
  e.i32(nbDemiTours);
  e.i32(nbButs);
  e.i32(nbPionsPlaces);
  e.i32(occupation);
}

void jeu::ReinitialiserPlateau() {
  action = ACTION_PLACEMENT;
  colPionDeplace = lignePionDeplace = -1;
  but = 0;
  msRestantes = 0;
  colPalet = 4;
  lignePalet = 5;
  cases.fill(CASE_VIDE);
  poser(colPalet, lignePalet, CASE_PALET);
}

void jeu::EffacerTours() {
  for (tour& t : tours) t.EffacerTour();
}

void jeu::DeplacerPionJoueur(int col, int ligne) {
  poser(colPionDeplace, lignePionDeplace, CASE_VIDE);
  colPionDeplace = col;
  lignePionDeplace = ligne;
  poser(col, ligne, static_cast<int8_t>(equipe + 1));
  tourCourant(equipe).arrivee = {col, ligne};
}

void jeu::TirerPalet(int colTireur, int ligneTireur, int colCible, int ligneCible) {
  // Emptied first: the puck may land where the shooter stood.
  poser(colTireur, ligneTireur, CASE_VIDE);
  poser(colPalet, lignePalet, static_cast<int8_t>(equipe + 1));
  if (but == 0) {
    colPalet = colCible;
    lignePalet = ligneCible;
    poser(colCible, ligneCible, CASE_PALET);
  }
  tourCourant(equipe).tir = {colTireur, ligneTireur};
}

std::string_view jeu::defaut() const {
  if (nbPions < 5 || nbPions > 7) return "nombre de pions";
  if (nbTours != 20 && nbTours != 40 && nbTours != 60) return "nombre de tours";
  if (msParTour != 30000 && msParTour != 60000 && msParTour != 90000) return "temps par tour";
  if (numTour < 1 || numTour > NB_TOURS_MAX) return "numéro du tour";
  if (but < 0 || but > 2) return "but";
  if (finDeJeu != 0 && finDeJeu != 1) return "fin de jeu";
  // A goal is settled at once: it ends the game or clears the board for a new placement.
  if (finDeJeu == 0 && but != 0) return "but";
  if (equipe != BLEUS && equipe != ROUGES) return "équipe";
  // Up to the longest turn: the time per turn may be shortened while a turn is running.
  if (msRestantes > static_cast<uint32_t>(MS_PAR_TOUR_MAX)) return "temps restant";
  if (action < ACTION_PLACEMENT || action > ACTION_TIR) return "action";
  if (!surPlateau(colPalet, lignePalet)) return "palet";
  for (int8_t c : cases)
    if (c < CASE_VIDE || c > CASE_ROUGES) return "case";
  const auto palets = std::count(cases.begin(), cases.end(), CASE_PALET);
  // A goal that ends the game leaves the scorer on the puck's cell: no puck is drawn any more.
  const bool sansPalet = finDeJeu != 0 && but != 0 && palets == 0;
  if (!sansPalet && (palets != 1 || caseA(colPalet, lignePalet) != CASE_PALET)) return "palet";
  const position deplace{colPionDeplace, lignePionDeplace};
  if (!deplace.valide()) return "pion déplacé";
  // A destination is measured from the chosen pion, which must stand on the board. A game that
  // ended while a destination was awaited has let go of its pion.
  if (finDeJeu == 0 && action == ACTION_DESTINATION &&
      (deplace.aucune() || caseA(deplace.col, deplace.ligne) != equipe + 1))
    return "pion déplacé";
  for (const tour& t : tours)
    if (!t.valide()) return "tour";
  return {};
}

void jeu::lire(commun::LecteurBinaire& l) {
  nbPions = l.i32();
  nbTours = l.i32();
  numTour = l.i32();
  but = l.i32();
  colPionDeplace = l.i32();
  lignePionDeplace = l.i32();
  colPalet = l.i32();
  lignePalet = l.i32();
  finDeJeu = l.i32();
  equipe = l.i8();
  msRestantes = l.u32();
  msParTour = l.i32();
  action = l.i8();
  for (int8_t& c : cases) c = l.i8();
  for (tour& t : tours) t.lire(l);
}

void jeu::ecrire(commun::EcrivainBinaire& e) const {
  e.i32(nbPions);
  e.i32(nbTours);
  e.i32(numTour);
  e.i32(but);
  e.i32(colPionDeplace);
  e.i32(lignePionDeplace);
  e.i32(colPalet);
  e.i32(lignePalet);
  e.i32(finDeJeu);
  e.i8(equipe);
  e.u32(msRestantes);
  e.i32(msParTour);
  e.i8(action);
  for (int8_t c : cases) e.i8(c);
  for (const tour& t : tours) t.ecrire(e);
}

}  // namespace elmir
