// Building the prefix tree breadth first from the words in alphabetical order: the words below a
// node form one run of that order, split by their next letter into the runs of its children.
#include "engine/dico/arbre_mots.h"

#include <algorithm>
#include <string_view>

#include "engine/dico/dico.h"

namespace korventil {

TArbreMots::TArbreMots(const TDico& dico) {
  std::vector<std::string_view> mots;
  mots.reserve(static_cast<size_t>(dico.nombreMotsTotal()));
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur)
    for (int i = 0; i < dico.NombreMots(longueur); ++i) {
      const std::string_view mot = dico.motVue(longueur, i);
      if (static_cast<int>(mot.size()) != longueur) continue;
      if (std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        mots.push_back(mot);
    }
  // One alphabetical order over all lengths, each word once.
  std::sort(mots.begin(), mots.end());
  mots.erase(std::unique(mots.begin(), mots.end()), mots.end());

  struct Plage {
    uint32_t debut, fin, profondeur;
  };
  std::vector<Plage> file;  // one run per node, in node order
  file.reserve(mots.size());
  masques_.reserve(mots.size() * 3);
  premiers_.reserve(mots.size() * 3);
  masques_.push_back(0);
  premiers_.push_back(0);
  file.push_back({0, static_cast<uint32_t>(mots.size()), 0});
  for (size_t noeud = 0; noeud < file.size(); ++noeud) {
    const Plage plage = file[noeud];
    uint32_t i = plage.debut;
    uint32_t masque = 0;
    // The word equal to the prefix, if any, comes first in its run.
    if (i < plage.fin && mots[i].size() == plage.profondeur) {
      masque |= FIN_DE_MOT;
      ++i;
    }
    premiers_[noeud] = static_cast<uint32_t>(masques_.size());
    while (i < plage.fin) {
      const char lettre = mots[i][plage.profondeur];
      uint32_t j = i + 1;
      while (j < plage.fin && mots[j][plage.profondeur] == lettre) ++j;
      masque |= 1u << (lettre - 'A');
      masques_.push_back(0);
      premiers_.push_back(0);
      file.push_back({i, j, plage.profondeur + 1});
      i = j;
    }
    masques_[noeud] = masque;
  }
  masques_.shrink_to_fit();
  premiers_.shrink_to_fit();
}

}  // namespace korventil
