// Rules of the pawn race: new game, move legality, segments and captures, arrivals and turns.
#include "engine/partie.h"

#include <charconv>
#include <cstdlib>

#include "engine/choix.h"

namespace trivane {

namespace {

const char* const RefusVide = "La case doit être vide.";
const char* const RefusDirection = "3 cases maximum dans une des 6 directions.";
const char* const RefusChemin = "Un pion se trouve sur le chemin.";
const char* const RefusSegment = "Aucun segment adverse ne doit passer sur la case.";

int signe(int v) { return (v > 0) - (v < 0); }


const char LettresEquipes[] = ".BRJ";

bool lireNombre(std::string_view& t, int& v) {
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p == t.data() || p == t.data() + t.size() || *p != ':') return false;
  t.remove_prefix(static_cast<size_t>(p - t.data()) + 1);
  return true;
}

int equipeDeLettre(char c) {
  for (int t = 1; t <= NbEquipesMax; ++t)
    if (LettresEquipes[t] == c) return t;
  return 0;
}

}  // namespace

TPartie::TPartie(commun::Aleatoire& alea) : alea_(alea) {
  for (int t = 1; t <= NbEquipesMax; ++t) joueurs_[static_cast<size_t>(t)] = TJoueur(t);
}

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
  for (int t = 1; t <= NbJoueurs; ++t) Joueur(t).Initialiser(NbJoueurs);
  plateau_.Initialiser();
  for (int t = 1; t <= NbJoueurs; ++t)
    for (int n = 1; n <= NbPions; ++n) {
      const TPion& p = Joueur(t).Pion(n);
      TCase& k = Case(p.Ligne, p.Colonne);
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
  EvaluerPlateau();
}

void TPartie::DemarrerPartie(int nbJoueurs, const std::array<bool, 4>& automates) {
  NbJoueurs = nbJoueurs;
  DemarrerPartie();
  for (int t = 1; t <= NbJoueurs; ++t) Joueur(t).EstAutomate = automates[static_cast<size_t>(t)];
}

bool TPartie::TourHumain() const {
  const int t = plateau_.EquipeCourante;
  return plateauExiste_ && !terminee_ && t >= 1 && t <= NbJoueurs && !Joueur(t).EstAutomate;
}

bool TPartie::TourAutomate() const {
  const int t = plateau_.EquipeCourante;
  return plateauExiste_ && !terminee_ && t >= 1 && t <= NbJoueurs && Joueur(t).EstAutomate;
}

