// The game: the board, the three team objects and the rules of a move, captures, arrivals and turns.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/aleatoire.h"
#include "core/resultat.h"
#include "engine/coup_choisi.h"
#include "engine/joueur.h"
#include "engine/plateau.h"

namespace trivane {

// What a finished move led to.
struct ResultatCoup {
  bool joue = false;                // the move was made
  bool arrive = false;              // the moved pawn reached its arrival line
  bool partieContinue = true;       // false: the game is over
  bool bloquee = false;             // over because no remaining team could move
  std::vector<int> equipesPassees;  // teams that passed for want of a legal move, in order
};

// What a click on a cell did.
struct ResultatClic {
  enum Genre { Rien, Refus, PionChoisi, Annulation, Coup };
  Genre genre = Rien;
  std::string refus;  // the refusal text when genre is Refus
  ResultatCoup coup;  // when genre is Coup
};

// One step of a computer team's turn, for the window to show.
struct ResultatPas {
  enum Genre {
    Rien,     // no computer team is to play: nothing changed
    Choix,    // the move is chosen (board state 1), to be announced at the next step
    Annonce,  // the pawn is selected (state 2) and blinks, to be played at the next step
    Coup      // the move was played, or the team passed (coup.joue false)
  };
  Genre genre = Rien;
  TCoupChoisi choix;  // Choix and Annonce: the move chosen
  ResultatCoup coup;  // Coup
};

class TPartie {
 public:
  // The generator draws the team that starts each game; it must outlive the game.
  explicit TPartie(commun::Aleatoire& alea);
  TPartie(const TPartie&) = default;
  // Takes the other game's board, teams and turn but keeps its own generator: the window's game
  // stays on the program's generator whatever the set-up was made with.
  TPartie& operator=(const TPartie& autre);

  int NbJoueurs = 2;  // 2 or 3; takes effect at the next DemarrerPartie

  // False until the first new game: there is no board to play on yet.
  bool plateauExiste() const { return plateauExiste_; }
  // The game has ended (by the end of the race or because no team could move).
  bool terminee() const { return terminee_; }
  TPlateau& plateau() { return plateau_; }
  const TPlateau& plateau() const { return plateau_; }
  TJoueur& joueur(int equipe) { return joueurs_[static_cast<size_t>(equipe)]; }
  const TJoueur& joueur(int equipe) const { return joueurs_[static_cast<size_t>(equipe)]; }
  TCase& caseEn(int ligne, int colonne) { return plateau_.caseEn(ligne, colonne); }
  const TCase& caseEn(int ligne, int colonne) const { return plateau_.caseEn(ligne, colonne); }

  // Resets the teams 1..NbJoueurs and the board; a random team starts; state "choose a pawn".
  void DemarrerPartie();
  // A new game of `nbJoueurs` teams, those whose flag is set ([1..3]) played by the computer.
  void DemarrerPartie(int nbJoueurs, const std::array<bool, 4>& automates);

  // Who is to play: a human team (clicks are taken) or a computer team (PasAutomate plays).
  // Both false before the first game and once it is over.
  bool estTourHumain() const;
  bool estTourAutomate() const;

  bool EstCaseArrivee(int ligne, int colonne, int equipe) const;
  // Team (0..3) whose start, or arrival, line holds the cell, for the display.
  int EquipeCaseDepart(int ligne, int colonne) const;
  int EquipeCaseArrivee(int ligne, int colonne) const;

  // The pawn standing on a cell, or nullptr.
  TPion* pionSur(int ligne, int colonne);
  const TPion* pionSur(int ligne, int colonne) const;
  // The chosen pawn of the team to play, or nullptr.
  TPion* pionChoisi();

