// Sorted lists of solutions: the list of every solution of the last search keyed by its sort key, and
// the retained list of a turn keyed by "word : direction en position". Texts compare without case and
// an equal text is never added twice.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/partie/solution.h"

namespace korventil {

class TListeSolutions {
 public:
  // Text and solution of an entry added on its own: one allocation each, kept while an entry or a shared
  // solution refers to them.
  struct Propre {
    std::string texte;
    std::shared_ptr<const TSolution> solution;
  };
  struct Entree {
    std::string_view texte;                // in `propre` or in the list's block
    const TSolution* Solution{};           // likewise
    std::shared_ptr<const Propre> propre;  // null for an entry of the block
  };

  int nombre() const { return static_cast<int>(entrees_.size()); }
  bool vide() const { return entrees_.empty(); }
  const Entree& operator[](int i) const { return entrees_[static_cast<size_t>(i)]; }
  std::string_view texte(int i) const { return entrees_[static_cast<size_t>(i)].texte; }
  const TSolution& Solution(int i) const { return *entrees_[static_cast<size_t>(i)].Solution; }
  // The solution of entry `i`, shared: it lives as long as the returned pointer.
  std::shared_ptr<const TSolution> partagee(int i) const;
  auto begin() const { return entrees_.begin(); }
  auto end() const { return entrees_.end(); }

  // Index of the text (compared without case), or -1.
  int indiceDe(std::string_view texte) const;
  // Adds in sorted place; false (nothing added) when an equal text is present.
  bool ajouter(std::string texte, std::shared_ptr<const TSolution> solution);
  void supprimer(int i);
  void vider() { entrees_.clear(); }

  // Filling with entries already in order, without two equal texts, all kept in one block: the list is
  // emptied, `nombre` entries whose texts make `octets` bytes in all are to come through `ajouterTriee`,
  // then `terminerTriee`. The block of the last filling is used again when nothing else shares it.
  void commencerTriee(size_t nombre, size_t octets);
  // The solution of the entry appended under `texte`, to be filled in by the caller.
  TSolution& ajouterTriee(std::string_view texte) {
    return ajouterTrieeEcrite(texte.size(),
                              [texte](char* place) { std::copy(texte.begin(), texte.end(), place); });
  }
  // The same, the text of `longueur` characters written in place by `ecrire(char*)`.
  template <typename Ecrire>
  TSolution& ajouterTrieeEcrite(size_t longueur, Ecrire&& ecrire) {
    Bloc& bloc = *bloc_;
    if (remplies_ >= bloc.solutions.size() || remplies_ >= bloc.fins.size() ||
        octetsRemplis_ + longueur > bloc.textes.size())
      agrandir(longueur);
    char* texte = bloc.textes.data() + octetsRemplis_;
    ecrire(texte);
    octetsRemplis_ += longueur;
    bloc.fins[remplies_] = static_cast<uint32_t>(octetsRemplis_);
    TSolution& solution = bloc.solutions[remplies_++];
    entrees_.push_back(Entree{std::string_view(texte, longueur), &solution, {}});
    return solution;
  }
  void terminerTriee();

 private:
  struct Bloc {
    std::vector<TSolution> solutions;
    std::string textes;
    std::vector<uint32_t> fins;  // end of each text in `textes`
  };
  // First index whose text is not below `texte`.
  size_t borneInferieure(std::string_view texte) const;
  std::vector<Entree> entrees_;
  std::shared_ptr<Bloc> bloc_;
  // More entries or bytes than announced to `commencerTriee`: the block grows for one more entry.
  void agrandir(size_t longueur);
  size_t remplies_ = 0;       // entries of the block filled so far
  size_t octetsRemplis_ = 0;  // bytes of their texts
  bool agrandi_ = false;      // the block moved since the filling began: its views are taken again
};

// The lists' order: `comparerSansCasse`, without a call per character.
int comparerTextesSolutions(std::string_view gauche, std::string_view droite);
// Eight characters of `texte` from `debut` in the capitals of that order, 0 past its end, the first in the
// high byte: integers that compare as the texts do.
uint64_t prefixeTexteSolution(std::string_view texte, size_t debut);

// Text of a retained solution: "%s : %s en %s" (word, direction text, position text).
std::string texteRetenu(std::string_view candidat, uint8_t direction, int colonne, int ligne);
// "Horizontalement" or "Verticalement".
const char* texteDirection(uint8_t direction);

}  // namespace korventil
