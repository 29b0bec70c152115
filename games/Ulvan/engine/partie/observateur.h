// What the windows are told while the engine plays, and the questions the engine asks them. Every
// method has a silent default, so that whole games run headlessly.
#pragma once

#include <string>

namespace ulvan {

enum class Evidence { Normale, Mot, CaseJouee };

class Observateur {
 public:
  virtual ~Observateur() = default;
  // A cell changed (letter, count or owner).
  virtual void caseModifiee(int /*r*/, int /*c*/) {}
  // A cell of the word being applied stands out (Mot, CaseJouee) or is drawn normally again.
  virtual void caseEnEvidence(int /*r*/, int /*c*/, Evidence /*evidence*/) {}
  // The log's pause: the line was just added; the window waits for its pause time or Continue.
  virtual void pauseJournal(const std::string& /*ligne*/) {}
  virtual void journalModifie() {}
  virtual void scoresModifies() {}
  // The running clock's display should be refreshed.
  virtual void tempsModifie() {}
  virtual void mainModifiee() {}
  // A turn beat records (nouveaux: 1 word, 2 score, 4 points taken, 8 letters taken).
  virtual void recordsBattus(int /*nouveaux*/) {}
  // A failure that the game survives (records store, log file).
  virtual void erreur(const std::string& /*titre*/, const std::string& /*texte*/) {}
};

class Dialogues {
 public:
  virtual ~Dialogues() = default;
  virtual void informer(const std::string& /*titre*/, const std::string& /*texte*/) {}
  // A Yes/No question; No by default.
  virtual bool demander(const std::string& /*titre*/, const std::string& /*texte*/) { return false; }
  // The user asked to keep the log: the window lets them choose a file.
  virtual void sauvegarder_journal_sous() {}
};

}  // namespace ulvan
