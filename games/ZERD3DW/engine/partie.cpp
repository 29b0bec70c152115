// The light-trail duel: board, riders, tick, crashes, scoring, the computer's steering and the replay.
#include "engine/partie.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace zerd3dw {

namespace {

// Runs the duel as a state machine over a two-floor grid whose edges wrap. nouvellePartie or
// chargerTexte opens a round, avancer plays it tick by tick until a crash, lancerResume puts the
// riders back at the start, pasResume replays the logged commands, and mancheSuivante goes on
// unless the match is won. The grid serves as both trail record and collision map. The replay
// knows only what was logged, so a change of heading or floor during a round must also go through
// noter.
constexpr int DEPART_GAUCHE_X = 3;
constexpr int DEPART_DROITE_X = 17;
constexpr int DEPART_Y = 10;

}  // namespace

Partie::Partie(commun::Aleatoire& alea) : alea_(alea) {}

void Partie::definirParametres(const Parametres& p) {
  parametres_ = p;
  parametres_.colonnes = std::clamp(p.colonnes, COLONNES_MIN, COLONNES_MAX);
  parametres_.lignes = std::clamp(p.lignes, LIGNES_MIN, LIGNES_MAX);
  // Uses the sizes already clamped above, so they must come first; at most a tenth of a floor is
  // cubes, 40 on 20 x 20.
  parametres_.nbCubes = std::clamp(p.nbCubes, 0, parametres_.colonnes * parametres_.lignes / 10);
  parametres_.vitesse = std::clamp(p.vitesse, 100, 1000);
  parametres_.vitesseResume = std::clamp(p.vitesseResume, 100, 1000);
  parametres_.coteOrdinateur = std::clamp(p.coteOrdinateur, 0, 1);
  // This and passivite are bounds for random draws, hence at least 1.
  parametres_.niveau = std::clamp(p.niveau, 1, 255);
  parametres_.passivite = std::clamp(p.passivite, 1, 255);
}

// Board and riders are left alone; chargerTexte relies on that, since it calls this after
// installing the loaded position.
void Partie::effacerMatch() {
  points_ = {};
  jeuxParSet_ = {};
  setCourant_ = 0;
  for (auto& h : historique_) h.fill(AUCUNE);
  numeroPas_ = 0;
  pasResume_ = 0;
}

void Partie::nouvellePartie() {
  // The computer's order of actions is reshuffled as it plays and carries over between rounds, so
  // a new match starts it afresh.
  if (!parametres_.deuxiemeHumain) ordreActions_ = {0, 1, 2};
  effacerMatch();
  initialiserManche(true);
  etat_ = Etat::MancheEnCours;
}

bool Partie::mancheSuivante() {
  if (etat_ != Etat::EntreManches) return false;
  // Ticks without a command write nothing to the log, so an old entry left here would be replayed
  // as a command of the new round.
  for (auto& h : historique_) h.fill(AUCUNE);
  numeroPas_ = 0;
  initialiserManche(false);
  etat_ = Etat::MancheEnCours;
  return true;
}

void Partie::initialiserManche(bool nouvelle) {
  // Keeping the cubes depends on both trail values being greater than CUBE.
  if (nouvelle)
    grille_.fill(VIDE);
  else
    for (auto& c : grille_)
      if (c > CUBE) c = VIDE;
  // The modulo fits the starts to small boards: on 10 x 10, column 17 becomes 7 and row 10 becomes
  // 0. With 14 columns both riders get column 3, but on different floors.
  coureurs_[0] = Coureur{3, 4, 0, DEPART_GAUCHE_X % colonnes(), DEPART_Y % lignes(), false};
  coureurs_[1] = Coureur{1, 2, 1, DEPART_DROITE_X % colonnes(), DEPART_Y % lignes(), false};
  marquer(0);
  marquer(1);
  if (nouvelle) placerCubes();
}

// Floors are ignored, so a cube directly above or below a start is refused too. The limit itself
// is excluded: at 250 ms per tick it is 4 cells, and a cube exactly 4 away is refused.
bool Partie::cubePermis(int x, int y, double limite) const {
  const Coureur& g = coureurs_[0];
  const Coureur& d = coureurs_[1];
  if (distanceTore(x, y, g.x, g.y, colonnes(), lignes()) <= limite) return false;
  return distanceTore(x, y, d.x, d.y, colonnes(), lignes()) > limite;
}

