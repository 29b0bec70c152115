// TFormPatience: the small black window with a text line and a gauge shown while long work runs.
#pragma once

#include <filesystem>
#include <string>

#include "core/progression.h"
#include "engine/dico/dico.h"
#include "qt/progression.h"

namespace korventil {

// Driven by the engine through `commun::Progression`: each step sets the text and the gauge's range, each
// advance repaints at once (no event loop runs meanwhile). It shows itself with the first step (or
// `afficher()`) and hides when the work reports its end, whether it succeeded, stopped or failed.
class TFormPatience : public commun::FenetreProgression, public commun::Progression {
  Q_OBJECT
 public:
  explicit TFormPatience(QWidget* parent = nullptr);

  void etape(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;
  void terminer() override { hide(); }

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int position() const { return position_; }

 private:
  void FormCreate();

  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

// Loads the word list and its index from `dossier` behind a progress window, closed when the load ends.
// A missing or damaged file is reported in an owner-less error box captioned "Erreur inattendue"; the
// list then comes back unloaded (`Charge()` false) and the caller ends the program.
TDico chargerDicoAvecPatience(const Edition& edition, const TableLettres& lettres,
                              const std::filesystem::path& dossier);

}  // namespace korventil
