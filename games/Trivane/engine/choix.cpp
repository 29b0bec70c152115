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
constexpr int TiragesMax = 1000;

// Picks among items 1..n with counts > 0 by mode: 0 random, 1 highest, 2 lowest,
// 3 fewest (ties to the lowest), 4 most (ties to the highest).
int choisirParMode(const std::vector<int>& compte, int n, int mode, commun::Aleatoire& alea) {
  auto qualifie = [&](int i) { return compte[static_cast<size_t>(i)] > 0; };
  switch (mode) {
    case 1:
      for (int i = n; i >= 1; --i)
        if (qualifie(i)) return i;
      break;
    case 2:
      for (int i = 1; i <= n; ++i)
        if (qualifie(i)) return i;
      break;
    case 3: {
      int meilleur = 0;
      for (int i = 1; i <= n; ++i)
        if (qualifie(i) && (meilleur == 0 || compte[static_cast<size_t>(i)] < compte[static_cast<size_t>(meilleur)]))
          meilleur = i;
      return meilleur;
    }
    case 4: {
      int meilleur = 0;
      for (int i = 1; i <= n; ++i)
        if (qualifie(i) && (meilleur == 0 || compte[static_cast<size_t>(i)] >= compte[static_cast<size_t>(meilleur)]))
          meilleur = i;
      return meilleur;
    }
    default:
      for (int essai = 0; essai < TiragesMax; ++essai) {
        const int i = alea.Random(n) + 1;
        if (qualifie(i)) return i;
      }
      for (int i = 1; i <= n; ++i)
        if (qualifie(i)) return i;
      break;
  }
  return 0;
}

int borner(int v, int max) { return v < 0 ? 0 : (v > max ? max : v); }

}  // namespace

TCoupChoisi ChoisirCoup(TPartie& partie, commun::Aleatoire& alea) {
  TCoupChoisi r;
  const int equipe = partie.Plateau().EquipeCourante;
  if (!partie.PlateauExiste() || equipe < 1 || equipe > partie.NbJoueurs) return r;
  TJoueur& joueur = partie.Joueur(equipe);
  // [pawn][direction][length]
  std::array<std::array<std::array<int64_t, 4>, 7>, 7> score{};
  std::array<std::array<std::array<bool, 4>, 7>, 7> legal{};
  int64_t meilleur = std::numeric_limits<int64_t>::min();
  partie.PourChaqueCoup([&](int p, int d, int k, int l, int c) {
    const int64_t v = ValeurCoup(partie, joueur.Pion(p), l, c);
    score[p][d][k] = v;
    legal[p][d][k] = true;
    ++r.NbLegaux;
    if (v > meilleur) meilleur = v;
  });
  if (r.NbLegaux == 0) return r;

  std::vector<int> parPion(7, 0);
  std::array<std::vector<int>, 7> parDirection;
  parDirection.fill(std::vector<int>(7, 0));
  for (int p = 1; p <= 6; ++p)
    for (int d = 1; d <= 6; ++d)
      for (int k = 1; k <= 3; ++k)
        if (legal[p][d][k] && score[p][d][k] == meilleur) {
          ++parPion[p];
          ++parDirection[p][d];
          ++r.NbMeilleurs;
        }
  r.Meilleur = meilleur;
  r.Pion = choisirParMode(parPion, 6, borner(joueur.ChoixPion, 4), alea);
  r.Direction = choisirParMode(parDirection[r.Pion], 6, borner(joueur.ChoixDirection, 4), alea);
  std::vector<int> parLongueur(4, 0);
  for (int k = 1; k <= 3; ++k)
    parLongueur[k] = legal[r.Pion][r.Direction][k] && score[r.Pion][r.Direction][k] == meilleur ? 1 : 0;
  // Lengths: 0 random, 1 the longest, 2 the shortest.
  r.NbCases = choisirParMode(parLongueur, 3, borner(joueur.ChoixNbCases, 2), alea);
  r.Trouve = r.Pion > 0 && r.Direction > 0 && r.NbCases > 0;
  return r;
}

std::string TexteCoupAutomate(const TPartie& partie, const TCoupChoisi& coup) {
  const int equipe = partie.Plateau().EquipeCourante;
  const TPion& p = partie.Joueur(equipe).Pion(coup.Pion);
  return commun::formater("Les %s jouent le pion n°%d (%d,%d) en (%d, %d) : %d case(s), %s.",
                          {commun::majusculesUtf8(NomEquipe(equipe)), coup.Pion, p.Ligne, p.Colonne,
                           p.Ligne + coup.NbCases * PasLigne(coup.Direction),
                           p.Colonne + coup.NbCases * PasColonne(coup.Direction), coup.NbCases,
                           NomDirection(coup.Direction)});
}

}  // namespace trivane