// Cubes stay farther from both starts than a rider goes in one second. Drawing at random until a
// cell fits would never end on a small board at high speed, so after a bounded number of draws the
// cube goes on one of the cells still allowed, and when none is left the floor gets fewer cubes.
void Partie::placerCubes() {
  // Ticks in one second, thus cells travelled. On a 10 x 10 board at 100 ms the limit is 10, while
  // no cell is farther than about 7.07, so no cube is placed.
  const double limite = 1000.0 / parametres_.vitesse;
  cubesPoses_ = 0;
  std::vector<int> permises;
  for (int etage = 0; etage < NB_ETAGES; ++etage) {
    for (int n = 0; n < parametres_.nbCubes; ++n) {
      bool pose = false;
      for (int essai = 0; essai < TIRAGES_CUBE && !pose; ++essai) {
        const int x = alea_.Random(colonnes());
        const int y = alea_.Random(lignes());
        if (grille(etage, x, y) == VIDE && cubePermis(x, y, limite)) {
          definirCase(etage, x, y, CUBE);
          pose = true;
        }
      }
      if (!pose) {
        permises.clear();
        for (int x = 0; x < colonnes(); ++x)
          for (int y = 0; y < lignes(); ++y)
            if (grille(etage, x, y) == VIDE && cubePermis(x, y, limite))
              permises.push_back(x * LIGNES_MAX + y);
        // Leaves this floor only; the other one is still tried.
        if (permises.empty()) break;
        // Column and row are packed in one number and split again with the same LIGNES_MAX: 130 is
        // column 2, row 10.
        const int choix = permises[static_cast<size_t>(alea_.Random(static_cast<int>(permises.size())))];
        definirCase(etage, choix / LIGNES_MAX, choix % LIGNES_MAX, CUBE);
      }
      ++cubesPoses_;
    }
  }
}

uint8_t Partie::devant(const Coureur& c) const {
  return grille(c.etage, colonneSuivante(c.x, PAS_COLONNE[c.cap]), ligneSuivante(c.y, PAS_LIGNE[c.cap]));
}

void Partie::noter(int p, Commande commande) {
  if (numeroPas_ < NB_PAS_MAX) historique_[p][numeroPas_] = commande;
}

void Partie::marquer(int p) {
  const Coureur& c = coureurs_[p];
  definirCase(c.etage, c.x, c.y, static_cast<uint8_t>(TRACE_GAUCHE + p));
}

// Both riders are tested before either moves, so the order of the loop favours nobody. The one
// that did not crash still advances on the final tick.
int Partie::avancer() {
  if (etat_ != Etat::MancheEnCours) return 0;
  if (!parametres_.deuxiemeHumain) piloterOrdinateur();

  int masque = 0;
  for (int p = 0; p < 2; ++p) {
    const Coureur& c = coureurs_[p];
    const Coureur& autre = coureurs_[1 - p];
    const int ax = colonneSuivante(c.x, PAS_COLONNE[c.cap]);
    const int ay = ligneSuivante(c.y, PAS_LIGNE[c.cap]);
    // A rider that has just changed floor is not on the grid until the tick marks it, so the
    // other's position is compared as well. A rider about to skip its advance is tested like any
    // other.
    const bool heurte =
        grille(c.etage, ax, ay) != VIDE || (c.etage == autre.etage && ax == autre.x && ay == autre.y);
    if (heurte) masque |= 1 << p;
  }

  for (int p = 0; p < 2; ++p) {
    Coureur& c = coureurs_[p];
    if ((masque & (1 << p)) == 0) {
      if (c.saut) {
        c.saut = false;
      } else {
        c.x = colonneSuivante(c.x, PAS_COLONNE[c.cap]);
        c.y = ligneSuivante(c.y, PAS_LIGNE[c.cap]);
        c.capVue = c.cap + 1;
      }
    }
    marquer(p);
  }
  ++numeroPas_;
  // The log is full only when the board is: end the round there without a winner.
  if (masque == 0 && numeroPas_ >= NB_PAS_MAX) masque = 3;

  if (masque != 0) {
    // The mask names who crashed, so the point goes to the other: 1 is the left rider and scores
    // for the right. A mask of 3 scores for nobody.
    if (masque == 1)
      marquerPoint(1);
    else if (masque == 2)
      marquerPoint(0);
    etat_ = Etat::Resume;
  }
  return masque;
}

