// A game through a series: starting and stopping it, the steps that follow the end of a level (the
// saved game after a won level, the next level or the series won, the end of the game), and taking a
// saved game up again. The window runs the turns, the score window and the records window; this
// class holds the rules in between.
#pragma once

#include <cstdint>
#include <string>

#include "core/dateheure.h"
#include "core/resultat.h"
#include "engine/parties.h"
#include "engine/records.h"
#include "engine/serie.h"

namespace corvlw {

// What follows a finished level.
enum class Suite {
  NiveauSuivant,  // the next level is open, paused, the game goes on
  FinDePartie,    // bar not reached: level 000 of the series is open again
  SerieReussie,   // no level after this one: the diploma, then level 000
  TestTermine,    // editor test: the level is read again as saved
};

// What follows, and whether every step of it went through (a failed save is shown to the player).
struct FinDeNiveau {
  Suite suite;
  commun::Resultat resultat;
};

class Partie {
 public:
  Partie(Navigation& navigation, Parties& parties, const commun::Horloge& horloge)
      : nav_(navigation), parties_(parties), horloge_(horloge) {}

  bool enCours() const { return nav_.partieEnCours; }
  const std::string& nomJoueur() const { return nomJoueur_; }
  void definirNomJoueur(std::string nom) { nomJoueur_ = std::move(nom); }
  // A level won in play is recorded under the player's name: asked once, when none is known yet.
  bool nomADemander(bool barreAtteinte) const { return barreAtteinte && nomJoueur_.empty(); }
  int32_t numero() const { return numero_; }

  // Level 000 of the current series (or the default one); forgets the player and the game number.
  OuverturePremierNiveau ouvrirPremierNiveau();
  // "Nouvelle partie": needs an opened first level whose start cell is passable.
  commun::Resultat commencer();
  // "Arrêter": the saved entries stay; level 000 is opened again.
  commun::Resultat arreter();

  // The candidates the records window offers at the end of a level.
  PlaceRecord candidatNiveau() const;
  PlaceRecord candidatPartie() const;

  // After the level's count-down. A won level needs the player's name (asked by the window before).
  FinDeNiveau terminerNiveau(bool modeEditeur, bool barreAtteinte);
  // After the diploma of a won series.
  commun::Resultat apresDiplome() { return ouvrirPremierNiveau().resultat; }

  // Takes a saved game up at the level after the one it saved, paused. On failure nothing changes.
  commun::Resultat reprendre(const std::string& joueur, const std::string& cle);

 private:
  Navigation& nav_;
  Parties& parties_;
  const commun::Horloge& horloge_;
  std::string nomJoueur_;
  int32_t numero_ = 0;
};

}  // namespace corvlw
