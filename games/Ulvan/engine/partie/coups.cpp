// The moves: placing a letter, moving a token along empty cells, harvesting a full cell.
#include <algorithm>

#include "engine/partie/partie.h"

namespace ulvan {

namespace {
std::string position(int r, int c) { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; }
}  // namespace

void Partie::poserLettre(int r, int c, int lettre) {
  auto& cg = etat_.grille.at(r, c);
  cg.lettre = lettre;
  cg.poids = 0;
  cg.proprietaire = etat_.joueurCourant + 1;
  --etat_.grille.casesLibres;
  obs_->caseModifiee(r, c);
  ajouterLigne(std::string("Pose ") + static_cast<char>(lettre) + " " + position(r, c));
}

void Partie::annulerPose(int r, int c) {
  auto& cg = etat_.grille.at(r, c);
  cg.lettre = cg.poids = cg.proprietaire = 0;
  ++etat_.grille.casesLibres;
  obs_->caseModifiee(r, c);
  retirerLignes(2);
}

void Partie::deplacerJeton(int rs, int cs, int rd, int cd, int d) {
  auto& source = etat_.grille.at(rs, cs);
  auto& destination = etat_.grille.at(rd, cd);
  const char lettre = static_cast<char>(source.lettre);
  destination.lettre = source.lettre;
  destination.proprietaire = source.proprietaire;
  destination.poids = source.poids - d;
  source.lettre = source.poids = source.proprietaire = 0;
  obs_->caseModifiee(rs, cs);
  obs_->caseModifiee(rd, cd);
  ajouterLigne(std::string("Dépl.") + lettre + " " + position(rs, cs));
  ajouterLigne("     ->" + position(rd, cd));
}

bool Partie::deplacementFormeMot(int rs, int cs, int rd, int cd) {
  auto& g = etat_.grille;
  const auto source = g.at(rs, cs);
  auto& destination = g.at(rd, cd);
  destination.lettre = source.lettre;
  destination.poids = source.poids;
  destination.proprietaire = source.proprietaire;
  g.at(rs, cs).lettre = g.at(rs, cs).poids = g.at(rs, cs).proprietaire = 0;
  g.simulation = true;
  const bool mot = evaluerMots(rd, cd);
  g.simulation = false;
  auto& s = g.at(rs, cs);
  s.lettre = source.lettre;
  s.poids = source.poids;
  s.proprietaire = source.proprietaire;
  destination.lettre = destination.poids = destination.proprietaire = 0;
  return mot;
}

void Partie::gagnerLettre(int r, int c) {
  auto& cg = etat_.grille.at(r, c);
  etat_.courant().rendreLettreMain(cg.lettre);
  cg.poids -= Grille::valeur(cg.lettre);
  obs_->caseModifiee(r, c);
  obs_->mainModifiee();
  ajouterLigne(std::string("Gain ") + static_cast<char>(cg.lettre) + " " + position(r, c));
  obs_->scoresModifies();
}

bool Partie::lettreDejaAuSommet(int lettre) const {
  for (int i = 0; i < etat_.joueurCourant; ++i) {
    const auto& j = etat_.joueur(i);
    const auto& cg = etat_.grille.at(j.ligneSommet, j.colonneSommet);
    if (cg.proprietaire != 0 && cg.lettre == lettre) return true;
  }
  return false;
}

bool Partie::premiereLettrePermise(int lettre) const {
  return lettre >= 'A' && lettre <= 'Z' && lettre != 'Q' && lettre != 'Z' && !lettreDejaAuSommet(lettre);
}

bool Partie::prendreLettre(int lettre) {
  if (terminee_ || lettrePortee_ != 0 || lettre < 'A' || lettre > 'Z' || etat_.courant().compte(lettre) <= 0)
    return false;
  etat_.courant().retirerLettreMain(lettre);
  lettrePortee_ = lettre;
  obs_->mainModifiee();
  return true;
}

void Partie::rendreLettrePortee() {
  if (lettrePortee_ == 0) return;
  etat_.courant().rendreLettreMain(lettrePortee_);
  lettrePortee_ = 0;
  obs_->mainModifiee();
}

bool Partie::depotLettrePermis(int r, int c) const {
  if (terminee_ || lettrePortee_ == 0 || !Grille::surPlateau(r, c)) return false;
  const auto& g = etat_.grille;
  if (g.at(r, c).proprietaire != 0) return false;
  if (etat_.tour == 0) {
    const auto& j = etat_.courant();
    return r == j.ligneSommet && c == j.colonneSommet;
  }
  const int proprietaire = etat_.joueurCourant + 1;
  for (size_t i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + DLIGNE[i], cv = c + DCOLONNE[i];
    if (Grille::surPlateau(rv, cv) && g.at(rv, cv).proprietaire == proprietaire) return true;
  }
  return false;
}

bool Partie::poserLettrePortee(int r, int c) {
  if (!depotLettrePermis(r, c)) return false;
  if (etat_.tour == 0) {
    if (!premiereLettrePermise(lettrePortee_)) return false;
    poserLettre(r, c, lettrePortee_);
    lettrePortee_ = 0;
    joueurSuivant();
    return true;
  }
  poserLettre(r, c, lettrePortee_);
  if (!evaluerMots(r, c)) {
    annulerPose(r, c);
    return false;
  }
  lettrePortee_ = 0;
  joueurSuivant();
  return true;
}

bool Partie::jetonDeplacable(int r, int c) const {
  if (terminee_ || etat_.tour == 0 || !Grille::surPlateau(r, c)) return false;
  const auto& source = etat_.grille.at(r, c);
  return source.proprietaire == etat_.joueurCourant + 1 && source.poids > 0 &&
         etat_.grille.aVoisinLibre(r, c);
}

bool Partie::recoltable(int r, int c) const {
  return !terminee_ && Grille::surPlateau(r, c) && etat_.grille.casePleine(r, c, etat_.joueurCourant + 1);
}

int Partie::distanceJeton(int rs, int cs, int rd, int cd) {
  if (!jetonDeplacable(rs, cs) || !Grille::surPlateau(rd, cd) || etat_.grille.at(rd, cd).proprietaire != 0)
    return 0;
  auto& g = etat_.grille;
  // The remembered lengths belong to one target: the search starts afresh and leaves nothing running.
  g.preparerChemins(rd, cd);
  const int d = g.distanceDeplacement(rs, cs);
  g.cheminEnCours = false;
  return d > 0 && g.at(rs, cs).poids >= d ? d : 0;
}

bool Partie::depotJetonPermis(int rs, int cs, int rd, int cd) { return distanceJeton(rs, cs, rd, cd) > 0; }

bool Partie::deplacer(int rs, int cs, int rd, int cd) {
  const int d = distanceJeton(rs, cs, rd, cd);
  if (d == 0 || !deplacementFormeMot(rs, cs, rd, cd)) return false;
  rendreLettrePortee();
  deplacerJeton(rs, cs, rd, cd, d);
  evaluerMots(rd, cd);
  joueurSuivant();
  return true;
}

bool Partie::recolter(int r, int c) {
  if (!recoltable(r, c)) return false;
  gagnerLettre(r, c);
  return true;
}

}  // namespace ulvan
