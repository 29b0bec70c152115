// Sorted lists of solutions: the list of every solution of the last search keyed by its sort key, and
// the retained list of a turn keyed by "word : direction en position". Texts compare without case and
// an equal text is never added twice.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/partie/solution.h"

namespace korventil {

class TListeSolutions {
 public:
  struct Entree {
    std::string texte;
    // Shared between the list of all solutions and the retained list, released with the last of them.
    std::shared_ptr<const TSolution> Solution;
  };

  int nombre() const { return static_cast<int>(entrees_.size()); }
  bool vide() const { return entrees_.empty(); }
  const Entree& operator[](int i) const { return entrees_[static_cast<size_t>(i)]; }
  const std::string& texte(int i) const { return entrees_[static_cast<size_t>(i)].texte; }
  const TSolution& Solution(int i) const { return *entrees_[static_cast<size_t>(i)].Solution; }
  auto begin() const { return entrees_.begin(); }
  auto end() const { return entrees_.end(); }

  // Index of the text (compared without case), or -1.
  int indiceDe(std::string_view texte) const;
  // Adds in sorted place; false (nothing added) when an equal text is present.
  bool ajouter(std::string texte, std::shared_ptr<const TSolution> solution);
  void supprimer(int i);
  void vider() { entrees_.clear(); }
  // Takes entries already in order, without two equal texts.
  void definirTriee(std::vector<Entree> entrees) { entrees_ = std::move(entrees); }

 private:
  // First index whose text is not below `texte`.
  size_t borneInferieure(std::string_view texte) const;
  std::vector<Entree> entrees_;
};

// Text of a retained solution: "%s : %s en %s" (word, direction text, position text).
std::string texteRetenu(std::string_view candidat, uint8_t direction, int colonne, int ligne);
// "Horizontalement" or "Verticalement".
const char* texteDirection(uint8_t direction);

}  // namespace korventil
