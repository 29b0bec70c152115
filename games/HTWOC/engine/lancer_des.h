// A throw of the two dice: the faces roll one step at a time until the player stops them, or until a
// computer's time is up; the chosen values (when the player chooses his dice) then fix the throw.
#pragma once

#include "core/aleatoire.h"

namespace htwoc {

class LancerDes {
 public:
  explicit LancerDes(commun::Aleatoire& alea) : alea_(alea) {}

  // A new throw: its first faces are drawn. A computer's dice stop by themselves after a random
  // number of steps of 10 ms within `delaiInfo` (3 s when 0), drawn at the first step.
  void commencer(bool automate, bool choisitDes, int delaiInfo);
  // One step of 10 ms: new faces while the dice roll. Answers whether the throw is fixed.
  bool pas();
  // The stop: the throw is fixed on the faces shown, or on the chosen values when the player
  // chooses his dice and has chosen both. Nothing changes once fixed.
  void arreter();
  // The next chosen value of die 0 or 1 (1 to 6, round); no effect once fixed.
  void choisir(int de);
  // A throw fixed on given faces at once (scripted throws); faces outside 1..6 count as 1.
  void imposer(int de1, int de2);

  int de1() const { return de1_; }
  int de2() const { return de2_; }
  int choix(int de) const { return de == 0 ? choix1_ : choix2_; }
  bool arrete() const { return arrete_; }
  bool automate() const { return automate_; }

 private:
  void tirer();
  commun::Aleatoire& alea_;
  bool automate_ = false;
  bool choisitDes_ = false;
  bool arrete_ = true;
  int delai_ = 0;
  int pasRestants_ = -1;  // computer: steps left before the stop, -1 not drawn yet
  int de1_ = 1, de2_ = 1, choix1_ = 0, choix2_ = 0;
};

}  // namespace htwoc
