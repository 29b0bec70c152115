// Fixed texts of the game, in French as the windows show them.
#include "engine/textes.h"

#include <array>

namespace elmir {

// Only PionAChoisir uses `equipe`; the other sentences ignore it. The switch has no default, so a
// compiler that checks enum switches can point out a Refus added without its sentence.
std::string texteRefus(Refus refus, int equipe) {
  switch (refus) {
    case Refus::Aucun:
      return {};
    case Refus::HorsZonePlacement:
      return "Vous devez placer votre pion dans la zone libre de votre camp !";
    case Refus::CaseDejaOccupee:
      return "Case déjà occupée !";
    case Refus::PionAChoisir:
      // Shared by two steps: choosing the pion to move and choosing the shooter both refuse a
      // wrong cell with this value.
      return "Vous devez choisir un pion " + adjectifEquipe(equipe) + " !";
    case Refus::CaseLibreAChoisir:
      return "Vous devez choisir une case libre !";
    case Refus::ZoneAdverse:
      return "Vous ne pouvez déplacer de pion sur la zone adverse !";
    case Refus::ZoneDeBut:
      return "Vous ne pouvez déplacer de pion dans la zone de but !";
    case Refus::DeplacementTropLong:
      return "Le déplacement ne peut dépasser 3 cases !";
    case Refus::DirectionInterdite:
      return "La direction doit être horizontale, verticale ou en diagonale !";
    case Refus::PionSurTrajectoire:
      return "Il y a un pion sur la trajectoire !";
    case Refus::TireurTropLoin:
      return "Le pion-tireur est à plus de 3 cases du pion-palet !";
    case Refus::TirEnArriere:
      return "Le tir en arrière est interdit !";
    case Refus::TireurDejaDeplace:
      return "Le pion qui vient d'être déplacé ne peut pas être le pion-tireur !";
    case Refus::PionEntreTireurEtPalet:
      return "Il y a un pion entre le pion-tireur et le pion-palet !";
    case Refus::PionEntrePaletEtCible:
      return "Il y a un pion entre le pion-palet et son futur emplacement !";
    case Refus::CibleOccupee:
      return "Un pion occupe la future case du pion-palet !";
    case Refus::PlacementObligatoire:
      return "Vous êtes obligé de placer vos pions !";
  }
  return {};
}

// Indexed by the ACTION_ codes, which start at 1, hence the empty slot 0. Codes 2 and 3 share a
// name because choice and destination are two steps of one move.
std::string nomAction(int action) {
  static const std::array<const char*, 5> noms{"", "Placement", "Déplacement", "Déplacement", "Tir"};
  return action >= 0 && action < 5 ? noms[static_cast<size_t>(action)] : "";
}

std::string indiceSequence(int action) {
  static const std::array<const char*, 5> indices{"", "Pion n°1", "Pion à déplacer", "Destination",
                                                  "Pion-tireur"};
  // The range test must come before the cast: a negative action would turn into a huge index.
  return action >= 0 && action < 5 ? indices[static_cast<size_t>(action)] : "";
}

std::string nomEquipe(int equipe) { return equipe == 0 ? "Bleus" : "Rouges"; }

std::string adjectifEquipe(int equipe) { return equipe == 0 ? "bleu" : "rouge"; }

// Fractions of a second are dropped: 65400 ms gives 65 % 60 = 5, so "1:05", and the last 999 ms
// already read "0:00".
std::string texteTemps(uint32_t ms) {
  const uint32_t secondes = (ms / 1000) % 60;
  return std::to_string(ms / 60000) + (secondes < 10 ? ":0" : ":") + std::to_string(secondes);
}

// Always three characters, so cells line up: (4, 10) gives "4X ". The empty position (-1, -1)
// gives "// ", as '/' comes just before '0' in ASCII.
std::string formaterPosition(int col, int ligne) {
  std::string s;
  s += col > 9 ? 'X' : static_cast<char>('0' + col);
  s += ligne > 9 ? 'X' : static_cast<char>('0' + ligne);
  s += ' ';
  return s;
}

}  // namespace elmir
