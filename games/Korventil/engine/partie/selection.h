// Range of a placement selection: the slots first..last that the rules walk.
#pragma once

#include <algorithm>

namespace korventil {

// Slots a..b (1-based, within the ten slots) of a selection; false when it names no slot (first or last
// 0, or first after last).
inline bool bornesSelection(int premier, int dernier, int& a, int& b) {
  if (premier <= 0 || dernier <= 0 || premier > dernier) return false;
  a = premier;
  b = std::min(dernier, 10);
  return a <= b;
}

}  // namespace korventil
