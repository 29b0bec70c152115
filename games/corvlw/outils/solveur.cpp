// Plays every level of the named series with the reacting player over many starting states of the
// generator and prints each level's win rate: the proof that the shipped levels can be won whatever
// the draws, and the measure of their difficulty.
//
//   corvlw_solveur --series débutant,chevronné [--graines 200] [--dossier data]
//
// Each row also gives the measure of difficulty by which the series are ordered: the wins of a weaker
// player who keeps no steps for later, and the fewest steps a player must keep in reserve (run in one
// burst) to win at least nine times out of ten.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/fichier_niveau.h"
#include "fixtures/solveur.h"

using namespace corvlw;
using namespace corvlw::essai;

namespace {

struct Ligne {
  std::string nom;
  int victoires = 0;
  int sansReserve = 0, reserve = -1;
  int toursMedians = 0;
  int scoreMedian = 0;
};

Ligne mesurer(const niveau& n, const std::string& nom, int graines, const ReglageSolveur& r) {
  std::vector<Partie> parties(static_cast<size_t>(graines));
  std::atomic<int> suivante{0};
  std::vector<std::thread> fils;
  const unsigned nb = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned f = 0; f < nb; ++f)
    fils.emplace_back([&] {
      for (int i = suivante++; i < graines; i = suivante++) {
        commun::AleatoireDefaut alea = generateurDeDepart(static_cast<uint32_t>(i));
        parties[static_cast<size_t>(i)] = jouerNiveau(n, alea, r);
      }
    });
  for (auto& f : fils) f.join();
  Ligne l;
  l.nom = nom;
  std::vector<int> tours, scores;
  for (const Partie& p : parties) {
    if (p.gagnee()) {
      ++l.victoires;
      tours.push_back(p.tours);
      scores.push_back(p.score);
    }
  }
  if (!tours.empty()) {
    std::sort(tours.begin(), tours.end());
    std::sort(scores.begin(), scores.end());
    l.toursMedians = tours[tours.size() / 2];
    l.scoreMedian = scores[scores.size() / 2];
  }
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> series;
  int graines = 200;
  std::filesystem::path dossier = "data";
  const ReglageSolveur reglage;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--series" && i + 1 < argc) {
      std::istringstream f(argv[++i]);
      for (std::string s; std::getline(f, s, ',');) series.push_back(s);
    } else if (a == "--graines" && i + 1 < argc) {
      graines = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--dossier" && i + 1 < argc) {
      dossier = argv[++i];
    } else {
      std::cerr << "usage : corvlw_solveur --series <série>[,<série>...] [--graines N] [--dossier D]\n";
      return 2;
    }
  }
  if (series.empty()) {
    std::cerr << "usage : corvlw_solveur --series <série>[,<série>...] [--graines N] [--dossier D]\n";
    return 2;
  }
  std::printf(
      "| niveau | victoires sur %d | sans réserve | réserve nécessaire | tours (médiane) | score (médiane) "
      "|\n"
      "|---|---|---|---|---|---|\n",
      graines);
  for (const std::string& s : series) {
    for (int numero = 0; numero < 1000; ++numero) {
      char nom[16];
      std::snprintf(nom, sizeof nom, ".%03d.cvn", numero);
      const std::filesystem::path chemin = dossier / (s + nom);
      if (!std::filesystem::exists(chemin)) break;
      niveau n;
      if (!chargerNiveau(n, chemin)) {
        std::cerr << "niveau illisible : " << chemin << "\n";
        return 1;
      }
      Ligne l = mesurer(n, s + nom, graines, reglage);
      {
        l.sansReserve = mesurer(n, s + nom, graines, {150, false, -1}).victoires;
        for (int k : {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 25, 30, 40, 60}) {
          if (mesurer(n, s + nom, graines, {150, true, k}).victoires * 10 >= graines * 9) {
            l.reserve = k;
            break;
          }
        }
      }
      std::printf("| %s | %d | %d | %s | %d | %d |\n", l.nom.c_str(), l.victoires, l.sansReserve,
                  l.reserve < 0 ? "> 60" : std::to_string(l.reserve).c_str(), l.toursMedians, l.scoreMedian);
      std::fflush(stdout);
    }
  }
  return 0;
}
