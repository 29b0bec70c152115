// TFormPatience: the small black window with a text line and a gauge shown while long work runs.
#pragma once

#include <string>

#include "engine/progression.h"
#include "qt/progression.h"

namespace korventil {

// Driven by the engine through `Progression`: each step sets the text and the gauge's range, each
// advance repaints at once (no event loop runs meanwhile). The caller shows it with `afficher()` and
// destroys it when the work ends, whether it succeeded or not.
class TFormPatience : public commun::FenetreProgression, public Progression {
  Q_OBJECT
 public:
  explicit TFormPatience(QWidget* parent = nullptr);

  void debuter(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int position() const { return position_; }

 private:
  void FormCreate();

  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace korventil
