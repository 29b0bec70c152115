// The exhaustive search: every pair of available numbers, every operation, pruned to one form of
// each calculation, with the recording of solutions and closest results.
#include "engine/recherche.h"

#include <algorithm>
#include <bit>

#include "engine/forme.h"

namespace tallivan {

namespace {

// Explores calculations depth first: a situation offers its pairs of numbers, each operation that
// survives the pruning is recorded if it is good enough, and its result opens a child situation.
// All levels share one search state, which holds the best distance so far, the sorted solution
// list and the counters. The state must be prepared before exploring, because the tile ranking
// fixes the order of the starting numbers and the meaning of the masks. All-targets mode takes the
// same path but fills a table of counts instead of the list.
int64_t distance(int64_t v, int64_t cible) { return v > cible ? v - cible : cible - v; }

class Explorateur {
 public:
  Explorateur(etat_recherche& etat, const commun::Horloge& horloge, commun::Progression* progression)
      : etat_(etat), horloge_(horloge), progression_(progression) {}

  void explorer_situation(const situation& s);
  bool arrete() const { return arrete_; }

 private:
  void essayer(const situation& s, const nombre& x, const nombre& y, uint8_t op, int masqueS);
  void noter_calcul(const situation& s, bool premier, int masque, uint8_t op, const nombre& grand,
                    const nombre& petit);
  void compterToutesCibles(const situation& s, int64_t r, int nbPlq);
  void inserer(Solution&& sol);
  bool batJoueur(const situation& s, const nombre& x, const nombre& y, int64_t r) const;
  // Called when a strictly better result appears: everything listed so far is farther from the
  // target, so the list and its counts restart together and the time is taken again.
  void redemarrerListe() {
    etat_.temps_premiere_solution = horloge_.tickMs() - etat_.debut;
    etat_.solutions.clear();
    etat_.nb_solutions.fill(0);
  }

