// The game: six player records, the board, the bets table and the game state; a new game, the
// passing of the turn, the money moves on a player, and one throw from the dice to the balances.
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "core/aleatoire.h"
#include "core/resultat.h"
#include "engine/bilans.h"
#include "engine/dialogues.h"
#include "engine/joueur.h"
#include "engine/plateau.h"
#include "engine/score.h"

namespace vmrel {

inline const score PrixBaseLancer = {6972966u, 0u};
inline const score PrixUnitairePari = {139459u, 32u};
inline constexpr int TOURS_MIN = 10;
inline constexpr int TOURS_TOTAL_MAX = 300;  // turns x (players - 1) never passes it

// When the purchase question of a Lancer square is asked; without a question the square is bought
// when the player's money covers the price.
enum ModeDemandeAchat : int {
  AchatToujoursDemande = 0,
  AchatDemandeDeuxiemeMoitie = 1,
  AchatJamaisDemande = 2
};

struct OptionsAffichage {
  bool bilanCagnottes = true;
  bool bilanLancers = true;
  bool bilanParis = true;
  bool bilanTour = true;
  bool bilanJoueur = true;
  int modeDemandeAchat = AchatToujoursDemande;
};

// What the player definition dialog gives.
struct DefinitionJoueurs {
  std::array<std::string, NB_JOUEURS> noms;
  std::array<bool, NB_JOUEURS> presents{};
  std::array<bool, NB_JOUEURS> automates{};
  int nbTours = TOURS_MIN;
};

enum class EtatPartie { AucunePartie, EnCours, Finie };

class Partie {
 public:
  Partie(commun::Aleatoire& alea, Dialogues& dialogues);

  // The largest number of turns for that many players (300 below two players).
  static int toursMax(int nbJoueurs);
  // PrixBaseLancer x ((players - 1) x turns) / 100.
  static score prixLancer(int nbJoueurs, int nbTours);
  // Whether a game can be defined for that many players and turns; else the reason.
  static commun::Resultat verifierNombres(int nbJoueurs, int nbTours);

  DefinitionJoueurs definition() const;
  // A new game for the defined players (two or more, turns within bounds); a refused definition
  // leaves the game in progress as it was.
  commun::Resultat nouvellePartie(const DefinitionJoueurs& def);
  // The definition changed during a game: names, automaton flags and turns; who plays stays.
  commun::Resultat redefinirJoueurs(const DefinitionJoueurs& def);

  // One throw of one player. False, doing nothing, before the first game or once nobody is left.
  bool lancer();

  // The about box's shuffle of the play order, once in the program's life: true the first time
  // (the box then swaps two positions per tick), and the seats follow the order when it closes.
  bool commencerMelangeOrdre();
  void echangerOrdre();
  void fixerOrdre();
  bool ordreMelange() const { return ordreMelange_; }

  // The steps of a throw, reachable one by one for tests.
  bool JoueurSuivant();
  bool DebiterJoueur(int joueur, const score& montant);
  void CrediterJoueur(int joueur, const score& montant);
  void CompterParis(int lanceur);
  Bilan ReglerLancers(int lanceur);
  Bilan AlimenterCagnottes();
  Bilan PayerParis(int lanceur);
  void appliquerCase();
  score prixAchatLancer() const { return prixLancer(nbJoueurs_, nbTours_); }

  // The bet choice: its running bets as the dialog opens (their counts reset), its cost, and the
  // purchase of every chosen event on every chosen target. parier() refuses a cost of zero or one
  // not strictly below the player's money, and targets neither present nor already bet on.
  ChoixParis ouvrirChoixParis();
  static score coutParis(int nbEvenements, int nbCibles);
  bool pariPermis(const score& cout) const;
  bool parier(const ChoixParis& choix);

  EtatPartie etat() const { return etat_; }
  const PlateauJeu& plateau() const { return plateau_; }
  const FicheJoueur& joueur(int i) const { return joueurs_[i]; }
  const Pari& pari(int evenement, int parieur, int cible) const { return paris_[evenement][parieur][cible]; }
  int joueurCourant() const { return courant_; }
  int indexOrdre() const { return indexOrdre_; }
  int tour() const { return tour_; }
  int nbJoueurs() const { return nbJoueurs_; }
  int nbTours() const { return nbTours_; }
  // The turn that history entry 0 holds: the history keeps the last 100 turns.
  int premierTourHistorique() const { return decalageHistorique_; }
  bool dernierLancerRejoue() const { return rejoue_; }
  const OptionsAffichage& options() const { return options_; }
  void definirOptions(const OptionsAffichage& options) { options_ = options; }

  // Positions set up by tests and benchmarks.
  PlateauJeu& plateauModifiable() { return plateau_; }
  FicheJoueur& joueurModifiable(int i) { return joueurs_[i]; }
  Pari& pariModifiable(int evenement, int parieur, int cible) { return paris_[evenement][parieur][cible]; }
  void definirCourant(int joueur) { courant_ = joueur; }

  // One line for tests and bug reports: turn, current player, each player ("-" when out, else his
  // square and money), then the board's own line.
  std::string texte() const;

 private:
  void tirerDes();
  void deplacer(bool rejoue);
  void acheterLancer(Case& caseLancer);
  void choisirParis();
  void avancerTour();

  commun::Aleatoire& alea_;
  Dialogues& dialogues_;
  PlateauJeu plateau_;
  std::array<FicheJoueur, NB_JOUEURS> joueurs_{};
  std::array<std::array<std::array<Pari, NB_JOUEURS>, NB_JOUEURS>, NB_EVENEMENTS> paris_{};
  OptionsAffichage options_;
  EtatPartie etat_ = EtatPartie::AucunePartie;
  int courant_ = 0;
  int nbJoueurs_ = 0;
  int tour_ = 0;
  int nbTours_ = TOURS_MIN;
  int indexOrdre_ = -1;
  int decalageHistorique_ = 0;
  // The squares the current chain of Bis repetita repeats has started from: the dice and the move
  // stay the same along the chain, so coming back to one of them would repeat for ever.
  std::bitset<NB_CASES> departsBisRepetita_;
  bool ordreMelange_ = false;
  bool rejoue_ = false;
};

}  // namespace vmrel
