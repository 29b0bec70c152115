// Building the prefix tree from the words in alphabetical order: the words below a node form one run
// of that order, split by their next letter into the runs of its children.
#include "engine/dico/arbre_mots.h"

#include <algorithm>
#include <string_view>

#include "engine/dico/dico.h"

namespace korventil {

TArbreMots::TArbreMots(const TDico& dico) {
  // One alphabetical order over all lengths, each word once. The words of a length normally come in
  // order already (a run is sorted only when not), so the lengths' runs are merged two by two.
  std::vector<std::string_view> mots;
  mots.reserve(static_cast<size_t>(dico.nombreMotsTotal()));
  std::vector<size_t> runs{0};
  for (int longueur = LONGUEUR_MINIMALE; longueur <= LONGUEUR_MAXIMALE; ++longueur) {
    for (int i = 0; i < dico.NombreMots(longueur); ++i) {
      const std::string_view mot = dico.motVue(longueur, i);
      if (static_cast<int>(mot.size()) != longueur) continue;
      if (std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        mots.push_back(mot);
    }
    const auto debut = mots.begin() + static_cast<std::ptrdiff_t>(runs.back());
    if (!std::is_sorted(debut, mots.end())) std::sort(debut, mots.end());
    if (mots.size() > runs.back()) runs.push_back(mots.size());
  }
  while (runs.size() > 2) {
    std::vector<size_t> fusionnes{0};
    for (size_t r = 0; r + 1 < runs.size(); r += 2) {
      const size_t fin = r + 2 < runs.size() ? runs[r + 2] : runs[r + 1];
      if (r + 2 < runs.size())
        std::inplace_merge(mots.begin() + static_cast<std::ptrdiff_t>(runs[r]),
                           mots.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]),
                           mots.begin() + static_cast<std::ptrdiff_t>(fin));
      fusionnes.push_back(fin);
    }
    runs = std::move(fusionnes);
  }
  mots.erase(std::unique(mots.begin(), mots.end()), mots.end());

  masques_.reserve(mots.size() * 2);
  premiers_.reserve(mots.size() * 2);
  masques_.push_back(0);
  premiers_.push_back(0);
  // Depth first, so that the words of a run are read while still in the cache; a node's children are
  // placed together when the node is filled.
  auto remplir = [&](auto&& soi, uint32_t noeud, uint32_t debut, uint32_t fin, uint32_t profondeur) -> void {
    uint32_t masque = 0;
    // The word equal to the prefix, if any, comes first in its run.
    if (debut < fin && mots[debut].size() == profondeur) {
      masque |= FIN_DE_MOT;
      ++debut;
    }
    uint32_t bornes[27];
    int nombre = 0;
    for (uint32_t i = debut; i < fin;) {
      const char lettre = mots[i][profondeur];
      bornes[nombre++] = i;
      masque |= 1u << (lettre - 'A');
      while (i < fin && mots[i][profondeur] == lettre) ++i;
    }
    bornes[nombre] = fin;
    const auto premier = static_cast<uint32_t>(masques_.size());
    masques_[noeud] = masque;
    premiers_[noeud] = premier;
    masques_.resize(masques_.size() + static_cast<size_t>(nombre), 0);
    premiers_.resize(premiers_.size() + static_cast<size_t>(nombre), 0);
    for (int k = 0; k < nombre; ++k)
      soi(soi, premier + static_cast<uint32_t>(k), bornes[k], bornes[k + 1], profondeur + 1);
  };
  remplir(remplir, RACINE, 0, static_cast<uint32_t>(mots.size()), 0);
}

}  // namespace korventil
