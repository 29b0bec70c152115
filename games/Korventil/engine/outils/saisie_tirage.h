// The draw entry: during a turn the player replaces the newly drawn tiles of the rack by tiles of
// their choice among those still in the bag. The kept tiles of earlier turns are never touched.
#pragma once

#include <cstdint>
#include <string>

namespace korventil {

class TPartie;

class TSaisieTirage {
 public:
  // Over the rack as the turn's draw left it; `partie` must outlive the entry.
  explicit TSaisieTirage(TPartie& partie);

  // The kept tiles (grey) and this draw's tiles (white), one character each, "?" for a joker without
  // a letter.
  std::string reliquat() const;
  std::string nouveauTirage() const;
  int nombreNouveaux() const { return nouveaux_; }
  // Seven tiles, or nothing left to draw.
  bool complet() const;
  // Whether the button of letter code `code` (1 the joker) may be pressed: the draw is not complete
  // and a tile of that code is still in the bag.
  bool disponible(uint8_t code) const;

  // A letter button: the first bag tile of that code becomes the next one drawn and fills the next
  // rack slot. False when nothing changed (complete draw, no such tile).
  bool choisir(uint8_t code);
  // Backspace: this draw's last tile goes back to the front of the bag. False when no tile of this
  // draw is left to take back.
  bool effacer();
  // A letter button was pressed since the entry began (even one that changed nothing).
  bool modifie() const { return modifie_; }

  // OK: the turn's draw text is written again from the rack, the turn is marked as typed when a button
  // was used, and in a joker game the joker is forced onto the rack first. Only on a complete draw.
  bool valider();

 private:
  std::string texteSlot(int k) const;
  int slotNouveau(int i) const;  // rack slot of this draw's i-th tile (1-based)

  TPartie& partie_;
  int gardes_ = 0;    // kept tiles, in slots 1..gardes_
  int nouveaux_ = 0;  // this draw's tiles, in the slots after them
  bool modifie_ = false;
};

}  // namespace korventil
