// A player's record, the balance categories of his money moves, and the bets table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/evenements.h"
#include "engine/score.h"

namespace vmrel {

inline constexpr int TAILLE_HISTORIQUE = 100;
inline constexpr int NB_CELLULES = 8;
inline constexpr int LONGUEUR_NOM_MAX = 16;  // characters, as the definition dialog allows
inline constexpr uint32_t UNITES_DEPART = 100000000u;

// The category a money move is booked under.
enum CategorieBilan : int {
  FortuneEncaissee = 0,
  PartCagnotte = 1,
  DroitsLancerRecus = 2,
  GainsParis = 3,
  DroitsLancerPayes = 4,
  AchatLancer = 5,
  ChutePayee = 6,
  AchatParis = 7,
};

// The cell holding each category, in the turn cells and the cumulated cells alike.
inline constexpr std::array<int, NB_CELLULES> CelluleBilan = {0, 1, 2, 7, 3, 4, 5, 6};
// Credit categories are 0..3, debit ones 4..7.
inline constexpr bool estCredit(int categorie) { return categorie >= 0 && categorie < 4; }

struct FicheJoueur {
  std::string nom;
  int indice = 0;
  int codeDirection = -1;  // -1 until the player first chooses
  int colonne = -1;        // -1 while off the board
  int ligne = -1;
  // Units of his money / 1000, one entry per turn (the oldest kept turn first).
  std::array<uint32_t, TAILLE_HISTORIQUE> historique{};
  bool present = false;
  bool automate = false;
  score argent;
  std::array<score, NB_CELLULES> cellulesTour{};
  std::array<score, NB_CELLULES> cellulesCumul{};

  bool surPlateau() const { return colonne >= 0 && ligne >= 0; }
};

void InitialiserJoueur(FicheJoueur& fiche, int indice);
// The start of a new game: money and cumulated cells cleared, history restarted, off the board.
void ReinitialiserJoueur(FicheJoueur& fiche);
// Books `montant` under `categorie` in the turn and cumulated cells; other categories are ignored.
void AjouterBilan(FicheJoueur& fiche, const score& montant, int categorie);
void viderCellulesTour(FicheJoueur& fiche);
void viderCellulesCumul(FicheJoueur& fiche);

// A name as the record keeps it: at most 16 characters (UTF-8 sequences kept whole).
std::string nomLimite(std::string_view nom);

struct Pari {
  int position = 0;  // evenement * 36 + parieur * 6 + cible
  int evenement = 0;
  int parieur = 0;
  int cible = 0;
  int32_t compte = 0;  // what the event gathered on the target's throws since the bettor last chose
  bool actif = false;

  const TypeCase& typeEvenement() const { return Evenements()[evenement]; }
};

}  // namespace vmrel
