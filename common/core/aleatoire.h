// Random numbers behind an interface, so that every random step of a game can be scripted in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

namespace commun {

class Aleatoire {
 public:
  virtual ~Aleatoire() = default;
  // Uniform integer in 0..n-1; 0 when n <= 0.
  virtual int Random(int n) = 0;
  // Seeds from the clock.
  virtual void Randomize() = 0;
};

// The games' generator: a 32-bit linear congruential sequence (x = x * 134775813 + 1) whose top
// bits are scaled to the range, so a given seed gives the same sequence on every machine.
class AleatoireDefaut : public Aleatoire {
 public:
  explicit AleatoireDefaut(uint32_t graine = 0) : graine_(graine) {}
  int Random(int n) override;
  void Randomize() override;
  uint32_t graine() const { return graine_; }
  void definirGraine(uint32_t g) { graine_ = g; }

 private:
  uint32_t graine_;
};

// Gives the values it was given, in order (each taken modulo n); 0 once they run out.
class AleatoireScripte : public Aleatoire {
 public:
  AleatoireScripte() = default;
  AleatoireScripte(std::initializer_list<int> valeurs) : suite_(valeurs) {}
  void ajouter(int v) { suite_.push_back(v); }
  int Random(int n) override;
  void Randomize() override {}
  size_t restants() const { return suite_.size(); }
  int appels() const { return appels_; }

 private:
  std::deque<int> suite_;
  int appels_ = 0;
};

// Fisher-Yates shuffle with our generator (never std::shuffle, whose draws differ between libraries).
template <typename T>
void melanger(std::vector<T>& v, Aleatoire& alea) {
  for (size_t i = v.size(); i > 1; --i)
    std::swap(v[i - 1], v[static_cast<size_t>(alea.Random(static_cast<int>(i)))]);
}

}  // namespace commun
