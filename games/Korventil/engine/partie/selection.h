// Range of a placement selection: the slots first..last that the rules walk.
#pragma once

#include <algorithm>

namespace korventil {

// Slots debut..fin (1-based, within the ten slots) of a selection; false when it names no slot (first or last
// 0, or first after last).
inline bool bornesSelection(int premier, int dernier, int& debut, int& fin) {
  if (premier <= 0 || dernier <= 0 || premier > dernier) return false;
  debut = premier;
  fin = std::min(dernier, 10);
  return debut <= fin;
}

}  // namespace korventil
