// Many random races checked after every move: pawns and cells agree, counts add up, nobody is
// left flanked while the game goes on.
#include <gtest/gtest.h>

#include <string>

#include "core/aleatoire.h"
#include "engine/choix.h"
#include "engine/partie.h"

namespace trivane {
namespace {

// Team of the nearest pawn from a cell in a direction, 0 when the walk leaves the board.
int voisin(const TPartie& p, int l, int c, int d) {
  // The first step is taken before any test, so the pawn on the starting cell is never its own
  // neighbour. Empty cells are crossed at any distance.
  for (l += pasLigne(d), c += pasColonne(d); CaseValide(l, c); l += pasLigne(d), c += pasColonne(d))
    if (!p.caseEn(l, c).estVide()) return p.caseEn(l, c).Equipe;
  return 0;
}

// Returns the first broken rule as text, or an empty string when all hold.
std::string verifier(const TPartie& p) {
  int captures = 0, perdus = 0;
  for (int t = 1; t <= p.NbJoueurs; ++t) {
    const TJoueur& j = p.joueur(t);
    int surPlateau = 0, captures_t = 0, arrives = 0;
    for (int n = 1; n <= NB_PIONS; ++n) {
      const TPion& pion = j.pion(n);
      if (pion.Etat == SurPlateau) {
        ++surPlateau;
        const TCase& k = p.caseEn(pion.Ligne, pion.Colonne);
        if (k.Equipe != t || k.NumeroPion != n) return "pion absent de sa case";
        // Three axes are enough, since each is looked at both ways. A pawn is flanked when the
        // nearest pawns on both sides belong to one same other team. A finished game is exempt.
        for (int axe = 1; axe <= 3 && !p.terminee(); ++axe) {
          const int a = voisin(p, pion.Ligne, pion.Colonne, axe);
          if (a != 0 && a != t && a == voisin(p, pion.Ligne, pion.Colonne, directionOpposee(axe)))
            return "pion encadré resté sur le plateau";
        }
      } else if (pion.Etat == Capture) {
        ++captures_t;
      } else if (pion.Etat == Arrive) {
        ++arrives;
      } else {
        // Between two moves a pawn is on the board, captured or arrived; no other state may
        // remain.
        return "pion dans un état transitoire";
      }
    }
    // The reverse check: counting cells finds a pawn left on the board that its team no longer
    // places there.
    int cases = 0;
    for (int l = 1; l <= NB_LIGNES; ++l)
      for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) cases += p.caseEn(l, c).Equipe == t ? 1 : 0;
    if (cases != surPlateau) return "cases et pions en désaccord";
    // At its own index, Prises counts the pawns a team has lost; index 0 is the total it has
    // taken.
    if (captures_t != j.Prises[static_cast<size_t>(t)] || arrives != j.NbArrives) return "compteurs faux";
    captures += j.Prises[0];
    perdus += captures_t;
  }
  // Each lost pawn is credited to exactly one team, so both totals agree.
  if (captures != perdus) return "captures et pertes en désaccord";
  return {};
}

// The seed fixes the draws, the number of teams (odd seeds 2, even seeds 3) and the weight 0, 1 or
// 2 on the second criterion, so a failing race can be played again.
TEST(PartiesAleatoires, InvariantsApresChaqueCoup) {
  int terminees = 0;
  for (uint32_t graine = 1; graine <= 60; ++graine) {
    commun::AleatoireDefaut alea(graine);
    TPartie partie(alea);
    partie.NbJoueurs = graine % 2 ? 2 : 3;
    partie.DemarrerPartie();
    for (int t = 1; t <= partie.NbJoueurs; ++t)
      for (int n = 1; n <= NB_PIONS; ++n)
        partie.joueur(t).pion(n).Coefficients[2] = static_cast<int>(graine % 3);
    // The limit of 800 moves stops races that would not end by themselves.
    for (int coup = 0; coup < 800 && !partie.terminee(); ++coup) {
      const TCoupChoisi c = ChoisirCoup(partie, alea);
      ASSERT_TRUE(c.trouve) << partie.textePosition();
      const std::string avant = partie.textePosition();
      const ResultatCoup r = partie.jouerCoupAnnonce(c.pion, c.direction, c.nbCases);
      ASSERT_TRUE(r.joue) << avant;
      const std::string faute = verifier(partie);
      ASSERT_TRUE(faute.empty()) << faute << " après " << avant << " -> " << partie.textePosition();
    }
    terminees += partie.terminee() ? 1 : 0;
  }
  // More than half of the 60 races must finish, so that the checks also see ended games.
  EXPECT_GT(terminees, 30);
}

}  // namespace
}  // namespace trivane
