// What a throw asks of the player or shows him on its way; the windows implement it, tests script it.
#pragma once

#include <bitset>
#include <string>

#include "engine/bilans.h"
#include "engine/evenements.h"
#include "engine/plateau.h"

namespace vmrel {

// A landing on a Chute, Cagnotte or Fortune square, as the square-result dialog shows it.
struct ResultatCase {
  int colonne = 0;
  int ligne = 0;
  const TypeCase* type = nullptr;
  MontantAtterrissage montant;
};

// The events and targets of a bet choice.
struct ChoixParis {
  std::bitset<NB_EVENEMENTS> evenements;
  std::bitset<NB_JOUEURS> cibles;
};

class Dialogues {
 public:
  virtual ~Dialogues() = default;

  // An information box titled "Vimarel" (whose turn it is, a player put out of the game).
  virtual void informer(const std::string& message) = 0;
  // The purchase question of a Lancer square: true for Yes.
  virtual bool demanderAchat(const std::string& question) = 0;
  // The direction dialog: the move code 0..7 the player gives his dice before throwing.
  virtual int choisirDirection(int joueur) = 0;
  // The dice dialog: shows the dice the throw gave (already on the board).
  virtual void montrerDes(int d1, int d2) = 0;
  // The placement dialog of a Choix de direction square: the move code 0..7 knowing the dice.
  virtual int choisirPlacement(int joueur, int d1, int d2) = 0;
  // The square reached (the status bar's description).
  virtual void caseAtteinte(int colonne, int ligne) = 0;
  // The square-result dialog of a Chute, Cagnotte or Fortune landing.
  virtual void montrerResultatCase(const ResultatCase& resultat) = 0;
  // One of the three settlement reports, shown only when its option is set; the thrower's debit
  // or credit takes effect once this returns.
  virtual void montrerBilan(Bilan& bilan) = 0;
  // The bet choice: `propose` holds the player's running bets; true with `choix` filled to bet,
  // false to bet nothing.
  virtual bool choisirParis(const ChoixParis& propose, ChoixParis& choix) = 0;
  // The turn balance, then the player balance, of the current player; each when its option is set.
  virtual void montrerBilanTour(int joueur) = 0;
  virtual void montrerBilanJoueur(int joueur) = 0;
};

}  // namespace vmrel
