// The text of the internal information box: the game in progress, then the program and the next game.
#pragma once

#include <QString>
#include <cstdint>

namespace korventil {

class TPartie;

struct ProchainePartie {
  int32_t numero = 0;      // the counter's next number, not advanced
  uint8_t typePartie = 0;  // 1 standard, 2 joker
  uint8_t minutes = 0;     // per turn
};

QString texteInformationsInternes(const TPartie& partie, const QString& version,
                                  const ProchainePartie& prochaine);

}  // namespace korventil
