// The game's fixed texts: refusals, action names, sequence hints, team names, status panels.
#pragma once

#include <cstdint>
#include <string>

namespace elmir {

// Why a request of the playing team was refused; the game is unchanged.
enum class Refus {
  Aucun,
  HorsZonePlacement,
  CaseDejaOccupee,
  PionAChoisir,
  CaseLibreAChoisir,
  ZoneAdverse,
  ZoneDeBut,
  DeplacementTropLong,
  DirectionInterdite,
  PionSurTrajectoire,
  TireurTropLoin,
  TirEnArriere,
  TireurDejaDeplace,
  PionEntreTireurEtPalet,
  PionEntrePaletEtCible,
  CibleOccupee,
  PlacementObligatoire,
};

// The sentence shown for a refusal; `equipe` names the pion colour where the text asks for it.
std::string texteRefus(Refus refus, int equipe);

std::string nomAction(int action);
std::string indiceSequence(int action);
std::string nomEquipe(int equipe);
std::string adjectifEquipe(int equipe);

// "m:ss" of a time left in milliseconds.
std::string texteTemps(uint32_t ms);
// A cell as the match sheet writes it: column digit, row digit ("X" above 9), a blank.
std::string formaterPosition(int col, int ligne);

}  // namespace elmir
