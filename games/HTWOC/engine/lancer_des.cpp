// The dice while they roll.
#include "engine/lancer_des.h"

namespace htwoc {

namespace {
int face(int v) { return v >= 1 && v <= 6 ? v : 1; }
}  // namespace

void LancerDes::tirer() {
  de1_ = alea_.Random(6) + 1;
  de2_ = alea_.Random(6) + 1;
}

void LancerDes::commencer(bool automate, bool choisitDes, int delaiInfo) {
  automate_ = automate;
  choisitDes_ = choisitDes;
  delai_ = delaiInfo != 0 ? delaiInfo : 3000;
  arrete_ = false;
  pasRestants_ = -1;
  choix1_ = choix2_ = 0;
  tirer();
}

bool LancerDes::pas() {
  if (arrete_) return true;
  if (automate_) {
    // With the default 3000 ms the draw gives 0 to 299 steps; 0 stops the dice on the faces drawn
    // by commencer.
    if (pasRestants_ < 0) pasRestants_ = alea_.Random(delai_) / 10;
    if (pasRestants_ == 0) {
      arreter();
      return true;
    }
    --pasRestants_;
  }
  tirer();
  return false;
}

// Partie::lancerDes calls this after the window whatever happened there, so a throw already
// stopped or imposed must keep its faces.
void LancerDes::arreter() {
  if (arrete_) return;
  arrete_ = true;
  if (choisitDes_ && choix1_ != 0 && choix2_ != 0) {
    de1_ = choix1_;
    de2_ = choix2_;
  }
}

void LancerDes::choisir(int de) {
  if (arrete_) return;
  int& c = de == 0 ? choix1_ : choix2_;
  // 0 (not chosen) becomes 1 and 6 goes back to 1, so a choice once made does not return to 0.
  c = c % 6 + 1;
}

void LancerDes::imposer(int de1, int de2) {
  arrete_ = true;
  de1_ = face(de1);
  de2_ = face(de2);
}

}  // namespace htwoc
