// Prefix tree of the word list for the placement search: every word of 2 to 15 letters of the list's
// edition, one node per distinct prefix. Letters are numbered by their index in the edition (0 for the
// first letter after the joker: A..Z are 0..25 in the French edition). A node is its set of next letters (one
// bit per letter, plus a bit for a word ending there) and the index of its first child; the children of a
// node are stored together in letter order, so a child's index is the first child's plus the number of
// smaller letters present. Nodes are numbered level by level, so that the shallow ones, which also keep the
// letters met at each depth below them, come first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korventil {

class TDico;

class TArbreMots {
 public:
  static constexpr uint32_t RACINE = 0;
  // The word-end bit stands above every letter bit an edition may use (up to 31 letters).
  static constexpr uint32_t FIN_DE_MOT = 1u << 31;
  static constexpr uint32_t TOUTES_LETTRES = FIN_DE_MOT - 1;

  TArbreMots() = default;
  // Every word of the loaded list; an unloaded list gives a tree without words.
  explicit TArbreMots(const TDico& dico);

  // Letters (one bit per letter index) that follow the node's prefix in some word, and FIN_DE_MOT when the
  // prefix is a word.
  uint32_t suites(uint32_t noeud) const { return noeuds_[noeud].masque; }
  bool estMot(uint32_t noeud) const { return (noeuds_[noeud].masque & FIN_DE_MOT) != 0; }
  // Letters found `profondeur` levels below the node (1: its next letters) in some word; every letter
  // for a node or a depth past what is kept, as the answer only serves to give up a walk early.
  uint32_t lettresSous(uint32_t noeud, int profondeur) const {
    if (noeud >= nombrePeuProfonds_ || profondeur < 1 || profondeur > PROFONDEUR_LETTRES_SOUS)
      return TOUTES_LETTRES;
    return lettresSous_[noeud * PROFONDEUR_LETTRES_SOUS + static_cast<uint32_t>(profondeur - 1)];
  }
  // The child of the letter index `lettre`, which must be among `suites(noeud)`.
  uint32_t enfant(uint32_t noeud, int lettre) const {
    const Noeud& parent = noeuds_[noeud];
    return parent.premier + compterBits(parent.masque & ((1u << lettre) - 1u));
  }

  size_t nombreNoeuds() const { return noeuds_.size(); }
  size_t octets() const {
    return noeuds_.capacity() * sizeof(Noeud) + lettresSous_.capacity() * sizeof(uint32_t);
  }

  // Nodes of prefixes up to this length keep their letters below, to that many levels: a walk from a
  // square six free squares before the board asks at most that far.
  static constexpr uint32_t LONGUEUR_PEU_PROFONDE = 5;
  static constexpr int PROFONDEUR_LETTRES_SOUS = 8;

 private:
  // Counted by hand: without a target option the library call costs more than these few operations.
  static uint32_t compterBits(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return (x * 0x01010101u) >> 24;
  }

  void noterLettresSous();

  // A node's letters and its first child side by side: the walk reads both, so one cache line.
  struct Noeud {
    uint32_t masque = 0;
    uint32_t premier = 0;
  };
  std::vector<Noeud> noeuds_;
  uint32_t nombrePeuProfonds_ = 0;
  std::vector<uint32_t> lettresSous_;
};

}  // namespace korventil