bool TPartie::EstCaseArrivee(int l, int c, int equipe) const {
  if (NbJoueurs == 3) {
    switch (equipe) {
      case 1: return c == 11;
      case 2: return l == 1;
      case 3: return l - c == 5;
      default: return false;
    }
  }
  switch (equipe) {
    case 1: return c - l == 5;
    case 2: return l - c == 5;
    default: return false;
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

TPion* TPartie::PionSur(int l, int c) {
  if (!CaseValide(l, c)) return nullptr;
  const TCase& k = Case(l, c);
  if (k.Equipe < 1 || k.Equipe > NbEquipesMax || k.NumeroPion < 1 || k.NumeroPion > NbPions) return nullptr;
  return &Joueur(k.Equipe).Pion(k.NumeroPion);
}

const TPion* TPartie::PionSur(int l, int c) const { return const_cast<TPartie*>(this)->PionSur(l, c); }

TPion* TPartie::PionChoisi() {
  const int t = plateau_.EquipeCourante;
  const int n = plateau_.PionSelectionne;
  if (t < 1 || t > NbJoueurs || n < 1 || n > NbPions) return nullptr;
  return &Joueur(t).Pion(n);
}

const char* TPartie::RegleEnfreinte(int dl, int dc, int vl, int vc) {
  if (!CaseValide(dl, dc) || !CaseValide(vl, vc)) return "";
  if (!Case(vl, vc).EstVide()) return RefusVide;
  const int dr = vl - dl;
  const int dcol = vc - dc;
  const int n = std::max(std::abs(dr), std::abs(dcol));
  plateau_.DirectionCoup = 1;
  if ((dr != 0 && dcol != 0 && dr != dcol) || n > 3 || n == 0) return RefusDirection;
  plateau_.DirectionCoup = DirectionDesPas(signe(dr), signe(dcol));
  for (int i = 1; i < n; ++i)
    if (!Case(dl + i * signe(dr), dc + i * signe(dcol)).EstVide()) return RefusChemin;
  if (!Case(vl, vc).SansSegmentAdverse(plateau_.EquipeCourante)) return RefusSegment;
  return nullptr;
}

commun::Resultat TPartie::VerifierDeplacement(int dl, int dc, int vl, int vc) {
  const char* refus = RegleEnfreinte(dl, dc, vl, vc);
  return refus ? commun::Resultat::Echec(refus) : commun::Resultat::Succes();
}

void TPartie::DeplacerPion(int vl, int vc) {
  TPion* p = PionChoisi();
  if (!p || p->HorsJeu() || !CaseValide(vl, vc)) return;
  // Lift: the origin is empty but still blocks the scans along the move's own axis.
  Case(p->Ligne, p->Colonne).Equipe = 0;
  Case(p->Ligne, p->Colonne).NumeroPion = 0;
  p->Etat = EnDeplacement;
  EvaluerPlateau();
  // Place.
  p->Etat = SurPlateau;
  p->Ligne = vl;
  p->Colonne = vc;
  Case(vl, vc).Equipe = p->Equipe;
  Case(vl, vc).NumeroPion = p->NumeroPion;
  plateau_.PionSelectionne = 0;
  EvaluerPlateau();
}

bool TPartie::EstDepartDuPion(int l, int c, int axe) const {
  const TCase& k = Case(l, c);
  if (!k.EstVide() || plateau_.EquipeCourante == 0) return false;
  const TPion* p = const_cast<TPartie*>(this)->PionChoisi();
  if (!p || p->Etat != EnDeplacement || p->Ligne != l || p->Colonne != c) return false;
  return axe == AxeDirection(plateau_.DirectionCoup);
}

bool TPartie::CalculerSegments(int l, int c) {
  TCase& k = Case(l, c);
  k.EffacerSegments();
  if (plateau_.Etat == PartieFinie) return false;
  bool resultat = false;
  for (int axe = 1; axe <= 3; ++axe) {
    // Nearest blocking cell on each side of the axis.
    auto marcher = [&](int direction, int& bl, int& bc) {
      bl = l + PasLigne(direction);
      bc = c + PasColonne(direction);
      while (CaseValide(bl, bc) && Case(bl, bc).EstVide() && !EstDepartDuPion(bl, bc, axe)) {
        bl += PasLigne(direction);
        bc += PasColonne(direction);
      }
      return CaseValide(bl, bc);
    };
    int l1, c1, l2, c2;
    if (!marcher(DirectionOpposee(axe), l1, c1)) continue;
    const int d = Case(l1, c1).Equipe;
    if (!marcher(axe, l2, c2) || Case(l2, c2).Equipe != d) continue;
    k.PoserSegment(d, axe);
    resultat = true;
    if (k.Equipe != 0 && k.Equipe != d) {
      const int captureur = k.Equipe == plateau_.EquipeCourante ? d : plateau_.EquipeCourante;
      SortirPion(Capture, l, c, captureur);
    }
  }
  return resultat;
}

void TPartie::EvaluerPlateau() {
  bool recommencer = true;
  while (recommencer) {
    recommencer = false;
    plateau_.Modifie = false;
    for (int l = 1; l <= NbLignes && !recommencer; ++l)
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
  TPion* p = PionSur(l, c);
  if (!p) return;
  const int victime = p->Equipe;
  if (etat == Capture) {
    p->CapturePar = captureur;
    if (captureur >= 1 && captureur <= NbEquipesMax) {
      TJoueur& j = Joueur(captureur);
      ++j.Prises[static_cast<size_t>(victime)];
      ++j.Prises[0];
      if (j.Prises[0] < j.ListeCaptures.size()) j.ListeCaptures[j.Prises[0]] = victime;
    }
    ++Joueur(victime).Prises[static_cast<size_t>(victime)];
  } else {
    ++Joueur(victime).NbArrives;
  }
  p->Etat = etat;
  p->Ligne = 0;
  p->Colonne = 0;
  Case(l, c).Equipe = 0;
  Case(l, c).NumeroPion = 0;
  plateau_.Modifie = true;
}

bool TPartie::ChangerDeJoueur() {
  bool fini = false;
  for (int t = 1; t <= NbJoueurs; ++t) fini = fini || Joueur(t).AFini();
  do {
    plateau_.EquipeCourante = plateau_.EquipeCourante % NbJoueurs + 1;
    ++plateau_.NumeroCoup;
    if (fini && plateau_.NumeroCoup % NbJoueurs == 0) break;
  } while (Joueur(plateau_.EquipeCourante).AFini());
  return !fini || plateau_.NumeroCoup % NbJoueurs > 0;
}

bool TPartie::PeutJouer() {
  bool trouve = false;
  PourChaqueCoup([&](int, int, int, int, int) { trouve = true; });
  return trouve;
}

bool TPartie::ArriverPion(TPion& p) {
  if (p.Etat != SurPlateau || !EstCaseArrivee(p.Ligne, p.Colonne, plateau_.EquipeCourante)) return false;
  SortirPion(Arrive, p.Ligne, p.Colonne, 0);
  EvaluerPlateau();
  return true;
}

int TPartie::NbEquipesEnJeu() const {
  int n = 0;
  for (int t = 1; t <= NbJoueurs; ++t) n += Joueur(t).AFini() ? 0 : 1;
  return n;
}

ResultatCoup TPartie::PasserAuTourSuivant() {
  ResultatCoup r;
  r.joue = true;
  coupEnAttente_ = false;  // whatever the computer had chosen belonged to the team that just played
  r.partieContinue = ChangerDeJoueur();
  int passes = 0;
  while (r.partieContinue && !PeutJouer()) {
    r.equipesPassees.push_back(plateau_.EquipeCourante);
    if (++passes >= NbEquipesEnJeu()) {
      r.partieContinue = false;
      r.bloquee = true;
      break;
    }
    r.partieContinue = ChangerDeJoueur();
  }
  if (!r.partieContinue) {
    terminee_ = true;
    plateau_.Etat = PartieFinie;
    EvaluerPlateau();  // clears every segment mark: after the end nothing is flanked any more
  } else {
    plateau_.Etat = Joueur(plateau_.EquipeCourante).EstAutomate ? PartieFinie : ChoisirPion;
  }
  return r;
}

ResultatCoup TPartie::JouerCoup(int vl, int vc) {
  TPion* p = PionChoisi();
  if (!p || p->HorsJeu() || terminee_) return {};
  DeplacerPion(vl, vc);
  const bool arrive = ArriverPion(*p);
  ResultatCoup r = PasserAuTourSuivant();
  r.arrive = arrive;
  return r;
}

ResultatClic TPartie::CliquerCase(int l, int c) {
  ResultatClic r;
  const int t = plateau_.EquipeCourante;
  if (!TourHumain() || !CaseValide(l, c)) return r;
  const TCase& k = Case(l, c);
  if (plateau_.Etat == ChoisirPion) {
    r.genre = ResultatClic::Refus;
    if (k.EstVide()) {
      r.refus = "Vous devez choisir un pion.";
    } else if (k.Equipe != t) {
      r.refus = std::string("Ce pion n'appartient pas aux ") + NomEquipe(t) + ".";
    } else {
      plateau_.PionSelectionne = k.NumeroPion;
      plateau_.Etat = ChoisirDestination;
      r.genre = ResultatClic::PionChoisi;
    }
  } else if (plateau_.Etat == ChoisirDestination) {
    TPion* p = PionChoisi();
    if (!p) return r;
    if (p->Ligne == l && p->Colonne == c) {
      plateau_.PionSelectionne = 0;
      plateau_.Etat = ChoisirPion;
      r.genre = ResultatClic::Annulation;
    } else if (!k.EstVide()) {
      r.genre = ResultatClic::Refus;
      r.refus = RefusVide;
    } else if (const commun::Resultat verifie = VerifierDeplacement(p->Ligne, p->Colonne, l, c); !verifie) {
      r.genre = ResultatClic::Refus;
      r.refus = verifie.erreur();
    } else {
      r.genre = ResultatClic::Coup;
      r.coup = JouerCoup(l, c);
    }
  }
  return r;
}

ResultatCoup TPartie::PasserTour() {
  if (!plateauExiste_ || terminee_) return {};
  const int equipe = plateau_.EquipeCourante;
  plateau_.PionSelectionne = 0;
  ResultatCoup r = PasserAuTourSuivant();
  r.joue = false;
  r.equipesPassees.insert(r.equipesPassees.begin(), equipe);
  return r;
}

ResultatPas TPartie::PasAutomate() {
  ResultatPas pas;
  if (!TourAutomate()) return pas;
  if (!coupEnAttente_) {
    // The board stays in state 0 while the computer weighs its moves.
    plateau_.Etat = PartieFinie;
    coupAutomate_ = ChoisirCoup(*this, alea_);
    if (!coupAutomate_.Trouve) {
      pas.genre = ResultatPas::Coup;
      pas.coup = PasserTour();
      return pas;
    }
    coupEnAttente_ = true;
    plateau_.Etat = ChoisirPion;
    pas.genre = ResultatPas::Choix;
  } else if (plateau_.Etat == ChoisirPion) {
    plateau_.PionSelectionne = coupAutomate_.Pion;
    plateau_.Etat = ChoisirDestination;
    pas.genre = ResultatPas::Annonce;
  } else {
    coupEnAttente_ = false;
    pas.genre = ResultatPas::Coup;
    pas.coup = JouerCoupAnnonce(coupAutomate_.Pion, coupAutomate_.Direction, coupAutomate_.NbCases);
    if (!pas.coup.joue) pas.coup = PasserTour();
  }
  pas.choix = coupAutomate_;
  return pas;
}

ResultatCoup TPartie::JouerCoupAnnonce(int pion, int direction, int nbCases) {
  const int t = plateau_.EquipeCourante;
  if (!plateauExiste_ || terminee_ || t < 1 || t > NbJoueurs || pion < 1 || pion > NbPions) return {};
  const TPion& p = Joueur(t).Pion(pion);
  if (p.HorsJeu()) return {};
  const int vl = p.Ligne + nbCases * PasLigne(direction);
  const int vc = p.Colonne + nbCases * PasColonne(direction);
  // Checked again so that no pawn ever moves against the rules, whatever happened meanwhile.
  if (!DeplacementValide(p.Ligne, p.Colonne, vl, vc) || plateau_.DirectionCoup != direction) return {};
  plateau_.PionSelectionne = pion;
  plateau_.Etat = ChoisirDestination;
  return JouerCoup(vl, vc);
}

// One-line text form of a position, written and read back.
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

commun::Resultat TPartie::ChargerPosition(std::string_view t) {
  auto echec = [](const char* raison) { return commun::Resultat::Echec(raison); };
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
  for (int e = 1; e <= nb; ++e)
    for (int n = 1; n <= NbPions; ++n) p.Joueur(e).NbArrives += p.Joueur(e).Pion(n).Etat == Arrive ? 1 : 0;
  p.plateau_.EquipeCourante = equipe;
  p.plateau_.NumeroCoup = coup;
  p.plateau_.Etat = ChoisirPion;
  p.plateauExiste_ = true;
  p.terminee_ = false;
  p.coupEnAttente_ = false;
  p.coupAutomate_ = {};
  p.EvaluerPlateau();
  *this = p;
  return {};
}

}  // namespace trivane
