/*
 * Supplies the columns and the heading of each settlement report, and re-lists a report's rows by
 * one of those columns. The layout drives the sort: the index given to trier() picks a column in
 * the table for the report's kind, and that column's key decides which field of the rows is
 * compared. The tables are built once, on first use, and handed out by reference.
 */
#include "engine/bilans.h"

#include <algorithm>

namespace vmrel {

const std::vector<ColonneBilan>& colonnesBilan(SorteBilan sorte) {
  static const std::vector<ColonneBilan> LANCERS = {
      {"Case", 32, CleColonne::Image}, {"Pos", 29, CleColonne::Scan},
      {"Prop", 33, CleColonne::Pion},  {"Valeur Unitaire", 99, CleColonne::Texte},
      {"Qté", 28, CleColonne::Texte},  {"Total", 99, CleColonne::Texte}};
  static const std::vector<ColonneBilan> CAGNOTTES = {{"Case", 33, CleColonne::Image},
                                                      {"Valeur Unitaire", 99, CleColonne::Texte},
                                                      {"Qté", 28, CleColonne::Texte},
                                                      {"Total", 99, CleColonne::Texte},
                                                      {"Cumul cagnotte", 99, CleColonne::Texte}};
  static const std::vector<ColonneBilan> PARIS = {{"Pari", 33, CleColonne::Scan},
                                                  {"cible", 33, CleColonne::Pion},
                                                  {"Valeur Unitaire", 99, CleColonne::Texte},
                                                  {"Qté", 28, CleColonne::Texte},
                                                  {"Total", 99, CleColonne::Texte}};
  switch (sorte) {
    case SorteBilan::Lancers:
      return LANCERS;
    case SorteBilan::Cagnottes:
      return CAGNOTTES;
    default:
      return PARIS;
  }
}

std::string_view titreBilan(SorteBilan sorte) {
  switch (sorte) {
    case SorteBilan::Lancers:
      return "Bilan des événements de lancer de dés";
    case SorteBilan::Cagnottes:
      return "Bilan des Cagnottes";
    default:
      return "Bilan des paris";
  }
}

void Bilan::trier(int colonne) {
  const auto& colonnes = colonnesBilan(sorte);
  // Leaving here keeps the previous order and the previous colonneTri together.
  if (colonne < 0 || colonne >= static_cast<int>(colonnes.size())) return;
  const CleColonne cle = colonnes[colonne].cle;
  // Positive when `a` goes before `b` in a descending list. A text column reads textes at the
  // column's own index, so the rows need an entry for it.
  const auto plusGrand = [&](const LigneBilan& a, const LigneBilan& b) -> int {
    switch (cle) {
      case CleColonne::Image:
        return a.image - b.image;
      case CleColonne::Pion:
        return a.pion - b.pion;
      case CleColonne::Scan:
        return a.ordreScan - b.ordreScan;
      default:
        return a.textes[colonne].compare(b.textes[colonne]);
    }
  };
  std::sort(lignes.begin(), lignes.end(), [&](const LigneBilan& a, const LigneBilan& b) {
    if (cle == CleColonne::Scan) return a.ordreScan < b.ordreScan;
    const int c = plusGrand(a, b);
    // std::sort does not keep the order of equal elements, so ties are settled by scan order,
    // later first. Images 5, 7, 5 scanned as 0, 1, 2 come out as scans 1, 2, 0.
    return c != 0 ? c > 0 : a.ordreScan > b.ordreScan;
  });
  colonneTri = colonne;
}

}  // namespace vmrel
