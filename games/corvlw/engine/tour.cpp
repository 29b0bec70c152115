// The turn engine.
#include "engine/tour.h"

#include <cstdlib>

namespace corvlw {

const char* texteFin(FinNiveau fin) {
  switch (fin) {
    case FinNiveau::EffetEpuise:
      return "Votre curseur n'a plus d'effet !";
    case FinNiveau::TempsEcoule:
      return "Votre temps imparti est écoulé !";
    case FinNiveau::BetesImmobilisees:
      return "Vous avez immobilisé toutes vos bêtes !";
    default:
      return "";
  }
}

// A bound of 0 or less returns without drawing, so the generator's sequence does not advance.
int aleatoire(commun::Aleatoire& alea, int n) { return n <= 0 ? 0 : alea.Random(n); }

// Only doors without a trigger on their four sides answer the player's door commands. A red
// trigger stops counting once declencher has turned it into a free cell.
bool porte_isolee(const niveau& n, int x, int y) {
  if (n.at(x, y).type != porte) return false;
  for (int d = 1; d <= 4; ++d) {
    const int vx = x + delta_x[d], vy = y + delta_y[d];
    if (surPlateau(vx, vy) && estDeclencheur(n.at(vx, vy).type)) return false;
  }
  return true;
}

void basculer_porte(niveau& n, int x, int y) {
  case_plateau& c = n.at(x, y);
  if (c.type != porte || c.mouvement == 0) return;
  // The sign of `mouvement` is the direction: 1 closes, -1 opens. `fermeture` is left alone, so a
  // door reversed midway goes back from where it stands when deplacer_portes next runs.
  c.mouvement = static_cast<int8_t>(-c.mouvement);
  ajouter_porte_en_mvt(n, x, y);
}

void declencher(niveau& n, int x, int y) {
  case_plateau& c = n.at(x, y);
  if (!estDeclencheur(c.type)) return;
  // A red trigger works once: its cell becomes free before the neighbouring doors are toggled.
  // Other triggers stay.
  if (c.type == declencheur_rouge) definirCase(c, libre, 0);
  for (int d = 1; d <= 4; ++d) {
    const int vx = x + delta_x[d], vy = y + delta_y[d];
    if (surPlateau(vx, vy)) basculer_porte(n, vx, vy);
  }
}

// Looks along a straight line from the cell next to the cursor. The first door ends the search
// even if it is not isolated, and so does a cell that is not free or the board's edge.
void actionner_porte_dir(niveau& n, int d) {
  if (d < 1 || d > 4) return;
  for (int a = 1;; ++a) {
    const int x = n.curseur_x + a * delta_x[d], y = n.curseur_y + a * delta_y[d];
    if (!surPlateau(x, y)) return;
    const case_plateau& c = n.at(x, y);
    if (c.type == porte) {
      if (porte_isolee(n, x, y)) basculer_porte(n, x, y);
      return;
    }
    if (!case_libre(c)) return;
  }
}

void actionner_portes(niveau& n) {
  for (int d = 1; d <= 4; ++d) {
    if (!n.actions_portes[d]) continue;
    // Each request is cleared before it is served, so it acts for one turn even when no door is
    // found.
    n.actions_portes[d] = 0;
    actionner_porte_dir(n, d);
  }
}

namespace {

bool auBord(int x, int y, int d) {
  switch (d) {
    case NORD:
      return y == 0;
    case EST:
      return x == LARGEUR - 1;
    case SUD:
      return y == HAUTEUR - 1;
    default:
      return x == 0;
  }
}

// A moving beast steps on; at phase 0 it arrives and may cost the cursor some effect.
void avancer_bete(niveau& n, bete& b) {
  // A move starts at phase 1 and runs 2, 3, 0, so the beast arrives three turns after setting off.
  // Until then b.x and b.y hold the old cell, and both cells carry its number.
  b.phase = (b.phase + 1) % 4;
  if (b.phase != 0) return;
  n.at(b.x, b.y).bete = -1;
  b.x += delta_x[b.orientation];
  b.y += delta_y[b.orientation];
  const int dx = n.curseur_x - b.x, dy = n.curseur_y - b.y;
  // A squared distance of 1 means the cursor is directly beside the beast, not diagonal. It costs
  // 2 if the beast faces the cursor, otherwise 1.
  if (dx * dx + dy * dy == 1) {
    const bool face =
        b.x + delta_x[b.orientation] == n.curseur_x && b.y + delta_y[b.orientation] == n.curseur_y;
    n.effet -= face ? 2 : 1;
  }
  // Any arrival, near the cursor or not, lifts an effect below the limit up to it: a limit above
  // 5 x N is thus reached at the first arrival and lets the beasts wander from then on.
  if (n.effet < n.effet_limite) n.effet = n.effet_limite;
}

// Weights draw beasts towards the cursor. On the axis with the larger distance, approaching scores
// 4 and retreating 1; on the other axis, or on both when equal, 3 and 2. With the cursor 5 east
// and 2 south: EST 4, SUD 3, NORD 2, OUEST 1. Blocked directions and staying put score 0.
void poids_directions(const niveau& n, const bete& b, int w[5]) {
  w[0] = 0;
  const int adx = std::abs(n.curseur_x - b.x), ady = std::abs(n.curseur_y - b.y);
  int possibles = 0;
  for (int d = 1; d <= 4; ++d) {
    w[d] = 0;
    const int vx = b.x + delta_x[d], vy = b.y + delta_y[d];
    // The edge test comes first so that n.at is not asked for a cell off the board.
    if (auBord(b.x, b.y, d) || (vx == n.curseur_x && vy == n.curseur_y) || !case_libre(n.at(vx, vy)))
      continue;
    if (d == NORD || d == SUD) {
      const int e = std::abs(n.curseur_y - vy);
      w[d] = ady > adx ? (e < ady ? 4 : 1) : (e < ady ? 3 : 2);
    } else {
      const int e = std::abs(n.curseur_x - vx);
      w[d] = adx > ady ? (e < adx ? 4 : 1) : (e < adx ? 3 : 2);
    }
    ++possibles;
  }
  // Turning back is allowed only when it is the sole way out.
  if (possibles > 1) w[direction_opposee[b.orientation]] = 0;
}

int choisir_direction(const niveau& n, const int w[5], commun::Aleatoire& alea) {
  int place[5];
  for (int d = 0; d <= 4; ++d) {
    place[d] = 1;
    // Rank is 1 plus the number of strictly larger weights, so equal weights share a rank, and
    // after k best ones the next rank is k + 1.
    for (int e = 0; e <= 4; ++e) place[d] += w[e] > w[d] ? 1 : 0;
  }
  int meilleures[5], k = 0;
  for (int d = 0; d <= 4; ++d)
    if (place[d] == 1) meilleures[k++] = d;
  // A huge effect limit read from a file must not overflow the draw's bound.
  const int r = aleatoire(alea, n.effet < INT32_MAX ? n.effet + 1 : INT32_MAX);
  // The draw covers 0..effet, so up to effetInitial() the best direction is always taken. With an
  // initial effect of 10 and an effect of 14, draws 11 to 14 pick a second choice, 4 times in 15.
  if (r <= n.effetInitial()) return meilleures[aleatoire(alea, k)];
  int secondes[5], l = 0;
  for (int d = 0; d <= 4; ++d)
    if (place[d] == k + 1) secondes[l++] = d;
  // No second rank means all five weights are equal, hence 0 like w[0]; the result is then 0, no
  // move.
  if (l == 0) return meilleures[0];
  return secondes[aleatoire(alea, l)];
}

void choisir_et_partir(niveau& n, bete& b, commun::Aleatoire& alea) {
  int w[5];
  poids_directions(n, b, w);
  const int choix = choisir_direction(n, w, alea);
  // The phase stays 0, so an immobile beast chooses again next turn.
  if (w[choix] == 0) {
    ++n.nb_immobiles;
    return;
  }
  b.orientation = static_cast<int8_t>(choix);
  b.phase = 1;
  const int cx = b.x + delta_x[choix], cy = b.y + delta_y[choix];
  // The target is claimed at departure, so deplacer_portes already sees it as occupied; a trigger
  // there also fires now, not on arrival.
  n.at(cx, cy).bete = b.indice;
  if (estDeclencheur(n.at(cx, cy).type)) declencher(n, cx, cy);
}

}  // namespace

void deplacer_betes(niveau& n, commun::Aleatoire& alea) {
  // Counted afresh each turn; beasts in mid-move are not immobile.
  n.nb_immobiles = 0;
  for (bete& b : n.betes) {
    if (!b.placee()) continue;
    if (b.phase != 0)
      avancer_bete(n, b);
    else
      choisir_et_partir(n, b, alea);
  }
}

void deplacer_portes(niveau& n) {
  std::vector<porte_en_mvt> restantes;
  restantes.reserve(n.portes_en_mvt.size());
  for (const porte_en_mvt p : n.portes_en_mvt) {
    case_plateau& c = n.at(p.x, p.y);
    const bool occupee = c.bete >= 0 || (p.x == n.curseur_x && p.y == n.curseur_y);
    // A fully open door waits in the list while a beast or the cursor is in its cell. Once it has
    // begun to close, occupancy no longer holds it.
    if (c.fermeture == 0 && occupee) {
      restantes.push_back(p);
      continue;
    }
    const int suivante = c.fermeture + c.mouvement;
    if (suivante >= 0 && suivante <= FERMETURE_MAX) c.fermeture = static_cast<uint8_t>(suivante);
    // The end position must match the direction: a door at 0 that is due to close has not arrived
    // and stays listed.
    const bool arrivee =
        (c.fermeture == 0 && c.mouvement == -1) || (c.fermeture == FERMETURE_MAX && c.mouvement == 1);
    if (!arrivee) restantes.push_back(p);
  }
  n.portes_en_mvt = std::move(restantes);
}

FinNiveau fin_niveau(const niveau& n) {
  // Equality suffices because avancer_bete raises the effect to exactly the limit. A limit at or
  // above the initial effect never ends the level this way.
  if (n.effet == n.effet_limite && n.effet_limite < n.effetInitial()) return FinNiveau::EffetEpuise;
  // Below 0 only for a level stored without turns, which would otherwise never end by time.
  if (n.nb_tours_restants <= 0) return FinNiveau::TempsEcoule;
  // Tested last, so beasts immobilised on the final turn still end the level as TempsEcoule.
  if (n.nb_immobiles == n.nb_a_immobiliser) return FinNiveau::BetesImmobilisees;
  return FinNiveau::AucuneFin;
}

FinNiveau jouer_tour(niveau& n, commun::Aleatoire& alea) {
  n.tour_en_cours = 1;
  // Requests are served before the beasts move, but doors shift only after them, so a door's new
  // position counts for beasts from the next turn.
  actionner_portes(n);
  deplacer_betes(n, alea);
  deplacer_portes(n);
  n.nb_tours_restants -= 1;
  const FinNiveau fin = fin_niveau(n);
  if (fin != FinNiveau::AucuneFin) n.niveau_en_cours = 0;
  n.tour_en_cours = 0;
  return fin;
}

void demanderPorte(niveau& n, int d) {
  if (d >= 1 && d <= 4) n.actions_portes[d] = 1;
}

bool deplacerCurseur(niveau& n, int d) {
  if (d < 1 || d > 4 || auBord(n.curseur_x, n.curseur_y, d)) return false;
  const int x = n.curseur_x + delta_x[d], y = n.curseur_y + delta_y[d];
  if (!case_libre(n.at(x, y))) return false;
  n.curseur_x = x;
  n.curseur_y = y;
  // The cursor is already in place when the trigger fires; a refused move returns earlier and
  // changes nothing.
  if (estDeclencheur(n.at(x, y).type)) declencher(n, x, y);
  return true;
}

}  // namespace corvlw