// The third point clears both counts and becomes a game; the third game closes the set. The set
// index stops at the last set, so it remains a valid index once that one is won.
void Partie::marquerPoint(int gagnant) {
  if (++points_[gagnant] < POINTS_PAR_JEU) return;
  points_ = {};
  if (setCourant_ >= NB_SETS) return;
  if (++jeuxParSet_[gagnant][setCourant_] == JEUX_PAR_SET)
    setCourant_ = std::min(setCourant_ + 1, NB_SETS - 1);
}

void Partie::piloterOrdinateur() {
  const int cote = parametres_.coteOrdinateur;
  Coureur& c = coureurs_[cote];
  // Two different indexes from one draw each, so the swap never waits on the generator.
  const int i = alea_.Random(3);
  // Adds 1 or 2 modulo 3, so j never equals i: from i = 2 it gives 0 or 1.
  const int j = (i + 1 + alea_.Random(2)) % 3;
  std::swap(ordreActions_[i], ordreActions_[j]);
  // The log keeps one command per tick, so each attempt turns from this first heading and not from
  // the previous attempt; the last command noted then describes the whole turn.
  const int h0 = c.cap;
  for (int k = 0; k < 3; ++k) {
    // Makes the computer give up now and then: with niveau 60, one attempt in 60 on average; with
    // 1 it never steers.
    if (alea_.Random(parametres_.niveau) == 0) return;
    if (c.saut) return;
    // With a clear way it normally keeps straight on, but with passivite 15 it acts anyway about
    // once in 15. A blocked way always leads to an attempt.
    if (devant(c) == VIDE && alea_.Random(parametres_.passivite) != 0) return;
    switch (ordreActions_[k]) {
      case 0:
        // Adding 3 modulo 4 is one step left without going negative: north 0 becomes west 3.
        c.cap = (h0 + 3) % 4;
        noter(cote, A_GAUCHE);
        break;
      case 1:
        c.cap = (h0 + 1) % 4;
        noter(cote, A_DROITE);
        break;
      default:
        if (grille(1 - c.etage, c.x, c.y) == VIDE) {
          // Undoes a turn tried earlier in this loop, because the floor change replaces it in the
          // log.
          c.cap = h0;
          c.etage = 1 - c.etage;
          c.saut = true;
          noter(cote, CHANGE_ETAGE);
        }
        break;
    }
  }
}

void Partie::tournerDroite(int p) {
  if (etat_ != Etat::MancheEnCours) return;
  coureurs_[p].cap = (coureurs_[p].cap + 1) % 4;
  noter(p, A_DROITE);
}

void Partie::tournerGauche(int p) {
  if (etat_ != Etat::MancheEnCours) return;
  coureurs_[p].cap = (coureurs_[p].cap + 3) % 4;
  noter(p, A_GAUCHE);
}

bool Partie::changerEtage(int p) {
  if (etat_ != Etat::MancheEnCours) return false;
  Coureur& c = coureurs_[p];
  if (grille(1 - c.etage, c.x, c.y) != VIDE) return false;
  c.etage = 1 - c.etage;
  // Without the skipped advance the arrival cell would never be marked, as avancer marks a rider
  // only after moving it.
  c.saut = true;
  noter(p, CHANGE_ETAGE);
  return true;
}

void Partie::lancerResume() {
  // Wipes the trails and restores the starts but keeps the log and its length, which the replay
  // needs.
  initialiserManche(false);
  pasResume_ = 0;
  etat_ = Etat::Resume;
  if (numeroPas_ == 0) etat_ = vainqueurMatch() >= 0 ? Etat::MatchFini : Etat::EntreManches;
}

