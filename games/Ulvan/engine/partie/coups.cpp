// The moves: placing a letter, moving a token along empty cells, harvesting a full cell.
#include <algorithm>

#include "engine/partie/partie.h"

namespace ulvan {

namespace {
// Applies the moves to the grid, the hands and the log, and wraps them in calls that check them
// first. poser_lettre, annuler_pose, deplacer_jeton and gagner_lettre change the state without any
// test, so their callers must have validated the move. A letter to be laid leaves the hand for
// lettrePortee_ and is then either laid or handed back. Laying a letter or moving a token ends the
// turn through joueur_suivant; a harvest does not.
std::string position(int r, int c) { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; }
}  // namespace

// The cell must be empty, as cases_libres goes down unconditionally. The hand is not touched: the
// letter has to be taken from it separately.
void Partie::poser_lettre(int r, int c, int lettre) {
  auto& cg = etat_.grille.at(r, c);
  cg.lettre = lettre;
  cg.poids = 0;
  cg.proprietaire = etat_.joueur_courant + 1;
  --etat_.grille.cases_libres;
  obs_->caseModifiee(r, c);
  ajouter_ligne(std::string("Pose ") + static_cast<char>(lettre) + " " + position(r, c));
}

void Partie::annuler_pose(int r, int c) {
  auto& cg = etat_.grille.at(r, c);
  cg.lettre = cg.poids = cg.proprietaire = 0;
  ++etat_.grille.cases_libres;
  obs_->caseModifiee(r, c);
  // poser_lettre wrote only one of the two lines removed; poserLettrePortee gets here after
  // evaluer_mots has run.
  retirer_lignes(2);
}

void Partie::deplacer_jeton(int rs, int cs, int rd, int cd, int d) {
  auto& source = etat_.grille.at(rs, cs);
  auto& destination = etat_.grille.at(rd, cd);
  const char lettre = static_cast<char>(source.lettre);
  destination.lettre = source.lettre;
  destination.proprietaire = source.proprietaire;
  // The token pays for its path: a count of 5 moved over a distance of 3 arrives as 2.
  // cases_libres stays as it is, one cell being freed and one filled.
  destination.poids = source.poids - d;
  source.lettre = source.poids = source.proprietaire = 0;
  obs_->caseModifiee(rs, cs);
  obs_->caseModifiee(rd, cd);
  ajouter_ligne(std::string("Dépl.") + lettre + " " + position(rs, cs));
  ajouter_ligne("     ->" + position(rd, cd));
}

// Tries the move on the real grid and puts both cells back, without telling the observer or the
// log. The destination must be empty, since it is reset to zeros.
bool Partie::deplacement_forme_mot(int rs, int cs, int rd, int cd) {
  auto& g = etat_.grille;
  // This has to be a copy, because the source cell is cleared before being restored from it.
  const auto source = g.at(rs, cs);
  auto& destination = g.at(rd, cd);
  destination.lettre = source.lettre;
  destination.poids = source.poids;
  destination.proprietaire = source.proprietaire;
  // Emptying the source keeps the token from being counted at both places while words are looked
  // for.
  g.at(rs, cs).lettre = g.at(rs, cs).poids = g.at(rs, cs).proprietaire = 0;
  const bool mot = simuler_mots(rd, cd);
  auto& s = g.at(rs, cs);
  s.lettre = source.lettre;
  s.poids = source.poids;
  s.proprietaire = source.proprietaire;
  destination.lettre = destination.poids = destination.proprietaire = 0;
  return mot;
}

void Partie::gagner_lettre(int r, int c) {
  auto& cg = etat_.grille.at(r, c);
  etat_.courant().rendre_lettre_main(cg.lettre);
  // The letter stays on the cell and only its value leaves the count, so a count of 7 with a
  // letter worth 3 becomes 4.
  cg.poids -= Grille::valeur(cg.lettre);
  obs_->caseModifiee(r, c);
  obs_->mainModifiee();
  ajouter_ligne(std::string("Gain ") + static_cast<char>(cg.lettre) + " " + position(r, c));
  obs_->scoresModifies();
}

bool Partie::lettre_deja_au_sommet(int lettre) const {
  // Only the players before the current one are looked at, as the others have not laid their first
  // letter yet.
  for (int i = 0; i < etat_.joueur_courant; ++i) {
    const auto& j = etat_.joueur(i);
    const auto& cg = etat_.grille.at(j.ligne_sommet, j.colonne_sommet);
    if (cg.proprietaire != 0 && cg.lettre == lettre) return true;
  }
  return false;
}

bool Partie::premiereLettrePermise(int lettre) const {
  return lettre >= 'A' && lettre <= 'Z' && lettre != 'Q' && lettre != 'Z' && !lettre_deja_au_sommet(lettre);
}

bool Partie::prendreLettre(int lettre) {
  // A second letter is refused while one is carried, otherwise the first would be lost from the
  // hand.
  if (terminee_ || lettrePortee_ != 0 || lettre < 'A' || lettre > 'Z' || etat_.courant().compte(lettre) <= 0)
    return false;
  etat_.courant().retirer_lettre_main(lettre);
  lettrePortee_ = lettre;
  obs_->mainModifiee();
  return true;
}

void Partie::rendreLettrePortee() {
  if (lettrePortee_ == 0) return;
  etat_.courant().rendre_lettre_main(lettrePortee_);
  lettrePortee_ = 0;
  obs_->mainModifiee();
}

bool Partie::depotLettrePermis(int r, int c) const {
  if (terminee_ || lettrePortee_ == 0 || !Grille::surPlateau(r, c)) return false;
  const auto& g = etat_.grille;
  if (g.at(r, c).proprietaire != 0) return false;
  if (etat_.tour == 0) {
    const auto& j = etat_.courant();
    return r == j.ligne_sommet && c == j.colonne_sommet;
  }
  // After the first round a letter must touch a cell the player already owns.
  const int proprietaire = etat_.joueur_courant + 1;
  for (size_t i = 0; i < NB_DIRECTIONS; ++i) {
    const int rv = r + Grille::dligne[i], cv = c + Grille::dcolonne[i];
    if (Grille::surPlateau(rv, cv) && g.at(rv, cv).proprietaire == proprietaire) return true;
  }
  return false;
}

bool Partie::poserLettrePortee(int r, int c) {
  if (!depotLettrePermis(r, c)) return false;
  if (etat_.tour == 0) {
    // The first letter stands alone on its vertex, so no word is evaluated. When it is refused it
    // stays carried, and the caller can try again or hand it back.
    if (!premiereLettrePermise(lettrePortee_)) return false;
    poser_lettre(r, c, lettrePortee_);
    lettrePortee_ = 0;
    joueur_suivant();
    return true;
  }
  poser_lettre(r, c, lettrePortee_);
  if (!evaluer_mots(r, c)) {
    // The cell is emptied again but lettrePortee_ is kept, so the letter is not lost.
    annuler_pose(r, c);
    return false;
  }
  lettrePortee_ = 0;
  joueur_suivant();
  return true;
}

bool Partie::jetonDeplacable(int r, int c) const {
  if (terminee_ || etat_.tour == 0 || !Grille::surPlateau(r, c)) return false;
  const auto& source = etat_.grille.at(r, c);
  return source.proprietaire == etat_.joueur_courant + 1 && source.poids > 0 &&
         etat_.grille.a_voisin_libre(r, c);
}

bool Partie::recoltable(int r, int c) const {
  return !terminee_ && Grille::surPlateau(r, c) && etat_.grille.case_pleine(r, c, etat_.joueur_courant + 1);
}

int Partie::distanceJeton(int rs, int cs, int rd, int cd) {
  if (!jetonDeplacable(rs, cs) || !Grille::surPlateau(rd, cd) || etat_.grille.at(rd, cd).proprietaire != 0)
    return 0;
  auto& g = etat_.grille;
  // The remembered lengths belong to one target: the search starts afresh and leaves nothing running.
  g.preparer_chemins(rd, cd);
  const int d = g.distance_deplacement(rs, cs);
  g.chemin_en_cours = false;
  // The count must cover the distance, which keeps deplacer_jeton from making it negative: 3
  // reaches a cell at distance 3 and arrives as 0, after which jetonDeplacable refuses the token.
  return d > 0 && g.at(rs, cs).poids >= d ? d : 0;
}

bool Partie::depotJetonPermis(int rs, int cs, int rd, int cd) { return distanceJeton(rs, cs, rd, cd) > 0; }

bool Partie::deplacer(int rs, int cs, int rd, int cd) {
  const int d = distanceJeton(rs, cs, rd, cd);
  if (d == 0 || !deplacement_forme_mot(rs, cs, rd, cd)) return false;
  // The carried letter must go back before joueur_suivant, as rendreLettrePortee gives it to
  // whoever is the current player.
  rendreLettrePortee();
  deplacer_jeton(rs, cs, rd, cd, d);
  // The result is not needed, since deplacement_forme_mot has already found a word at this
  // destination.
  evaluer_mots(rd, cd);
  joueur_suivant();
  return true;
}

bool Partie::recolter(int r, int c) {
  if (!recoltable(r, c)) return false;
  gagner_lettre(r, c);
  return true;
}

}  // namespace ulvan
