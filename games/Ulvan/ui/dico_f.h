// The small window shown while the word list loads; it stays with its message when the list is missing.
#pragma once

#include "core/progression.h"
#include "core/resultat.h"
#include "qt/progression.h"

namespace ulvan {

class TfrmDico : public commun::FenetreProgression, public commun::Progression {
  Q_OBJECT
 public:
  explicit TfrmDico(QWidget* parent = nullptr);
  void etape(const std::string& texte, int minimum, int maximum) override;
  void avancer(int position) override;
  // Success closes the window; a failure leaves it on screen with its message, and the game goes on
  // with an empty list.
  void conclure(const commun::Resultat& chargement);

 private:
  int minimum_ = 0, maximum_ = 100;
};

}  // namespace ulvan
