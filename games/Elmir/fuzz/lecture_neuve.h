// What the Elmir readers promise wherever they read: an input read into a game already played (several
// turns, finished on a goal, loaded from a file) gives exactly what it gives in a fresh game. Shared by
// both fuzz targets and the engine tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/resultat.h"
#include "engine/partie.h"

namespace elmir::fuzz {

struct PartieJouee {
  std::string nom;
  Partie partie;
};

namespace detail {

inline void poserEntier(std::string& octets, size_t pos, int32_t valeur) {
  for (size_t i = 0; i < 4; ++i)
    octets[pos + i] = static_cast<char>((static_cast<uint32_t>(valeur) >> (8 * i)) & 0xFF);
}

// Every pion of both teams placed, each team on its rows nearest the middle line.
inline void placerTout(Partie& p) {
  std::array<int, 2> suivant{0, 0};
  while (p.etat().action == ACTION_PLACEMENT && p.etat().finDeJeu == 0) {
    const int e = p.etat().equipe;
    const int k = suivant[static_cast<size_t>(e)]++;
    (void)p.jouer(k % NB_COLONNES, e == BLEUS ? 4 - k / NB_COLONNES : 6 + k / NB_COLONNES);
  }
}

}  // namespace detail

// Games in the states a reader may find them in; each differs from a fresh game in what no input holds.
inline std::vector<PartieJouee> partiesJouees() {
  std::vector<PartieJouee> r;

  // Other settings, several team turns, the clock partly spent, counters and records filled.
  Partie tours;
  tours.definirParametres(Parametres{ChoixPions::Cinq, ChoixTours::DeuxFoisDix, ChoixTemps::TrenteSecondes});
  detail::placerTout(tours);
  (void)tours.jouer(0, 4);  // the Bleus choose, move forward and shoot
  (void)tours.jouer(0, 5);
  (void)tours.jouer(3, 4);
  for (int i = 0; i < 3; ++i) (void)tours.passerTour();
  (void)tours.tic();
  r.push_back({"plusieurs tours", tours});

  // The last turn ended by a Bleus goal: the game is over with its goal still set.
  Partie but;
  std::string lignes =
      "B2 ........./........./........./........./........./....b..../........./........./....o..../"
      "........./.........";
  (void)but.chargerTexte(lignes);
  std::string octets = but.octets();
  detail::poserEntier(octets, 8, 40);  // numTour
  (void)but.charger(octets);
  (void)but.passerAction();
  (void)but.jouer(4, 5);
  r.push_back({"finie sur un but", but});

  // A game loaded from a saved file: longest settings, the Rouges to shoot with a pion just moved.
  Partie source;
  source.definirParametres(
      Parametres{ChoixPions::Sept, ChoixTours::DeuxFoisTrente, ChoixTemps::UneMinuteTrente});
  detail::placerTout(source);
  (void)source.passerTour();
  (void)source.jouer(4, 6);
  (void)source.jouer(3, 5);
  for (int i = 0; i < 5; ++i) (void)source.tic();
  Partie chargee;
  (void)chargee.charger(source.octets());
  r.push_back({"chargée d'un fichier", chargee});
  return r;
}

namespace detail {

inline bool memeIssue(const Issue& a, const Issue& b) {
  return a.refus == b.refus && a.but == b.but && a.tempsEcoule == b.tempsEcoule &&
         a.equipeEcoulee == b.equipeEcoulee && a.finDeJeu == b.finDeJeu && a.ignore == b.ignore;
}

inline std::string ecartEtat(const Partie& a, const Partie& b) {
  if (a.texte() != b.texte()) return "texte";
  if (a.octets() != b.octets()) return "octets enregistrés";
  if (a.chronoActif() != b.chronoActif()) return "chrono";
  return {};
}

}  // namespace detail

// Empty when `lire` (a reader called on a game) gives in every played game what it gives in a fresh one:
// accepted by all with the same text, saved bytes and following turn, or refused by all with the
// game left as it was. Else what differs, and where.
template <class Lire>
std::string ecartAvecPartieNeuve(Lire lire) {
  static const std::vector<PartieJouee> jouees = partiesJouees();
  Partie neuve;
  const commun::Resultat attendu = lire(neuve);
  if (!attendu && attendu.erreur().empty()) return "un refus sans raison";
  for (const PartieJouee& j : jouees) {
    Partie p = j.partie;
    const commun::Resultat lu = lire(p);
    if (static_cast<bool>(lu) != static_cast<bool>(attendu))
      return j.nom + " : lue dans l'une, refusée dans l'autre";
    if (!lu) {
      if (lu.erreur() != attendu.erreur()) return j.nom + " : raison du refus";
      if (const std::string e = detail::ecartEtat(p, j.partie); !e.empty())
        return j.nom + " : un refus a changé la partie (" + e + ")";
      continue;
    }
    if (const std::string e = detail::ecartEtat(p, neuve); !e.empty()) return j.nom + " : " + e;
    // The turn that follows, step by step: the clock, the move skipped, the team turn ended.
    Partie suite = neuve;
    if (!detail::memeIssue(p.tic(), suite.tic()) ||
        !detail::memeIssue(p.passerAction(), suite.passerAction()) ||
        !detail::memeIssue(p.passerTour(), suite.passerTour()))
      return j.nom + " : le tour suivant se règle autrement";
    if (const std::string e = detail::ecartEtat(p, suite); !e.empty())
      return j.nom + " : après un tour, " + e;
  }
  return {};
}

}  // namespace elmir::fuzz
