// Sorted solution lists.
#include "engine/recherche/listesolutions.h"

#include <algorithm>

#include "core/texte.h"
#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

namespace {

// The capitals of the case-blind order, read from a table: this order runs for every retained placement.
struct TableMajuscules {
  unsigned char majuscule[256];
  TableMajuscules() {
    for (int c = 0; c < 256; ++c) majuscule[c] = commun::majusculeCp1252(static_cast<unsigned char>(c));
  }
};

}  // namespace

// Built on the first call and kept for the rest of the run; the language guarantees that
// concurrent first calls build it once.
const TableMajuscules& tableMajuscules() {
  static const TableMajuscules table;
  return table;
}

// Packs eight capitals from `debut`, first one in the highest byte, so that comparing two integers
// orders the texts as `comparerTextesSolutions` does over those bytes. Past the end the bytes are
// 0, which puts a shorter text first: "ab" from 0 gives 0x4142000000000000. Equal prefixes settle
// nothing beyond these eight bytes.
uint64_t prefixeTexteSolution(std::string_view texte, size_t debut) {
  const TableMajuscules& table = tableMajuscules();
  uint64_t prefixe = 0;
  for (size_t i = debut; i < debut + 8; ++i)
    prefixe = prefixe << 8 | (i < texte.size() ? table.majuscule[static_cast<unsigned char>(texte[i])] : 0u);
  return prefixe;
}

// Bytes are compared as unsigned capitals, so accented letters rank above ASCII ones and "Ab"
// equals "aB". When one text begins the other, the shorter comes first.
int comparerTextesSolutions(std::string_view gauche, std::string_view droite) {
  const TableMajuscules& TABLE_MAJUSCULES = tableMajuscules();
  const size_t n = std::min(gauche.size(), droite.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = TABLE_MAJUSCULES.majuscule[static_cast<unsigned char>(gauche[i])];
    const int y = TABLE_MAJUSCULES.majuscule[static_cast<unsigned char>(droite[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (gauche.size() == droite.size()) return 0;
  return gauche.size() < droite.size() ? -1 : 1;
}

// The binary search relies on `entrees_` being sorted by this same order; it returns the list's
// size when every text is lower.
size_t TListeSolutions::borneInferieure(std::string_view texte) const {
  auto it = std::lower_bound(
      entrees_.begin(), entrees_.end(), texte,
      [](const Entree& e, std::string_view t) { return comparerTextesSolutions(e.texte, t) < 0; });
  return static_cast<size_t>(it - entrees_.begin());
}

int TListeSolutions::indiceDe(std::string_view texte) const {
  const size_t i = borneInferieure(texte);
  if (i < entrees_.size() && comparerTextesSolutions(entrees_[i].texte, texte) == 0)
    return static_cast<int>(i);
  return -1;
}

// A text equal but for case counts as a duplicate: the entry already there stays and the list is
// unchanged.
bool TListeSolutions::ajouter(std::string texte, std::shared_ptr<const TSolution> solution) {
  const size_t i = borneInferieure(texte);
  if (i < entrees_.size() && comparerTextesSolutions(entrees_[i].texte, texte) == 0) return false;
  // The text moves to its final place on the heap before the entry takes a view of it; a view of
  // the parameter would dangle. The entry's share of `propre` keeps both text and solution alive.
  auto propre = std::make_shared<const Propre>(Propre{std::move(texte), std::move(solution)});
  Entree entree{propre->texte, propre->solution.get(), propre};
  entrees_.insert(entrees_.begin() + static_cast<std::ptrdiff_t>(i), std::move(entree));
  return true;
}

void TListeSolutions::supprimer(int i) {
  if (i >= 0 && i < nombre()) entrees_.erase(entrees_.begin() + i);
}

std::shared_ptr<const TSolution> TListeSolutions::partagee(int i) const {
  const Entree& e = entrees_[static_cast<size_t>(i)];
  if (e.propre) return e.propre->solution;
  // Aliasing: the block stays alive as long as the solution is shared.
  return std::shared_ptr<const TSolution>(bloc_, e.Solution);
}

void TListeSolutions::commencerTriee(size_t nombre, size_t octets) {
  entrees_.clear();
  entrees_.reserve(nombre);
  // A block still shared through `partagee` must not be overwritten, so a new one is started;
  // otherwise its storage is reused.
  if (!bloc_ || bloc_.use_count() != 1) bloc_ = std::make_shared<Bloc>();
  if (bloc_->solutions.size() < nombre) bloc_->solutions.resize(nombre);
  bloc_->textes.resize(octets);
  bloc_->fins.resize(nombre);
  remplies_ = 0;
  octetsRemplis_ = 0;
  agrandi_ = false;
}

// A resize may move the texts or solutions, leaving earlier entries pointing at the old storage
// until `terminerTriee` rebinds them.
void TListeSolutions::agrandir(size_t longueur) {
  Bloc& bloc = *bloc_;
  agrandi_ = true;
  if (remplies_ >= bloc.solutions.size()) bloc.solutions.resize(remplies_ + 1);
  if (remplies_ >= bloc.fins.size()) bloc.fins.resize(remplies_ + 1);
  if (octetsRemplis_ + longueur > bloc.textes.size()) bloc.textes.resize(octetsRemplis_ + longueur);
}

void TListeSolutions::terminerTriee() {
  if (!agrandi_) return;
  // The entries point into the block as it now stands.
  const Bloc& bloc = *bloc_;
  // `fins` holds end offsets, which survive a move: ends 5 and 9 make the second text bytes 5 to
  // 8.
  uint32_t debut = 0;
  for (size_t k = 0; k < remplies_; ++k) {
    const uint32_t fin = bloc.fins[k];
    entrees_[k].texte = std::string_view(bloc.textes).substr(debut, fin - debut);
    entrees_[k].Solution = &bloc.solutions[k];
    debut = fin;
  }
  agrandi_ = false;
}

const char* texteDirection(uint8_t direction) {
  return direction == DIRECTION_VERTICALE ? "Verticalement" : "Horizontalement";
}

std::string texteRetenu(std::string_view candidat, uint8_t direction, int colonne, int ligne) {
  std::string r(candidat);
  r += " : ";
  r += texteDirection(direction);
  r += " en ";
  r += TPartie::TextePosition(colonne, ligne, direction);
  return r;
}

}  // namespace korventil
