// The small window shown while the word list loads; it stays with its message when the list is missing.
#pragma once

#include "core/progression.h"
#include "core/resultat.h"
#include "qt/progression.h"

namespace ivrande {

class TFormDico : public commun::FenetreProgression, public commun::Progression {
  Q_OBJECT
 public:
  explicit TFormDico(QWidget* parent = nullptr);
  void etape(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;
  // The load's outcome: success closes the window; a failure leaves it on screen, movable, with its
  // message, for the whole run.
  void conclure(const commun::Resultat& chargement);

 private:
  int minimum_ = 0, maximum_ = 100;
};

}  // namespace ivrande
