// Rules of the pawn race: new game, move legality, segments and captures, arrivals and turns.
#include "engine/partie.h"

#include <charconv>
#include <cstdlib>

#include "engine/choix.h"

namespace trivane {

namespace {

// Runs a race from the first placement to the last turn. A human's clicks and a computer's steps
// both end in jouerCoup, which moves the pawn, evaluates captures, takes it off if it has arrived
// and hands over the turn. The cells and each pawn's own position and state describe the same
// board twice and must change together. A legality check must precede a move, because it stores
// the DirectionCoup that the segment scans read. A position can also be written as text and loaded
// back.
const char* const REFUS_VIDE = "La case doit être vide.";
const char* const REFUS_DIRECTION = "3 cases maximum dans une des 6 directions.";
const char* const REFUS_CHEMIN = "Un pion se trouve sur le chemin.";
const char* const REFUS_SEGMENT = "Aucun segment adverse ne doit passer sur la case.";

int signe(int valeur) { return (valeur > 0) - (valeur < 0); }

const char LETTRES_EQUIPES[] = ".BRJ";

// Far beyond any real race, and far enough below the top of the type that the counter can go on
// counting moves from a loaded position without overflowing.
constexpr int NUMERO_COUP_MAX = 1'000'000'000;

bool lireNombre(std::string_view& texte, int& valeur) {
  const auto [p, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (ec != std::errc() || p == texte.data() || p == texte.data() + texte.size() || *p != ':') return false;
  texte.remove_prefix(static_cast<size_t>(p - texte.data()) + 1);
  return true;
}

int equipeDeLettre(char lettre) {
  for (int t = 1; t <= NB_EQUIPES_MAX; ++t)
    if (LETTRES_EQUIPES[t] == lettre) return t;
  return 0;
}

}  // namespace

TPartie::TPartie(commun::Aleatoire& alea) : alea_(alea) {
  for (int t = 1; t <= NB_EQUIPES_MAX; ++t) joueurs_[static_cast<size_t>(t)] = TJoueur(t);
}

// alea_ is a reference and cannot be rebound, so the target keeps its own random source. The other
// fields are copied by hand: a new field that belongs to the race must be added here, or
// chargerPosition will lose it.
TPartie& TPartie::operator=(const TPartie& autre) {
  NbJoueurs = autre.NbJoueurs;
  plateauExiste_ = autre.plateauExiste_;
  coupEnAttente_ = autre.coupEnAttente_;
  coupAutomate_ = autre.coupAutomate_;
  terminee_ = autre.terminee_;
  plateau_ = autre.plateau_;
  joueurs_ = autre.joueurs_;
  return *this;
}

void TPartie::DemarrerPartie() {
  if (NbJoueurs != 3) NbJoueurs = 2;
  for (int t = 1; t <= NbJoueurs; ++t) joueur(t).Initialiser(NbJoueurs);
  plateau_.Initialiser();
  for (int t = 1; t <= NbJoueurs; ++t)
    for (int n = 1; n <= NB_PIONS; ++n) {
      const TPion& p = joueur(t).pion(n);
      TCase& k = caseEn(p.Ligne, p.Colonne);
      k.Equipe = t;
      k.NumeroPion = n;
    }
  plateau_.PionSelectionne = 0;
  plateau_.NumeroCoup = 1;
  plateau_.EquipeCourante = alea_.Random(NbJoueurs) + 1;
  plateau_.Etat = ChoisirPion;
  plateau_.DirectionCoup = 1;
  plateauExiste_ = true;
  terminee_ = false;
  coupEnAttente_ = false;
  coupAutomate_ = {};
  // Needs the pawns on their cells and a state other than PartieFinie, in which no segment would
  // be marked.
  evaluerPlateau();
}

void TPartie::DemarrerPartie(int nbJoueurs, const std::array<bool, 4>& automates) {
  NbJoueurs = nbJoueurs;
  DemarrerPartie();
  for (int t = 1; t <= NbJoueurs; ++t) joueur(t).EstAutomate = automates[static_cast<size_t>(t)];
}

bool TPartie::estTourHumain() const {
  const int t = plateau_.EquipeCourante;
  return plateauExiste_ && !terminee_ && t >= 1 && t <= NbJoueurs && !joueur(t).EstAutomate;
}

bool TPartie::estTourAutomate() const {
  const int t = plateau_.EquipeCourante;
  return plateauExiste_ && !terminee_ && t >= 1 && t <= NbJoueurs && joueur(t).EstAutomate;
}

bool TPartie::EstCaseArrivee(int l, int c, int equipe) const {
  if (NbJoueurs == 3) {
    switch (equipe) {
      case 1:
        return c == 11;
      case 2:
        return l == 1;
      case 3:
        return l - c == 5;
      default:
        return false;
    }
  }
  switch (equipe) {
    case 1:
      return c - l == 5;
    case 2:
      return l - c == 5;
    default:
      return false;
  }
}

int TPartie::EquipeCaseDepart(int l, int c) const {
  if (NbJoueurs == 3) {
    int t = 0;
    if (c == 1) t = 1;
    if (l == 11) t = 2;
    if (c - l == 5) t = 3;
    return t;
  }
  if (std::abs(l - c) != 5) return 0;
  return l > c ? 1 : 2;
}

int TPartie::EquipeCaseArrivee(int l, int c) const {
  if (NbJoueurs == 3) {
    int t = 0;
    if (c == 11) t = 1;
    if (l == 1) t = 2;
    if (l - c == 5) t = 3;
    return t;
  }
  if (std::abs(l - c) != 5) return 0;
  return l > c ? 2 : 1;
}

TPion* TPartie::pionSur(int l, int c) {
  if (!CaseValide(l, c)) return nullptr;
  const TCase& k = caseEn(l, c);
  if (k.Equipe < 1 || k.Equipe > NB_EQUIPES_MAX || k.NumeroPion < 1 || k.NumeroPion > NB_PIONS)
    return nullptr;
  return &joueur(k.Equipe).pion(k.NumeroPion);
}

const TPion* TPartie::pionSur(int l, int c) const { return const_cast<TPartie*>(this)->pionSur(l, c); }

TPion* TPartie::pionChoisi() {
  const int t = plateau_.EquipeCourante;
  const int n = plateau_.PionSelectionne;
  if (t < 1 || t > NbJoueurs || n < 1 || n > NB_PIONS) return nullptr;
  return &joueur(t).pion(n);
}

// Returns nullptr for a legal move and otherwise the reason. The empty text given for a cell off
// the hexagon is still a refusal, because verifierDeplacement tests the pointer. For a legal move
// it also leaves DirectionCoup set to the move's direction.
const char* TPartie::regleEnfreinte(int dl, int dc, int vl, int vc) {
  if (!CaseValide(dl, dc) || !CaseValide(vl, vc)) return "";
  if (!caseEn(vl, vc).estVide()) return REFUS_VIDE;
  const int dr = vl - dl;
  const int dcol = vc - dc;
  const int n = std::max(std::abs(dr), std::abs(dcol));
  plateau_.DirectionCoup = 1;
  // On this grid a straight line keeps the row, keeps the column or changes both equally: (+2,+2)
  // is a line, (+2,-2) is not.
  if ((dr != 0 && dcol != 0 && dr != dcol) || n > 3 || n == 0) return REFUS_DIRECTION;
  plateau_.DirectionCoup = directionDesPas(signe(dr), signe(dcol));
  for (int i = 1; i < n; ++i)
    if (!caseEn(dl + i * signe(dr), dc + i * signe(dcol)).estVide()) return REFUS_CHEMIN;
  // Segments are tested at the destination alone, so a pawn may pass across one.
  if (!caseEn(vl, vc).SansSegmentAdverse(plateau_.EquipeCourante)) return REFUS_SEGMENT;
  return nullptr;
}

commun::Resultat TPartie::verifierDeplacement(int dl, int dc, int vl, int vc) {
  const char* refus = regleEnfreinte(dl, dc, vl, vc);
  return refus ? commun::Resultat::Echec(refus) : commun::Resultat::Succes();
}

// Expects a legal move with DirectionCoup already set. The board is evaluated twice: with the pawn
// lifted, to capture what its departure exposes, then with it placed, to capture what its arrival
// flanks.
void TPartie::DeplacerPion(int vl, int vc) {
  TPion* p = pionChoisi();
  if (!p || p->horsJeu() || !CaseValide(vl, vc)) return;
  // Lift: the origin is empty but still blocks the scans along the move's own axis.
  caseEn(p->Ligne, p->Colonne).Equipe = 0;
  caseEn(p->Ligne, p->Colonne).NumeroPion = 0;
  p->Etat = EnDeplacement;
  evaluerPlateau();
  // Place.
  p->Etat = SurPlateau;
  // The pawn keeps its old position until the first evaluation is over, because EstDepartDuPion
  // recognises the origin by it.
  p->Ligne = vl;
  p->Colonne = vc;
  caseEn(vl, vc).Equipe = p->Equipe;
  caseEn(vl, vc).NumeroPion = p->NumeroPion;
  plateau_.PionSelectionne = 0;
  evaluerPlateau();
}

bool TPartie::EstDepartDuPion(int l, int c, int axe) const {
  const TCase& k = caseEn(l, c);
  if (!k.estVide() || plateau_.EquipeCourante == 0) return false;
  const TPion* p = const_cast<TPartie*>(this)->pionChoisi();
  if (!p || p->Etat != EnDeplacement || p->Ligne != l || p->Colonne != c) return false;
  // On the other two axes the origin no longer blocks. Where it does block, its team is 0, which
  // matches no pawn on the far side, so no segment is formed with it.
  return axe == axeDirection(plateau_.DirectionCoup);
}

// Marks the cell for each axis on which the nearest pawns on both sides belong to one team,
// whether the cell itself is empty or not. In state PartieFinie it clears the marks and sets none.
bool TPartie::CalculerSegments(int l, int c) {
  TCase& k = caseEn(l, c);
  k.EffacerSegments();
  if (plateau_.Etat == PartieFinie) return false;
  bool resultat = false;
  for (int axe = 1; axe <= 3; ++axe) {
    // Nearest blocking cell on each side of the axis.
    auto marcher = [&](int direction, int& bl, int& bc) {
      bl = l + pasLigne(direction);
      bc = c + pasColonne(direction);
      while (CaseValide(bl, bc) && caseEn(bl, bc).estVide() && !EstDepartDuPion(bl, bc, axe)) {
        bl += pasLigne(direction);
        bc += pasColonne(direction);
      }
      return CaseValide(bl, bc);
    };
    int l1, c1, l2, c2;
    if (!marcher(directionOpposee(axe), l1, c1)) continue;
    const int d = caseEn(l1, c1).Equipe;
    if (!marcher(axe, l2, c2) || caseEn(l2, c2).Equipe != d) continue;
    k.PoserSegment(d, axe);
    resultat = true;
    if (k.Equipe != 0 && k.Equipe != d) {
      // The team to move gets the credit, even when a third team's pawns form the pair; if its own
      // pawn is the one flanked, the flanking team d gets it.
      const int captureur = k.Equipe == plateau_.EquipeCourante ? d : plateau_.EquipeCourante;
      SortirPion(Capture, l, c, captureur);
    }
  }
  return resultat;
}

void TPartie::evaluerPlateau() {
  bool recommencer = true;
  // A capture empties a cell and can open or end segments elsewhere, so the scan restarts from the
  // first cell. Each restart has removed a pawn, which bounds the loop. Reading order therefore
  // decides which of two candidates falls first when one capture would spare the other.
  while (recommencer) {
    recommencer = false;
    plateau_.Modifie = false;
    for (int l = 1; l <= NB_LIGNES && !recommencer; ++l)
      for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) {
        CalculerSegments(l, c);
        if (plateau_.Modifie) {
          recommencer = true;
          break;
        }
      }
  }
}

void TPartie::SortirPion(int etat, int l, int c, int captureur) {
  TPion* p = pionSur(l, c);
  if (!p) return;
  const int victime = p->Equipe;
  if (etat == Capture) {
    p->CapturePar = captureur;
    if (captureur >= 1 && captureur <= NB_EQUIPES_MAX) {
      TJoueur& j = joueur(captureur);
      // A capture is counted on both sides: in the captor's total and under the victim's team,
      // then in the victim's own slot, which aFini adds to NbArrives.
      ++j.Prises[static_cast<size_t>(victime)];
      ++j.Prises[0];
      if (j.Prises[0] < j.ListeCaptures.size()) j.ListeCaptures[j.Prises[0]] = victime;
    }
    ++joueur(victime).Prises[static_cast<size_t>(victime)];
  } else {
    ++joueur(victime).NbArrives;
  }
  p->Etat = etat;
  p->Ligne = 0;
  p->Colonne = 0;
  caseEn(l, c).Equipe = 0;
  caseEn(l, c).NumeroPion = 0;
  plateau_.Modifie = true;
}

bool TPartie::ChangerDeJoueur() {
  bool fini = false;
  for (int t = 1; t <= NbJoueurs; ++t) fini = fini || joueur(t).aFini();
  do {
    plateau_.EquipeCourante = plateau_.EquipeCourante % NbJoueurs + 1;
    ++plateau_.NumeroCoup;
    // Once a team has finished, the race ends at the next move number divisible by NbJoueurs. With
    // two teams, finishing on move 3 leads to 4 and the end, while finishing on move 4 leads to 5
    // and play goes on. This exit also keeps the loop finite when no team is left in play.
    if (fini && plateau_.NumeroCoup % NbJoueurs == 0) break;
  } while (joueur(plateau_.EquipeCourante).aFini());
  return !fini || plateau_.NumeroCoup % NbJoueurs > 0;
}

bool TPartie::peutJouer() {
  bool trouve = false;
  pourChaqueCoup([&](int, int, int, int, int) { trouve = true; });
  return trouve;
}

bool TPartie::arriverPion(TPion& p) {
  if (p.Etat != SurPlateau || !EstCaseArrivee(p.Ligne, p.Colonne, plateau_.EquipeCourante)) return false;
  SortirPion(Arrive, p.Ligne, p.Colonne, 0);
  // The emptied arrival cell may open segments for the pawns around it.
  evaluerPlateau();
  return true;
}

int TPartie::compterEquipesEnJeu() const {
  int n = 0;
  for (int t = 1; t <= NbJoueurs; ++t) n += joueur(t).aFini() ? 0 : 1;
  return n;
}

ResultatCoup TPartie::passerAuTourSuivant() {
  ResultatCoup r;
  r.joue = true;
  coupEnAttente_ = false;  // whatever the computer had chosen belonged to the team that just played
  r.partieContinue = ChangerDeJoueur();
  int passes = 0;
  while (r.partieContinue && !peutJouer()) {
    r.equipesPassees.push_back(plateau_.EquipeCourante);
    // Once there have been as many passes in a row as there are teams in play, nobody can move:
    // with one of three teams finished, two passes end the race.
    if (++passes >= compterEquipesEnJeu()) {
      r.partieContinue = false;
      r.bloquee = true;
      break;
    }
    r.partieContinue = ChangerDeJoueur();
  }
  if (!r.partieContinue) {
    terminee_ = true;
    plateau_.Etat = PartieFinie;
    evaluerPlateau();  // clears every segment mark: after the end nothing is flanked any more
  } else {
    // PartieFinie here marks a computer's turn not yet begun, not the end of the race; terminee_
    // tells the two apart.
    plateau_.Etat = joueur(plateau_.EquipeCourante).EstAutomate ? PartieFinie : ChoisirPion;
  }
  return r;
}

ResultatCoup TPartie::jouerCoup(int vl, int vc) {
  TPion* p = pionChoisi();
  // Legality is not tested here; cliquerCase and jouerCoupAnnonce do so first. The pointer stays
  // valid after DeplacerPion clears the selection, because it points into the team's own pawns.
  if (!p || p->horsJeu() || terminee_) return {};
  DeplacerPion(vl, vc);
  const bool arrive = arriverPion(*p);
  ResultatCoup r = passerAuTourSuivant();
  r.arrive = arrive;
  return r;
}

ResultatClic TPartie::cliquerCase(int l, int c) {
  ResultatClic r;
  const int t = plateau_.EquipeCourante;
  if (!estTourHumain() || !CaseValide(l, c)) return r;
  const TCase& k = caseEn(l, c);
  if (plateau_.Etat == ChoisirPion) {
    r.genre = ResultatClic::Refus;
    if (k.estVide()) {
      r.refus = "Vous devez choisir un pion.";
    } else if (k.Equipe != t) {
      r.refus = std::string("Ce pion n'appartient pas aux ") + nomEquipe(t) + ".";
    } else {
      plateau_.PionSelectionne = k.NumeroPion;
      plateau_.Etat = ChoisirDestination;
      r.genre = ResultatClic::PionChoisi;
    }
  } else if (plateau_.Etat == ChoisirDestination) {
    TPion* p = pionChoisi();
    if (!p) return r;
    // Tested before the occupied-cell case, since the pawn's own cell is occupied and would be
    // refused instead of cancelling the choice.
    if (p->Ligne == l && p->Colonne == c) {
      plateau_.PionSelectionne = 0;
      plateau_.Etat = ChoisirPion;
      r.genre = ResultatClic::Annulation;
    } else if (!k.estVide()) {
      r.genre = ResultatClic::Refus;
      r.refus = REFUS_VIDE;
    } else if (const commun::Resultat verifie = verifierDeplacement(p->Ligne, p->Colonne, l, c); !verifie) {
      r.genre = ResultatClic::Refus;
      r.refus = verifie.erreur();
    } else {
      r.genre = ResultatClic::Coup;
      r.coup = jouerCoup(l, c);
    }
  }
  return r;
}

ResultatCoup TPartie::passerTour() {
  if (!plateauExiste_ || terminee_) return {};
  const int equipe = plateau_.EquipeCourante;
  plateau_.PionSelectionne = 0;
  ResultatCoup r = passerAuTourSuivant();
  r.joue = false;
  r.equipesPassees.insert(r.equipesPassees.begin(), equipe);
  return r;
}

// A computer's move takes three calls: the first chooses it, the second selects the pawn and the
// third plays it. coupEnAttente_ separates the first call from the others, and Etat the second
// from the third. If no move is found, the first call passes the turn.
ResultatPas TPartie::PasAutomate() {
  ResultatPas pas;
  if (!estTourAutomate()) return pas;
  if (!coupEnAttente_) {
    // The board stays in state 0 while the computer weighs its moves.
    plateau_.Etat = PartieFinie;
    coupAutomate_ = ChoisirCoup(*this, alea_);
    if (!coupAutomate_.trouve) {
      pas.genre = ResultatPas::Coup;
      pas.coup = passerTour();
      return pas;
    }
    coupEnAttente_ = true;
    plateau_.Etat = ChoisirPion;
    pas.genre = ResultatPas::Choix;
  } else if (plateau_.Etat == ChoisirPion) {
    plateau_.PionSelectionne = coupAutomate_.pion;
    plateau_.Etat = ChoisirDestination;
    pas.genre = ResultatPas::Annonce;
  } else {
    coupEnAttente_ = false;
    pas.genre = ResultatPas::Coup;
    pas.coup = jouerCoupAnnonce(coupAutomate_.pion, coupAutomate_.direction, coupAutomate_.nbCases);
    if (!pas.coup.joue) pas.coup = passerTour();
  }
  pas.choix = coupAutomate_;
  return pas;
}

ResultatCoup TPartie::jouerCoupAnnonce(int pion, int direction, int nbCases) {
  const int t = plateau_.EquipeCourante;
  if (!plateauExiste_ || terminee_ || t < 1 || t > NbJoueurs || pion < 1 || pion > NB_PIONS) return {};
  const TPion& p = joueur(t).pion(pion);
  if (p.horsJeu()) return {};
  const int vl = p.Ligne + nbCases * pasLigne(direction);
  const int vc = p.Colonne + nbCases * pasColonne(direction);
  // Checked again so that no pawn ever moves against the rules, whatever happened meanwhile.
  if (!DeplacementValide(p.Ligne, p.Colonne, vl, vc) || plateau_.DirectionCoup != direction) return {};
  plateau_.PionSelectionne = pion;
  plateau_.Etat = ChoisirDestination;
  return jouerCoup(vl, vc);
}

// One-line text form of a position, written and read back.
std::string TPartie::textePosition() const {
  // A new two-player race with team 1 to move starts with "2:1:1:". Captures, arrivals and
  // computer settings are not written.
  std::string s = std::to_string(NbJoueurs) + ":" + std::to_string(plateau_.EquipeCourante) + ":" +
                  std::to_string(plateau_.NumeroCoup) + ":";
  for (int l = 1; l <= NB_LIGNES; ++l) {
    if (l > 1) s += '/';
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) {
      const TCase& k = caseEn(l, c);
      if (k.estVide() || k.Equipe > NB_EQUIPES_MAX) {
        s += '.';
      } else {
        s += LETTRES_EQUIPES[k.Equipe];
        s += static_cast<char>('0' + k.NumeroPion);
      }
    }
  }
  return s;
}

