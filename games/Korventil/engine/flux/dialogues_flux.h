// What the game flow asks of the player or of other windows: message boxes, the choice of the turn's
// solution, the proposal window, file names, and the tools that later fill in the challenge check and
// the detailed match sheet. The main window implements them; tests script them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/partie/dialogues.h"
#include "engine/partie/solution.h"
#include "engine/recherche/listesolutions.h"

namespace korventil {

class TPartie;
class TFeuilleMatch;

enum class IconeMessage : uint8_t { Avertissement, Question, Information, Erreur };
enum class BoutonsMessage : uint8_t { Ok, OuiNon };

// What the choice of a turn's solution answered.
enum class ChoixSolution : uint8_t { Choisie = 0, AucuneSolution = 1, Proposition = 2 };

class DialoguesFlux : public DialoguesPartie {
 public:
  // A message box; Yes and No boxes have No as their default button. True for OK or Yes.
  virtual bool message(const std::string& texte, const std::string& titre, IconeMessage icone,
                       BoutonsMessage boutons) = 0;
  // The solutions window over a non-empty retained list: Choisie with the index of the chosen entry,
  // or Proposition when the proposal window is to follow.
  virtual ChoixSolution choisirSolution(const TListeSolutions& retenues, const std::string& statut,
                                        int& indice) = 0;
  // The proposal window from the player's square and direction: false when cancelled, else the solution
  // to lay and its score.
  virtual bool saisirProposition(uint8_t colonne, uint8_t ligne, uint8_t direction, TSolution& solution,
                                 int& score) = 0;
  // File dialogs; empty when cancelled.
  virtual std::optional<std::filesystem::path> choisirFichierOuverture() = 0;
  virtual std::optional<std::filesystem::path> choisirFichierEnregistrement() = 0;
  // A new draw stands on the rack: it is shown (the rack window opened if hidden) before any question
  // about it.
  virtual void montrerTirage() {}
  // The proposal stands on the board while its score is shown: `solution` laid as a preview, nullptr
  // takes the preview off again.
  virtual void apercuPose(const TSolution* /*solution*/) {}

  // The avertissement of the rules is a warning box with no owner window.
  void avertir(const std::string& texte, const std::string& titre) override {
    message(texte, titre, IconeMessage::Avertissement, BoutonsMessage::Ok);
  }
};

// The reports that the turn flow calls but that live elsewhere (the 15-letter challenge, the detailed
// match sheet, the coloured word of a turn). The default does nothing and colours nothing.
class OutilsTour {
 public:
  virtual ~OutilsTour() = default;
  // After a placed proposal whose solution has 15 letters: true when the challenge list changed.
  virtual bool VerifierDefi(const TPartie& /*partie*/) { return false; }
  // After each turn of a saved game when the automatic detailed sheet is on.
  virtual void GenererFeuilleMatchDetaillee(const TPartie& /*partie*/, const TFeuilleMatch& /*feuille*/,
                                            const std::filesystem::path& /*fichierPartie*/) {}
  // The word of turn t (mot 0 the proposal, 1 the solution) as the record texts show it.
  virtual std::string MotColoreHtml(const TPartie& partie, int tour, int mot);
};

}  // namespace korventil