  // Whether a pawn of the team to play may go from one cell to the other; sets DirectionCoup.
  bool DeplacementValide(int deLigne, int deColonne, int versLigne, int versColonne) {
    return regleEnfreinte(deLigne, deColonne, versLigne, versColonne) == nullptr;
  }
  // The same, failing with the text of the first rule broken (what a human is shown).
  commun::Resultat verifierDeplacement(int deLigne, int deColonne, int versLigne, int versColonne);
  // Moves the chosen pawn of the team to play (DirectionCoup already set), with both capture passes.
  void DeplacerPion(int versLigne, int versColonne);
  // Segment marks of one cell, and capture of its pawn when flanked. False when no segment crosses it.
  bool CalculerSegments(int ligne, int colonne);
  // Runs CalculerSegments over the hexagon in reading order, starting again after each capture.
  void evaluerPlateau();
  // Takes the pawn on a cell off the board, captured (3, credited to `captureur`) or arrived (4).
  void SortirPion(int etat, int ligne, int colonne, int captureur);
  // Passes the move to the next team still playing; false when the game is over.
  bool ChangerDeJoueur();
  // The empty origin of the pawn being lifted, on the axis of the move: it blocks scans on that axis.
  bool EstDepartDuPion(int ligne, int colonne, int axe) const;

  // The team to play has at least one legal move.
  bool peutJouer();
  // Calls action(pion, direction, nbCases, versLigne, versColonne) for each legal move of the team to
  // play, in the order pawn 1..6, direction 1..6, length 1..3. Leaves DirectionCoup changed.
  template <typename F>
  void pourChaqueCoup(F&& action);

  // A whole move of the team to play: move, arrival, next team (teams that cannot move pass),
  // and the board state for the next team (1 human, 0 computer, 0 at the end).
  ResultatCoup jouerCoup(int versLigne, int versColonne);
  // A human click on a cell (state 1: choose a pawn; state 2: choose the target or cancel).
  // Does nothing while a computer team is to play or once the game is over.
  ResultatClic cliquerCase(int ligne, int colonne);
  // One step of the computer's turn: choose (a team without a legal move passes), then announce,
  // then play. The window calls it once when the turn begins, then once per timer tick.
  ResultatPas PasAutomate();
  // The team to play gives up its move (the computer found nothing to play).
  ResultatCoup passerTour();
  // Plays a move given as pawn, direction and length, checked against the rules first.
  ResultatCoup jouerCoupAnnonce(int pion, int direction, int nbCases);

  // One-line text of a position, for tests and bug reports: "<teams>:<team to play>:<counter>:"
  // then the 11 rows separated by "/", each cell "." or a team letter (B, R, J) and a pawn number.
  std::string textePosition() const;
  // Sets up that position (a pawn absent from the text counts as arrived, a team beyond the text's
  // count is as a fresh game has it) and runs the capture pass. On a malformed text nothing changes
  // and the failure says why.
  commun::Resultat chargerPosition(std::string_view texte);

 private:
  // The refusal text of the first rule the move breaks ("" off the hexagon), nullptr when legal;
  // sets DirectionCoup. Texts stay static so that the computer's enumeration allocates nothing.
  const char* regleEnfreinte(int deLigne, int deColonne, int versLigne, int versColonne);
  bool arriverPion(TPion& pion);
  ResultatCoup passerAuTourSuivant();
  int compterEquipesEnJeu() const;

  commun::Aleatoire& alea_;
  bool plateauExiste_ = false;
  bool terminee_ = false;
  TPlateau plateau_;
  std::array<TJoueur, 4> joueurs_;  // [1..3]
  bool coupEnAttente_ = false;      // the computer's move is chosen and not yet played
  TCoupChoisi coupAutomate_;
};

template <typename F>
void TPartie::pourChaqueCoup(F&& action) {
  TJoueur& j = joueur(plateau_.EquipeCourante);
  for (int n = 1; n <= NB_PIONS; ++n) {
    const TPion& p = j.pion(n);
    if (p.horsJeu()) continue;
    for (int d = 1; d <= 6; ++d)
      for (int k = 1; k <= 3; ++k) {
        const int l = p.Ligne + k * pasLigne(d);
        const int c = p.Colonne + k * pasColonne(d);
        if (!CaseValide(l, c) || !caseEn(l, c).estVide()) continue;
        if (!DeplacementValide(p.Ligne, p.Colonne, l, c)) continue;
        action(n, d, k, l, c);
      }
  }
}

}  // namespace trivane