PasResume Partie::pasResume() {
  PasResume r;
  if (etat_ != Etat::Resume) {
    // Reporting the end here lets a caller loop until `fini` in any state.
    r.fini = true;
    return r;
  }
  auto peindre = [&r](int x, int y, int couleur) {
    r.cases[static_cast<size_t>(r.nbCases++)] = {x, y, couleur};
  };
  for (int p = 0; p < 2; ++p) {
    const Coureur& c = coureurs_[p];
    // Riders on the lower floor take the dark shade, 9 or 12, and on the upper floor the bright
    // one, 7 or 10.
    peindre(c.x, c.y, c.etage == 0 ? 9 + 3 * p : 7 + 3 * p);
  }
  const int k = pasResume_;
  for (int p = 0; p < 2; ++p) {
    Coureur& c = coureurs_[p];
    switch (historique_[p][k]) {
      case A_GAUCHE:
        c.cap = (c.cap + 3) % 4;
        break;
      case A_DROITE:
        c.cap = (c.cap + 1) % 4;
        break;
      case CHANGE_ETAGE:
        if (grille(1 - c.etage, c.x, c.y) == VIDE) c.etage = 1 - c.etage;
        c.saut = true;
        break;
      default:
        break;
    }
  }
  // No crash test: at the last step a crashed rider moves into what it hit and marks it.
  for (int p = 0; p < 2; ++p) {
    Coureur& c = coureurs_[p];
    if (c.saut) {
      c.saut = false;
    } else {
      c.x = colonneSuivante(c.x, PAS_COLONNE[c.cap]);
      c.y = ligneSuivante(c.y, PAS_LIGNE[c.cap]);
    }
    marquer(p);
  }
  // The last two entries stand for the cells of this step and are changed below for the floor above.
  for (int p = 0; p < 2; ++p) {
    const Coureur& c = coureurs_[p];
    int couleur = c.etage == 0 ? 9 + 3 * p : 7 + 3 * p;
    // The map flattens both floors with the upper one on top, so what lies above a lower rider
    // hides its colour. Both riders are already marked, so this step's trails count.
    if (c.etage == 0) {
      const uint8_t dessus = grille(1, c.x, c.y);
      if (dessus == CUBE)
        couleur = 1;
      else if (dessus == TRACE_GAUCHE)
        couleur = 7;
      else if (dessus == TRACE_DROITE)
        couleur = 10;
    }
    peindre(c.x, c.y, couleur);
  }
  // The last step still returns its cells along with `fini`, so they must be painted before
  // stopping.
  if (++pasResume_ >= numeroPas_) {
    pasResume_ = 0;
    r.fini = true;
    etat_ = vainqueurMatch() >= 0 ? Etat::MatchFini : Etat::EntreManches;
  }
  return r;
}

// A set counts as won at exactly JEUX_PAR_SET games, which holds because marquerPoint moves on as
// soon as a rider reaches that number.
int Partie::vainqueurMatch() const {
  for (int p = 0; p < 2; ++p)
    if (std::count(jeuxParSet_[p].begin(), jeuxParSet_[p].end(), JEUX_PAR_SET) == SETS_GAGNANTS) return p;
  return -1;
}

// Tries the nine copies of the board around the origin and keeps the shortest, rounded to
// hundredths. With 20 columns, columns 1 and 19 are 2 apart: -18 + 20.
double Partie::distanceTore(int x0, int y0, int x1, int y1, int colonnes, int lignes) {
  double meilleure = 100.0;
  for (int k = 0; k < 9; ++k) {
    const double dx = (k % 3 - 1) * colonnes + (x0 - x1);
    const double dy = (k / 3 - 1) * lignes + (y0 - y1);
    const double d = std::nearbyint(std::sqrt(dx * dx + dy * dy) * 100.0) / 100.0;
    meilleure = std::min(meilleure, d);
  }
  return meilleure;
}

double Partie::distance() const {
  return distanceTore(coureurs_[0].x, coureurs_[0].y, coureurs_[1].x, coureurs_[1].y, colonnes(), lignes());
}

