// What the turn engine asks of the windows: every announcement and every question of a turn.
#pragma once

#include <optional>
#include <string>

#include "engine/lancer_des.h"

namespace htwoc {

enum class Style { Information, Exclamation, Question };
enum class Reponse { Ok, Oui, Non };
enum class ModeMotDePasse { Controle, Definition, Verification };
enum class FinDeTour { Suite, Interruption };

struct Message {
  std::string titre;
  std::string texte;
  int aide = 0;
  Style style = Style::Information;
  bool automate = false;      // belongs to a computer's turn: the window may close it by itself
  int caseMiseEnValeur = -1;  // square the message is about, highlighted meanwhile
};

class Dialogues {
 public:
  virtual ~Dialogues() = default;
  // An announcement (Ok) or a Yes/No question (Oui or Non).
  virtual Reponse message(const Message& m) = 0;
  // A throw has begun: the window shows the faces and paces the roll (`lancer.pas()` every 10 ms)
  // until the player stops it (`arreter`) or a computer's dice stop by themselves; the player's
  // choice of values goes to `choisir`. A throw still rolling on return is fixed where it is.
  virtual void lancerDes(int joueur, LancerDes& lancer) = 0;
  // The entry of a password; nullopt when the player cancels. The engine never shows, logs or
  // keeps what was typed beyond checking it. Cancel never locks the game: at the start of a turn it
  // stops the loop with the game waiting at the start of that player's turn (it can then be saved,
  // closed or continued); for a transaction it counts as a refusal; while defining passwords at a
  // new game it turns the option off. Computer players are never asked for a password.
  virtual std::optional<std::string> saisirMotDePasse(int joueur, ModeMotDePasse mode) = 0;
  // A price proposal from `joueur`, a multiple of 50; 0 when cancelled.
  virtual int demanderPrix(int joueur, int defaut, const std::string& objet) = 0;
  // Community chest card 6: true to pay F1000, false to draw a Fortuna card.
  virtual bool choisirAmende(int joueur) = 0;
  virtual void afficherCarte(int paquet, int carte, const std::string& texte) = 0;
  virtual void afficherPropriete(int caseJeu, const std::string& titre) = 0;
  // A human short of money liquidates through the engine's operations; true when he ended the
  // liquidations himself, false when nothing was possible.
  virtual bool liquider(int joueur) = 0;
  // Purchases from other players chosen by a human current player.
  virtual void achatsParticuliers(int joueur) = 0;
  // End-of-turn operations (building, lifting, save, load); shown for every player.
  virtual FinDeTour operationsFinTour(int joueur) = 0;
  // A pawn moves from `depart` to `cible`, `pas` squares per tick every `intervalleMs`.
  virtual void deplacementPion(int joueur, int depart, int cible, int pas, int intervalleMs) {
    (void)joueur, (void)depart, (void)cible, (void)pas, (void)intervalleMs;
  }
  // New records were entered for a human player.
  virtual void afficherRecords() {}
};

// Answers every question by No or Cancel and shows nothing: the conversion mode and the file tools.
class DialoguesMuets : public Dialogues {
 public:
  Reponse message(const Message& m) override {
    return m.style == Style::Question ? Reponse::Non : Reponse::Ok;
  }
  void lancerDes(int, LancerDes&) override {}
  std::optional<std::string> saisirMotDePasse(int, ModeMotDePasse) override { return std::nullopt; }
  int demanderPrix(int, int, const std::string&) override { return 0; }
  bool choisirAmende(int) override { return true; }
  void afficherCarte(int, int, const std::string&) override {}
  void afficherPropriete(int, const std::string&) override {}
  bool liquider(int) override { return false; }
  void achatsParticuliers(int) override {}
  FinDeTour operationsFinTour(int) override { return FinDeTour::Suite; }
};

}  // namespace htwoc
