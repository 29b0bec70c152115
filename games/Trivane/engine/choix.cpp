// Enumeration, scoring and tie-breaking of the computer's candidate moves.
#include "engine/choix.h"

#include <array>
#include <limits>
#include <vector>

#include "core/format.h"
#include "core/texte.h"
#include "engine/heuristique.h"

namespace trivane {

namespace {

// "Hasard" draws until the drawn item qualifies; the guard only matters for a generator that
// keeps returning the same value (a scripted one in tests).
constexpr int TIRAGES_MAX = 1000;

// Picks among items 1..nombre with counts > 0 by mode: 0 random, 1 highest, 2 lowest,
// 3 fewest (ties to the lowest), 4 most (ties to the highest).
int choisirParMode(const std::vector<int>& compte, int nombre, int mode, commun::Aleatoire& alea) {
  // Items are numbered from 1, so compte needs nombre + 1 entries and its entry 0 is not read. The
  // result is 0 when no item has a positive count.
  auto qualifie = [&](int i) { return compte[static_cast<size_t>(i)] > 0; };
  switch (mode) {
    case 1:
      for (int i = nombre; i >= 1; --i)
        if (qualifie(i)) return i;
      break;
    case 2:
      for (int i = 1; i <= nombre; ++i)
        if (qualifie(i)) return i;
      break;
    // The strict comparison keeps the first of equal counts: with 2 for item 1 and 2 for item 4,
    // this mode returns 1, while mode 4, which uses >=, returns 4.
    case 3: {
      int meilleur = 0;
      for (int i = 1; i <= nombre; ++i)
        if (qualifie(i) &&
            (meilleur == 0 || compte[static_cast<size_t>(i)] < compte[static_cast<size_t>(meilleur)]))
          meilleur = i;
      return meilleur;
    }
    case 4: {
      int meilleur = 0;
      for (int i = 1; i <= nombre; ++i)
        if (qualifie(i) &&
            (meilleur == 0 || compte[static_cast<size_t>(i)] >= compte[static_cast<size_t>(meilleur)]))
          meilleur = i;
      return meilleur;
    }
    // Redrawing until an item qualifies gives the qualifying ones equal chances. Should every draw
    // miss, the scan below falls back to the lowest qualifying item.
    default:
      for (int essai = 0; essai < TIRAGES_MAX; ++essai) {
        const int i = alea.Random(nombre) + 1;
        if (qualifie(i)) return i;
      }
      for (int i = 1; i <= nombre; ++i)
        if (qualifie(i)) return i;
      break;
  }
  return 0;
}

// Brings a stored mode into 0..max: -1 becomes 0 (random), and 9 with a max of 4 becomes 4.
int borner(int valeur, int max) { return valeur < 0 ? 0 : (valeur > max ? max : valeur); }

}  // namespace

TCoupChoisi ChoisirCoup(TPartie& partie, commun::Aleatoire& alea) {
  TCoupChoisi r;
  const int equipe = partie.plateau().EquipeCourante;
  if (!partie.plateauExiste() || equipe < 1 || equipe > partie.NbJoueurs) return r;
  TJoueur& joueur = partie.joueur(equipe);
  // [pawn][direction][length]
  std::array<std::array<std::array<int64_t, 4>, 7>, 7> score{};
  // Kept apart from the scores because an unset score is 0: with a best score of 0 or below,
  // illegal moves could otherwise pass for good ones.
  std::array<std::array<std::array<bool, 4>, 7>, 7> legal{};
  // Starts at the lowest value so that a best score may be negative.
  int64_t meilleur = std::numeric_limits<int64_t>::min();
  partie.pourChaqueCoup([&](int p, int d, int k, int l, int c) {
    const int64_t v = ValeurCoup(partie, joueur.pion(p), l, c);
    score[p][d][k] = v;
    legal[p][d][k] = true;
    ++r.nbLegaux;
    if (v > meilleur) meilleur = v;
  });
  if (r.nbLegaux == 0) return r;

  // Counts the best-scoring moves per pawn, then per direction of each pawn. If pawn 2 has two
  // such lengths in direction 1 and one in direction 4, parPion[2] is 3, and the "fewest"
  // direction mode picks 4.
  std::vector<int> parPion(7, 0);
  std::array<std::vector<int>, 7> parDirection;
  parDirection.fill(std::vector<int>(7, 0));
  for (int p = 1; p <= 6; ++p)
    for (int d = 1; d <= 6; ++d)
      for (int k = 1; k <= 3; ++k)
        if (legal[p][d][k] && score[p][d][k] == meilleur) {
          ++parPion[p];
          ++parDirection[p][d];
          ++r.nbMeilleurs;
        }
  r.meilleur = meilleur;
  // Pawn, direction and length are chosen in that order, each among the options still holding a
  // best move, so the final triple is itself a best-scoring legal move.
  r.pion = choisirParMode(parPion, 6, borner(joueur.ChoixPion, 4), alea);
  r.direction = choisirParMode(parDirection[r.pion], 6, borner(joueur.ChoixDirection, 4), alea);
  std::vector<int> parLongueur(4, 0);
  for (int k = 1; k <= 3; ++k)
    parLongueur[k] = legal[r.pion][r.direction][k] && score[r.pion][r.direction][k] == meilleur ? 1 : 0;
  // Lengths: 0 random, 1 the longest, 2 the shortest.
  r.nbCases = choisirParMode(parLongueur, 3, borner(joueur.ChoixNbCases, 2), alea);
  r.trouve = r.pion > 0 && r.direction > 0 && r.nbCases > 0;
  return r;
}

// Call it before the move is played: it reads the current team and the pawn's present cell, and
// computes the arrival from them. From (8,3), one cell in direction 2 adds (-1, 0) and gives (7,
// 3).
std::string texteCoupAutomate(const TPartie& partie, const TCoupChoisi& coup) {
  const int equipe = partie.plateau().EquipeCourante;
  const TPion& p = partie.joueur(equipe).pion(coup.pion);
  return commun::formater(
      "Les %s jouent le pion n°%d (%d,%d) en (%d, %d) : %d case(s), %s.",
      {commun::majusculesUtf8(nomEquipe(equipe)), coup.pion, p.Ligne, p.Colonne,
       p.Ligne + coup.nbCases * pasLigne(coup.direction),
       p.Colonne + coup.nbCases * pasColonne(coup.direction), coup.nbCases, nomDirection(coup.direction)});
}

}  // namespace trivane
