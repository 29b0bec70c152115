// The search's scan: rack preparation, squares and directions, slot tests, letter combinations and
// joker expansions.
#include "engine/recherche_pose.h"

#include <algorithm>
#include <cstdio>

#include "engine/balayage.h"
#include "engine/dico.h"
#include "engine/journal.h"
#include "engine/partie.h"
#include "engine/progression.h"
#include "engine/rapports.h"
#include "engine/statistiques_tour.h"

namespace korventil {

// Finds the placements a rack allows on the board and hands them over as a sorted list without
// duplicates. RechercherSolutions builds a Balayage, which tries each free square as the first
// laid tile in both directions, works out how many tiles fit, enumerates rack combinations and
// looks up their letters, board letters included, in the anagram index. The scan and the sort
// share trouvees_, which is emptied at the start of each search. ClasserTrouvees then sorts and
// merges it, and TerminerRecherche adds the statistics. Within the scan, PreparerChevalet comes
// before any square and PreparerPose before each Combiner.
TRecherchePose::TRecherchePose(const TDico& dico) : dico_(dico), index_(dico) { trouvees_.reserve(4096); }

TRecherchePose::~TRecherchePose() = default;

void TRecherchePose::RechercherSolutions(TPartie& partie, TListeSolutions& liste, TListeSolutions& retenues,
                                         const ContexteRecherche& contexte) {
  const int64_t debut = contexte.horloge.tickMs();

  liste.Vider();
  retenues.Vider();
  trouvees_.clear();
  // The lists are already emptied here, so an invalid turn leaves no results from the previous
  // search behind.
  if (!partie.TourValide()) return;
  const int t = partie.Tour;
  partie.NbSolutions[t] = 0;
  partie.Rang[t] = 1;

  // A journal that is not writing is replaced by null, so the scan tests one pointer and skips
  // building its texts.
  TJournal* journal = contexte.journal && contexte.journal->Ecrit() ? contexte.journal : nullptr;
  Balayage balayage(partie, dico_, index_, journal, contexte.qualite.TypeQualite(), trouvees_, retenues);
  balayage.Executer(contexte.progression);

  // The joker tokens are filled in by PreparerChevalet during Executer, so they can be read only
  // after the scan.
  ClasserTrouvees(liste, PaireJokers{0, balayage.jokers[0], balayage.jokers[1]});

  // Measured before TerminerRecherche: the time covers scan and sort, not the statistics.
  const double secondes = static_cast<double>(contexte.horloge.tickMs() - debut) / 1000.0;
  TerminerRecherche(partie, liste, retenues, contexte.qualite, contexte.records, secondes);
}

// Every placement goes into the sorted list under its key; of equal keys the first found stays. The
// sort runs on the keys' first sixteen characters packed into two integers, the rest only on ties.
void TRecherchePose::ClasserTrouvees(TListeSolutions& liste, const PaireJokers& jokersRack) {
  struct Tri {
    uint64_t a = 0, b = 0;
    uint32_t i = 0;
  };
  std::vector<Tri> tri(trouvees_.size());
  for (uint32_t i = 0; i < tri.size(); ++i) {
    const PoseTrouvee& p = trouvees_[i];
    uint64_t mots[2] = {0, 0};
    // The first character lands in the highest byte, so comparing integers gives the same order as
    // comparing characters. Short keys are padded with zeros, which puts "AB" before "ABC".
    for (int c = 0; c < 16; ++c)
      mots[c / 8] = mots[c / 8] << 8 | (c < p.longueurCle ? static_cast<unsigned char>(p.cleMajuscules[c]) : 0u);
    tri[i] = {mots[0], mots[1], i};
  }
  auto majuscules = [this](uint32_t i) {
    return std::string_view(trouvees_[i].cleMajuscules, trouvees_[i].longueurCle);
  };
  // Stability matters: tri is filled in order of discovery, so among equal keys the first one
  // found comes first and is the one kept below.
  std::stable_sort(tri.begin(), tri.end(), [&](const Tri& x, const Tri& y) {
    if (x.a != y.a) return x.a < y.a;
    if (x.b != y.b) return x.b < y.b;
    return majuscules(x.i) < majuscules(y.i);
  });
  ordre_.resize(tri.size());
  for (size_t k = 0; k < tri.size(); ++k) ordre_[k] = tri[k].i;
  std::vector<TListeSolutions::Entree> entrees;
  for (size_t k = 0; k < ordre_.size(); ++k) {
    // Equality is judged on cleMajuscules, while the entry stores cle. Equal keys are adjacent
    // after the sort, so comparing with the previous one drops the whole run after its first
    // member.
    if (k > 0 && majuscules(ordre_[k]) == majuscules(ordre_[k - 1])) continue;
    const PoseTrouvee& p = trouvees_[ordre_[k]];
    auto solution = std::make_shared<TSolution>(std::string(p.mot, p.longueurMot), p.colonne, p.ligne, p.direction,
                                                p.selection, uint8_t{1}, p.jetons, jokersRack, p.lettresJokers);
    entrees.push_back({std::string(p.cle, p.longueurCle), std::move(solution)});
  }
  liste.DefinirTriee(std::move(entrees));
}

Balayage::Balayage(TPartie& partie, const TDico& d, const TIndexAnagrammes& i, TJournal* journal,
                   uint8_t type, std::vector<PoseTrouvee>& t_, TListeSolutions& r)
    : g(partie), dico(d), index(i), jr(journal), typeQualite(type), trouvees(t_), retenues(r), t(partie.Tour) {
  // The board is copied once into plain arrays, with 0 for a free square, and the slot tests and
  // PreparerPose read these copies instead of asking the game again.
  for (int c = 0; c < 15; ++c)
    for (int l = 0; l < 15; ++l) {
      tuile[c][l] = g.Plateau[c][l];
      car[c][l] = tuile[c][l] ? g.CaractereJeton(tuile[c][l]) : 0;
      valeur[c][l] = tuile[c][l] ? static_cast<uint8_t>(g.ValeurJeton(tuile[c][l])) : 0;
    }
}

void Balayage::PreparerChevalet() {
  std::string tirage = g.TexteTirage[t];
  tirage.resize(7, ' ');
  const std::string triees = TrierLettres(tirage);
  int vides = 0;
  // Only empty slots at the end of the rack are counted, so the tiles must fill it from slot 1
  // without gaps.
  for (int s = 7; s >= 1 && g.Chevalet[s] == 0; --s) ++vides;
  n = 7 - vides;
  // Skips the padding, relying on spaces sorting first. "CHAT" in four slots is padded to seven
  // characters and sorted with three leading spaces, so vides is 3 and tries[1] to tries[4] hold
  // A, C, H, T. Jokers also appear as spaces and come before the letters.
  for (int i = 1; i <= n; ++i) tries[i] = triees[static_cast<size_t>(vides + i - 1)];
  int nj = 0;
  // Token 1 is looked for before token 2 and each is recorded once, so jokers[0] is the lowest
  // joker token in the rack.
  for (uint8_t joker = 1; joker <= 2; ++joker)
    for (int s = 1; s <= n; ++s)
      if (g.Chevalet[s] == joker) {
        jokers[nj++] = joker;
        break;
      }
  for (int s = 1; s <= 7; ++s) {
    jetonSlot[s] = g.Chevalet[s];
    jokerSlot[s] = g.EstJoker(jetonSlot[s]);
    lettreSlot[s] = jetonSlot[s] ? g.CaractereJeton(jetonSlot[s]) : 0;
  }
  if (jr) {
    jr->Journaliser(true, std::string(80, '-'));
    jr->Journaliser(true, g.TexteTirage[t] + "=>" + std::string(tries + 1, static_cast<size_t>(n)));
  }
}

void Balayage::Executer(Progression* progression) {
  PreparerChevalet();
  g.ScoreTop[t] = 0;
  if (progression) progression->debuter("Recherche des solutions en cours. Veuillez patienter SVP...", 0, 225);
  int pas = 0;
  for (int c = 0; c <= 14; ++c)
    for (int l = 0; l <= 14; ++l) {
      BalayerCase(c, l);
      // Occupied squares advance the count too, so it ends at 15 x 15 = 225, the total announced
      // above.
      if (progression) progression->avancer(++pas);
    }
}

void Balayage::BalayerCase(int c, int l) {
  if (jr) jr->Journaliser(true, TPartie::TexteCase(c, l) + ": " + (tuile[c][l] ? "Occupée" : "Libre"));
  if (tuile[c][l]) return;
  colonne = c;
  ligne = l;
  // Cleared once per starting square, before the direction loop, so its entries last through both
  // directions and all tile counts.
  std::fill(std::begin(longueurCache), std::end(longueurCache), uint8_t{0});
  for (uint8_t d = DirectionHorizontale; d <= DirectionVerticale; ++d) {
    direction = d;
    dx = pasColonne(d);
    dy = pasLigne(d);
    // On an empty board the general test finds no contact and fails, which leaves turn 1 to the
    // centre-line test.
    const bool ouvert = (g.Tour == 1 && TesterEmplacementPremierTour()) || TesterEmplacement();
    if (!ouvert) continue;
    if (jr) {
      char t_[96];
      std::snprintf(t_, sizeof t_, "  %s: Pose possible (%d~%d jetons)", TexteDirection(d), minimum, maximum);
      jr->Journaliser(true, t_);
    }
    for (int nb = minimum; nb <= maximum; ++nb) {
      k = nb;
      // Combiner reads k and the layout computed here, so both must be set for this tile count
      // before it starts.
      PreparerPose(nb);
      Combiner(1, 1);
    }
  }
}

// Offsets count squares from the starting one, negative ones going backwards. Off the board the
// answer is false, so callers can probe past the edges.
bool Balayage::occupee(int decalage) const {
  const int c = colonne + decalage * dx, l = ligne + decalage * dy;
  return DansPlateau(c, l) && tuile[c][l] != 0;
}

bool Balayage::voisinLateral(int decalage) const {
  const int c = colonne + decalage * dx, l = ligne + decalage * dy;
  // Side neighbours: above and below for a horizontal slot, right and left for a vertical one.
  const int c1 = c + dy, l1 = l + dx, c2 = c - dy, l2 = l - dx;
  return (DansPlateau(c1, l1) && tuile[c1][l1]) || (DansPlateau(c2, l2) && tuile[c2][l2]);
}

bool Balayage::TesterEmplacementPremierTour() {
  const int position = direction == DirectionVerticale ? ligne : colonne;
  const int autre = direction == DirectionVerticale ? colonne : ligne;
  // The word must lie on line or column index 7 and be able to reach index 7 with the n tiles of
  // the rack.
  if (autre != 7 || position < 7 - n + 1 || position > 7) return false;
  maximum = n;
  // Enough tiles to cover index 7, and at least two. From position 4 that is 4 tiles; from
  // position 7 one would reach it, so 2 is imposed. With a single tile in the rack the range is
  // empty and the caller's loop does nothing.
  minimum = std::max(8 - position, 2);
  return true;
}

bool Balayage::TesterEmplacement() {
  minimum = 1;
  if (!occupee(-1)) {
    auto surPlateauDecale = [&](int d) { return DansPlateau(colonne + d * dx, ligne + d * dy); };
    while (surPlateauDecale(minimum) && !occupee(minimum) && !voisinLateral(minimum - 1)) ++minimum;
    if ((!surPlateauDecale(minimum) && !voisinLateral(minimum - 1)) || minimum > n) return false;
  }
  maximum = minimum;
  int sautees = 0;
  // Occupied squares are stepped over without using a tile. Starting at column 10 with column 12
  // occupied and seven tiles, columns 10, 11, 13 and 14 take tiles, so maximum is 4. With room to
  // spare the loop ends at n + 1, hence the cap below.
  while (maximum <= n && DansPlateau(colonne + (maximum + sautees) * dx, ligne + (maximum + sautees) * dy)) {
    if (occupee(maximum + sautees)) ++sautees;
    else ++maximum;
  }
  maximum = std::min(maximum, n);
  return true;
}

void Balayage::PreparerPose(int nb) {
  // Board letters after and between the tiles, then before the first one.
  int apres[15], nbApres = 0;
  char lettresA[15];
  geometrieOk = true;
  int m = 0;
  // Here m counts the board letters already passed, which shifts the following tiles. With three
  // tiles from column 10 and column 12 occupied, the third goes to column 13 and the board letter
  // takes position 3.
  for (int i = 1; i <= nb; ++i) {
    if (!DansPlateau(colonne + (i - 1 + m) * dx, ligne + (i - 1 + m) * dy)) geometrieOk = false;
    while (occupee(i + m)) {
      apres[nbApres] = i + 1 + m;
      lettresA[nbApres++] = car[colonne + (i + m) * dx][ligne + (i + m) * dy];
      ++m;
    }
  }
  char lettresB[15];
  int b = 0;
  // Reads backwards from the start, so lettresB[0] is the letter nearest to it; noter is later
  // given b - j to restore reading order.
  while (occupee(-(b + 1))) {
    lettresB[b] = car[colonne - (b + 1) * dx][ligne - (b + 1) * dy];
    ++b;
  }
  avant = b;
  L = nb + nbApres + b;
  std::fill(std::begin(estPlateau), std::end(estPlateau), false);
  plateauOk = true;
  clePlateau = {};
  sommePlateau = 0;
  // Board letters go straight into the key, since they are the same for each rack combination. One
  // outside A to Z clears plateauOk, and no lookup is made for this layout.
  auto noter = [&](int position, char lettre, int c, int l) {
    estPlateau[position] = true;
    lettreMot[position] = lettre;
    sommePlateau += valeur[c][l];
    if (lettre >= 'A' && lettre <= 'Z') clePlateau += CleLettre(lettre - 'A');
    else plateauOk = false;
  };
  for (int j = 0; j < b; ++j)
    noter(b - j, lettresB[j], colonne - (j + 1) * dx, ligne - (j + 1) * dy);
  for (int j = 0; j < nbApres; ++j)
    noter(apres[j] + b, lettresA[j], colonne + (apres[j] - 1) * dx, ligne + (apres[j] - 1) * dy);
  for (int position = 1; position <= L && position <= 15; ++position) {
    // Position 1 is the word's first letter, which lies b squares before the first laid tile.
    colPos[position] = colonne + (position - 1 - b) * dx;
    ligPos[position] = ligne + (position - 1 - b) * dy;
  }
  if (L > 15) geometrieOk = false;
  if (jr) {
    lettresApres.assign(lettresA, static_cast<size_t>(nbApres));
    lettresAvant.assign(lettresB, static_cast<size_t>(b));
  }
}

// Picks k rack positions in ascending order; the bound leaves enough letters for the remaining
// levels. Skipping a letter equal to its left neighbour at the same level avoids repeats: "AAB"
// with two tiles gives AA and AB once each. This needs tries sorted and restored by
// DevelopperJokers after each expansion.
void Balayage::Combiner(int niveau, int debut) {
  for (int pd = debut; pd <= n - k + niveau; ++pd) {
    if (pd > debut && tries[pd] == tries[pd - 1]) continue;
    p[niveau] = pd;
    if (niveau == k) DevelopperJokers();
    else Combiner(niveau + 1, pd + 1);
  }
}

void Balayage::DefinirJoker(uint8_t jeton, uint8_t code) {
  // A jokers entry that holds no joker token changes nothing.
  if (jeton != 1 && jeton != 2) return;
  g.LettresJokers[jeton] = code;
  const char c = code > CodeJoker ? g.edition().caractere[code] : g.CaractereJeton(jeton);
  for (int s = 1; s <= 7; ++s)
    if (jetonSlot[s] == jeton) lettreSlot[s] = c;
}

namespace {

// Key of a rack or board character: letters of either case; anything else has no key.
bool cleCaractere(char c, CleMultiset& cle) {
  // 'e' is 101, minus 32 gives 69, 'E'. A refused character leaves the key unchanged.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  if (c < 'A' || c > 'Z') return false;
  cle += CleLettre(c - 'A');
  return true;
}

}  // namespace

void Balayage::DevelopperJokers() {
  nbJokers = 0;
  std::string ligneJournal;
  if (jr) ligneJournal = "    ";
  for (int i = 1; i <= k; ++i) {
    // Spaces sort first and p is ascending, so chosen jokers can only be the first two picks.
    // posJoker holds positions in tries, not rack slots.
    if (i <= 2 && tries[p[i]] == ' ') {
      posJoker[nbJokers++] = p[i];
      if (jr) ligneJournal += '*';
    }
    if (jr) ligneJournal += std::to_string(p[i]) + ",";
  }
  if (jr) {
    jr->Journaliser(false, ligneJournal);
    jr->Journaliser(true, "");
  }

  // Key of the letters that stay the same through the expansions.
  CleMultiset fixe = clePlateau;
  // When false, lookups return an empty class, yet the expansions still run if a journal is being
  // written.
  bool cleOk = plateauOk && geometrieOk && L >= 2;
  for (int i = 1; i <= k; ++i) {
    if (nbJokers > 0 && p[i] == posJoker[0]) continue;
    if (nbJokers > 1 && p[i] == posJoker[1]) continue;
    if (!cleCaractere(tries[p[i]], fixe)) cleOk = false;
  }
  auto chercher = [&](const CleMultiset& cle) {
    return cleOk ? index.Chercher(cle) : TIndexAnagrammes::Classe{};
  };

  // Without a journal to write, a multiset that spells no word needs nothing more.
  auto tester = [&](const TIndexAnagrammes::Classe& classe) {
    // With a journal, empty classes are passed on as well, so that failed attempts can be traced.
    if (jr || !classe.mots.empty()) TesterAnagrammes(classe);
  };
  if (nbJokers == 0) {
    tester(chercher(fixe));
  } else if (nbJokers == 1) {
    for (int l1 = 0; l1 < 26; ++l1) {
      tries[posJoker[0]] = static_cast<char>('A' + l1);
      const TIndexAnagrammes::Classe classe = chercher(fixe + CleLettre(l1));
      // The joker's letter matters only to the words of a class.
      if (!classe.mots.empty()) DefinirJoker(jokers[0], static_cast<uint8_t>(l1 + 2));
      tester(classe);
    }
  } else {
    // Both orders of two letters spell the same multiset: each pair is looked up once, and a first
    // letter that no class completes skips its whole row.
    auto& classes = memoJokers;
    bool completable[26];
    for (int l1 = 0; l1 < 26; ++l1) {
      tries[posJoker[0]] = static_cast<char>('A' + l1);
      // The jokers' letters matter only to the words of a class.
      DefinirJoker(jokers[0], static_cast<uint8_t>(l1 + 2));
      const CleMultiset avecL1 = fixe + CleLettre(l1);
      completable[l1] = cleOk && index.PeutCompleter(avecL1);
      if (!completable[l1] && !jr) continue;
      for (int l2 = 0; l2 < 26; ++l2) {
        tries[posJoker[1]] = static_cast<char>('A' + l2);
        // Row l1 stores only pairs with l2 at or after l1. C then A reads what the row of A stored
        // under C, and both orders are still tested because they give the jokers different
        // letters.
        if (l2 >= l1) classes[l1][l2] = completable[l1] ? chercher(avecL1 + CleLettre(l2)) : TIndexAnagrammes::Classe{};
        const TIndexAnagrammes::Classe vide{};
        // A row that could not be completed may have been skipped and still hold the classes of an
        // earlier combination, so it is read as empty.
        const TIndexAnagrammes::Classe& classe = l2 >= l1 ? classes[l1][l2] : (completable[l2] ? classes[l2][l1] : vide);
        if (!classe.mots.empty()) DefinirJoker(jokers[1], static_cast<uint8_t>(l2 + 2));
        tester(classe);
      }
    }
  }
  // The jokers become spaces again because Combiner compares neighbours in tries to skip
  // duplicates, and a letter left behind would distort that. The game's joker letters are reset as
  // well.
  for (int j = 0; j < nbJokers; ++j) {
    tries[posJoker[j]] = ' ';
    DefinirJoker(jokers[j], CodeJoker);
  }
}

}  // namespace korventil
