// Seating and dealing of a new game: colours, the shuffle of the seats and the quick deal.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/partie.h"

namespace htwoc {

// An empty name keeps the one the seat already has. The colour is stored unchecked, and
// AttribueCouleurs sorts out repeats and values out of range.
void Partie::definirJoueur(int j, const std::string& nom, int pion, bool automate) {
  Joueur& J = joueurEnJeu(j);
  if (!nom.empty()) J.nom = nom;
  J.pion = pion;
  J.automate = automate;
}

// Allowing purchases frees everyone at once. Forbidding them affects only players still at zero
// laps; the others keep their right.
void Partie::definirAchatsPremierTour(bool permis) {
  e_.options.achatsPrmTour = permis ? 1 : 0;
  for (int j = 0; j < e_.nbJoueurs; ++j)
    if (permis || joueurEnJeu(j).tours == 0) joueurEnJeu(j).peutAcheter = permis;
}

// The first human player whose DefinitMotDePasse fails switches the option off again, which also
// ends the loop. The result is the state reached, not the one asked for.
bool Partie::definirMotsDePasse(bool actifs) {
  if (actifs) {
    e_.options.motsDePasse = 1;
    for (int j = 0; j < e_.nbJoueurs && e_.options.motsDePasse; ++j)
      if (!joueurEnJeu(j).automate && !DefinitMotDePasse(j)) e_.options.motsDePasse = 0;
  } else {
    e_.options.motsDePasse = 0;
    for (int j = 0; j < e_.nbJoueurs; ++j)
      if (!joueurEnJeu(j).automate) joueurEnJeu(j).motDePasse.definir({}, sel_);
  }
  return e_.options.motsDePasse != 0;
}

void Partie::AttribueCouleurs(int nbJoueurs) {
  std::array<bool, NB_JOUEURS_MAX + 1> prise{};
  for (int j = 0; j < nbJoueurs; ++j) {
    const int p = joueurEnJeu(j).pion;
    if (p >= 1 && p <= NB_JOUEURS_MAX) {
      if (prise[static_cast<size_t>(p)]) joueurEnJeu(j).pion = 0;  // a colour held twice is given anew
      prise[static_cast<size_t>(p)] = true;
    } else {
      joueurEnJeu(j).pion = 0;
    }
  }
  // A second pass is needed so that valid choices of later seats are reserved before gaps are
  // filled. Colours 2, 2, 7 become 2, 0, 0 and then 2, 1, 3.
  for (int j = 0; j < nbJoueurs; ++j) {
    if (joueurEnJeu(j).pion != 0) continue;
    for (int p = 1; p <= NB_JOUEURS_MAX; ++p)
      if (!prise[static_cast<size_t>(p)]) {
        joueurEnJeu(j).pion = p;
        prise[static_cast<size_t>(p)] = true;
        break;
      }
  }
}

void Partie::MelangePlaces(int nbJoueurs) {
  const int n = std::clamp(nbJoueurs, 1, NB_JOUEURS_MAX);
  for (int i = 0; i < 100; ++i) {
    const int a = alea_.Random(n);
    const int b = alea_.Random(n);
    if (a == b) continue;
    Joueur& A = joueurEnJeu(a);
    Joueur& B = joueurEnJeu(b);
    // Only the identity moves; everything else in Joueur stays with the seat, so this suits a game
    // not yet begun.
    std::swap(A.nom, B.nom);
    std::swap(A.pion, B.pion);
    std::swap(A.automate, B.automate);
  }
}

void Partie::DistributionRapide() {
  static constexpr std::array<int, 28> A_DISTRIBUER{1,  3,  5,  6,  8,  9,  11, 12, 13, 14, 15, 16, 18, 19,
                                                    21, 23, 24, 25, 26, 27, 28, 29, 31, 32, 34, 35, 37, 39};
  std::array<bool, 28> distribue{};
  int receveur = 1 % e_.nbJoueurs;
  for (int tirage = 0; tirage < 28; ++tirage) {
    int restants = static_cast<int>(std::count(distribue.begin(), distribue.end(), false));
    if (restants == 0) break;
    int rang = alea_.Random(restants);
    size_t i = 0;
    for (; i < distribue.size(); ++i)
      if (!distribue[i] && rang-- == 0) break;
    const int c = A_DISTRIBUER[i];
    // If the player is bankrupt or cannot pay, the square stays in the pool but the draw is spent,
    // so fewer than 28 squares may be dealt.
    if (!joueurEnJeu(receveur).enFaillite && Debite(receveur, e_.plateau[c].prix, 0)) {
      // Must precede the change of owner, because it is given the old one.
      e_.plateau.MajArrivees(c, e_.plateau[c].proprietaire, receveur + 1);
      e_.plateau[c].proprietaire = receveur + 1;
      distribue[i] = true;
    }
    receveur = (receveur + 1) % e_.nbJoueurs;
  }
}

}  // namespace htwoc
