// Builds position texts for the engine tests from a list of pawns.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/constantes.h"

namespace trivane::test {

struct PionPose {
  int l;
  int c;
  char equipe;  // 'B', 'R' or 'J'
  int n;
};

inline std::string position(int nb, int equipe, int coup, std::initializer_list<PionPose> pions) {
  std::map<std::pair<int, int>, std::string> cases;
  for (const PionPose& p : pions) cases[{p.l, p.c}] = std::string(1, p.equipe) + std::to_string(p.n);
  std::string s = std::to_string(nb) + ":" + std::to_string(equipe) + ":" + std::to_string(coup) + ":";
  for (int l = 1; l <= NB_LIGNES; ++l) {
    if (l > 1) s += '/';
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) {
      auto it = cases.find({l, c});
      s += it == cases.end() ? std::string(".") : it->second;
    }
  }
  return s;
}

}  // namespace trivane::test
