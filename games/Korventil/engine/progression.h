// The two calls through which long engine work (loading the word list, a search) drives a progress display.
#pragma once

#include <string>

namespace korventil {

// Implemented by the progress window; tests implement it with a recorder. The engine calls it on the
// thread doing the work and never keeps it after the call that received it.
class Progression {
 public:
  virtual ~Progression() = default;
  // A new step: shows `texte` and a gauge running from `minimum` to `maximum`, set at the minimum.
  virtual void debuter(const std::string& texte, int minimum, int maximum) = 0;
  // Moves the gauge to `position` (within the step's range) and repaints at once.
  virtual void avancer(int position) = 0;
};

}  // namespace korventil
