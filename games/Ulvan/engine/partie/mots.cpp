// The words a letter makes along the three axes, and what each does to the cells it crosses.
#include <algorithm>

#include "core/format.h"
#include "engine/partie/partie.h"

namespace ulvan {

namespace {
// Looks for dictionary words through one cell on the three word axes, read forwards and backwards,
// and applies those it finds. evaluer_mots finds the words and hands each to appliquerMot, which
// adds to the shared totals PLUS, MOINS and LETTRES. The board's simulation flag decides the
// outcome: a simulation reports through the board's counters and leaves the cells alone, while a
// real word changes cells, scores and log. simuler_mots forces the flag for one call.
enum { PLUS, MOINS, LETTRES };
}

bool Partie::evaluer_mots(int r, int c) {
  auto& g = etat_.grille;
  const bool simulation = g.simulation;
  const int longueurMax = simulation ? etat_.courant().taille_max : 15;
  // The letter must already be on its cell: its owner is the player credited, and mover - 1
  // indexes the scores.
  const int mover = g.at(r, c).proprietaire;
  if (simulation) {
    g.points_gagnes = g.points_pris = g.lettres_prises = g.somme_valeurs = 0;
  } else {
    ajouter_ligne("Mots            P+ P- L-");
    ajouter_ligne(LIGNE_TIRETS);
  }
  motsTrouves_ = 0;
  int totaux[3] = {0, 0, 0};
  std::string plusLong;
  bool trouve = false;
  auto occupee = [&](int rr, int cc) { return Grille::surPlateau(rr, cc) && g.at(rr, cc).proprietaire != 0; };
  char avant[16], arriere[16];

  for (size_t axe = 0; axe < 3; ++axe) {
    const int dl = Grille::dligne[axe], dc = Grille::dcolonne[axe];
    int longueurs[15] = {};
    int debut = 0, fin = 0;
    while (debut - 1 >= 1 - longueurMax && occupee(r + (debut - 1) * dl, c + (debut - 1) * dc)) --debut;
    while (fin + 1 <= longueurMax - 1 && occupee(r + (fin + 1) * dl, c + (fin + 1) * dc)) ++fin;
    // Offsets count from the evaluated cell at 0, so a start after 0 would miss it.
    for (int s = debut; s <= std::min(fin - 1, 0); ++s) {
      obs_->tempsModifie();
      // The word must reach offset 0: from s = -3 it needs at least 4 letters.
      int minimum = std::max(2, 1 - s);
      // A word must also end past those found from earlier starts: 5 letters from -3 end at 1, so
      // a start at -2 needs 5 + 1 - 1 = 5 letters to end at 2.
      for (int t = debut; t < s; ++t) minimum = std::max(minimum, longueurs[t - debut] + 1 - (s - t));
      for (int n = std::min(longueurMax, fin - s + 1); n >= minimum; --n) {
        for (int k = 0; k < n; ++k) {
          const char l = static_cast<char>(g.at(r + (s + k) * dl, c + (s + k) * dc).lettre);
          avant[k] = l;
          arriere[n - 1 - k] = l;
        }
        const char* lu = nullptr;
        if (dico_.mot_existe(avant, n))
          lu = avant;
        else if (dico_.mot_existe(arriere, n))
          lu = arriere;
        if (!lu) continue;
        trouve = true;
        appliquerMot(r, c, dl, dc, {s, n}, std::string(lu, static_cast<size_t>(n)), mover, totaux, plusLong);
        longueurs[s - debut] = n;
        break;
      }
    }
  }
  if (simulation) {
    g.points_gagnes = totaux[PLUS];
    g.points_pris = totaux[MOINS];
    g.lettres_prises = totaux[LETTRES];
  } else if (trouve) {
    ajouter_ligne(
        commun::formater("%1.1d mot(s)        %2.2d %2.2d %2.2d",
                         {motsTrouves_, totaux[PLUS] + totaux[MOINS], totaux[MOINS], totaux[LETTRES]}));
    ajouter_ligne(LIGNE_TIRETS);
    verifier_records(plusLong, totaux[PLUS] + totaux[MOINS], totaux[MOINS], totaux[LETTRES]);
  }
  return trouve;
}

bool Partie::simuler_mots(int r, int c) {
  auto& g = etat_.grille;
  // Restoring the former value lets a call made within a simulation leave it running.
  const bool avant = g.simulation;
  g.simulation = true;
  const bool mot = evaluer_mots(r, c);
  g.simulation = avant;
  return mot;
}

void Partie::appliquerMot(int r, int c, int dl, int dc, const Mot& mot, const std::string& lu, int mover,
                          int totaux[3], std::string& plusLong) {
  auto& g = etat_.grille;
  const bool simulation = g.simulation;
  const bool compterValeurs = simulation && etat_.tour > 1;
  ++motsTrouves_;
  int parMot[3] = {0, 0, 0};
  for (int k = mot.debut; k < mot.debut + mot.longueur; ++k) {
    const int rr = r + k * dl, cc = c + k * dc;
    auto& cg = g.at(rr, cc);
    if (!simulation) obs_->caseEnEvidence(rr, cc, k == 0 ? Evidence::CaseJouee : Evidence::Mot);
    if (cg.poids != 0) {
      // An opposing cell with a count loses one but keeps its owner; a later word takes it once
      // the count is 0.
      const int j = cg.proprietaire == mover ? 1 : -1;
      if (!simulation) {
        cg.poids += j;
        ajouter_points(mover - 1, 1);
      } else if (compterValeurs) {
        g.somme_valeurs += Grille::valeur(cg.lettre);
      }
      ++parMot[j == 1 ? PLUS : MOINS];
    } else {
      ++parMot[PLUS];
      if (cg.proprietaire != mover) ++parMot[LETTRES];
      if (!simulation) {
        cg.proprietaire = mover;
        cg.poids = 1;
        ajouter_points(mover - 1, 1);
      } else if (compterValeurs) {
        g.somme_valeurs += Grille::valeur(cg.lettre);
      }
    }
  }
  for (int i = 0; i < 3; ++i) totaux[i] += parMot[i];
  if (simulation) return;
  // The pause comes while the word is still highlighted; the loop below then restores its cells.
  montrer_ligne(commun::formater("%-15s %2.2d %2.2d %2.2d",
                                 {lu, parMot[PLUS] + parMot[MOINS], parMot[MOINS], parMot[LETTRES]}));
  // Strictly longer, so the first of two equally long words is kept for the records.
  if (lu.size() > plusLong.size()) plusLong = lu;
  for (int k = mot.debut; k < mot.debut + mot.longueur; ++k) {
    obs_->caseEnEvidence(r + k * dl, c + k * dc, Evidence::Normale);
    obs_->caseModifiee(r + k * dl, c + k * dc);
  }
}

}  // namespace ulvan