  etat_recherche& etat_;
  const commun::Horloge& horloge_;
  commun::Progression* progression_;
  bool arrete_ = false;
};

void Explorateur::explorer_situation(const situation& s) {
  const int q = s.queue();
  const int masqueS = masqueUtilise(s, etat_.classement);
  // Progress is reported only from the starting situation, so a stop request is seen between two
  // whole subtrees, not inside one.
  const bool haut = etat_.mode_toutes_cibles && s.nb_resultats == 0 && progression_;
  int paire = 0;
  for (uint16_t bx = s.disponibles; bx && !arrete_; bx &= bx - 1) {
    const int ix = std::countr_zero(bx);
    if (ix == q) break;
    // The mask keeps only the bits above ix, so each pair comes up once: for ix = 2, (2 << 2) - 1
    // = 7 clears bits 0 to 2.
    for (uint16_t by = static_cast<uint16_t>(s.disponibles & ~((2U << ix) - 1)); by && !arrete_;
         by &= by - 1) {
      const int iy = std::countr_zero(by);
      for (uint8_t op = 0; op < 4; ++op) {
        essayer(s, s.nombres[ix], s.nombres[iy], op, masqueS);
        if (haut) {
          // Runs from 1 (pair 0, operation 0) to 4 * 14 + 3 + 1 = 60, the announced number of
          // steps.
          progression_->avancer(4 * paire + op + 1);
          if (progression_->arreter()) {
            arrete_ = true;
            return;
          }
        }
      }
      ++paire;
    }
  }
}

void Explorateur::essayer(const situation& s, const nombre& x, const nombre& y, uint8_t op, int masqueS) {
  const bool xGrand = x.valeur >= y.valeur;
  const nombre& grand = xGrand ? x : y;
  const nombre& petit = xGrand ? y : x;
  const int64_t a = grand.valeur, b = petit.valeur;
  // Only exact divisions pass, and equal numbers are never subtracted, so no intermediate result
  // is zero when the tiles are positive.
  if (op == OP_DIVISE && a % b != 0) return;
  if (op == OP_MOINS && a == b) return;
  const int64_t r = appliquer(op, a, b);
  // Intermediate results that would stay unused after this operation. With 5 numbers available, 3
  // of them tiles, and x a result but y a tile, 5 - 3 - 1 - 0 = 1 is left over, so reaching the
  // target here would include a pointless step.
  const int calculesRestants = s.nb_disponibles - s.nb_plaques_libres - x.compose - y.compose;
  if (r == etat_.cible && calculesRestants != 0) return;
  // An operation that gives back one of its operands gains nothing: 7 * 1, 7 / 1 or 4 - 2.
  if (r == a || r == b) return;
  if (x.compose && y.compose && ((x.indice_min < y.indice_min) != (x.indice < y.indice))) return;
  if (!ordre_independant(s, std::min(x.indice_min, y.indice_min), x.indice, y.indice)) return;
  if (!forme_canonique(s, op, x, y)) return;

  int masque = masqueS;
  // A tile's index is its sorted position, while masks use displayed positions, hence the passage
  // through ordre. If displayed tile 4 is the smallest, ordre[0] = 4 and bit 4 is set.
  if (!x.compose) masque |= 1 << etat_.classement.ordre[x.indice];
  if (!y.compose) masque |= 1 << etat_.classement.ordre[y.indice];

  if (r == etat_.cible) {
    if (!etat_.trouve) {
      // From here the best distance is 0, so the near-miss branches below can no longer match and
      // only exact results are recorded. A calculation that hits the target is not extended
      // either.
      etat_.meilleur = etat_.inferieur = etat_.superieur = etat_.cible;
      etat_.trouve = true;
      redemarrerListe();
      noter_calcul(s, true, masque, op, grand, petit);
    } else {
      noter_calcul(s, false, masque, op, grand, petit);
    }
  } else {
    const int64_t dr = distance(r, etat_.cible), dm = distance(etat_.meilleur, etat_.cible);
    if (etat_.mode_toutes_cibles) {
      // In this mode the best result is never updated, so every value from 101 to 999 is counted,
      // provided that no other intermediate result is left unused.
      if (dr <= dm && calculesRestants == 0 && r > 100 && r < 1000)
        noter_calcul(s, false, masque, op, grand, petit);
    } else if (dr == dm) {
      // Widened from the bounds already known: taken from `meilleur` alone, a later result on
      // the first side would wipe out the other side (285, 283, 285 left 283 unreported).
      etat_.superieur = std::max(etat_.superieur, r);
      etat_.inferieur = std::min(etat_.inferieur, r);
      noter_calcul(s, false, masque, op, grand, petit);
    } else if (dr < dm) {
      etat_.meilleur = etat_.inferieur = etat_.superieur = r;
      redemarrerListe();
      noter_calcul(s, true, masque, op, grand, petit);
    }
    // The child is a separate situation, so the caller's loops go on over an unchanged one. A
    // single remaining number has no partner, which ends the descent.
    const situation enfant = situation_suivante(s, op, grand.indice, petit.indice);
    if (enfant.nb_disponibles > 1) explorer_situation(enfant);
  }

  ++etat_.nb_calculs;
  // The level is the number of results already made, 0 to 4, since six tiles allow at most five
  // operations.
  ++etat_.nb_calculs_niveau[static_cast<size_t>(s.nb_resultats)];
  if (etat_.situation_joueur && batJoueur(s, x, y, r)) ++etat_.nb_meilleurs;
}

// Compares in turn the distance to the target, the number of tiles, the largest earlier result and
// the sum of results, the smaller winning each time; a full tie does not count. With target 500, a
// result of 501 beats the player's 498 at the first test. The player's situation must exist, which
// the caller checks.
bool Explorateur::batJoueur(const situation& s, const nombre& x, const nombre& y, int64_t r) const {
  const situation& p = *etat_.situation_joueur;
  auto compare = [](int64_t a, int64_t b) { return a < b ? 1 : (a > b ? -1 : 0); };
  int c = compare(distance(r, etat_.cible), distance(etat_.resultat_joueur, etat_.cible));
  if (c == 0) {
    // The tiles used once this operation is made: those of S plus x and y when they are tiles.
    // Taking x and y off instead counted a six-tile calculation as four tiles, so the player's own
    // calculation, met again by the search, was counted as beating the player.
    const int plaques = NB_PLAQUES - s.nb_plaques_libres + (x.compose ? 0 : 1) + (y.compose ? 0 : 1);
    c = compare(plaques, NB_PLAQUES - p.nb_plaques_libres);
  }
  if (c == 0) c = compare(s.maxResultats(), etat_.max_joueur);
  // r is added because s predates this operation, whereas the player's sum was taken after their
  // last step.
  if (c == 0) c = compare(s.somme_resultats() + r, etat_.somme_joueur);
  return c > 0;
}

void Explorateur::noter_calcul(const situation& s, bool premier, int masque, uint8_t op, const nombre& grand,
                               const nombre& petit) {
  const int64_t r = appliquer(op, grand.valeur, petit.valeur);
  const int k = std::popcount(static_cast<unsigned>(masque));
  if (etat_.mode_toutes_cibles) {
    // Only the counts are needed: the calculations are not kept, which bounds the memory.
    compterToutesCibles(s, r, k);
    return;
  }
  Solution sol;
  sol.calcul = std::make_unique<plq_utl>();
  plq_utl& u = *sol.calcul;
  u.masque_plaques = masque;
  u.forme = forme_de_operation(s, op, grand, petit);
  // Also fills the sum and maximum, which are sort keys, so the text must be written before the
  // insertion.
  sol.texte = ecrire_calcul(*u.forme, r, u.somme, u.maximum, etat_.modeTri == 1);
  if (premier) {
    etat_.solutions.push_back(std::move(sol));
  } else {
    const size_t avant = etat_.solutions.size();
    inserer(std::move(sol));
    if (etat_.solutions.size() == avant) return;  // a duplicate changes nothing
  }
  etat_.nb_solutions[0] += 1;
  // Slot 0 holds the total, so k tiles go to slot k - 1: six tiles use slot 5.
  if (k >= 2) etat_.nb_solutions[static_cast<size_t>(k - 1)] += 1;
}

// Expects r from 101 to 999, as the caller ensures; 347 goes to row 247, and row 0 gathers the
// totals.
void Explorateur::compterToutesCibles(const situation& s, int64_t r, int k) {
  if (!etat_.table) return;
  // Nothing stops a branch at r in this mode, so a calculation that already passed through r is
  // left out here, as an ordinary search would have ended there.
  for (int i = NB_PLAQUES; i < NB_PLAQUES + s.nb_resultats; ++i)
    if (s.nombres[i].valeur == r) return;
  auto& ligne = (*etat_.table)[static_cast<size_t>(r - 100)];
  auto& totaux = (*etat_.table)[0];
  ligne[0] += 1;
  totaux[0] += 1;
  if (k >= 2) {
    ligne[static_cast<size_t>(k - 1)] += 1;
    totaux[static_cast<size_t>(k - 1)] += 1;
  }
}

// Binary insertion whose walk is part of the listed result. A duplicate has the same keys but
// need not lie on the walk: with two equal tiles, another calculation of the same keys and text
// (a different mask) can stop the walk first. So the whole run of equal keys is searched.
void Explorateur::inserer(Solution&& sol) {
  auto& liste = etat_.solutions;
  if (liste.empty()) {
    liste.push_back(std::move(sol));
    return;
  }
  const plq_utl& u = *sol.calcul;
  const int mode = etat_.modeTri;
  const auto memesCles =
      std::equal_range(liste.begin(), liste.end(), sol, [mode](const Solution& a, const Solution& b) {
        return calcul_avant(*a.calcul, *b.calcul, mode, false);
      });
  for (auto it = memesCles.first; it != memesCles.second; ++it)
    if (meme_calcul(u, *it->calcul)) return;
  int lo = 0, hi = static_cast<int>(liste.size()) - 1;
  int mid = (lo + hi) / 2;
  bool b = false;
  for (int garde = 0; garde < 4 * 64 + 8; ++garde) {
    const Solution& m = liste[static_cast<size_t>(mid)];
    b = calcul_avant(u, *m.calcul, etat_.modeTri, sol.texte < m.texte);
    if (b) {
      hi = mid;
    } else {
      lo = mid;
      // Halving rounds down, so with lo = 0 and hi = 1 the middle would stay at 0. Jumping to hi
      // makes the next pass compare with the last candidate.
      if (hi - lo == 1) {
        lo = hi;
        mid = -1;
      }
    }
    if (lo == hi && mid == lo) break;
    mid = (lo + hi) / 2;
  }
  if (mid == static_cast<int>(liste.size()) - 1 && !b)
    liste.push_back(std::move(sol));
  else
    liste.insert(liste.begin() + (b ? mid : mid + 1), std::move(sol));
}

void preparer(etat_recherche& etat) {
  etat.solutions.clear();
  etat.classement.classer_plaques(etat.plaques, true);
  etat.trouve = false;
  etat.nb_solutions.fill(0);
  etat.nb_calculs = 0;
  etat.nb_calculs_niveau.fill(0);
  // The farthest possible start, so that the first ordinary result becomes the best.
  etat.meilleur = etat.inferieur = etat.superieur = PLUS_GRAND;
  etat.nb_meilleurs = 0;
}

bool explorer(etat_recherche& etat, const commun::Horloge& horloge, commun::Progression* progression) {
  int64_t valeurs[NB_PLAQUES];
  // The search works on sorted values; ordre gives the displayed tile for each sorted position.
  for (int k = 0; k < NB_PLAQUES; ++k)
    valeurs[k] = etat.plaques[static_cast<size_t>(etat.classement.ordre[k])];
  const situation depart = situationInitiale(valeurs);
  // Must be set before exploring, as the time of the first solution is measured from it.
  etat.debut = horloge.tickMs();
  Explorateur ex(etat, horloge, progression);
  ex.explorer_situation(depart);
  etat.temps_total = horloge.tickMs() - etat.debut;
  etat.solution_courante = 0;
  return !ex.arrete();
}

}  // namespace

void etat_recherche::effacerJoueur() {
  situation_joueur.reset();
  resultat_joueur = somme_joueur = max_joueur = PLUS_GRAND;
  temps_joueur = 0;
}

int masqueUtilise(const situation& courante, const ClassementPlaques& classement) {
  int m = 0;
  for (int k = 0; k < NB_PLAQUES; ++k)
    if (courante.nombres[classement.rang[static_cast<size_t>(k)]].utilise) m |= 1 << k;
  return m;
}

bool RechercherSolutions(etat_recherche& etat, const commun::Horloge& horloge,
                         commun::Progression* progression) {
  preparer(etat);
  return explorer(etat, horloge, progression);
}

bool rechercherToutesCibles(etat_recherche& etat, const commun::Horloge& horloge,
                            commun::Progression* progression) {
  // Ends the progress after the state is restored, whether the count finished or was stopped.
  const commun::FinDeProgression fin(progression);
  const int64_t cible = etat.cible;
  const uint8_t ordre = etat.modeTri;
  if (!etat.table) etat.table = std::make_unique<table_toutes_cibles>();
  for (auto& ligne : *etat.table) ligne.fill(0);
  etat.mode_toutes_cibles = true;
  // Zero cannot be reached from positive tiles, so the exact-target branch stays idle and every
  // result is explored further.
  etat.cible = 0;
  etat.modeTri = 1;
  if (progression) progression->etape("Recherche des solutions de tous les comptes", 0, NB_PAS_TOUTES_CIBLES);
  preparer(etat);
  const bool complet = explorer(etat, horloge, progression);
  etat.mode_toutes_cibles = false;
  etat.cible = cible;
  etat.modeTri = ordre;
  return complet;
}

// Orders by tile count, then maximum, then sum, ascending except in mode 2. The text settles only
// full ties, so a false flag makes equal keys compare as not before.
bool calcul_avant(const plq_utl& u, const plq_utl& v, int mode, bool texte_avant) {
  const int nu = u.nb_plaques(), nv = v.nb_plaques();
  if (mode == 2) {
    if (nu != nv) return nu > nv;
    if (u.maximum != v.maximum) return u.maximum > v.maximum;
    if (u.somme != v.somme) return u.somme > v.somme;
    return texte_avant;
  }
  if (nu != nv) return nu < nv;
  if (u.maximum != v.maximum) return u.maximum < v.maximum;
  if (u.somme != v.somme) return u.somme < v.somme;
  return texte_avant;
}

int rang_calcul_joueur(const etat_recherche& etat) {
  if (!etat.situation_joueur) return -1;
  const situation& p = *etat.situation_joueur;
  const int q = p.queue();
  if (q < 0) return -1;
  const nombre& n = p.nombres[q];
  plq_utl u;
  u.masque_plaques = masqueUtilise(p, etat.classement);
  if (n.compose) u.forme = forme_de_noeud(p, n);
  if (!u.forme) return -1;
  // A linear scan, because u has no sum or maximum to search by; the mask and the tree are enough
  // to recognise it.
  for (size_t i = 0; i < etat.solutions.size(); ++i)
    if (etat.solutions[i].calcul && meme_calcul(u, *etat.solutions[i].calcul)) return static_cast<int>(i);
  return -1;
}

}  // namespace tallivan
