// The rules and the turn flow of Elmir: placement, choice, move, shot, goals, halves and the clock.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/resultat.h"
#include "engine/jeu.h"
#include "engine/parametres.h"
#include "engine/textes.h"

namespace elmir {

// What a request did, for the window to tell: a refusal (nothing changed), or the events of the
// settlement in the order they are announced.
struct Issue {
  Refus refus = Refus::Aucun;
  int but = 0;               // 1 the Bleus scored, 2 the Rouges
  bool tempsEcoule = false;  // the clock ran out for `equipeEcoulee`
  int equipeEcoulee = 0;
  bool finDeJeu = false;  // the game has just ended
  bool ignore = false;    // nothing to do at this moment (game over)
  // After a goal: the board as the shot left it, before the new placement cleared it.
  std::optional<jeu> etatAuBut = std::nullopt;

  bool accepte() const { return refus == Refus::Aucun && !ignore; }
};

class Partie {
 public:
  // The clock's period: each tick takes this much from the team turn.
  static constexpr uint32_t INTERVALLE_MS = 200;

  Partie() = default;

  const jeu& etat() const { return jeu_; }
  const joueur& equipe(int e) const { return equipes_[static_cast<size_t>(e)]; }
  // Whether the team turn's clock is running (the window's timer only paces it).
  bool chronoActif() const { return chronoActif_; }

  // The double-click on a cell: the expected action on it.
  Issue jouer(int col, int ligne);
  Issue passerAction();
  Issue passerTour();
  // One clock period elapsed.
  Issue tic();
  // A new game with the current settings.
  void nouvelle();
  // The settings of this game; settings apply at once to the running game.
  Parametres parametres() const;
  void definirParametres(const Parametres& parametres);

  // Saved game: exactly the ".pls" bytes.
  std::string octets() const;
  // Reads a saved game into a fresh game; a refused one leaves this game as it was. Bytes beyond
  // the record are ignored.
  commun::Resultat charger(std::string_view octets);
  commun::Resultat chargerFichier(const std::filesystem::path& chemin);
  commun::Resultat enregistrerFichier(const std::filesystem::path& chemin) const;

  // One line for tests and bug reports: team and action, then rows 0..10 separated by "/", each
  // 9 cells: "." empty, "o" puck, "b"/"r" a pion, "B"/"R" the pion chosen or moved this turn.
  // E.g. "B4 ........./........./....o..../...". A finished game ends with " fin", then " but B" or
  // " but R" when a goal ended it.
  std::string texte() const;
  // Reads that form as a whole game: team, action, board and the end from the line, everything else
  // (settings, turn, counters, records) as a fresh game has it; a refused line leaves the game as it was.
  commun::Resultat chargerTexte(std::string_view texte);

 private:
  Issue placer(int col, int ligne);
  Issue choisir(int col, int ligne);
  Issue deplacer(int col, int ligne);
  Issue tirer(int col, int ligne);
  Refus verifierTrajectoireTir(int col, int ligne, bool& bloque) const;
  int testerBut(int col, int ligne) const;
  void marquerBut(Issue& issue);

  void ChangerAction(int8_t action);
  void DemarrerChrono();
  void TourSuivant() { ++jeu_.numTour; }
  void MajOccupation();
  void EquipeSuivante();
  void FinTourEquipe(Issue& issue);
  void NouvelleMiTemps();
  void finir(Issue& issue);
  void terminerPlacementAtteint();
  void egaliserDemiTours();
  void RafraichirChrono() { chronoActif_ = jeu_.action != ACTION_PLACEMENT && jeu_.finDeJeu == 0; }

  jeu jeu_;
  std::array<joueur, 2> equipes_{};
  bool chronoActif_ = false;
};

}  // namespace elmir
