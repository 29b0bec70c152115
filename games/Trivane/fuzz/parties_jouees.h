// Games in several states (fresh, three teams mid-race with a computer's move chosen, a race run to
// its end, a position loaded and played on) and the check that a position text read into any of them
// gives one same game.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fixtures/course.h"
#include "fuzz/lecture_toute_partie.h"

namespace trivane::essai {

// Every game here draws from this one generator; it is reseeded before each compared turn, so that
// the turn depends on nothing but the game.
inline commun::AleatoireDefaut& aleaCommun() {
  static commun::AleatoireDefaut alea(5);
  return alea;
}

// Whatever a game shows or plays from: its text and every state the text does not hold.
inline std::string etatComplet(const TPartie& partie) {
  const auto n = [](long v) { return std::to_string(v) + ","; };
  std::string e = partie.textePosition() + " existe " + n(partie.plateauExiste()) + " finie " +
                  n(partie.terminee()) + " humain " + n(partie.estTourHumain()) + " automate " +
                  n(partie.estTourAutomate());
  const TPlateau& p = partie.plateau();
  e += " plateau " + n(p.DirectionCoup) + n(p.EquipeCourante) + n(p.PionSelectionne) + n(p.Etat) +
       n(p.NumeroCoup) + n(p.Modifie);
  for (int l = 1; l <= NB_LIGNES; ++l)
    for (int c = 1; c <= NB_LIGNES; ++c) {
      const TCase& k = partie.caseEn(l, c);
      e += n(k.Equipe) + n(k.NumeroPion) + n(k.Marque);
      for (int s : k.Segments) e += n(s);
    }
  for (int t = 1; t <= NB_EQUIPES_MAX; ++t) {
    const TJoueur& j = partie.joueur(t);
    e += " equipe " + n(j.EstAutomate) + n(j.NbArrives) + n(j.ChoixPion) + n(j.ChoixDirection) +
         n(j.ChoixNbCases);
    for (int v : j.Prises) e += n(v);
    for (int v : j.ListeCaptures) e += n(v);
    for (int v : j.Degres) e += n(v);
    for (int i = 1; i <= NB_PIONS; ++i) {
      const TPion& pion = j.pion(i);
      e += " pion " + n(pion.Ligne) + n(pion.Colonne) + n(pion.Etat) + n(pion.CapturePar);
      for (int v : pion.Coefficients) e += n(v);
    }
  }
  return e;
}

// The game after one more turn of the team to play, given to the computer: the choice, the
// announcement and the move, drawn from a reseeded generator.
inline std::string apresUnTour(TPartie partie) {
  if (partie.plateauExiste() && !partie.terminee())
    partie.joueur(partie.plateau().EquipeCourante).EstAutomate = true;
  aleaCommun().definirGraine(31);
  for (int pas = 0; pas < 3; ++pas)
    if (const ResultatPas r = partie.PasAutomate();
        r.genre == ResultatPas::Rien || r.genre == ResultatPas::Coup)
      break;
  return etatComplet(partie);
}

// Computer races with the forward-running heuristics.
inline void demarrerCourse(TPartie& partie, int nbEquipes) {
  partie.DemarrerPartie(nbEquipes, {false, true, true, true});
  for (int t = 1; t <= nbEquipes; ++t) {
    fixtures::appliquerHeuristiquesDeCourse(partie.joueur(t));
    partie.joueur(t).ChoixPion = t % 3;
  }
}

// Built once: the fresh game first, then the played ones.
inline const std::vector<std::pair<const char*, TPartie>>& partiesJouees() {
  static const std::vector<std::pair<const char*, TPartie>> parties = [] {
    std::vector<std::pair<const char*, TPartie>> v;
    commun::AleatoireDefaut& alea = aleaCommun();
    alea.definirGraine(17);
    TPartie partie(alea);
    v.emplace_back("neuve", partie);

    // Stopped on a step that has just chosen a move: the move waits to be played.
    demarrerCourse(partie, 3);
    for (int pas = 0; pas < 40; ++pas) partie.PasAutomate();
    for (int pas = 0; pas < 3 && partie.PasAutomate().genre != ResultatPas::Choix; ++pas) {
    }
    v.emplace_back("trois equipes, coup choisi", partie);

    TPartie finie(alea);
    demarrerCourse(finie, 2);
    for (int pas = 0; pas < 20000 && !finie.terminee(); ++pas) finie.PasAutomate();
    v.emplace_back("course finie", finie);

    // A two-team position read into the three-team game, then played on.
    TPartie chargee = partie;
    if (chargee.chargerPosition(fixtures::POSITION_MILIEU_DEUX_EQUIPES)) {
      chargee.joueur(chargee.plateau().EquipeCourante).EstAutomate = true;
      chargee.PasAutomate();
    }
    v.emplace_back("position chargee", chargee);
    return v;
  }();
  return parties;
}

// Reads `texte` into a copy of each game: the promise it breaks, "" when it keeps them all.
inline std::string promesseRompue(std::string_view texte) {
  return commun::fuzz::lectureRompue(
      partiesJouees(), [&](auto& partie) { return partie.chargerPosition(texte); }, etatComplet,
      [](const TPartie& partie) { return apresUnTour(partie); });
}

}  // namespace trivane::essai
