// The player's calculation: steps, checks, the player's situation and the text shown meanwhile.
#include "engine/saisie_calcul.h"

#include <cctype>
#include <string>

namespace tallivan {

namespace {
// Turns button presses into a calculation, cycling through three steps: first number, operation,
// second number. Each completed operation advances the player's situation in the shared search
// state, while the first entry of the solution list collects the text and the mask. initialiser
// must run before numbers are chosen, and again after annuler, which drops the situation that
// choisirNombre updates.
int64_t ecart(int64_t v, int64_t cible) { return v > cible ? v - cible : cible - v; }
const char signes[4] = {'+', '-', '*', '/'};
}  // namespace

SaisieCalcul::SaisieCalcul(etat_recherche& etat, const commun::Horloge& horloge)
    : etat_(etat), horloge_(horloge) {}

int SaisieCalcul::toucheDeCaractere(char caractere) {
  // The cast matters: toupper is undefined for negative char values, such as accented letters
  // where char is signed.
  switch (std::toupper(static_cast<unsigned char>(caractere))) {
    case '1':
    case 'A':
      return 0;
    case '2':
    case 'Z':
      return 1;
    case '3':
    case 'Q':
      return 2;
    case '4':
    case 'S':
      return 3;
    case '5':
    case 'W':
      return 4;
    case '6':
    case 'X':
      return 5;
    case '+':
      return 10 + OP_PLUS;
    case '-':
      return 10 + OP_MOINS;
    case '*':
      return 10 + OP_FOIS;
    case '/':
    case ':':
      return 10 + OP_DIVISE;
    default:
      return -1;
  }
}

void SaisieCalcul::initialiser() {
  etat_.classement.classer_plaques(etat_.plaques, true);
  int64_t ordonnees[NB_PLAQUES];
  for (int k = 0; k < NB_PLAQUES; ++k)
    ordonnees[k] = etat_.plaques[static_cast<size_t>(etat_.classement.ordre[k])];
  etat_.situation_joueur = std::make_unique<situation>(situationInitiale(ordonnees));
  for (size_t k = 0; k < NB_PLAQUES; ++k) {
    valeurs_[k] = etat_.plaques[k];
    // Buttons keep the displayed order but the situation is sorted, so each button remembers where
    // its number stands there.
    indices_[k] = etat_.classement.rang[k];
    compose_[k] = utilise_[k] = false;
  }
  etat_.resultat_joueur = etat_.somme_joueur = etat_.max_joueur = PLUS_GRAND;
  etape_ = 0;
  operation_ = OP_AUCUNE;
  premier_ = -1;
  okActif_ = false;
  etat_.solutions.clear();
  etat_.solution_courante = 0;
  etat_.temps_joueur = 0;
  debut_ = horloge_.tickMs();
}

Solution& SaisieCalcul::entree() {
  // initialiser empties the list, so the entry is created when first needed.
  if (etat_.solutions.empty()) {
    Solution s;
    s.calcul = std::make_unique<plq_utl>();
    etat_.solutions.push_back(std::move(s));
  }
  return etat_.solutions.front();
}

void SaisieCalcul::majMasque() {
  int m = 0;
  for (int k = 0; k < NB_PLAQUES; ++k)
    if (utilise_[static_cast<size_t>(k)] || compose_[static_cast<size_t>(k)]) m |= 1 << k;
  entree().calcul->masque_plaques = m;
}

bool SaisieCalcul::nombreActif(int bouton) const {
  if (bouton < 0 || bouton >= NB_PLAQUES || etape_ == 1 || utilise_[static_cast<size_t>(bouton)])
    return false;
  if (etape_ == 2) {
    const int64_t v = valeurs_[static_cast<size_t>(bouton)];
    // Differences must stay positive: after 7, both 7 and 9 are disabled.
    if (operation_ == OP_MOINS && v >= valeur_premier_) return false;
    // Zero is tested first, since the remainder by zero is undefined.
    if (operation_ == OP_DIVISE && (v == 0 || valeur_premier_ % v != 0)) return false;
  }
  return true;
}

SaisieCalcul::Issue SaisieCalcul::choisirNombre(int bouton) {
  if (!nombreActif(bouton)) return Issue::Refuse;
  const size_t ia = static_cast<size_t>(bouton);
  if (etape_ == 0) {
    premier_ = bouton;
    valeur_premier_ = valeurs_[ia];
    utilise_[ia] = true;
    entree().texte += std::to_string(valeur_premier_);
    majMasque();
    etape_ = 1;
    return Issue::Fait;
  }
  const int64_t v = valeurs_[ia];
  const int64_t r = appliquer(operation_, valeur_premier_, v);
  // Nothing has changed yet, so after 5 * 1 or 8 - 4 the player may still pick another second
  // number.
  if (r == valeur_premier_ || r == v) return Issue::Inutile;
  utilise_[ia] = true;
  const size_t ip = static_cast<size_t>(premier_);
  valeurs_[ip] = r;
  compose_[ip] = true;
  utilise_[ip] = false;

  situation& p = *etat_.situation_joueur;
  const int i1 = indices_[ip], i2 = indices_[ia];
  const int64_t v1 = p.nombres[i1].valeur, v2 = p.nombres[i2].valeur;
  const bool unGrand = v1 > v2 || (v1 == v2 && i1 > i2);
  // situation_suivante computes grand op petit: for '-' and '/' the first number is the larger.
  p = situation_suivante(p, operation_, unGrand ? i1 : i2, unGrand ? i2 : i1);
  // New results follow the six tiles: the first one is at 1 + 6 - 1 = 6.
  indices_[ip] = p.nb_resultats + NB_PLAQUES - 1;
  etat_.somme_joueur = p.somme_resultats();
  etat_.max_joueur = p.max_resultats_precedents();
  // Keeps the closest result of all steps, not the latest.
  if (ecart(r, etat_.cible) < ecart(etat_.resultat_joueur, etat_.cible)) etat_.resultat_joueur = r;
  // Ok needs exactly one unused result: two separate sums leave 4 numbers, 2 of them tiles, so 4 -
  // 2 = 2 keeps it off.
  okActif_ = p.nb_disponibles - p.nb_plaques_libres == 1;
  entree().texte += std::to_string(v) + "=" + std::to_string(r) + "\n";
  majMasque();
  etape_ = 0;
  int libres = 0;
  for (bool u : utilise_) libres += u ? 0 : 1;
  // Ends when no second number remains to combine, or on the exact target.
  if (libres == 1 || r == etat_.cible) {
    etat_.temps_joueur = horloge_.tickMs() - debut_;
    return Issue::Termine;
  }
  return Issue::Fait;
}

bool SaisieCalcul::choisirOperation(int op) {
  // The range check also protects the index into signes, whose order follows the operation codes.
  if (etape_ != 1 || op < 0 || op > 3) return false;
  operation_ = static_cast<uint8_t>(op);
  entree().texte += signes[op];
  etape_ = 2;
  return true;
}

bool SaisieCalcul::valider() {
  if (!okActif_) return false;
  etat_.temps_joueur = horloge_.tickMs() - debut_;
  return true;
}

void SaisieCalcul::annuler() { etat_.effacerJoueur(); }

}  // namespace tallivan
