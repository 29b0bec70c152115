// The board's tables and rules.
#include "engine/plateau.h"

namespace htwoc {

namespace {

// Holds the board's fixed tables and answers the rules' questions on rents, groups, building stock
// and sales. The constructor copies kind, price and group size from the tables into the squares,
// then Reinitialise clears what play changes. Group questions collect squares through
// casesDuGroupe and read owners, mortgages and buildings afresh at every call, so no total has to
// be kept in step. The arrival places are the exception: they are stored, and change through
// MajArrivees. A row here is group, price, group size and six rents indexed by building count; row
// 0 is filler so that street numbers index directly.
const std::array<DonneesRue, NB_RUES + 1> RUES = {{
    {0, 0, 0, {0, 0, 0, 0, 0, 0}},
    {1, 6000, 2, {200, 1000, 3000, 9000, 16000, 25000}},
    {1, 6000, 2, {400, 2000, 6000, 18000, 32000, 45000}},
    {2, 10000, 3, {600, 3000, 9000, 27000, 40000, 55000}},
    {2, 10000, 3, {600, 3000, 9000, 27000, 40000, 55000}},
    {2, 12000, 3, {800, 4000, 10000, 30000, 45000, 60000}},
    {3, 14000, 3, {1000, 5000, 15000, 45000, 62500, 75000}},
    {3, 14000, 3, {1000, 5000, 15000, 45000, 62500, 75000}},
    {3, 16000, 3, {1200, 6000, 18000, 50000, 70000, 90000}},
    {4, 18000, 3, {1400, 7000, 20000, 55000, 75000, 95000}},
    {4, 18000, 3, {1400, 7000, 20000, 55000, 75000, 95000}},
    {4, 20000, 3, {1600, 8000, 22000, 60000, 80000, 100000}},
    {5, 22000, 3, {1800, 9000, 25000, 70000, 87500, 105000}},
    {5, 22000, 3, {1800, 9000, 25000, 70000, 87500, 105000}},
    {5, 24000, 3, {2000, 10000, 30000, 75000, 92500, 110000}},
    {6, 26000, 3, {2200, 11000, 33000, 80000, 97500, 115000}},
    {6, 26000, 3, {2200, 11000, 33000, 80000, 97500, 115000}},
    {6, 28000, 3, {2400, 12000, 36000, 85000, 102500, 120000}},
    {7, 30000, 3, {2600, 13000, 39000, 90000, 110000, 127500}},
    {7, 30000, 3, {2600, 13000, 39000, 90000, 110000, 127500}},
    {7, 32000, 3, {2800, 15000, 45000, 100000, 120000, 140000}},
    {8, 35000, 2, {3500, 17500, 50000, 110000, 130000, 150000}},
    {8, 40000, 2, {5000, 20000, 60000, 140000, 170000, 200000}},
}};

// Square: kind and parameter.
const std::array<std::pair<Genre, int>, NB_CASES> CIRCUIT = {{
    {Genre::Coin, 0}, {Genre::Rue, 1},   {Genre::Carte, 0},     {Genre::Rue, 2},       {Genre::Taxe, 0},
    {Genre::Gare, 0}, {Genre::Rue, 3},   {Genre::Carte, 1},     {Genre::Rue, 4},       {Genre::Rue, 5},
    {Genre::Coin, 1}, {Genre::Rue, 6},   {Genre::Compagnie, 0}, {Genre::Rue, 7},       {Genre::Rue, 8},
    {Genre::Gare, 1}, {Genre::Rue, 9},   {Genre::Carte, 0},     {Genre::Rue, 10},      {Genre::Rue, 11},
    {Genre::Coin, 2}, {Genre::Rue, 12},  {Genre::Carte, 1},     {Genre::Rue, 13},      {Genre::Rue, 14},
    {Genre::Gare, 2}, {Genre::Rue, 15},  {Genre::Rue, 16},      {Genre::Compagnie, 1}, {Genre::Rue, 17},
    {Genre::Coin, 3}, {Genre::Rue, 18},  {Genre::Rue, 19},      {Genre::Carte, 0},     {Genre::Rue, 20},
    {Genre::Gare, 3}, {Genre::Carte, 1}, {Genre::Rue, 21},      {Genre::Taxe, 1},      {Genre::Rue, 22},
}};

// Indexed by the corner's parameter. The first two amounts repeat SALAIRE (negated) and CAUTION as
// separate literals, so a change there must be carried here too.
const std::array<int32_t, 4> PRIX_COINS = {-20000, 5000, 0, 0};
const std::array<int32_t, 2> MONTANTS_TAXES = {20000, 10000};
// Indexed by how many unmortgaged stations the owner holds, hence the leading 0 and five entries.
const std::array<int32_t, 5> LOYERS_GARES = {0, 2500, 5000, 10000, 20000};

}  // namespace

// No range check: the number must lie in 0..22, and 0 gives the filler row.
const DonneesRue& donneesRue(int rue) { return RUES[static_cast<size_t>(rue)]; }

// Searches the circuit: street 1 gives square 1, street 22 gives square 39. The 0 for an unknown
// street is also the number of the start corner, so it can't be read as a street.
int Plateau::caseDeRue(int rue) {
  for (int c = 0; c < NB_CASES; ++c)
    if (CIRCUIT[static_cast<size_t>(c)].first == Genre::Rue && CIRCUIT[static_cast<size_t>(c)].second == rue)
      return c;
  return 0;
}

// Starts at 1 because the filler row carries group 0. Group 3 gives street 6; 0 means that no
// street has this group.
int Plateau::premiereRueDuGroupe(int groupe) {
  for (int r = 1; r <= NB_RUES; ++r)
    if (RUES[static_cast<size_t>(r)].groupe == groupe) return r;
  return 0;
}

// The meaning of prix depends on the kind: a purchase price for streets, stations and companies,
// the amount due for a tax.
Plateau::Plateau(const Edition& edition) {
  const Textes& t = edition.textes;
  for (int c = 0; c < NB_CASES; ++c) {
    Parcours& p = cases_[static_cast<size_t>(c)];
    p.genre = CIRCUIT[static_cast<size_t>(c)].first;
    p.parametre = CIRCUIT[static_cast<size_t>(c)].second;
    switch (p.genre) {
      case Genre::Coin:
        p.prix = PRIX_COINS[static_cast<size_t>(p.parametre)];
        p.tailleGroupe = 1;
        break;
      case Genre::Rue:
        p.prix = RUES[static_cast<size_t>(p.parametre)].prix;
        p.tailleGroupe = RUES[static_cast<size_t>(p.parametre)].taille;
        break;
      case Genre::Gare:
        p.prix = 20000;
        p.tailleGroupe = 4;
        break;
      case Genre::Compagnie:
        p.prix = 15000;
        p.tailleGroupe = 2;
        break;
      case Genre::Taxe:
        p.prix = MONTANTS_TAXES[static_cast<size_t>(p.parametre)];
        p.tailleGroupe = 2;
        break;
      case Genre::Carte:
        p.prix = 0;
        p.tailleGroupe = 0;
        break;
    }
  }
  // The names are copied into the board's own strings, so renaming a square leaves the edition's
  // texts as they were.
  for (size_t i = 0; i < nomsRues_.size(); ++i) nomsRues_[i] = t.rues[i];
  for (size_t i = 0; i < 4; ++i) nomsGares_[i] = t.gares[i];
  for (size_t i = 0; i < 2; ++i) nomsCompagnies_[i] = t.compagnies[i];
  for (size_t i = 0; i < 2; ++i) nomsTaxes_[i] = t.taxes[i];
  for (size_t i = 0; i < 4; ++i) nomsCoins_[i] = t.coins[i];
  for (size_t i = 0; i < 2; ++i) nomsPaquets_[i] = t.paquets[i];
  Reinitialise();
}

// Kinds, prices and names are left alone, so names changed by the user survive a reset.
void Plateau::Reinitialise() {
  cagnotte = 0;
  de1 = de2 = 0;
  for (Parcours& p : cases_) {
    p.proprietaire = 0;
    p.hypotheque = false;
    p.constructions = 0;
  }
  // 0 means that the player has no place in that row; real places start at 1.
  for (auto& ligne : arrivees_) ligne.fill(0);
}

// The parameter is an index within the kind's own name table: square 12 is company 0, square 28
// company 1.
std::string Plateau::nomCase(int c) const {
  const Parcours& p = (*this)[c];
  const auto i = static_cast<size_t>(p.parametre);
  switch (p.genre) {
    case Genre::Coin:
      return nomsCoins_[i];
    case Genre::Rue:
      return nomsRues_[i];
    case Genre::Gare:
      return nomsGares_[i];
    case Genre::Compagnie:
      return nomsCompagnies_[i];
    case Genre::Taxe:
      return nomsTaxes_[i];
    case Genre::Carte:
      return nomsPaquets_[i];
  }
  return {};
}

// The remainder by 5 counts 1 to 4 houses as they are and a hotel (5) as 0, so building a hotel
// puts its four houses back in stock.
int Plateau::MaisonsDisponibles() const {
  int n = STOCK_MAISONS;
  for (const Parcours& p : cases_)
    if (p.genre == Genre::Rue) n -= p.constructions % 5;
  return n;
}

// The division gives 1 for a hotel and 0 for 0 to 4 houses.
int Plateau::HotelsDisponibles() const {
  int n = STOCK_HOTELS;
  for (const Parcours& p : cases_)
    if (p.genre == Genre::Rue) n -= p.constructions / 5;
  return n;
}

// Looks at the stock alone; owner, mortgage and group are not examined. From four houses the next
// step is a hotel, so the other stock is asked.
bool Plateau::ConstructionPossible(int c, bool limitees) const {
  if (!limitees) return true;
  return (*this)[c].constructions < 4 ? MaisonsDisponibles() > 0 : HotelsDisponibles() > 0;
}

int Plateau::groupeRue(int c) const {
  const Parcours& p = (*this)[c];
  return p.genre == Genre::Rue ? RUES[static_cast<size_t>(p.parametre)].groupe : 0;
}

// Fills sortie in board order, c included, and returns how many entries are valid. There are six
// card squares, but n stops at 4, so the count never exceeds the array.
int Plateau::casesDuGroupe(int c, std::array<int, 4>& sortie) const {
  const Parcours& p = (*this)[c];
  int n = 0;
  for (int k = 0; k < NB_CASES; ++k) {
    const Parcours& q = (*this)[k];
    if (q.genre != p.genre) continue;
    // Streets must also share the group number; for the other kinds, the kind alone makes the
    // group.
    if (p.genre == Genre::Rue && groupeRue(k) != groupeRue(c)) continue;
    if (n < 4) sortie[static_cast<size_t>(n++)] = k;
  }
  return n;
}

// Picks the row of arrivees_: 1..8 for street groups, 9 and 10 for companies and stations, 0 for
// the rest. It reads the fixed circuit rather than the squares, which lets it be static.
int Plateau::emplacementArrivee(int c) {
  switch (CIRCUIT[static_cast<size_t>(c)].first) {
    case Genre::Rue:
      return RUES[static_cast<size_t>(CIRCUIT[static_cast<size_t>(c)].second)].groupe;
    case Genre::Compagnie:
      return 9;
    case Genre::Gare:
      return 10;
    default:
      return 0;
  }
}

bool Plateau::GroupeEntier(int c) const {
  const int proprio = (*this)[c].proprietaire;
  // Without the owner test, a group still wholly with the bank would match itself and count as
  // complete.
  if (proprio == 0 || !(*this)[c].achetable()) return false;
  std::array<int, 4> groupe{};
  const int n = casesDuGroupe(c, groupe);
  for (int i = 0; i < n; ++i) {
    const Parcours& q = (*this)[groupe[static_cast<size_t>(i)]];
    if (q.proprietaire != proprio || q.hypotheque) return false;
  }
  return true;
}

// The dice total matters for companies only. Mortgaged squares don't count towards the number
// held, so one mortgage in a group lowers the station or company rent and ends the doubling for
// bare streets.
int32_t Plateau::Loyer(int c, int totalDes) const {
  const Parcours& p = (*this)[c];
  std::array<int, 4> groupe{};
  const int n = casesDuGroupe(c, groupe);
  int possedes = 0;
  for (int i = 0; i < n; ++i) {
    const Parcours& q = (*this)[groupe[static_cast<size_t>(i)]];
    if (q.proprietaire == p.proprietaire && !q.hypotheque) ++possedes;
  }
  switch (p.genre) {
    case Genre::Rue: {
      const auto& loyers = RUES[static_cast<size_t>(p.parametre)].loyers;
      // Street 1 bare with its whole group gives 2 * 200 = 400; with one house the table's 1000
      // applies, undoubled.
      if (p.constructions == 0 && possedes == p.tailleGroupe) return 2 * loyers[0];
      return loyers[static_cast<size_t>(p.constructions)];
    }
    case Genre::Gare:
      return LOYERS_GARES[static_cast<size_t>(possedes)];
    case Genre::Compagnie:
      // A throw of 7 costs 7000 when both companies are held, 2800 with one.
      return possedes >= 2 ? totalDes * 1000 : possedes == 1 ? totalDes * 400 : 0;
    default:
      return 0;
  }
}

// A street is held back only when the player owns its whole group and something is built anywhere
// in it, even on another square. Players count from 0 here while owners are stored as player + 1.
bool Plateau::Cessible(int c, int joueur) const {
  const Parcours& p = (*this)[c];
  if (p.genre == Genre::Gare || p.genre == Genre::Compagnie) return true;
  if (p.genre != Genre::Rue) return false;
  std::array<int, 4> groupe{};
  const int n = casesDuGroupe(c, groupe);
  bool entier = true;
  bool bati = false;
  for (int i = 0; i < n; ++i) {
    const Parcours& q = (*this)[groupe[static_cast<size_t>(i)]];
    if (q.proprietaire != joueur + 1) entier = false;
    if (q.constructions > 0) bati = true;
  }
  return !entier || !bati;
}

// Mortgaged squares count as held, unlike in GroupeEntier. A negative player stands for nobody and
// gets the full group size; two streets held out of three give 1.
int Plateau::CasesManquantes(int c, int joueur) const {
  const Parcours& p = (*this)[c];
  if (joueur < 0) return p.tailleGroupe;
  std::array<int, 4> groupe{};
  const int n = casesDuGroupe(c, groupe);
  int possedes = 0;
  for (int i = 0; i < n; ++i)
    if ((*this)[groupe[static_cast<size_t>(i)]].proprietaire == joueur + 1) ++possedes;
  return p.tailleGroupe - possedes;
}

int32_t Plateau::PrixMaxGroupe(int c) const {
  const Parcours& p = (*this)[c];
  if (p.genre == Genre::Gare) return 20000;
  if (p.genre == Genre::Compagnie) return 15000;
  const int groupe = groupeRue(c);
  int32_t prix = 0;
  // The last match wins, which is the highest price because prices never fall within a group in
  // the table: group 3 gives 16000. A square of another kind has group 0, matches nothing and
  // gives 0.
  for (int r = 1; r <= NB_RUES; ++r)
    if (RUES[static_cast<size_t>(r)].groupe == groupe) prix = RUES[static_cast<size_t>(r)].prix;
  return prix;
}

// Keeps places in a row as 1, 2, 3 without gaps. With {1, 2, 3} for the first three players,
// passing from player 0 to the bank gives {0, 1, 2}; coming back then gives {3, 1, 2}.
void Plateau::MajArrivees(int c, int ancien, int nouveau) {
  auto& ligne = arrivees_[static_cast<size_t>(emplacementArrivee(c))];
  if (ancien > 0) {
    // Read before it is cleared, since the places behind it are found by comparing with it.
    const int place = ligne[static_cast<size_t>(ancien - 1)];
    ligne[static_cast<size_t>(ancien - 1)] = 0;
    for (int j = 0; j < NB_JOUEURS_MAX; ++j)
      if (j != ancien - 1 && place > 0 && ligne[static_cast<size_t>(j)] > place)
        --ligne[static_cast<size_t>(j)];
  }
  // A player already placed in the row keeps his place when he gains another square there.
  if (nouveau > 0 && ligne[static_cast<size_t>(nouveau - 1)] == 0) {
    int autres = 0;
    for (int j = 0; j < NB_JOUEURS_MAX; ++j)
      if (j != nouveau - 1 && ligne[static_cast<size_t>(j)] >= 1) ++autres;
    ligne[static_cast<size_t>(nouveau - 1)] = 1 + autres;
  }
}

bool Plateau::ToutVendu() const {
  // Corners, taxes and cards keep owner 0, so they must be skipped or the answer could not become
  // true.
  for (const Parcours& p : cases_)
    if (p.achetable() && p.proprietaire == 0) return false;
  return true;
}

}  // namespace htwoc
