// Level model: slots, passability, moving-door list, cell images and the drawing form.
#include "engine/niveau.h"

#include <algorithm>
#include <memory>
#include <sstream>

namespace corvlw {

// Keeps a level's cells, beast slots and moving-door list consistent, and turns a level into image
// numbers or text. allouer_betes replaces all slots with blank ones whose indice is their
// position, so its callers must clear or rebuild the cells' links. definirCase sets type, closure
// and movement together, and case_libre relies on the three agreeing. dessin and lireDessin share
// one character per cell, but the text is simpler than the level: door positions between open and
// closed and beast phases are not kept.
void allouer_betes(niveau& n, int nombre) {
  n.betes.assign(static_cast<size_t>(std::max(nombre, 0)), bete{});
  for (size_t i = 0; i < n.betes.size(); ++i) n.betes[i].indice = static_cast<int32_t>(i);
  n.nb_max_betes = static_cast<int32_t>(n.betes.size());
}

// Any closure gives 1, the closing direction, and a fully open door gives -1. The sign matters at
// closure 0, where 1 makes case_libre refuse the door.
int8_t mouvementDerive(uint8_t type, uint8_t fermeture) {
  if (type != porte) return 0;
  return fermeture != 0 ? 1 : -1;
}

// Leaves c.bete untouched, so a caller that needs the cell empty must deal with the beast itself.
void definirCase(case_plateau& c, uint8_t type, uint8_t fermeture) {
  c.type = type;
  c.fermeture = fermeture;
  c.mouvement = mouvementDerive(type, fermeture);
}

bool case_libre(const case_plateau& c) {
  if (c.type == mur) return false;
  // An open door that has been set to close is already barred, before its closure leaves 0.
  if (c.type == porte && (c.fermeture != 0 || c.mouvement == 1)) return false;
  return c.bete < 0;
}

bool case_libre(const niveau& n, int x, int y) { return surPlateau(x, y) && case_libre(n.at(x, y)); }

// Resets the turns, cursor, blocked count and door lists only; beasts, door closures and the
// effect stay as they are.
void init_tour_niveau(niveau& n) {
  n.nb_tours_restants = n.nb_max_tours;
  n.curseur_x = n.depart_x;
  n.curseur_y = n.depart_y;
  n.nb_immobiles = 0;
  n.portes_en_mvt.clear();
  std::fill(std::begin(n.actions_portes), std::end(n.actions_portes), uint8_t{0});
  n.niveau_en_cours = 1;
}

// Keeps each door in the list once, which is why removing a single entry is enough.
void ajouter_porte_en_mvt(niveau& n, int x, int y) {
  const porte_en_mvt p{x, y};
  if (std::find(n.portes_en_mvt.begin(), n.portes_en_mvt.end(), p) == n.portes_en_mvt.end())
    n.portes_en_mvt.push_back(p);
}

void retirer_porte_en_mvt(niveau& n, int x, int y) {
  auto it = std::find(n.portes_en_mvt.begin(), n.portes_en_mvt.end(), porte_en_mvt{x, y});
  if (it != n.portes_en_mvt.end()) n.portes_en_mvt.erase(it);
}

namespace {

// Beast images by orientation: still, then own and target cells for phases 1, 2 and 3.
constexpr int IMAGE_IMMOBILE = 28;
// Indexed by phase; entry 0 is unused because a still beast is handled apart. In phase 2 with
// orientation 2, the beast's own cell shows 44 + 1 = 45 and the target cell 40 + 1 = 41.
constexpr int IMAGE_PROPRE[4] = {0, 36, 44, 44};
constexpr int IMAGE_CIBLE[4] = {0, 40, 40, 32};

// -1 when no beast is on or entering the cell.
int image_bete(const niveau& n, int x, int y) {
  const int32_t s = n.at(x, y).bete;
  if (s < 0 || s >= static_cast<int32_t>(n.betes.size())) return -1;
  const bete& b = n.betes[static_cast<size_t>(s)];
  if (b.orientation < 1 || b.orientation > 4) return -1;
  const int o = b.orientation - 1;
  if (b.phase == 0) return IMAGE_IMMOBILE + o;
  const int p = std::clamp(b.phase, 1, 3);
  // Both cells name the same slot, so the beast's position tells which of the two images is
  // wanted.
  const bool propre = b.x == x && b.y == y;
  return (propre ? IMAGE_PROPRE[p] : IMAGE_CIBLE[p]) + o;
}

// The caller decides what lies off the board: nothing for the outline of a wall, a wall for the
// frame of a door.
bool estMur(const niveau& n, int x, int y, bool horsPlateauMur) {
  if (!surPlateau(x, y)) return horsPlateauMur;
  return n.at(x, y).type == mur;
}

}  // namespace

int image_case(const niveau& n, int x, int y, int vue) {
  const case_plateau& c = n.at(x, y);
  const bool betesVues = (vue & VUE_BETES) != 0;
  const int imageBete = betesVues ? image_bete(n, x, y) : -1;
  switch (c.type) {
    case mur:
      // Each side without a wall adds its bit: 1 above, 2 right, 4 below, 8 left. A lone wall
      // gives 27, one enclosed by walls 12, and one with a wall only to its right 12 + 1 + 4 + 8 =
      // 25.
      return 12 + (estMur(n, x, y - 1, false) ? 0 : 1) + (estMur(n, x + 1, y, false) ? 0 : 2) +
             (estMur(n, x, y + 1, false) ? 0 : 4) + (estMur(n, x - 1, y, false) ? 0 : 8);
    case porte:
      if (c.fermeture == 0) {
        if (imageBete >= 0) return imageBete;
        return (vue & VUE_PORTES) ? 1 : 0;
      }
      if (!(vue & VUE_PORTES)) return 0;
      // Walls above and below are tested first and win if both pairs are present: closure 2 gives
      // image 7 here, or 3 between walls left and right.
      if (estMur(n, x, y - 1, true) && estMur(n, x, y + 1, true)) return c.fermeture + 5;
      if (estMur(n, x + 1, y, true) && estMur(n, x - 1, y, true)) return c.fermeture + 1;
      return 0;
    case declencheur_bleu:
    case declencheur_rouge:
      if (imageBete >= 0) return imageBete;
      if (!(vue & VUE_DECLENCHEURS)) return 0;
      return c.type == declencheur_bleu ? 10 : 11;
    default:
      return imageBete >= 0 ? imageBete : 0;
  }
}

namespace {
// Indexed by orientation; the '?' only fills place 0 and is neither drawn nor accepted when
// reading.
constexpr char BETES[5] = {'?', '^', '>', 'v', '<'};
}

std::string dessin(const niveau& n) {
  const int cx = n.niveau_en_cours ? n.curseur_x : n.depart_x;
  const int cy = n.niveau_en_cours ? n.curseur_y : n.depart_y;
  std::string r;
  for (int y = 0; y < HAUTEUR; ++y) {
    for (int x = 0; x < LARGEUR; ++x) {
      const case_plateau& c = n.at(x, y);
      char ch = '.';
      switch (c.type) {
        case mur:
          ch = '#';
          break;
        case porte:
          ch = c.fermeture == 0 && c.mouvement != 1 ? 'o' : 'f';
          break;
        case declencheur_bleu:
          ch = 'b';
          break;
        case declencheur_rouge:
          ch = 'r';
          break;
        default:
          break;
      }
      if (c.bete >= 0 && c.bete < static_cast<int32_t>(n.betes.size())) {
        const bete& b = n.betes[static_cast<size_t>(c.bete)];
        // The cell a beast is entering names it too, so the position test draws it only once.
        if (b.x == x && b.y == y && b.orientation >= 1 && b.orientation <= 4) ch = BETES[b.orientation];
      }
      // Set last, so '@' hides what the cell holds, and reading the text back makes that cell
      // free.
      if (x == cx && y == cy) ch = '@';
      r += ch;
    }
    r += '\n';
  }
  return r;
}

bool lireDessin(niveau& cible, const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream flux(texte);
  for (std::string l; std::getline(flux, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(l);
  }
  // One newline after the last row adds no line, but an extra blank line makes the count wrong.
  if (lignes.size() != HAUTEUR) return false;
  struct Placee {
    int x, y, o;
  };
  std::vector<Placee> placees;
  // Built aside: a refused drawing leaves the level as it was.
  auto n = std::make_unique<niveau>(cible);
  bool depart = false;
  for (int y = 0; y < HAUTEUR; ++y) {
    if (lignes[static_cast<size_t>(y)].size() != LARGEUR) return false;
    for (int x = 0; x < LARGEUR; ++x) {
      case_plateau& c = n->at(x, y);
      c.bete = -1;
      const char ch = lignes[static_cast<size_t>(y)][static_cast<size_t>(x)];
      switch (ch) {
        case '#':
          definirCase(c, mur, 0);
          break;
        case 'o':
          definirCase(c, porte, 0);
          break;
        case 'f':
          definirCase(c, porte, FERMETURE_MAX);
          break;
        case 'b':
          definirCase(c, declencheur_bleu, 0);
          break;
        case 'r':
          definirCase(c, declencheur_rouge, 0);
          break;
        case '.':
          definirCase(c, libre, 0);
          break;
        case '@':
          // Exactly one '@' is required: a second is refused here, and a missing one after the
          // loop.
          if (depart) return false;
          definirCase(c, libre, 0);
          n->depart_x = n->curseur_x = x;
          n->depart_y = n->curseur_y = y;
          depart = true;
          break;
        default: {
          const char* p = std::find(BETES + 1, BETES + 5, ch);
          if (p == BETES + 5) return false;
          definirCase(c, libre, 0);
          // Beasts wait in a list because the number of slots needed is known only at the end. The
          // place in BETES is the orientation, so 'v' gives 3.
          placees.push_back({x, y, static_cast<int>(p - BETES)});
        }
      }
    }
  }
  if (!depart) return false;
  n->portes_en_mvt.clear();
  n->niveau_en_cours = 0;
  // The slot count grows to fit the drawing but never shrinks. The cells' old links were cleared
  // in the loop above, so blank slots leave none dangling.
  allouer_betes(*n, std::max<int>(n->nb_max_betes, static_cast<int>(placees.size())));
  for (size_t i = 0; i < placees.size(); ++i) {
    bete& b = n->betes[i];
    b.x = placees[i].x;
    b.y = placees[i].y;
    b.orientation = static_cast<int8_t>(placees[i].o);
    n->at(b.x, b.y).bete = b.indice;
  }
  n->nb_betes = static_cast<int32_t>(placees.size());
  cible = std::move(*n);
  return true;
}

}  // namespace corvlw
