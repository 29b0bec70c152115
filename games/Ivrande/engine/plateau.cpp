// Board of camps: cells, corners and the geometry between cells and pixels.
#include "engine/plateau.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ivrande {

namespace {

// Indexed by option, then camp - 1; coinDepart multiplies each pair by cote - 1, so 0, 1 and 2
// mean first, middle and last line. With cote 8, option 1, camp 2, {1, 2} gives cell (7, 14).
// Short rows are padded with {0, 0}, so camp must not exceed nombreCamps.
constexpr std::array<std::array<std::pair<int, int>, 6>, 3> COINS = {{
    {{{0, 0}, {2, 2}}},
    {{{0, 0}, {1, 2}, {2, 1}}},
    {{{0, 0}, {0, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 0}}},
}};

// Hexagon corners around the centre, clockwise from the upper left as y grows downwards, in the
// units of coins(): 750 per column, 433 per half-row.
constexpr std::array<std::pair<int, int>, 6> DECALAGES = {
    {{-250, -433}, {250, -433}, {500, 0}, {250, 433}, {-250, 433}, {-500, 0}}};

}  // namespace

std::pair<int, int> coinDepart(int optionCamps, int camp, int cote) {
  const auto [r, c] = COINS[static_cast<size_t>(optionCamps)][static_cast<size_t>(camp - 1)];
  return {(cote - 1) * r, (cote - 1) * c};
}

// Line plus column equals i, so each letter sits half a row below the last, zigzagging between
// columns 8 and 9 right of centre. The legend mirrors this on the left.
hexagone lettreDeMain(int i, int camp, int nombre) {
  hexagone h;
  h.genre = 3;
  h.camp = static_cast<uint8_t>(camp);
  h.ligne = i / 2 - 4;
  h.colonne = (i + 1) / 2 + 4;
  h.nombre = nombre;
  h.lettre = static_cast<char>('A' + i);
  return h;
}

plateau::plateau(int cote_, int option_camps_, int max_lettres_) {
  allouer_cases(cote_);
  option_camps = static_cast<uint8_t>(option_camps_);
  max_lettres = max_lettres_;
  // Starting corners receive a camp but no letter, so they still count as free: 169 cells for cote
  // 8.
  cases_libres = nombreCases(cote);
  for (int camp = 1; camp <= nombreCamps(option_camps); ++camp) {
    const auto [r, c] = coinDepart(option_camps, camp, cote);
    cellule(r, c).camp = static_cast<uint8_t>(camp);
  }
}

void plateau::allouer_cases(int cote_) {
  cote = cote_;
  const int t = taille();
  // The grid is square, so it also holds cells outside the hexagon; loops over it must filter with
  // case_valide.
  cases.assign(static_cast<size_t>(t), std::vector<hexagone>(static_cast<size_t>(t)));
  for (int r = 0; r < t; ++r)
    for (int c = 0; c < t; ++c) {
      hexagone& h = cellule(r, c);
      h.genre = 1;
      h.ligne = r;
      h.colonne = c;
    }
  for (int j = 0; j < 26; ++j) {
    hexagone& h = legende[static_cast<size_t>(j)];
    h = hexagone{};
    h.genre = 2;
    h.ligne = (j + 1) / 2 + 4;
    h.colonne = j / 2 - 4;
    h.nombre = VALEUR_LETTRE[static_cast<size_t>(j)];
    h.lettre = static_cast<char>('A' + j);
  }
}

bool plateau::case_valide(int r, int c) const {
  const int t = taille();
  return r >= 0 && c >= 0 && r < t && c < t && std::abs(r - c) <= cote - 1;
}

bool plateau::case_pleine(int r, int c) const {
  const hexagone& h = cellule(r, c);
  // The letter range is tested first because it guards the table index. An 'E' is full from 5
  // upwards.
  return h.lettre >= 'A' && h.lettre <= 'Z' && h.nombre >= VALEUR_LETTRE[static_cast<size_t>(h.lettre - 'A')];
}

bool plateau::placee_ce_tour(int r, int c) const {
  const hexagone& h = cellule(r, c);
  return h.camp == camp_courant && h.tour == tour;
}

bool plateau::lettre_anterieure_du_camp(int r, int c) const {
  const hexagone& h = cellule(r, c);
  // An empty starting corner has a camp and tour -1, so only the letter test excludes it.
  return h.camp == camp_courant && h.tour < tour && h.lettre != 0;
}

