// One game of thirteen turns: the five dice, the steps of a turn, the choice and the records it beats.
#pragma once

#include <array>
#include <string>

#include "core/aleatoire.h"
#include "engine/combinaisons.h"
#include "engine/feuille.h"
#include "engine/records.h"

namespace quorb {

// A die as its button shows it: `actif` when the player may hold or release it; it rolls while
// neither active nor held. Face 0 means no face shown (before the first game, after the last turn).
struct De {
  int valeur = 0;
  bool garde = false;
  bool actif = false;
};

enum class EtatPartie { Inactive, EnCours, Finie };

// What a choice changed, for the window to show.
struct ResultatChoix {
  bool accepte = false;
  std::array<bool, NB_COMBINAISONS> recordCombinaison{};
  bool recordPartie = false;
  // A records file that could not be written, when the player has not been told yet.
  commun::Resultat ecritureRecords;
};

// Steps of a turn: 0 first throw rolling, 1 stopped, 2 second throw rolling, 3 stopped, 4 third
// throw rolling; then the choice. Every operation ignores requests that do not fit the moment.
class Partie {
 public:
  Partie(commun::Aleatoire& alea, Records& records) : alea_(alea), records_(records) {}

  // New game at any moment: generator seeded from the clock, empty sheet, first throw rolling.
  void Nouvelle();

  // One roll tick: every die neither active nor held takes a new face. False when nothing rolls.
  bool Rouler();

  // The Suite command (F8): next step, or the choice after the third throw. False when ignored.
  bool Suite();

  // Holds or releases an active die (0..4); holding the fifth goes straight to the choice.
  bool BasculerDe(int indice);

  // Writes the dice into category `code`: kept when offered, scratched at 0 otherwise; updates
  // the records; then the next turn or the end of the game.
  ResultatChoix Choisir(int code);

  EtatPartie etat() const { return etat_; }
  const std::array<De, NB_DES>& des() const { return des_; }
  Des faces() const;
  int etape() const { return etape_; }
  bool choix_permis() const { return choix_permis_; }
  bool suitePermise() const { return suite_permise_; }
  bool desRoulent() const { return etat_ == EtatPartie::EnCours; }
  int nb_choix() const { return nb_choix_; }
  const Feuille& feuille() const { return feuille_; }
  // Records beaten during this game, cleared by a new game.
  bool recordCombinaisonBattu(int code) const { return recordCombinaison_[code]; }
  bool recordPartieBattu() const { return recordPartie_; }

  // One line for tests and bug reports: step, then the dice with "*" when held, "+" when active.
  // E.g. "etape 1 : 2+ 2* 3+ 5+ 6+".
  std::string texte() const;

 private:
  void NouveauTour();
  void AllerAuChoix();
  void CalculerTotaux(ResultatChoix& r);
  void Finir();

  commun::Aleatoire& alea_;
  Records& records_;
  Feuille feuille_;
  std::array<De, NB_DES> des_{};
  EtatPartie etat_ = EtatPartie::Inactive;
  int etape_ = 0;
  bool choix_permis_ = false;
  bool suite_permise_ = false;
  int nb_choix_ = 0;
  std::array<bool, NB_COMBINAISONS> recordCombinaison_{};
  bool recordPartie_ = false;
};

}  // namespace quorb
