// A game of the hexagonal word game: its state, the words a letter makes, the moves, the flow of
// turns and rounds, and the game log.
#pragma once

#include <string>
#include <vector>

#include "core/aleatoire.h"
#include "core/dateheure.h"
#include "core/progression.h"
#include "core/resultat.h"
#include "engine/automate/automate.h"
#include "engine/dico/dictionnaire.h"
#include "engine/partie/etat_partie.h"
#include "engine/partie/observateur.h"
#include "engine/records/records.h"

namespace ulvan {

inline constexpr char LIGNE_TIRETS[] = "------------------------";

// Settings of a player as the players dialog leaves them.
struct ReglageJoueur {
  std::string nom;
  bool automate = false;
  bool deplacements = true;
  int taille_max = TAILLE_MAX_MIN;
};

enum class EtatTour {
  Terminee,          // the game is over
  Humain,            // a human plays through the window's requests
  AutomatePret,      // a computer whose clock already runs plays at once (new game, final round, Continue)
  AutomateEnAttente  // a computer plays once the window's pause is over or the user continues
};

class Partie {
 public:
  Partie(const Dictionnaire& dico, commun::Aleatoire& alea, const commun::Horloge& horloge, Records& records);

  void definirObservateur(Observateur* observateur) { obs_ = observateur ? observateur : &silencieux_; }
  void definirDialogues(Dialogues* dialogues) { dlg_ = dialogues ? dialogues : &sansDialogue_; }

  // The players dialog: the number of players (vertices follow) and each player's settings.
  void configurer(int nb_joueurs, const std::vector<ReglageJoueur>& reglages);
  void nouvelle_partie();

  // --- state ---
  const EtatPartie& etat() const { return etat_; }
  const Grille& grille() const { return etat_.grille; }
  const Joueur& joueur_courant() const { return etat_.courant(); }
  EtatTour etatTour() const;
  bool terminee() const { return terminee_; }
  int lettrePortee() const { return lettrePortee_; }
  const Dictionnaire& dico() const { return dico_; }
  // Replaces the running game by another position (a loaded game, a test's or a benchmark's), after
  // the checks a saved game passes; on failure the game is left as it was and the reason given. A
  // position whose game had ended (full board, every player passed) stays over. The log is the
  // caller's.
  commun::Resultat remplacer(const EtatPartie& etat);

  // --- flow ---
  void demarrer_chrono();
  void arreter_chrono();
  // Seconds of the current player's time, the running clock included.
  double tempsCourant() const;
  // Continue: the clock restarts and a carried letter goes back to the hand.
  void continuer();
  // A computer's whole turn: its move, then the turn passes on.
  void jouerTourAutomate(ProgressionRecherche* progression = nullptr);
  // A human passes (not in the first round); false when not allowed.
  bool passer();
  void joueur_suivant();
  void fin_de_partie();
  static int nombreQualifies(int nb_joueurs) {
    return (nb_joueurs >= 2) + (nb_joueurs >= 3) + (nb_joueurs >= 6);
  }

  // --- a human's moves (false and nothing done when the rules refuse) ---
  bool prendreLettre(int lettre);  // from the hand into the carried letter
  void rendreLettrePortee();
  // Places the carried letter; in the first round on the vertex and without words. A placement that
  // makes no word is taken back and the letter stays carried.
  bool poserLettrePortee(int r, int c);
  bool deplacer(int rs, int cs, int rd, int cd);
  bool recolter(int r, int c);
  // Whether a letter may open the current player's first round.
  bool premiereLettrePermise(int lettre) const;
  // Where the carried hand letter may land: the own vertex in the first round, else an empty cell
  // beside one of the player's. Whether a word forms is known only once it lands.
  bool depotLettrePermis(int r, int c) const;
  // A token of the current player, with a count, beside an empty cell (not in the first round).
  bool jetonDeplacable(int r, int c) const;
  // Whether the token at (rs, cs) reaches the empty (rd, cd) along empty cells within its count.
  // Not const: the path search remembers lengths on the board.
  bool depotJetonPermis(int rs, int cs, int rd, int cd);
  // A full cell of the current player, whose letter may go back to the hand.
  bool recoltable(int r, int c) const;

  // --- board operations of a move ---
  void poser_lettre(int r, int c, int lettre);
  void annuler_pose(int r, int c);
  void deplacer_jeton(int rs, int cs, int rd, int cd, int d);
  bool deplacement_forme_mot(int rs, int cs, int rd, int cd);
  void gagner_lettre(int r, int c);
  bool lettre_deja_au_sommet(int lettre) const;
  // Words through (r, c); in simulation only the board's four result counters change.
  bool evaluer_mots(int r, int c);
  // The same in simulation, whatever the board's flag: what a letter at (r, c) would make.
  bool simuler_mots(int r, int c);
  void ajouter_points(int indice, int n);

  // --- log ---
  const std::vector<std::string>& journal() const { return journal_; }
  void ajouter_ligne(const std::string& texte, bool vider = false);
  void montrer_ligne(const std::string& texte, bool vider = false);
  void retirer_lignes(int n);
  void viderJournal();
  void remplacerJournal(std::vector<std::string> lignes);
  std::string texteJournal() const;

 private:
  // The search tries its candidates on the board itself and puts every cell back.
  friend void jouer_automate(Partie& partie, commun::Aleatoire& alea, ProgressionRecherche* progression);

  struct Mot {
    int debut;
    int longueur;
  };
  void appliquerMot(int r, int c, int dl, int dc, const Mot& mot, const std::string& lu, int mover,
                    int totaux[3], std::string& plusLong);
  void lancerFinale(int qualifies);
  // The length of the token's path to (rd, cd) when the move is allowed, else 0.
  int distanceJeton(int rs, int cs, int rd, int cd);
  void entete(bool tourAussi);
  void verifier_records(const std::string& mot, int score, int pris, int lettres);

  const Dictionnaire& dico_;
  commun::Aleatoire& alea_;
  const commun::Horloge& horloge_;
  Records& records_;
  Observateur silencieux_;
  Dialogues sansDialogue_;
  Observateur* obs_ = &silencieux_;
  Dialogues* dlg_ = &sansDialogue_;

  EtatPartie etat_;
  std::vector<std::string> journal_;
  int lettrePortee_ = 0;
  bool terminee_ = true;
  int motsTrouves_ = 0;
};

}  // namespace ulvan
