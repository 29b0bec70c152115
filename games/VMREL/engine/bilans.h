// The three reports of a throw's settlement (owners' fees, pots, bet winnings): their rows in scan
// order, their totals, and the orders a click on a column header gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/score.h"

namespace vmrel {

enum class SorteBilan { Lancers, Cagnottes, Paris };

// How a column's rows compare: by its text, by the row's image, by the pawn's player, or in scan
// order (the one column sorted ascending).
enum class CleColonne { Texte, Image, Pion, Scan };

struct ColonneBilan {
  std::string_view titre;
  int largeur;
  CleColonne cle;
};

// One listed item. `colonne`/`ligne` for a square, `evenement`/`cible` for a bet (-1 otherwise).
struct LigneBilan {
  int ordreScan = 0;
  int colonne = -1;
  int ligne = -1;
  int evenement = -1;
  int cible = -1;
  int image = 0;
  int pion = -1;                    // the player whose pawn the row shows, -1 for none
  std::vector<std::string> textes;  // one per column; "" under an image column
};

struct Bilan {
  SorteBilan sorte = SorteBilan::Lancers;
  int d1 = 0;
  int d2 = 0;
  std::vector<LigneBilan> lignes;  // scan order until sorted
  score total;
  score cumul;  // the pots after the contributions (Cagnottes only)
  int colonneTri = -1;

  // Re-lists the rows by column `colonne`: descending, equal keys with the later scanned item first;
  // the scan column ascending. A column outside the report changes nothing.
  void trier(int colonne);
};

const std::vector<ColonneBilan>& colonnesBilan(SorteBilan sorte);
std::string_view titreBilan(SorteBilan sorte);

}  // namespace vmrel