int plateau::casesDuCamp(int camp) const {
  int n = 0;
  for (int r = 0; r < taille(); ++r)
    for (int c = 0; c < taille(); ++c)
      if (case_valide(r, c) && cellule(r, c).camp == camp) ++n;
  return n;
}

void plateau::ajuster_echelles(int largeur, int hauteur) {
  const double w = largeur - 4, h = hauteur - 4;
  // The smaller ratio makes both dimensions fit. A surface 4 pixels wide or less gives a scale of
  // zero or below, which versHexa checks before dividing.
  echelle_plateau = std::min(w / (1500.0 * cote + 250), h / ((2.0 * cote - 1) * 866));
  // The legend and the hand stand up to 9 columns out on each side: keep them inside the surface.
  echelle_legende = std::min({w / (1500.0 * COTE_LEGENDE + 250), h / (1732.0 * COTE_LEGENDE), w / 14500.0});
  origine_x = largeur / 2;
  origine_y = hauteur / 2;
}

// Halves go up for both signs (2.5 to 3, -2.5 to -2), so rounding does not change behaviour across
// the origin.
int plateau::arrondi(double v) const { return static_cast<int>(std::floor(v + 0.5)); }

int plateau::centre_x(const hexagone& h) const {
  const double k = h.genre == 1 ? echelle_plateau : echelle_legende;
  return arrondi((h.colonne - h.ligne) * 750 * k) + origine_x;
}

int plateau::centre_y(const hexagone& h) const {
  const double k = h.genre == 1 ? echelle_plateau : echelle_legende;
  const int t = h.genre == 1 ? cote : COTE_LEGENDE;
  return arrondi((h.ligne + h.colonne - 2 * t + 2) * 433 * k) + origine_y;
}

std::array<std::pair<int, int>, 6> plateau::coins(const hexagone& h) const {
  const double k = h.genre == 1 ? echelle_plateau : echelle_legende;
  const int t = h.genre == 1 ? cote : COTE_LEGENDE;
  const int x = (h.colonne - h.ligne) * 750, y = (h.ligne + h.colonne - 2 * t + 2) * 433;
  std::array<std::pair<int, int>, 6> p{};
  // Centre and offset are added before scaling, so neighbouring cells compute the same pixel for a
  // shared corner and leave no gap.
  for (size_t i = 0; i < 6; ++i)
    p[i] = {arrondi((x + DECALAGES[i].first) * k) + origine_x,
            arrondi((y + DECALAGES[i].second) * k) + origine_y};
  return p;
}

namespace {

// Column difference u and half-row v of a point, and the parity correction between them.
struct PointHexa {
  int u, v, f;
};

PointHexa versHexa(const plateau& p, int x, int y) {
  const double k = p.echelle_plateau;
  // Without a usable scale, the row comes out as cote - 1 but the column exceeds a million, so
  // case_valide still refuses the point.
  if (k <= 0) return {1 << 20, 1 << 20, 0};
  const double dx = x - p.origine_x, dy = y - p.origine_y;
  const double u = std::trunc((dx + (x >= p.origine_x ? 375 * k : -375 * k)) / (750 * k));
  // u rounds to the nearest column, while v rounds down to a half-row. Around the central cell v
  // is -1 above and 0 below; f adds 1 to the first, so both halves give the same cell.
  const double v = std::trunc((dy - (y < p.origine_y ? 433 * k : 0)) / (433 * k));
  // Far points give huge values: clamp them so that nothing overflows; they stay invalid.
  const int ui = static_cast<int>(std::clamp(u, -1e6, 1e6)), vi = static_cast<int>(std::clamp(v, -1e6, 1e6));
  // True parity: a signed remainder would call -1 and 1 different.
  return {ui, vi, ((ui - vi) % 2 != 0) ? 1 : 0};
}

}  // namespace

int plateau::ligne_du_point(int x, int y) const {
  const auto [u, v, f] = versHexa(*this, x, y);
  // f gives v + f the parity of u, so the division is exact even for negatives. With cote 8, u = 1
  // and v = 0 give f = 1 and cell (7, 8).
  return (v + 2 * (cote - 1) + f - u) / 2;
}

int plateau::colonne_du_point(int x, int y) const {
  const auto [u, v, f] = versHexa(*this, x, y);
  return (u + v + 2 * (cote - 1) + f) / 2;
}

}  // namespace ivrande
