#include "engine/joueur.h"

namespace vmrel {

void InitialiserJoueur(FicheJoueur& j, int indice) {
  j = FicheJoueur{};
  j.nom = "Joueur " + std::to_string(indice + 1);
  j.indice = indice;
  j.historique[0] = UNITES_DEPART / 1000;
}

void ReinitialiserJoueur(FicheJoueur& j) {
  j.argent = {};
  viderCellulesCumul(j);
  j.historique.fill(0);
  j.historique[0] = UNITES_DEPART / 1000;
  j.colonne = j.ligne = -1;
}

void AjouterBilan(FicheJoueur& j, const score& montant, int categorie) {
  if (categorie < 0 || categorie >= NB_CELLULES) return;
  AjouterMontant(j.cellulesTour[CelluleBilan[categorie]], montant);
  AjouterMontant(j.cellulesCumul[CelluleBilan[categorie]], montant);
}

void viderCellulesTour(FicheJoueur& j) { j.cellulesTour.fill(score{}); }
void viderCellulesCumul(FicheJoueur& j) { j.cellulesCumul.fill(score{}); }

std::string nomLimite(std::string_view nom) {
  size_t octets = 0;
  for (int caracteres = 0; octets < nom.size() && caracteres < LONGUEUR_NOM_MAX; ++caracteres) {
    ++octets;
    while (octets < nom.size() && (static_cast<unsigned char>(nom[octets]) & 0xC0) == 0x80) ++octets;
  }
  return std::string(nom.substr(0, octets));
}

}  // namespace vmrel
