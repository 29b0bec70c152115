// The one-line text form of a position, written and read back.
#include <charconv>

#include "engine/partie.h"

namespace trivane {

namespace {

// Writing and reading a position walk the hexagon in the same row order, sharing the row bounds
// and this letter table, indexed by team number. Reading takes three header numbers, places the
// pawns on a copy of the game, then sets arrivals and turn state before the capture pass. The copy
// replaces the game only once the whole text is accepted.
const char LettresEquipes[] = ".BRJ";

// Needs a colon right after the digits and consumes both, so successive calls on "2:1:7:" yield 2,
// 1 and 7. On failure the view does not advance, though v may already be overwritten.
bool lireNombre(std::string_view& t, int& v) {
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p == t.data() || p == t.data() + t.size() || *p != ':') return false;
  t.remove_prefix(static_cast<size_t>(p - t.data()) + 1);
  return true;
}

// Starts at 1 so that the dot of an empty cell never matches a team; 0 means an unknown letter.
int equipeDeLettre(char c) {
  for (int t = 1; t <= NbEquipesMax; ++t)
    if (LettresEquipes[t] == c) return t;
  return 0;
}

}  // namespace

std::string TPartie::TextePosition() const {
  std::string s = std::to_string(NbJoueurs) + ":" + std::to_string(plateau_.EquipeCourante) + ":" +
                  std::to_string(plateau_.NumeroCoup) + ":";
  for (int l = 1; l <= NbLignes; ++l) {
    if (l > 1) s += '/';
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) {
      const TCase& k = Case(l, c);
      if (k.EstVide() || k.Equipe > NbEquipesMax) {
        s += '.';
      } else {
        s += LettresEquipes[k.Equipe];
        s += static_cast<char>('0' + k.NumeroPion);
      }
    }
  }
  return s;
}

bool TPartie::ChargerPosition(std::string_view t, std::string* erreur) {
  auto echec = [&](const char* raison) {
    if (erreur) *erreur = raison;
    return false;
  };
  TPartie p = *this;
  int nb = 0, equipe = 0, coup = 0;
  if (!lireNombre(t, nb) || !lireNombre(t, equipe) || !lireNombre(t, coup)) return echec("En-tête illisible.");
  if (nb != 2 && nb != 3) return echec("Nombre d'équipes incorrect.");
  if (equipe < 1 || equipe > nb || coup < 1) return echec("Équipe ou numéro de coup incorrect.");
  p.NbJoueurs = nb;
  for (int e = 1; e <= nb; ++e) {
    p.Joueur(e).Initialiser(nb);
    for (int n = 1; n <= NbPions; ++n) {
      TPion& pion = p.Joueur(e).Pion(n);
      // Until the text places it, a pawn counts as arrived; the duplicate check below relies on
      // this, refusing a second "B3".
      pion.Ligne = pion.Colonne = 0;
      pion.Etat = Arrive;
    }
  }
  p.plateau_.Initialiser();
  for (int l = 1; l <= NbLignes; ++l) {
    if (l > 1) {
      if (t.empty() || t.front() != '/') return echec("Séparateur de ligne attendu.");
      t.remove_prefix(1);
    }
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) {
      if (t.empty()) return echec("Position trop courte.");
      if (t.front() == '.') {
        t.remove_prefix(1);
        continue;
      }
      const int e = equipeDeLettre(t.front());
      if (e == 0 || e > nb || t.size() < 2) return echec("Équipe inconnue.");
      const int n = t[1] - '0';
      if (n < 1 || n > NbPions) return echec("Numéro de pion incorrect.");
      TPion& pion = p.Joueur(e).Pion(n);
      if (pion.Etat != Arrive) return echec("Pion présent deux fois.");
      pion.Etat = SurPlateau;
      pion.Ligne = l;
      pion.Colonne = c;
      p.Case(l, c).Equipe = e;
      p.Case(l, c).NumeroPion = n;
      t.remove_prefix(2);
    }
  }
  if (!t.empty()) return echec("Texte en trop après la position.");
  // Pawns the text never placed are still marked arrived: with four of six present, this adds 2.
  for (int e = 1; e <= nb; ++e)
    for (int n = 1; n <= NbPions; ++n) p.Joueur(e).NbArrives += p.Joueur(e).Pion(n).Etat == Arrive ? 1 : 0;
  p.plateau_.EquipeCourante = equipe;
  p.plateau_.NumeroCoup = coup;
  p.plateau_.Etat = ChoisirPion;
  p.plateauExiste_ = true;
  p.terminee_ = false;
  // Runs once every pawn is placed, since captures depend on neighbours; the loaded game may
  // therefore hold fewer pawns than the text.
  p.EvaluerPlateau();
  *this = p;
  return true;
}

}  // namespace trivane
