// Sorted solution lists.
#include "engine/recherche/listesolutions.h"

#include <algorithm>

#include "engine/partie/partie.h"
#include "engine/rapports/rapports.h"

namespace korventil {

size_t TListeSolutions::borneInferieure(std::string_view texte) const {
  auto it =
      std::lower_bound(entrees_.begin(), entrees_.end(), texte,
                       [](const Entree& e, std::string_view t) { return comparerSansCasse(e.texte, t) < 0; });
  return static_cast<size_t>(it - entrees_.begin());
}

int TListeSolutions::indiceDe(std::string_view texte) const {
  const size_t i = borneInferieure(texte);
  if (i < entrees_.size() && comparerSansCasse(entrees_[i].texte, texte) == 0) return static_cast<int>(i);
  return -1;
}

bool TListeSolutions::ajouter(std::string texte, std::shared_ptr<const TSolution> solution) {
  const size_t i = borneInferieure(texte);
  if (i < entrees_.size() && comparerSansCasse(entrees_[i].texte, texte) == 0) return false;
  entrees_.insert(entrees_.begin() + static_cast<std::ptrdiff_t>(i),
                  Entree{std::move(texte), std::move(solution)});
  return true;
}

void TListeSolutions::supprimer(int i) {
  if (i >= 0 && i < nombre()) entrees_.erase(entrees_.begin() + i);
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
