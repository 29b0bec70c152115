// The one-line text form of a position, for tests, benchmarks and bug reports.
#include <array>
#include <sstream>

#include "engine/partie.h"

namespace htwoc {

// "<players> <current> <replay> <pot> | <cash>,<square>,<prison>,<cards>,<bankrupt>,<computer> ... |
// <square>:<owner>[m][b<buildings>] ..." with only the owned squares listed.
std::string Partie::texte() const {
  // Fields come out in the order chargerTexte reads them. "3:2m" means that square 3 belongs to
  // the second player and is mortgaged; "1:1b2" gives the first player two buildings on square 1.
  // Names, laps, dice and card order are not written.
  std::ostringstream s;
  s << e_.nbJoueurs << ' ' << e_.courant << ' ' << int(e_.rejoue) << ' ' << e_.plateau.cagnotte << " |";
  for (int j = 0; j < e_.nbJoueurs; ++j) {
    const Joueur& J = joueurEnJeu(j);
    s << ' ' << J.especes << ',' << J.caseActuelle << ',' << int(J.enPrison) << ',' << J.cartesSortie << ','
      << int(J.enFaillite) << ',' << int(J.automate);
  }
  s << " |";
  for (int c = 0; c < NB_CASES; ++c) {
    const Parcours& p = e_.plateau[c];
    if (p.proprietaire == 0) continue;
    s << ' ' << c << ':' << p.proprietaire;
    if (p.hypotheque) s << 'm';
    if (p.constructions) s << 'b' << p.constructions;
  }
  return s.str();
}

// Uses e_ itself as a workbench, because joueurEnJeu and octetsPartie work on it. Every way out
// after that point must therefore call restaurer first.
commun::Resultat Partie::chargerTexte(std::string_view ligne) {
  const auto erreur = [] { return commun::Resultat::Echec("Position illisible."); };
  std::istringstream s{std::string(ligne)};
  int n = 0, courant = 0, rejoue = 0;
  long cagnotte = 0;
  std::string barre;
  if (!(s >> n >> courant >> rejoue >> cagnotte >> barre) || barre != "|" || n < 2 || n > NB_JOUEURS_MAX)
    return erreur();
  if (courant < 0 || courant >= n || rejoue < 0 || rejoue > 1 || cagnotte < 0 || cagnotte > INT32_MAX)
    return erreur();
  // Built on a fresh game (only the options, which are settings, kept), then read back through
  // the saved-game reader, which checks it all. Whatever the line does not say is a fresh game's,
  // whichever game it is read into.
  const EtatJeu garde = e_;
  const bool boucle = boucle_;
  const auto debut = debutHorloge_, pause = pause_;
  // Puts back all that is changed while the line is parsed, the loop flag and the clock included.
  auto restaurer = [&] {
    e_ = garde;
    boucle_ = boucle;
    debutHorloge_ = debut;
    pause_ = pause;
  };
  e_ = EtatJeu(edition_);
  e_.options = garde.options;
  // Stopped before octetsPartie runs, as that method adds the time in progress to the current
  // player.
  boucle_ = false;
  debutHorloge_.reset();
  pause_.reset();
  e_.nbJoueurs = n;
  e_.courant = courant;
  e_.rejoue = rejoue != 0;
  e_.plateau.cagnotte = static_cast<int32_t>(cagnotte);
  for (int j = 0; j < n; ++j) {
    long especes = 0;
    int caseJeu = 0, prison = 0, cartes = 0, faillite = 0, automate = 0;
    char v[5];
    // Reading a char takes whatever comes next, so the separators are compared with commas
    // afterwards. Cash is read as a long and tested before it is narrowed.
    if (!(s >> especes >> v[0] >> caseJeu >> v[1] >> prison >> v[2] >> cartes >> v[3] >> faillite >> v[4] >>
          automate) ||
        v[0] != ',' || v[1] != ',' || v[2] != ',' || v[3] != ',' || v[4] != ',' || especes < INT32_MIN ||
        especes > INT32_MAX || caseJeu < 0 || caseJeu >= NB_CASES) {
      restaurer();
      return erreur();
    }
    Joueur& J = joueurEnJeu(j);
    J.especes = static_cast<int32_t>(especes);
    J.caseActuelle = caseJeu;
    J.enPrison = prison != 0;
    // Keeps the two pack bits: 7 becomes 3.
    J.cartesSortie = cartes & 3;
    J.enFaillite = faillite != 0;
    J.automate = automate != 0;
    J.peutAcheter = true;
    // The flags are derived from the players' cards. Two holders of the same card set the same
    // flag, and the final check then refuses the position.
    for (int p = 0; p < 2; ++p)
      if (J.cartesSortie & (1 << p)) e_.cartes.sortieDetenue[static_cast<size_t>(p)] = true;
    e_.nbFaillites += J.enFaillite;
  }
  e_.compteurPlaces = n - e_.nbFaillites;
  if (!(s >> barre) || barre != "|") {
    restaurer();
    return erreur();
  }
  std::string entree;
  // A square listed twice would count its arrival places twice.
  std::array<bool, NB_CASES> vue{};
  while (s >> entree) {
    int c = -1, proprio = 0, constructions = 0;
    char deuxPoints = 0;
    std::istringstream e{entree};
    if (!(e >> c >> deuxPoints >> proprio) || deuxPoints != ':' || c < 0 || c >= NB_CASES || proprio < 1 ||
        proprio > n || vue[static_cast<size_t>(c)]) {
      restaurer();
      return erreur();
    }
    // Marked before the rest of the entry is read; any later fault abandons the whole line anyway.
    vue[static_cast<size_t>(c)] = true;
    bool hypotheque = false;
    char marque;
    while (e >> marque) {
      // Marks may come in any order. For 'b' the condition itself reads the number, which is why
      // its branch is empty; a missing number or one above HOTEL falls through to the refusal.
      if (marque == 'm') {
        hypotheque = true;
      } else if (marque == 'b' && (e >> constructions) && constructions >= 0 && constructions <= HOTEL) {
      } else {
        restaurer();
        return erreur();
      }
    }
    // The former owner is 0 because the board is fresh and no square is accepted twice.
    e_.plateau.MajArrivees(c, 0, proprio);
    e_.plateau[c].proprietaire = proprio;
    e_.plateau[c].hypotheque = hypotheque;
    e_.plateau[c].constructions = constructions;
  }
  const std::string octets = octetsPartie();
  // Restored before loading, not after: chargerOctets takes the automatic save setting and the
  // empty seats from e_, and a refusal there must leave the former game in place. On success it
  // installs the new position itself.
  restaurer();
  if (!chargerOctets(octets)) return erreur();
  return {};
}

}  // namespace htwoc
