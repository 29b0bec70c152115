// Scoring of five dice in each category.
#include "engine/combinaisons.h"

namespace quorb {

namespace {

// Number of dice showing each face; index 0 unused.
std::array<int, 7> compterFaces(const Des& des) {
  // Faces outside 1..6, such as the 0 of a die that shows nothing, are skipped, so the index stays
  // inside the array and the counts may add up to less than five.
  std::array<int, 7> n{};
  for (int f : des)
    if (f >= 1 && f <= 6) ++n[f];
  return n;
}

// Gives the size of the largest group of equal dice: 3 for 2 2 2 5 5, and 0 when no die has a
// valid face.
int plusGrandNombre(const std::array<int, 7>& n) {
  int m = 0;
  for (int f = 1; f <= 6; ++f)
    if (n[f] > m) m = n[f];
  return m;
}

}  // namespace

int sommeDes(const Des& des) {
  int s = 0;
  for (int f : des) s += f;
  return s;
}

bool combinaisonPermise(int code, const Des& des) {
  const auto n = compterFaces(des);
  switch (code) {
    case TotalDes1:
    case TotalDes2:
    case TotalDes3:
    case TotalDes4:
    case TotalDes5:
    case TotalDes6:
      // Codes 0..5 stand for faces 1..6, hence the + 1: TotalDes4 is 3 and reads n[4].
      return n[code + 1] > 0;
    case Full: {
      // Exactly one face on three dice and another on two: five of a kind is no Full.
      bool trois = false, deux = false;
      for (int f = 1; f <= 6; ++f) {
        if (n[f] == 3) trois = true;
        if (n[f] == 2) deux = true;
      }
      return trois && deux;
    }
    case Brelan:
      return plusGrandNombre(n) >= 3;
    case Carre:
      return plusGrandNombre(n) >= 4;
    case Quorb:
      return plusGrandNombre(n) == 5;
    case Chance:
      return true;
    case PetiteSuite:
      // Faces 3 and 4 belong to all three runs of four, so one of the pairs 1-2, 2-5 or 5-6
      // completes the run. A double does no harm: 2 3 3 4 5 passes.
      return n[3] > 0 && n[4] > 0 &&
             ((n[1] > 0 && n[2] > 0) || (n[2] > 0 && n[5] > 0) || (n[5] > 0 && n[6] > 0));
    case GrandeSuite:
      // Faces 2 to 5 once each use four dice, so the fifth must be the 1 or the 6.
      return n[2] == 1 && n[3] == 1 && n[4] == 1 && n[5] == 1 && (n[1] == 1 || n[6] == 1);
    default:
      return false;
  }
}

int scoreCombinaison(int code, const Des& des) {
  // Codes out of range stop here too, which leaves only Brelan, Carre and Chance for the default
  // branch below.
  if (!combinaisonPermise(code, des)) return 0;
  switch (code) {
    case TotalDes1:
    case TotalDes2:
    case TotalDes3:
    case TotalDes4:
    case TotalDes5:
    case TotalDes6:
      return (code + 1) * compterFaces(des)[code + 1];
    case Full:
      return 25;
    case Quorb:
      return 50;
    case PetiteSuite:
      return 30;
    case GrandeSuite:
      return 40;
    default:
      return sommeDes(des);  // Brelan, Carré, Chance
  }
}

int64_t totalFeuille(const Scores& scores) {
  int64_t gauche = 0, droite = 0;
  for (int c = TotalDes1; c <= TotalDes6; ++c) gauche += scores[c];
  // The bonus is tested on the upper sum alone, before the lower categories are added.
  if (gauche >= SEUIL_BONUS) gauche += BONUS;
  for (int c = Full; c <= GrandeSuite; ++c) droite += scores[c];
  return gauche + droite;
}

}  // namespace quorb
