/*
 * Fills and resets player records, books money moves in their balance cells, and shortens names;
 * the turn cells and the cumulated cells are cleared separately because they cover different
 * spans.
 */
#include "engine/joueur.h"

namespace vmrel {

void InitialiserJoueur(FicheJoueur& fiche, int indice) {
  fiche = FicheJoueur{};
  // "%s %d" applied to "Joueur ": the default names keep their two spaces.
  fiche.nom = "Joueur  " + std::to_string(indice + 1);
  fiche.indice = indice;
  fiche.historique[0] = UNITES_DEPART / 1000;
}

void ReinitialiserJoueur(FicheJoueur& fiche) {
  fiche.argent = {};
  viderCellulesCumul(fiche);
  fiche.historique.fill(0);
  fiche.historique[0] = UNITES_DEPART / 1000;
  fiche.colonne = fiche.ligne = -1;
}

void AjouterBilan(FicheJoueur& fiche, const score& montant, int categorie) {
  if (categorie < 0 || categorie >= NB_CELLULES) return;
  // Debits are added as positive amounts too; the cell alone tells the direction. GainsParis (3)
  // goes to cell 7, which moves the four debit categories down to cells 3 to 6.
  AjouterMontant(fiche.cellulesTour[CelluleBilan[categorie]], montant);
  AjouterMontant(fiche.cellulesCumul[CelluleBilan[categorie]], montant);
}

void viderCellulesTour(FicheJoueur& fiche) { fiche.cellulesTour.fill(score{}); }
void viderCellulesCumul(FicheJoueur& fiche) { fiche.cellulesCumul.fill(score{}); }

std::string nomLimite(std::string_view nom) {
  size_t octets = 0;
  for (int caracteres = 0; octets < nom.size() && caracteres < LONGUEUR_NOM_MAX; ++caracteres) {
    // One lead byte, then its continuation bytes (10xxxxxx), make one character, so a two-byte "é"
    // counts once and is not cut in half.
    ++octets;
    while (octets < nom.size() && (static_cast<unsigned char>(nom[octets]) & 0xC0) == 0x80) ++octets;
  }
  return std::string(nom.substr(0, octets));
}

}  // namespace vmrel
