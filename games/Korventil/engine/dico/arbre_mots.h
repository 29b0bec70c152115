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
#include <memory>
#include <vector>

namespace korventil {

class TDico;
class FichierDemarrage;

class TArbreMots {
 public:
  static constexpr uint32_t RACINE = 0;
  // The word-end bit stands above every letter bit an edition may use (up to 31 letters).
  static constexpr uint32_t FIN_DE_MOT = 1u << 31;
  static constexpr uint32_t TOUTES_LETTRES = FIN_DE_MOT - 1;

  TArbreMots() = default;
  // Every word of the loaded list; an unloaded list gives a tree without words. A list mapped from its
  // start-up file gives that file's tree, already built.
  explicit TArbreMots(const TDico& dico);
  // The reads point into the tables held here or into the mapped file: a copy points into its own.
  TArbreMots(const TArbreMots& autre);
  TArbreMots& operator=(const TArbreMots& autre);
  TArbreMots(TArbreMots&& autre) noexcept;
  TArbreMots& operator=(TArbreMots&& autre) noexcept;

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

  size_t nombreNoeuds() const { return nombreNoeuds_; }
  // Bytes of the program's own memory (a mapped tree's pages are the file's).
  size_t octets() const {
    return tableNoeuds_.capacity() * sizeof(Noeud) + tableLettresSous_.capacity() * sizeof(uint32_t);
  }
  // The tree is the start-up file's, not built here.
  bool projete() const { return demarrage_ != nullptr; }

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

  void construire(const TDico& dico);
  void noterLettresSous();
  // Points the reads at the mapped file's tables when there is one, else at the ones built here.
  void lierTables();

  friend class FichierDemarrage;

  // A node's letters and its first child side by side: the walk reads both, so one cache line. The
  // start-up file holds the same pairs.
  struct Noeud {
    uint32_t masque = 0;
    uint32_t premier = 0;
  };
  static_assert(sizeof(Noeud) == 8);
  // What the reads go through.
  const Noeud* noeuds_ = nullptr;
  const uint32_t* lettresSous_ = nullptr;
  size_t nombreNoeuds_ = 0;
  uint32_t nombrePeuProfonds_ = 0;
  std::vector<Noeud> tableNoeuds_;
  std::vector<uint32_t> tableLettresSous_;
  std::shared_ptr<const FichierDemarrage> demarrage_;
};

}  // namespace korventil
