// How long engine work (loading a word list, a search, a table of every target) reports its
// progress and learns that it should stop.
#pragma once

#include <string>

namespace commun {

// Implemented by progress windows and by tests (a recorder). The engine calls it on the thread that
// does the work and keeps it no longer than the call that received it.
class Progression {
 public:
  virtual ~Progression() = default;
  // A new step: shows `texte` and a gauge from `minimum` to `maximum`, set at the minimum.
  virtual void etape(const std::string& texte, int minimum, int maximum) = 0;
  // Moves the gauge to `position`, within the step's range, and shows it at once.
  virtual void avancer(int position) = 0;
  // Asked between units of work: true when the work should stop as soon as it can.
  virtual bool arreter() { return false; }
  // The work is over, finished, stopped or failed: a window that shows it may close. Called once, on
  // every way out of the work, after its last step and advance.
  virtual void terminer() {}
};

// Calls `terminer()` when it leaves its scope, so that no way out of the work forgets it.
class FinDeProgression {
 public:
  explicit FinDeProgression(Progression* progression) : progression_(progression) {}
  ~FinDeProgression() {
    if (progression_) progression_->terminer();
  }
  FinDeProgression(const FinDeProgression&) = delete;
  FinDeProgression& operator=(const FinDeProgression&) = delete;

 private:
  Progression* progression_;
};

}  // namespace commun