commun::Resultat TPartie::chargerPosition(std::string_view texte) {
  auto echec = [](const char* raison) { return commun::Resultat::Echec(raison); };
  // Parsing works on a copy assigned at the end, so a refused text leaves the current race
  // untouched.
  TPartie p = *this;
  int nb = 0, equipe = 0, coup = 0;
  if (!lireNombre(texte, nb) || !lireNombre(texte, equipe) || !lireNombre(texte, coup))
    return echec("En-tête illisible.");
  if (nb != 2 && nb != 3) return echec("Nombre d'équipes incorrect.");
  if (equipe < 1 || equipe > nb || coup < 1 || coup > NUMERO_COUP_MAX)
    return echec("Équipe ou numéro de coup incorrect.");
  p.NbJoueurs = nb;
  // A team the position leaves out is as a fresh game has it, not as the earlier race left it.
  for (int e = nb + 1; e <= NB_EQUIPES_MAX; ++e) p.joueur(e) = TJoueur(e);
  for (int e = 1; e <= nb; ++e) {
    p.joueur(e).Initialiser(nb);
    for (int n = 1; n <= NB_PIONS; ++n) {
      TPion& pion = p.joueur(e).pion(n);
      // Each pawn starts as arrived. One that the text does not place stays so and is counted in
      // NbArrives; one placed twice is caught because its state has already changed.
      pion.Ligne = pion.Colonne = 0;
      pion.Etat = Arrive;
    }
  }
  p.plateau_.Initialiser();
  for (int l = 1; l <= NB_LIGNES; ++l) {
    if (l > 1) {
      if (texte.empty() || texte.front() != '/') return echec("Séparateur de ligne attendu.");
      texte.remove_prefix(1);
    }
    for (int c = DebutLigne[l]; c <= FinLigne[l]; ++c) {
      if (texte.empty()) return echec("Position trop courte.");
      if (texte.front() == '.') {
        texte.remove_prefix(1);
        continue;
      }
      const int e = equipeDeLettre(texte.front());
      if (e == 0 || e > nb || texte.size() < 2) return echec("Équipe inconnue.");
      const int n = texte[1] - '0';
      if (n < 1 || n > NB_PIONS) return echec("Numéro de pion incorrect.");
      TPion& pion = p.joueur(e).pion(n);
      if (pion.Etat != Arrive) return echec("Pion présent deux fois.");
      pion.Etat = SurPlateau;
      pion.Ligne = l;
      pion.Colonne = c;
      p.caseEn(l, c).Equipe = e;
      p.caseEn(l, c).NumeroPion = n;
      texte.remove_prefix(2);
    }
  }
  if (!texte.empty()) return echec("Texte en trop après la position.");
  for (int e = 1; e <= nb; ++e)
    for (int n = 1; n <= NB_PIONS; ++n) p.joueur(e).NbArrives += p.joueur(e).pion(n).Etat == Arrive ? 1 : 0;
  p.plateau_.EquipeCourante = equipe;
  p.plateau_.NumeroCoup = coup;
  // The state and the team to move must be set before the evaluation, which marks nothing in
  // PartieFinie and credits captures by EquipeCourante.
  p.plateau_.Etat = ChoisirPion;
  p.plateauExiste_ = true;
  p.terminee_ = false;
  p.coupEnAttente_ = false;
  p.coupAutomate_ = {};
  p.evaluerPlateau();
  *this = p;
  return {};
}

}  // namespace trivane
