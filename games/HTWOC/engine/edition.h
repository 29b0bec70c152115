// What makes one edition of the game (Occitan, French): its program's name, the rules that differ
// and every text of the engine and of the windows.
#pragma once

#include "engine/textes.h"
#include "engine/textes_fenetres.h"

namespace htwoc {

struct Edition {
  const char* programme;            // "HTWOC": window titles, settings section, help page
  const char* descriptionFichiers;  // what the desktop calls a saved game
  // With limited buildings, a computer checks the stock before each building it adds, or only
  // before it starts building.
  bool stockAChaqueConstruction = false;
  Textes textes;
  TextesFenetres fenetres;

  static const Edition& occitane();
  static const Edition& francaise();
};

}  // namespace htwoc