std::string Partie::texte() const {
  // Indexed by cell value, so the order must follow Contenu and match the string chargerTexte
  // searches.
  static constexpr char SIGNES[] = ".#ob";
  std::string t = std::to_string(colonnes()) + "x" + std::to_string(lignes());
  for (int etage = 0; etage < NB_ETAGES; ++etage) {
    t += ';';
    for (int y = 0; y < lignes(); ++y) {
      if (y > 0) t += '/';
      for (int x = 0; x < colonnes(); ++x) t += SIGNES[grille(etage, x, y)];
    }
  }
  for (const Coureur& c : coureurs_)
    t += ";" + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.etage) + "," +
         std::to_string(c.cap) + "," + (c.saut ? "1" : "0");
  return t;
}

namespace {

// Empty pieces are kept, so "a,,b" gives three and an empty input one, which makes the callers'
// size checks exact. The views point into the input and must not outlive it.
std::vector<std::string_view> couper(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t debut = 0;
  while (true) {
    const size_t fin = s.find(sep, debut);
    parts.push_back(s.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) return parts;
    debut = fin + 1;
  }
}

// A number spelt as texte() spells it: no sign but '-', no leading zero, no "-0".
bool lireEntier(std::string_view s, int& v) {
  const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && fin == s.data() + s.size() && std::to_string(v) == s;
}

}  // namespace

commun::Resultat Partie::chargerTexte(std::string_view texte) {
  const auto echec = [] { return commun::Resultat::Echec("Position illisible."); };
  const auto champs = couper(texte, ';');
  if (champs.size() != 5) return echec();
  const auto taille = couper(champs[0], 'x');
  int colonnes = 0;
  int lignes = 0;
  if (taille.size() != 2 || !lireEntier(taille[0], colonnes) || !lireEntier(taille[1], lignes))
    return echec();
  if (colonnes < COLONNES_MIN || colonnes > COLONNES_MAX || lignes < LIGNES_MIN || lignes > LIGNES_MAX)
    return echec();
  // Everything is read into locals and copied to the members only after the last check. Zero
  // filling leaves cells outside the board empty, so the cube count below can run over the whole
  // array.
  std::array<uint8_t, NB_ETAGES * COLONNES_MAX * LIGNES_MAX> grille{};
  for (int etage = 0; etage < NB_ETAGES; ++etage) {
    const auto rangs = couper(champs[1 + static_cast<size_t>(etage)], '/');
    if (static_cast<int>(rangs.size()) != lignes) return echec();
    for (int y = 0; y < lignes; ++y) {
      if (static_cast<int>(rangs[static_cast<size_t>(y)].size()) != colonnes) return echec();
      for (int x = 0; x < colonnes; ++x) {
        const char s = rangs[static_cast<size_t>(y)][static_cast<size_t>(x)];
        const size_t v = std::string_view(".#ob").find(s);
        if (v == std::string_view::npos) return echec();
        // idx uses the maximum sizes, so it is right even though the new board size is not stored
        // yet.
        grille[static_cast<size_t>(idx(etage, x, y))] = static_cast<uint8_t>(v);
      }
    }
  }
  std::array<Coureur, 2> coureurs{};
  for (int p = 0; p < 2; ++p) {
    const auto v = couper(champs[3 + static_cast<size_t>(p)], ',');
    std::array<int, 5> n{};
    if (v.size() != 5) return echec();
    for (size_t i = 0; i < 5; ++i)
      if (!lireEntier(v[i], n[i])) return echec();
    if (n[0] < 0 || n[0] >= colonnes || n[1] < 0 || n[1] >= lignes || n[2] < 0 || n[2] > 1 || n[3] < 0 ||
        n[3] > 3 || n[4] < 0 || n[4] > 1)
      return echec();
    // The text puts the position first, while Coureur starts with the heading; the heading last
    // shown is not in the text and is rebuilt as heading + 1.
    coureurs[static_cast<size_t>(p)] = Coureur{n[3], n[3] + 1, n[2], n[0], n[1], n[4] == 1};
  }
  parametres_.colonnes = colonnes;
  parametres_.lignes = lignes;
  grille_ = grille;
  coureurs_ = coureurs;
  // The text holds one round and nothing of a match: whatever an earlier game left goes, so that a
  // text gives the same game whatever it is read into.
  effacerMatch();
  ordreActions_ = {0, 1, 2};
  cubesPoses_ = static_cast<int>(std::count(grille_.begin(), grille_.end(), CUBE));
  etat_ = Etat::MancheEnCours;
  return {};
}

}  // namespace zerd3dw
