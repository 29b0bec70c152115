// The player's calculation: steps, checks, the player's situation and the text shown meanwhile.
#include "engine/saisie_calcul.h"

#include <cctype>
#include <string>

namespace tallivan {

namespace {
int64_t ecart(int64_t v, int64_t cible) { return v > cible ? v - cible : cible - v; }
const char signes[4] = {'+', '-', '*', '/'};
}  // namespace

saisie_calcul::saisie_calcul(etat_recherche& etat, const commun::Horloge& horloge)
    : etat_(etat), horloge_(horloge) {}

int saisie_calcul::touche_de_caractere(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case '1': case 'A': return 0;
    case '2': case 'Z': return 1;
    case '3': case 'Q': return 2;
    case '4': case 'S': return 3;
    case '5': case 'W': return 4;
    case '6': case 'X': return 5;
    case '+': return 10 + OP_PLUS;
    case '-': return 10 + OP_MOINS;
    case '*': return 10 + OP_FOIS;
    case '/': case ':': return 10 + OP_DIVISE;
    default: return -1;
  }
}

void saisie_calcul::initialiser() {
  etat_.classement.classer_plaques(etat_.plaques, true);
  int64_t ordonnees[NB_PLAQUES];
  for (int k = 0; k < NB_PLAQUES; ++k) ordonnees[k] = etat_.plaques[static_cast<size_t>(etat_.classement.ordre[k])];
  etat_.situation_joueur = std::make_unique<situation>(situation_initiale(ordonnees));
  for (size_t k = 0; k < NB_PLAQUES; ++k) {
    valeurs_[k] = etat_.plaques[k];
    indices_[k] = etat_.classement.rang[k];
    compose_[k] = utilise_[k] = false;
  }
  etat_.resultat_joueur = etat_.somme_joueur = etat_.max_joueur = PLUS_GRAND;
  etape_ = 0;
  operation_ = OP_AUCUNE;
  premier_ = second_ = -1;
  ok_actif_ = false;
  etat_.solutions.clear();
  etat_.solution_courante = 0;
  etat_.temps_joueur = 0;
  debut_ = horloge_.tickMs();
}

solution& saisie_calcul::entree() {
  if (etat_.solutions.empty()) {
    solution s;
    s.calcul = std::make_unique<plq_utl>();
    etat_.solutions.push_back(std::move(s));
  }
  return etat_.solutions.front();
}

void saisie_calcul::majMasque() {
  int m = 0;
  for (int k = 0; k < NB_PLAQUES; ++k)
    if (utilise_[static_cast<size_t>(k)] || compose_[static_cast<size_t>(k)]) m |= 1 << k;
  entree().calcul->masque_plaques = m;
}

bool saisie_calcul::nombre_actif(int a) const {
  if (a < 0 || a >= NB_PLAQUES || etape_ == 1 || utilise_[static_cast<size_t>(a)]) return false;
  if (etape_ == 2) {
    const int64_t v = valeurs_[static_cast<size_t>(a)];
    if (operation_ == OP_MOINS && v >= valeur_premier_) return false;
    if (operation_ == OP_DIVISE && (v == 0 || valeur_premier_ % v != 0)) return false;
  }
  return true;
}

saisie_calcul::issue saisie_calcul::choisir_nombre(int a) {
  if (!nombre_actif(a)) return issue::refuse;
  const size_t ia = static_cast<size_t>(a);
  if (etape_ == 0) {
    premier_ = a;
    valeur_premier_ = valeurs_[ia];
    utilise_[ia] = true;
    entree().texte += std::to_string(valeur_premier_);
    majMasque();
    etape_ = 1;
    return issue::fait;
  }
  const int64_t v = valeurs_[ia];
  const int64_t r = appliquer(operation_, valeur_premier_, v);
  if (r == valeur_premier_ || r == v) return issue::inutile;
  second_ = a;
  valeur_second_ = v;
  utilise_[ia] = true;
  const size_t ip = static_cast<size_t>(premier_);
  valeurs_[ip] = r;
  compose_[ip] = true;
  utilise_[ip] = false;

  situation& p = *etat_.situation_joueur;
  const int i1 = indices_[ip], i2 = indices_[ia];
  const int64_t v1 = p.nombres[i1].valeur, v2 = p.nombres[i2].valeur;
  const bool un_grand = v1 > v2 || (v1 == v2 && i1 > i2);
  // situation_suivante computes grand op petit: for '-' and '/' the first number is the larger.
  p = situation_suivante(p, operation_, un_grand ? i1 : i2, un_grand ? i2 : i1);
  indices_[ip] = p.nb_resultats + NB_PLAQUES - 1;
  etat_.somme_joueur = p.somme_resultats();
  etat_.max_joueur = p.max_resultats_precedents();
  if (ecart(r, etat_.cible) < ecart(etat_.resultat_joueur, etat_.cible)) etat_.resultat_joueur = r;
  ok_actif_ = p.nb_disponibles - p.nb_plaques_libres == 1;
  entree().texte += std::to_string(v) + "=" + std::to_string(r) + "\n";
  majMasque();
  etape_ = 0;
  int libres = 0;
  for (bool u : utilise_) libres += u ? 0 : 1;
  if (libres == 1 || r == etat_.cible) {
    etat_.temps_joueur = horloge_.tickMs() - debut_;
    return issue::termine;
  }
  return issue::fait;
}

bool saisie_calcul::choisir_operation(int op) {
  if (etape_ != 1 || op < 0 || op > 3) return false;
  operation_ = static_cast<uint8_t>(op);
  entree().texte += signes[op];
  etape_ = 2;
  return true;
}

bool saisie_calcul::valider() {
  if (!ok_actif_) return false;
  etat_.temps_joueur = horloge_.tickMs() - debut_;
  return true;
}

void saisie_calcul::annuler() { etat_.effacer_joueur(); }

}  // namespace tallivan
