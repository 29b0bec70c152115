// A game of camps: the board, the six camps, the log and the whole flow of a turn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/dateheure.h"
#include "core/resultat.h"
#include "engine/camps.h"
#include "engine/dictionnaire.h"
#include "engine/journal.h"
#include "engine/plateau.h"

namespace ivrande {

class Partie {
 public:
  static constexpr int32_t VERSION = 2368;
  // Files up to this version carry no thinking time.
  static constexpr int32_t VERSION_SANS_TEMPS = 2367;

  Partie(const dictionnaire& dico, const commun::Horloge& horloge);

  bool aUnPlateau() const { return plateau_ != nullptr; }
  plateau& plat() { return *plateau_; }
  const plateau& plat() const { return *plateau_; }
  joueur& camp(int i) { return joueurs_[static_cast<size_t>(i)]; }
  const joueur& camp(int i) const { return joueurs_[static_cast<size_t>(i)]; }
  joueur& campCourant() { return camp(plateau_->camp_courant); }
  int nombreDeCamps() const { return plateau_ ? nombreCamps(plateau_->option_camps) : 0; }
  Journal& journal() { return journal_; }
  const Journal& journal() const { return journal_; }
  const std::string& lettres() const { return lettres_; }
  int32_t version() const { return version_; }
  bool enCours() const { return plateau_ && plateau_->en_cours; }
  bool motsEnAffichage() const { return plateau_ && plateau_->placement_en_cours; }
  bool horlogesVisibles() const { return version_ > VERSION_SANS_TEMPS; }

  // A new game: board, camps reset, empty log, camp 1 to play.
  void nouvelle_partie(int cote, int option_camps, int max_lettres);

  // Typing: a letter goes from the hand to the letters to place; refused while found words are
  // being shown, so that a letter typed then is not swallowed by the end of the turn.
  bool taper(char lettre);
  bool effacerLettre();

  // The steps of a placement, in the order the turn runs them.
  commun::Resultat verifier_placement(const std::string& lettres, int ligne, int colonne, int direction,
                                      int& derniere, int& debut, int& fin) const;
  void poser_lettres(const std::string& lettres, int ligne, int colonne, int direction);
  commun::Resultat chercher_mots(int ligne, int colonne, int direction, int derniere, int debut, int fin);
  void appliquer_mot(int numero_mot, int ligne, int colonne);
  void annuler_placement(int ligne, int colonne, int direction, int derniere);

  // The letters to place laid from (ligne, colonne) towards `direction`: checked, laid, logged,
  // and their words found. Refused: the board is as before and the camp keeps the turn.
  commun::Resultat placer(int ligne, int colonne, int direction);
  // One tick of the found-word display; false once the turn is closed.
  bool afficherMotSuivant();
  commun::Resultat passer();
  bool peutCapitaliser(int ligne, int colonne) const;
  bool capitaliser(int ligne, int colonne);

  void camp_suivant();
  void fin_de_tour();
  // Place of each camp 1..n (0 the best); equal camps share a place.
  std::array<int, 7> classement() const;
  void afficher_scores_du_tour();

  // Thinking time of a camp in days, the running turn included.
  double tempsCamp(int i) const;
  // " 3:05"; from 100 minutes on the minutes simply widen.
  static std::string texteHorloge(double jours);
  // Before a save: the running time goes into the camp's total and its clock restarts.
  void arreterHorlogePourEnregistrer();

  // One-line text of the position (tests and bug reports): "s<side> c<camps> m<max> k<camp> t<round>
  // p<passes> e<playing> |" then the rows, '/' between rows and ',' between cells; a cell is "." when
  // empty, "<camp>" for an empty starting corner, "<letter><camp>:<count>@<round>" otherwise.
  std::string texte() const;
  // Sets up that position with full hands and an empty log; a text that does not parse changes nothing.
  commun::Resultat chargerTexte(std::string_view texte);

  // For the saved-game reader: takes a whole loaded state at once.
  void remplacer(std::unique_ptr<plateau> p, const std::array<joueur, 7>& joueurs, int32_t version,
                 std::string lettres);
  const std::array<joueur, 7>& joueurs() const { return joueurs_; }

 private:
  std::pair<int, int> pas(int ligne, int colonne, int direction, int offset) const {
    return {ligne + offset * DR[static_cast<size_t>(direction)],
            colonne + offset * DC[static_cast<size_t>(direction)]};
  }
  bool tenteLigne(int ligne, int colonne, int direction, int debut, int fin, int& portee, bool* ancre);
  void ecrireMotTrouve(const proprietes_mot& m);
  int64_t maintenantMs() const { return horloge_.tickMs(); }

  const dictionnaire& dico_;
  const commun::Horloge& horloge_;
  std::unique_ptr<plateau> plateau_;
  std::array<joueur, 7> joueurs_{};
  Journal journal_;
  std::string lettres_;
  int32_t version_ = VERSION;
  int64_t debut_tour = 0;  // when the current camp's clock started, in the clock's milliseconds
  bool horlogeEnMarche_ = false;
};

}  // namespace ivrande
