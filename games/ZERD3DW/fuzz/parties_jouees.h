// Games in several states (fresh, a round under way, a match half played and replaying, a match won,
// a position loaded) and the check that a position text read into any of them gives one same game.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/aleatoire.h"
#include "engine/partie.h"
#include "fuzz/lecture_toute_partie.h"

namespace zerd3dw::essai {

// Every game here draws from this one generator; it is reseeded before each compared tick, so that
// the tick depends on nothing but the game.
inline commun::AleatoireDefaut& aleaCommun() {
  static commun::AleatoireDefaut alea(5);
  return alea;
}

// The computer steers at every tick (passivity 1), so that its order of actions shows in the tick.
inline Parametres parametresCommuns() {
  Parametres p;
  p.colonnes = 12;
  p.lignes = 10;
  p.nbCubes = 4;
  p.niveau = 255;
  p.passivite = 1;
  return p;
}

// Round over: the replay runs to its end; between rounds the next one starts.
inline void mancheFinie(Partie& partie) {
  partie.lancerResume();
  while (!partie.pasResume().fini) {
  }
  partie.mancheSuivante();
}

// Whatever a game shows or plays from: its text and every state the text does not hold.
inline std::string etatComplet(const Partie& partie) {
  std::string e = partie.texte() + " etat " + std::to_string(static_cast<int>(partie.etat()));
  for (int p = 0; p < 2; ++p) {
    e += " points " + std::to_string(partie.points(p)) + " jeux";
    for (int s = 0; s < NB_SETS; ++s) e += " " + std::to_string(partie.jeux(p, s));
    e += " vue " + std::to_string(partie.coureur(p).capVue);
    for (int k = 0; k < partie.numeroPas(); ++k) e += static_cast<char>('0' + partie.historique(p, k));
  }
  e += " set " + std::to_string(partie.setCourant()) + " ordre";
  for (int a : partie.ordreActions()) e += " " + std::to_string(a);
  e += " pas " + std::to_string(partie.numeroPas()) + " resume " + std::to_string(partie.pasResumeCourant()) +
       " cubes " + std::to_string(partie.cubesPoses());
  const Parametres& p = partie.parametres();
  for (int v : {p.colonnes, p.lignes, p.nbCubes, p.vitesse, p.vitesseResume, p.coteOrdinateur, p.niveau,
                p.passivite, p.deuxiemeHumain ? 1 : 0})
    e += " " + std::to_string(v);
  return e;
}

// The game after one more tick of its round, drawn from a reseeded generator.
inline std::string apresUnPas(Partie partie) {
  aleaCommun().definirGraine(31);
  partie.avancer();
  return etatComplet(partie);
}

// Built once: the fresh game first, then the played ones.
inline const std::vector<std::pair<const char*, Partie>>& partiesJouees() {
  static const std::vector<std::pair<const char*, Partie>> parties = [] {
    std::vector<std::pair<const char*, Partie>> v;
    commun::AleatoireDefaut& alea = aleaCommun();
    alea.definirGraine(17);
    Partie partie(alea);
    partie.definirParametres(parametresCommuns());
    v.emplace_back("neuve", partie);

    partie.nouvellePartie();
    for (int i = 0; i < 4 && partie.etat() == Etat::MancheEnCours; ++i) partie.avancer();
    v.emplace_back("manche en cours", partie);

    // Some rounds scored, then the replay of the last one stopped half-way.
    for (int manche = 0; manche < 6; ++manche) {
      while (partie.etat() == Etat::MancheEnCours) partie.avancer();
      if (manche < 5) mancheFinie(partie);
    }
    partie.lancerResume();
    for (int i = 0; i < 2 && partie.etat() == Etat::Resume; ++i) partie.pasResume();
    v.emplace_back("match entame, resume en cours", partie);

    for (int manche = 0; manche < 2000 && partie.etat() != Etat::MatchFini; ++manche) {
      while (partie.etat() == Etat::MancheEnCours) partie.avancer();
      mancheFinie(partie);
    }
    v.emplace_back("match gagne", partie);

    // A position of another size read into a game that had scored.
    Partie chargee = v[2].second;
    Parametres grand = parametresCommuns();
    grand.colonnes = 20;
    grand.lignes = 14;
    Partie autre(alea);
    autre.definirParametres(grand);
    autre.nouvellePartie();
    autre.avancer();
    if (chargee.chargerTexte(autre.texte())) chargee.avancer();
    v.emplace_back("position chargee", chargee);
    return v;
  }();
  return parties;
}

// Reads `texte` into a copy of each game: the promise it breaks, "" when it keeps them all.
inline std::string promesseRompue(std::string_view texte) {
  return commun::fuzz::lectureRompue(
      partiesJouees(), [&](auto& partie) { return partie.chargerTexte(texte); }, etatComplet,
      [](const Partie& partie) { return apresUnPas(partie); });
}

}  // namespace zerd3dw::essai
