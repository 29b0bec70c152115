// The level editor's rules.
#include "engine/editeur.h"

#include <algorithm>

namespace corvlw {

namespace {

// Applies the editor's changes to a level in place, refusing those that would take away a door's
// frame or a trigger's last door. The commands that change a cell's type return early when it
// already fits, ask retrait_valide whether the old content may go, check their own rule and only
// then write, so a refusal changes nothing. Beasts are linked both ways, by the slot's position
// and by the cell's slot index, and both are updated together with nb_betes. ajouterBordure builds
// its walls without the placing checks.
bool murOuHors(const niveau& n, int x, int y) { return !surPlateau(x, y) || n.at(x, y).type == mur; }

commun::Resultat avertir(const char* texte) { return commun::Resultat::Echec(texte); }

// A door framed by this wall: the door beside it has a wall or the edge beyond it.
bool cadrePorte(const niveau& n, int x, int y) {
  for (int d = 1; d <= 4; ++d) {
    const int px = x + delta_x[d], py = y + delta_y[d];
    if (!surPlateau(px, py) || n.at(px, py).type != porte) continue;
    // Goes one more step in the same direction: for a wall at (4,5) and a door at (5,5), the cell
    // tested is (6,5).
    if (murOuHors(n, px + delta_x[d], py + delta_y[d])) return true;
  }
  return false;
}

// A trigger beside this door with no other door beside it.
bool seulePorteDUnDeclencheur(const niveau& n, int x, int y) {
  for (int d = 1; d <= 4; ++d) {
    const int tx = x + delta_x[d], ty = y + delta_y[d];
    if (!surPlateau(tx, ty) || !estDeclencheur(n.at(tx, ty).type)) continue;
    bool autre = false;
    for (int e = 1; e <= 4; ++e) {
      const int ax = tx + delta_x[e], ay = ty + delta_y[e];
      // The door being removed is still on the board, so it must be left out of the search.
      if ((ax != x || ay != y) && surPlateau(ax, ay) && n.at(ax, ay).type == porte) autre = true;
    }
    if (!autre) return true;
  }
  return false;
}

// Frees a beast's slot and both cells that name it: the one it stands on and, while it moves (a paused
// test being edited), the one it is entering.
void retirerBete(niveau& n, bete& b) {
  if (b.placee()) {
    // Cleared only if the cell still names this beast, so that another beast's link is not lost.
    if (n.at(b.x, b.y).bete == b.indice) n.at(b.x, b.y).bete = -1;
    if (b.phase != 0 && b.orientation >= 1 && b.orientation <= 4) {
      const int cx = b.x + delta_x[b.orientation], cy = b.y + delta_y[b.orientation];
      if (surPlateau(cx, cy) && n.at(cx, cy).bete == b.indice) n.at(cx, cy).bete = -1;
    }
    n.nb_betes -= 1;
  }
  // The slot is emptied but stays in n.betes with its indice, so the links of the other beasts
  // remain right.
  b.x = b.y = -1;
  b.orientation = 0;
  b.phase = 0;
}

bool portePermise(const niveau& n, int x, int y) {
  // The walls must face each other: one to the north and one to the east do not frame a door.
  return mur_de_chaque_cote(n, x, y, NORD, SUD) || mur_de_chaque_cote(n, x, y, EST, OUEST);
}

}  // namespace

commun::Resultat retrait_valide(const niveau& n, int x, int y) {
  const case_plateau& c = n.at(x, y);
  if (c.type == mur && cadrePorte(n, x, y))
    return avertir("Vous ne pouvez pas retirer un mur à côté d'une porte.");
  if (c.type == porte && seulePorteDUnDeclencheur(n, x, y))
    return avertir("Vous ne pouvez pas retirer une porte à côté d'un déclencheur isolé.");
  // Free cells and triggers can always be replaced, as nothing beside them depends on them.
  return {};
}

bool mur_de_chaque_cote(const niveau& n, int x, int y, int d1, int d2) {
  return murOuHors(n, x + delta_x[d1], y + delta_y[d1]) && murOuHors(n, x + delta_x[d2], y + delta_y[d2]);
}

bool porte_voisine(const niveau& n, int x, int y) {
  for (int d = 1; d <= 4; ++d) {
    const int vx = x + delta_x[d], vy = y + delta_y[d];
    if (surPlateau(vx, vy) && n.at(vx, vy).type == porte) return true;
  }
  return false;
}

commun::Resultat poserMur(niveau& n, int x, int y) {
  case_plateau& c = n.at(x, y);
  if (c.type == mur) return {};
  if (commun::Resultat r = retrait_valide(n, x, y); !r) return r;
  if (c.bete >= 0) return avertir("Vous ne pouvez pas poser de mur sur une case où il y a une bête.");
  definirCase(c, mur, 0);
  return {};
}

commun::Resultat libererEspace(niveau& n, int x, int y) {
  case_plateau& c = n.at(x, y);
  if (c.type == libre) return {};
  if (commun::Resultat r = retrait_valide(n, x, y); !r) return r;
  // Only the type changes; a beast standing on the cell stays there.
  definirCase(c, libre, 0);
  return {};
}

commun::Resultat poserPorte(niveau& n, int x, int y, bool fermee) {
  case_plateau& c = n.at(x, y);
  const uint8_t fermeture = fermee ? FERMETURE_MAX : 0;
  if (c.type == porte) {
    // Opening or closing needs no check of the neighbours, since the cell remains a door.
    if (c.fermeture != fermeture) definirCase(c, porte, fermeture);
    return {};
  }
  if (commun::Resultat r = retrait_valide(n, x, y); !r) return r;
  if (!portePermise(n, x, y))
    return avertir(fermee ? "Vous devez poser une porte fermée entre deux murs ou entre un mur et le bord."
                          : "Vous devez poser une porte ouverte entre deux murs ou entre un mur et le bord.");
  definirCase(c, porte, fermeture);
  return {};
}

commun::Resultat poserDeclencheur(niveau& n, int x, int y, bool rouge) {
  case_plateau& c = n.at(x, y);
  const uint8_t type = rouge ? declencheur_rouge : declencheur_bleu;
  // Only the same colour stops here. Changing the colour goes on and still needs a door beside the
  // cell.
  if (c.type == type) return {};
  if (commun::Resultat r = retrait_valide(n, x, y); !r) return r;
  if (!porte_voisine(n, x, y))
    return avertir(rouge ? "Vous devez poser un déclencheur rouge à côté d'une porte."
                         : "Vous devez poser un déclencheur bleu à côté d'une porte.");
  definirCase(c, type, 0);
  return {};
}

commun::Resultat poserRetirerBete(niveau& n, int x, int y) {
  case_plateau& c = n.at(x, y);
  // The command is a toggle: a cell that names a beast loses it. For a beast caught moving, the
  // cell it is entering names it too, so either cell removes it.
  if (c.bete >= 0 && c.bete < static_cast<int32_t>(n.betes.size())) {
    retirerBete(n, n.betes[static_cast<size_t>(c.bete)]);
    return {};
  }
  if (c.type == mur) return avertir("Vous ne pouvez pas poser de bête sur un mur.");
  if (c.type == porte && c.fermeture != 0)
    return avertir("Vous ne pouvez pas poser de bête sur une porte qui n'est pas ouverte.");
  // Takes the first free slot, so slots emptied earlier are used again. A level without slots gets
  // the warning until appliquerParametres has allocated some.
  auto libreSlot = std::find_if(n.betes.begin(), n.betes.end(), [](const bete& b) { return !b.placee(); });
  if (libreSlot == n.betes.end()) return avertir("Vous ne pouvez plus ajouter de bêtes.");
  libreSlot->x = x;
  libreSlot->y = y;
  libreSlot->orientation = NORD;
  libreSlot->phase = 0;
  c.bete = libreSlot->indice;
  n.nb_betes += 1;
  return {};
}

void orienterBete(niveau& n, int x, int y, bool aDroite) {
  const int32_t s = n.at(x, y).bete;
  if (s < 0 || s >= static_cast<int32_t>(n.betes.size())) return;
  bete& b = n.betes[static_cast<size_t>(s)];
  // Orientations wrap within 1..4: to the right, 4 gives 4 % 4 + 1 = 1; to the left, 1 gives (1 +
  // 2) % 4 + 1 = 4.
  b.orientation = static_cast<int8_t>(aDroite ? (b.orientation % 4) + 1 : ((b.orientation + 2) % 4) + 1);
}

ParametresNiveau lireParametres(const niveau& n) {
  ParametresNiveau p;
  p.numero = n.numero;
  // A level without slots shows 1, the lowest count that appliquerParametres accepts.
  p.nb_max_betes = std::max<int>(n.nb_max_betes, 1);
  p.delai = n.delai;
  p.nb_max_tours = n.nb_max_tours;
  p.barre = n.barre;
  p.nb_a_immobiliser = n.nb_a_immobiliser;
  p.effet_limite = n.effet_limite;
  return p;
}

namespace {
int pas(int v, int bas, int haut, int increment) {
  v = std::clamp(v, bas, haut);
  // Rounds down to a step counted from the lower bound, so the upper bound may be out of reach:
  // 9999 turns give 100 + 9899 / 100 * 100 = 9900.
  return bas + (v - bas) / increment * increment;
}
}  // namespace

void appliquerParametres(niveau& n, ParametresNiveau p) {
  n.numero = std::clamp(p.numero, 0, 999);
  const int emplacements = std::clamp(p.nb_max_betes, 1, 100);
  // Allocation blanks all the slots, which would lose placed beasts. With beasts present the
  // requested count is ignored and the other values still apply.
  if (emplacements != n.nb_max_betes && n.nb_betes == 0) allouer_betes(n, emplacements);
  n.delai = pas(p.delai, 50, 1000, 50);
  n.nb_max_tours = pas(p.nb_max_tours, 100, 9999, 100);
  n.nb_tours_restants = n.nb_max_tours;
  n.barre = pas(p.barre, 0, 999900, 100);
  // Must follow the allocation, to be limited by the slots the level really has, and precede
  // effetInitial, which depends on this number.
  n.nb_a_immobiliser = std::clamp(p.nb_a_immobiliser, 0, std::min(99, n.nb_max_betes));
  n.effet = n.effetInitial();
  n.nb_immobiles = 0;
  n.effet_limite = std::clamp(p.effet_limite, 0, 500);
}

void ajouterBordure(niveau& n) {
  for (int x = 0; x < LARGEUR; ++x)
    for (int y = 0; y < HAUTEUR; ++y) {
      if (x != 0 && y != 0 && x != LARGEUR - 1 && y != HAUTEUR - 1) continue;
      case_plateau& c = n.at(x, y);
      // The beast goes first, because definirCase leaves the cell's beast link alone and a wall
      // must not hold one.
      if (c.bete >= 0 && c.bete < static_cast<int32_t>(n.betes.size()))
        retirerBete(n, n.betes[static_cast<size_t>(c.bete)]);
      definirCase(c, mur, 0);
    }
}

niveau nouveauNiveau() { return niveau{}; }

}  // namespace corvlw
